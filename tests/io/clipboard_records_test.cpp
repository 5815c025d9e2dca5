// Copied objects through the clipboard's text: a round trip that keeps numbers and links,
// and damaged or hostile texts that paste nothing.
#include "io/clipboard_records.h"

#include <gtest/gtest.h>

#include "document/kinds.h"
#include "document/object_clipboard.h"
#include "document/reserved_rows.h"
#include "io/sgf_reader.h"
#include "io/sgf_writer.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddCube;
using testing::AddObject;

// A free point, a point bound to row 2 and a line through both, each tagged, so copying the line
// alone must carry its two parents along.
struct Source {
    ObjectTable Table;
    int A, B, AB;
    Source() {
        InitReservedRows(Table);
        ApplyDefaultsToScene(Table);
        A = AddObject(Table, Kind::Point, PointSub::Free);
        B = AddObject(Table, Kind::Point, PointSub::Bound, {2});
        AB = AddObject(Table, Kind::Line, LineSub::TwoPoint, {A, B});
        Table[A].Pos = TPos{1.5f, -2, 3, 0, 0};
        Table[A].Tag = "P";
        Table[B].Tag = "Q";
        Table[AB].Tag = "s";
    }
};

TEST(ClipboardRecords, RoundTripKeepsNumbersLinksAndPositions) {
    Source s;
    // Copying the line yields three records, the line and its two points. The read must give back
    // the same ids, kinds, tags and first two links in the same order. Index 0 is A, whose x of
    // 1.5 must survive the text.
    const TObjType copied = CopyObjects(s.Table, {s.AB});
    const auto back = ReadClipboardRecords(WriteClipboardRecords(s.Table, copied));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*back)[i].Id, copied[i].Id);
        EXPECT_EQ((*back)[i].Kind, copied[i].Kind);
        EXPECT_EQ((*back)[i].Tag, copied[i].Tag);
        EXPECT_EQ((*back)[i].Links[0], copied[i].Links[0]);
        EXPECT_EQ((*back)[i].Links[1], copied[i].Links[1]);
    }
    EXPECT_EQ((*back)[0].Pos.x, 1.5f);
    EXPECT_EQ((*back)[1].Links[0], 2);  // still bound to the X axis
}

TEST(ClipboardRecords, MemberBlocksComeBackWhole) {
    ObjectTable t;
    InitReservedRows(t);
    ApplyDefaultsToScene(t);
    const int cube = AddCube(t, AddObject(t, Kind::Point, PointSub::Free));
    // cube + 3 is a row inside the block AddCube built. Whatever CopyObjects gathers for it must
    // come back record for record.
    const TObjType copied = CopyObjects(t, {cube + 3});
    const auto back = ReadClipboardRecords(WriteClipboardRecords(t, copied));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), copied.size());
}

TEST(ClipboardRecords, DamagedOrHostileTextPastesNothing) {
    Source s;
    const std::string good = WriteClipboardRecords(s.Table, CopyObjects(s.Table, {s.AB}));
    // A two-page text is made by reading a good clipboard text as a document, copying its first
    // page and writing it back.
    const std::string twoPages = [&] {
        const SgfReadResult one = ReadSgf(good, {});
        SgfContent content = *one.Content;
        content.Pages.push_back(content.Pages.front());
        return WriteSgf(content);
    }();
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"empty", ""},
        {"plain text copied elsewhere", "hello"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"nothing but a scene", WriteClipboardRecords(s.Table, {})},
        {"bytes that are no text", std::string("\0\xff\xfe\x01Varn3D v", 12)},
        {"two pages", twoPages},
    };
    // Each text must make ReadClipboardRecords return an empty result. This includes a scene with
    // no copied objects, and the byte string whose explicit length of 12 keeps its embedded zero
    // byte.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(ReadClipboardRecords(c.Text));
    }
}

}  // namespace
}  // namespace varn3d

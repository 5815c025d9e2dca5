// What the writer puts in a document, and what survives writing and reading again.
#include "io/sgf_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "document/colors.h"
#include "document/deletion.h"
#include "io/document_file.h"
#include "io/sgf_reader.h"
#include "support/reread.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// Splits the bytes at each CR LF. If anything follows the last CR LF, such as a final line without
// its ending, start stops short of the size and the expectation fails.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
    return lines;
}

// rfind with position 0 can match only at the start, so this keeps exactly the lines beginning
// with key.
std::vector<std::string> LinesStarting(const std::string& bytes, const std::string& key) {
    std::vector<std::string> found;
    for (const std::string& line : Lines(bytes)) {
        if (line.rfind(key, 0) == 0) found.push_back(line);
    }
    return found;
}

// Produces the text a save would write, in memory, without touching the disk.
std::string Written(Document& document) { return WriteSgf(SavedContent(document)); }

using testing::Reread;

// Adds a kind 1, subkind 1 object, names it and returns its row.
int AddPoint(ObjectTable& table, const char* name) {
    const int row = AddObject(table, 1, 1);
    table[row].Tag = name;
    return row;
}

// Even an empty document writes a header, its first page's lines and the three end markers.
// Reading it back gives a table ending at row 10, below the first object row.
TEST(SgfWriter, EmptyDocumentIsHeaderSceneAndMarkers) {
    Document document;
    const std::vector<std::string> lines = Lines(Written(document));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Varn3D v2.864 ");
    EXPECT_EQ(lines[1], "Page     1   1");
    EXPECT_EQ(lines[2], "PageNm   0  Page1");
    EXPECT_EQ(lines[lines.size() - 3], "End");
    EXPECT_EQ(lines[lines.size() - 2], "Finish");
    EXPECT_EQ(lines.back(), "Termination");
    EXPECT_EQ(Reread(document).Table.LastRow, 10);
}

// Scene lines keep fixed-width, right-aligned columns, and lengths are written with four decimals.
// A document without marks writes no Mark line.
TEST(SgfWriter, SceneLinesKeepTheirColumns) {
    Document document;
    const std::string bytes = Written(document);
    EXPECT_EQ(LinesStarting(bytes, "Color ")[0],
              "Color         0      255      255    32768 16711680      255    32768 16711680");
    EXPECT_EQ(LinesStarting(bytes, "Length")[0],
              "Length  13.0000  10.0000   8.4000   4.5000   3.0000   2.2000");
    EXPECT_EQ(LinesStarting(bytes, "AxiTag")[0], "AxiTago x y z ");
    EXPECT_EQ(LinesStarting(bytes, "Pages ")[0], "Pages    0   0");
    EXPECT_EQ(LinesStarting(bytes, "Scene ")[0], "Scene 1110111110001111000");
    EXPECT_TRUE(LinesStarting(bytes, "Mark").empty());
}

// Deleting B also removes the segment built on A and B. The file lists only ids 11 and 14, and
// saving compacts the open table, so C moves from row 14 to row 12 while keeping id 14.
TEST(SgfWriter, DeletedObjectsAreDroppedAndLaterRowsMoveUp) {
    Document document;
    ObjectTable& t = document.Table;
    const int a = AddPoint(t, "A"), b = AddPoint(t, "B");
    AddObject(t, 2, 1, {a, b});
    const int c = AddPoint(t, "C");
    t[b].Selected = true;
    DeleteObjects(t, b, [&] { RecordHistory(t, document.History, HistDelete, b); });
    const std::string path = varn3d::testing::ScratchFolder() + "/deleted.sgf";
    ASSERT_TRUE(SaveDocument(document, path).Done);

    std::vector<std::string> numbers;
    for (const std::string& line : Lines(Written(document))) {
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            numbers.push_back(line);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"11", "14"}));
    EXPECT_EQ(t.LastRow, 12);
    EXPECT_EQ(t[12].Tag, "C");
    EXPECT_EQ(t[12].Id, c);
    EXPECT_EQ(document.History.HistTop, 0);  // nothing may undo into moved rows
    // A successful save leaves the document unmodified.
    EXPECT_FALSE(IsModified(document));
}

// The first Color line belongs to the scene, so the object's is [1]. Each channel is scaled to
// 0..255 and rounded: 1 and 0.9999 give 255 and 0.0019 gives 0, packed as 255 + 255·256 = 65535.
// The fourth channel is written separately as 0.5000.
TEST(SgfWriter, ColoursPackPerChannel) {
    Document document;
    const int row = AddPoint(document.Table, "A");
    document.Table[row].Color = TColor{1, 0.9999f, 0.0019f, 0.5f};
    EXPECT_EQ(LinesStarting(Written(document), "Color ")[1], "Color     65535   0.5000");
}

// Tags keep spaces, empty strings and non-ASCII characters. A CR LF inside a tag is written as two
// spaces, because a CR LF would end the line.
TEST(SgfWriter, NamesAndTextsSurvive) {
    Document document;
    ObjectTable& t = document.Table;
    const int a = AddPoint(t, "A"), b = AddPoint(t, "B");
    const int owner = testing::AddIntersectionGroup(t, a, b, 3);
    t[owner].Tag = "P";
    t[owner + 1].Tag = "P 1";
    t[owner + 2].Tag = "";
    t[owner + 3].Tag = "甲";
    t[a].Tag = "two\r\nlines";
    const int text = AddObject(t, 10, 1);
    t[text].Strs[1] = "0 65";
    t[text].Strs[2] = "A";
    Document again = Reread(document);
    EXPECT_EQ(again.Table[owner + 1].Tag, "P 1");
    EXPECT_EQ(again.Table[owner + 2].Tag, "");
    EXPECT_EQ(again.Table[owner + 3].Tag, "甲");
    EXPECT_EQ(again.Table[a].Tag, "two  lines");
    EXPECT_EQ(again.Table[text].Strs[2], "A");
}

// A cutter stored in slot 2 is read back into slot 0 with its id and side. Kind 14 keeps a trace
// length without its trace flag, while the traced point keeps both.
TEST(SgfWriter, FlagsTracesAndCuttersSurvive) {
    Document document;
    ObjectTable& t = document.Table;
    const int plane = AddObject(t, 4, 2);
    const int cube = AddObject(t, 6, 1, {plane});
    t[cube].Mask = t[cube].Rand = t[cube].Locked = t[cube].Degree = t[cube].NoSel = true;
    t[cube].Cutters[2] = TCutter{t[plane].Id, plane, 2};
    const int mover = AddObject(t, 14, 2);
    t[mover].TraceLen = 30;
    const int traced = AddObject(t, 1, 1);
    t[traced].Trace = true;
    t[traced].TraceLen = 25;

    const std::string bytes = Written(document);
    EXPECT_EQ(LinesStarting(bytes, "Mask"), (std::vector<std::string>{"Mask"}));
    EXPECT_EQ(LinesStarting(bytes, "Cutter"), (std::vector<std::string>{"Cutter07011"}));
    Document again = Reread(document);
    const TmyObject& c = again.Table[cube];
    EXPECT_TRUE(c.Mask && c.Rand && c.Locked && c.Degree && c.NoSel);
    EXPECT_EQ(c.Cutters[0].Id, t[plane].Id);
    EXPECT_EQ(c.Cutters[0].Side, 2);
    EXPECT_FALSE(again.Table[mover].Trace);
    EXPECT_EQ(again.Table[mover].TraceLen, 30);
    EXPECT_TRUE(again.Table[traced].Trace);
    EXPECT_EQ(again.Table[traced].TraceLen, 25);
}

// With LayerMax 2 the writer emits one flag per layer, 0 to 2, taken from ObjShow.
TEST(SgfWriter, LayerFlagsFollowTheHighestLayer) {
    Document document;
    const int row = AddPoint(document.Table, "A");
    document.LayerMax = 2;
    document.Table[row].ObjShow = {true, false, true};
    EXPECT_EQ(LinesStarting(Written(document), "ObjSho")[0], "ObjSho101");
}

}  // namespace
}  // namespace varn3d

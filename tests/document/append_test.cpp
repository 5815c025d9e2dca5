// Appending new objects: numbering, naming, defaults and the object limit.
#include "document/append.h"

#include <gtest/gtest.h>

#include "document/colors.h"
#include "document/scene_switches.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::RecordingMessenger;

// The row is stuffed with data left over from an earlier occupant first, so every later
// expectation that it is empty shows that AppendObject wipes the whole row, including the separate
// RowVerts list, before it applies any defaults.
TEST(AppendObject, BlanksTheRowBeforeInitialisingIt) {
    ObjectTable table;
    RecordingMessenger messenger;
    // Leftovers of an earlier occupant of row 11 (a cancelled tool, an undone paste).
    table[11].Strs[0] = "x^2";
    table[11].Parents[7] = 5;
    table[11].DelTag = 11;
    table[11].Image.Hex = "FFD8";
    table.RowVerts[11] = {TPos{1, 2, 3, 0, 0}};
    // On a fresh table the last used row is 10, as the number-limit test below shows, so the first
    // append lands on row 11.
    const auto row = AppendObject(table, 2, 1, messenger);
    ASSERT_EQ(row, 11);
    const TmyObject& o = table[11];
    EXPECT_TRUE(o.Strs[0].empty());
    EXPECT_EQ(o.Parents[7], 0);
    EXPECT_EQ(o.DelTag, 0);
    EXPECT_TRUE(o.Image.Hex.empty());
    EXPECT_TRUE(table.RowVerts[11].empty());
    // Id, BaseRow, LastRow and CurrentRow all take the new row's number; kind 2/1 gets the
    // lowercase default name "a".
    EXPECT_EQ(o.Id, 11);
    EXPECT_EQ(o.BaseRow, 11);
    EXPECT_EQ(o.Tag, "a");
    EXPECT_EQ(table.LastRow, 11);
    EXPECT_EQ(table.CurrentRow, 11);
}

// CurrentLayer is 3, so a new object is shown on layer 3 (ObjShow[3]) but not on layer 2, while
// ObjShow[23] is switched on no matter which layer is current.
TEST(AppendObject, TakesTheSceneDefaultsOfItsKind) {
    ObjectTable table;
    RecordingMessenger messenger;
    table.CurrentLayer = 3;
    // Dereferencing the result assumes each append succeeds, which holds on an empty table.
    const int point = *AppendObject(table, 1, 1, messenger);
    const int plane = *AppendObject(table, 4, 1, messenger);
    const int parameter = *AppendObject(table, 11, 2, messenger);
    const TmyObject& p = table[point];
    EXPECT_EQ(p.Tag, "A");
    EXPECT_FLOAT_EQ(p.Width, 6);
    EXPECT_EQ(ColorToInt(p.Color), 255);
    EXPECT_FALSE(p.ObjShow[2]);
    EXPECT_TRUE(p.ObjShow[3]);
    EXPECT_TRUE(p.ObjShow[23]);
    EXPECT_TRUE(p.TagShow[0]);
    EXPECT_EQ(p.TagFont, "Times New Roman");
    EXPECT_EQ(p.TagSize, 16);
    EXPECT_EQ(p.TagColor, 255);
    EXPECT_EQ(p.TagPos, (std::array<float, 4>{-16, 1, 0, 0}));
    EXPECT_EQ(p.TraceLen, 10);
    // Kind 4 gets a Greek default name and a colour with alpha 0.4; only the parameter (11/2) has
    // TagShow[5] switched on.
    EXPECT_EQ(table[plane].Tag, "α");
    EXPECT_FLOAT_EQ(table[plane].Color.a, 0.4f);
    EXPECT_FALSE(table[plane].TagShow[5]);
    EXPECT_TRUE(table[parameter].TagShow[5]);
}

// New points show their labels while the scene's label switch is on; a parameter always
// does, anything else never.
TEST(AppendObject, ShowsTheLabelOfPointsByTheLabelSwitchAndOfParametersAlways) {
    // Each case gives a kind and sub-kind, the state of the scene's label switch, and whether the
    // new label is expected to show.
    struct Case {
        int kind, subKind;
        bool switchOn, shown;
    } const cases[] = {
        {1, 1, true, true},  {1, 1, false, false}, {11, 2, false, true},
        {11, 2, true, true}, {2, 1, true, false},  {11, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.subKind << " " << c.switchOn);
        ObjectTable table;
        RecordingMessenger messenger;
        // The scene switches live on row 1, so the switch is set there before anything is
        // appended.
        SetSwitch(table[1], SceneSwitch::Labels, c.switchOn);
        table.CurrentLayer = 4;
        const TmyObject& o = table[*AppendObject(table, c.kind, c.subKind, messenger)];
        EXPECT_EQ(o.TagShow[0], c.shown);
        // Index 4 matches CurrentLayer, so the label must follow the same rule on the current
        // layer as in slots 0 and 23.
        EXPECT_EQ(o.TagShow[4], c.shown);
        EXPECT_EQ(o.TagShow[23], c.shown);
    }
}

// Rows 11 to 999 make 999 - 11 + 1 = 989 appends, and all of them must succeed.
TEST(AppendObject, StopsAtTheObjectLimitWithoutTakingARow) {
    ObjectTable table;
    RecordingMessenger messenger;
    for (int i = 0; i < 989; ++i) ASSERT_TRUE(AppendObject(table, 1, 1, messenger));
    EXPECT_EQ(table.LastRow, 999);
    // The 990th append fails without moving LastRow, and exactly one ObjectLimit message is shown.
    EXPECT_FALSE(AppendObject(table, 1, 1, messenger));
    EXPECT_EQ(table.LastRow, 999);
    EXPECT_EQ(messenger.Shown, std::vector{MessageId::ObjectLimit});
}

// Every number from 11 to 999 is marked as taken while rows 11 onwards are still empty, so the
// append must fail even though rows are free.
TEST(AppendObject, StopsWhenNumbersRunOutBeforeRows) {
    ObjectTable table;
    RecordingMessenger messenger;
    for (int id = 11; id <= 999; ++id) table.IdInUse[id] = true;  // read from a file
    EXPECT_FALSE(AppendObject(table, 3, 1, messenger));
    // A failed append leaves LastRow at 10, so it takes no row.
    EXPECT_EQ(table.LastRow, 10);
    EXPECT_EQ(messenger.Shown, std::vector{MessageId::ObjectLimit});
}

}  // namespace
}  // namespace varn3d

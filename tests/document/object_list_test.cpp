// The object list: its lines in each language, member groups, numbering and selection.
#include "document/object_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddCube;
using testing::AddIntersectionGroup;
using testing::AddObject;
using Lines = std::vector<std::string>;

// The header reads "Objects List[selected/count]". With no objects the list is disabled.
TEST(RebuildObjectList, AnEmptyDocumentShowsOnlyTheHeaderDisabled) {
    ObjectTable table;
    const ObjectList list = RebuildObjectList(table, 0, false, Language::English);
    EXPECT_EQ(list.Lines, Lines{"Objects List[0/0]"});
    EXPECT_EQ(list.Count, 0);
    EXPECT_FALSE(list.Enabled);
}

// The row with DelTag set is left out, and numbering goes on without it: the rectangle is 3, not
// 4. A width of 99 makes the kind-4, subkind-6 row read as a rectangle.
TEST(RebuildObjectList, NamesKindsInEachLanguage) {
    ObjectTable table;
    const int a = AddObject(table, 1, 1);
    table[a].Tag = "A";
    const int s = AddObject(table, 2, 1, {a, a});
    table[s].Tag = "a";
    const int dead = AddObject(table, 3, 1, {a});
    table[dead].DelTag = dead;
    const int rect = AddObject(table, 4, 6);
    table[rect].Width = 99;
    table[rect].Tag = "β";
    const struct {
        Language language;
        Lines lines;
    } cases[] = {
        {Language::English,
         {"Objects List[0/3]", "1.Free Point A", "2.2-Points Line a", "3.Rectangle β"}},
        {Language::Simplified, {"对象列表[0/3]", "1.自由点 A", "2.两点直线 a", "3.矩形 β"}},
        {Language::Traditional, {"對象列表[0/3]", "1.自由點 A", "2.兩點直線 a", "3.矩形 β"}},
    };
    for (const auto& c : cases) {
        const ObjectList list = RebuildObjectList(table, 0, false, c.language);
        EXPECT_EQ(list.Lines, c.lines);
        EXPECT_TRUE(list.Enabled);
    }
    // Rebuilding writes each entry's number back into its row's ListNo.
    EXPECT_EQ(table[rect].ListNo, 3);
}

// Reserved rows are captioned without a number. Other rows read as ListNo, a dot, the kind name, a
// space and the tag.
TEST(ObjectCaption, NamesReservedRowsAndShapes) {
    ObjectTable table;
    EXPECT_EQ(ObjectCaption(table, 1, Language::English), "Origin O");
    EXPECT_EQ(ObjectCaption(table, 3, Language::Traditional), "軸 OY");
    EXPECT_EQ(ObjectCaption(table, 7, Language::Simplified), "平面 XOY");
    const struct {
        int kind, subKind;
        float width;
        bool invert;
        int style;
        const char* english;
        const char* simplified;
    } cases[] = {
        {4, 6, 5, false, 0, "Polygon", "多边形"},
        {4, 6, 5, true, 0, "Regular Polygon", "正多边形"},
        {4, 6, 99.2f, true, 0, "Rectangle", "矩形"},
        {6, 3, 0, false, 2, "Polyhedron", "正多面体"},
        {6, 3, 0, false, 6, "Cuboid", "长方体"},
        {1, 4, 0, false, 0, "Intersection Point", "交点"},
    };
    // Each case adds a fresh row with ListNo forced to 4, so the expected prefix stays fixed. Kind
    // 4, subkind 6 is chosen by Width and Invert, and kind 6, subkind 3 by Style.
    for (const auto& c : cases) {
        const int row = AddObject(table, c.kind, c.subKind);
        table[row].Width = c.width;
        table[row].Invert = c.invert;
        table[row].Style = c.style;
        table[row].ListNo = 4;
        table[row].Tag = "t";
        EXPECT_EQ(ObjectCaption(table, row, Language::English),
                  std::string("4.") + c.english + " t");
        EXPECT_EQ(ObjectCaption(table, row, Language::Simplified),
                  std::string("4.") + c.simplified + " t");
    }
}

// Lines[0] is the header, so Lines[3] is the third entry. The owner and its two members make one
// line whose count is the number of members that are still defined: 2 at first, then 1 once a
// member is marked Undefined. EntryRows points that line at the owner, and the members take the
// same ListNo, 3.
TEST(RebuildObjectList, ListsAnIntersectionGroupAsOneLineCountingDefinedPoints) {
    ObjectTable table;
    const int line = AddObject(table, 2, 1);
    const int circle = AddObject(table, 3, 1);
    const int owner = AddIntersectionGroup(table, line, circle, 1);
    ObjectList list = RebuildObjectList(table, 0, false, Language::Simplified);
    ASSERT_EQ(list.Count, 3);
    EXPECT_EQ(list.Lines[3], "3.交点(2)");
    EXPECT_EQ(list.EntryRows[3], owner);
    table[owner + 1].Undefined = true;
    list = RebuildObjectList(table, 0, false, Language::English);
    EXPECT_EQ(list.Lines[3], "3.Intersection Point(1)");
    EXPECT_EQ(table[owner + 1].ListNo, 3);
}

// The owner's Shape3 is set to 500, yet the line shows 2, the number of member rows the group
// actually has.
TEST(RebuildObjectList, TrustsNoMemberCountFromAFile) {
    ObjectTable table;
    const int line = AddObject(table, 2, 1);
    const int owner = AddIntersectionGroup(table, line, line, 1);
    table[owner].Shape3 = 500;
    const ObjectList list = RebuildObjectList(table, 0, false, Language::English);
    EXPECT_EQ(list.Lines.back(), "2.Intersection Point(2)");
}

// The cube, its twelve edges and its eight vertices give three lines. EntryRows points them at the
// cube, the first edge and the first vertex. Untagged objects leave a trailing space after the
// kind name.
TEST(RebuildObjectList, GroupsTheEdgesAndVerticesOfASolid) {
    ObjectTable table;
    const int base = AddObject(table, 1, 1);
    const int cube = AddCube(table, base);
    const int after = AddObject(table, 1, 1);
    const ObjectList list = RebuildObjectList(table, 0, false, Language::Traditional);
    const Lines expected = {"對象列表[0/5]", "1.自由點 ", "2.正多面體 ",
                            "3.棱邊(12)",    "4.顶點(8)", "5.自由點 "};
    EXPECT_EQ(list.Lines, expected);
    EXPECT_EQ((std::vector{list.EntryRows[2], list.EntryRows[3], list.EntryRows[4]}),
              (std::vector{cube, cube + 1, cube + 13}));
    EXPECT_EQ(table[cube + 12].ListNo, 3);
    EXPECT_EQ(table[cube + 13].ListNo, 4);
    EXPECT_EQ(table[after].ListNo, 5);
}

// By index: 0 selects nothing, an index past the count falls to the last entry (9 becomes 2), and
// a negative index becomes 0. By row: a row maps to its entry number, and reserved row 3 or row
// 600 gives 0.
TEST(RebuildObjectList, SelectsByIndexOrByRow) {
    ObjectTable table;
    const int a = AddObject(table, 1, 1);
    const int b = AddObject(table, 1, 1);
    const struct {
        int select;
        bool bySelection;
        int selected;
    } cases[] = {{0, false, 0}, {2, false, 2}, {9, false, 2}, {-4, false, 0},
                 {b, true, 2},  {a, true, 1},  {3, true, 0},  {600, true, 0}};
    for (const auto& c : cases) {
        const ObjectList list =
            RebuildObjectList(table, c.select, c.bySelection, Language::English);
        EXPECT_EQ(list.Selected, c.selected) << c.select << " " << c.bySelection;
    }
}

}  // namespace
}  // namespace varn3d

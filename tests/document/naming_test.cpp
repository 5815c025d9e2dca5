// Default names of new objects and display names.
#include "document/naming.h"

#include <gtest/gtest.h>

#include <string>

#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// Names `count` new objects of a kind in a row; returns the last name.
std::string NameMany(ObjectTable& table, int kind, int count) {
    std::string name;
    for (int i = 0; i < count; ++i) name = AssignDefaultName(table, AddObject(table, kind, 1));
    return name;
}

TEST(AssignDefaultName, CyclesThroughEachKindsAlphabet) {
    struct Case {
        int kind;
        int count;
        const char* last;
    } const cases[] = {
        {1, 1, "A"},
        {1, 26, "Z"},
        {1, 27, "A_1"},
        {1, 53, "A_2"},
        {3, 1, "O_1"},
        {3, 30, "O_30"},
        {4, 1, "α"},
        {4, 24, "ω"},
        {4, 25, "α_1"},
        {18, 2, "β"},
        // Lower-case names skip o, x, y and z, the labels of the origin and the axes.
        {2, 1, "a"},
        {2, 15, "p"},
        {2, 22, "w"},
        {2, 23, "a_1"},
        {11, 23, "a_1"},
    };
    for (const Case& c : cases) {
        ObjectTable table;
        EXPECT_EQ(NameMany(table, c.kind, c.count), c.last) << c.kind << " x" << c.count;
    }
}

TEST(AssignDefaultName, ReusesNamesGivenUp) {
    ObjectTable table;
    const int first = AddObject(table, 3, 1);
    AssignDefaultName(table, first);
    AssignDefaultName(table, AddObject(table, 3, 1));
    EXPECT_EQ(AssignDefaultName(table, AddObject(table, 3, 2)), "O_3");
    table[first].Tag = "k";
    EXPECT_EQ(AssignDefaultName(table, AddObject(table, 3, 1)), "O_1");
}

TEST(AssignDefaultName, AvoidsNamesOfOtherKindsAndReservedRows) {
    ObjectTable table;
    table[5].Tag = "A";  // a renamed coordinate plane
    const int line = AddObject(table, 2, 1);
    table[line].Tag = "B";
    EXPECT_EQ(AssignDefaultName(table, AddObject(table, 1, 1)), "C");
}

TEST(AssignDefaultName, TakesTheLabelStyleOfTheScene) {
    ObjectTable table;
    table[1].TagStyle = "1010";
    const int row = AddObject(table, 1, 1);
    AssignDefaultName(table, row);
    EXPECT_EQ(table[row].TagStyle, "1010");
}

TEST(DisplayName, FallsBackToTheListNumber) {
    TmyObject o;
    o.ListNo = 7;
    EXPECT_EQ(DisplayName(o), "#7");
    o.Tag = "P";
    EXPECT_EQ(DisplayName(o), "P");
}

}  // namespace
}  // namespace varn3d

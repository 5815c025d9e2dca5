// Inserting and deleting layers through the spinner, at the top of the 24 layers too,
// and undoing them.
#include <gtest/gtest.h>

#include "command_fixture.h"

namespace varn3d {
namespace {

using testing::CommandPage;

// Object flags as a string of 24 '0'/'1', layer 0 first.
std::string Flags(const std::array<bool, kLayerCount>& flags) {
    // One character per layer in array order, so the string is always kLayerCount long.
    std::string s;
    for (const bool f : flags) s += f ? '1' : '0';
    return s;
}

// Reads exactly kLayerCount characters, so every string passed must be at least 24 long.
void SetFlags(std::array<bool, kLayerCount>& flags, const std::string& s) {
    for (size_t l = 0; l < kLayerCount; ++l) flags[l] = s[l] == '1';
}

// The same 24 flags go into ObjShow and TagShow, the bar is set to {Max, Current}, and
// SetLayerCount(Wanted) must yield After and the expected flags in both. In the first case,
// inserting after index 2 copies its 1 into index 3 and shifts the old indexes 3 and 4 up, so
// 101010 becomes 101101. At 23 the top flag falls off on insert, and on delete a 0 comes in at the
// top.
TEST(Layers, InsertAndDelete) {
    struct Case {
        const char* Name;
        int Max, Current, Wanted;
        const char* Before;
        LayerBar After;
        const char* Flags;
    };
    const Case cases[] = {
        {"insert after layer 3 repeats it",
         4,
         2,
         5,
         "101010000000000000000000",
         {5, 2},
         "101101000000000000000000"},
        {"insert as the 24th layer",
         22,
         0,
         23,
         "100000000000000000000011",
         {23, 0},
         "110000000000000000000001"},
        {"no 25th layer",
         23,
         0,
         24,
         "100000000000000000000001",
         {23, 0},
         "100000000000000000000001"},
        {"delete the current layer",
         4,
         1,
         3,
         "101100000000000000000000",
         {3, 1},
         "111000000000000000000000"},
        {"delete at 24 layers clears the top",
         23,
         0,
         22,
         "011111111111111111111111",
         {22, 0},
         "111111111111111111111110"},
        {"below the current layer the bar only moves",
         5,
         4,
         2,
         "101010000000000000000000",
         {2, 2},
         "101010000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CommandPage page;
        const int p = page.Point(0, 0);
        SetFlags(page.table[p].ObjShow, c.Before);
        SetFlags(page.table[p].TagShow, c.Before);
        page.Layers(c.Max, c.Current);
        // Wanted below Current only moves the bar down, as the last case shows.
        page.runner.SetLayerCount(c.Wanted);
        EXPECT_EQ(page.runner.Layers(), c.After);
        EXPECT_EQ(Flags(page.table[p].ObjShow), c.Flags);
        EXPECT_EQ(Flags(page.table[p].TagShow), c.Flags);
    }
}

// Deleting layer 1 of 24 is one undo step: Ctrl+Z restores both the flags and the bar {23, 1}, and
// Ctrl+R restores the deleted flags and {22, 1}.
TEST(Layers, UndoAndRedoBringFlagsAndBarBack) {
    CommandPage page;
    const int p = page.Point(0, 0);
    SetFlags(page.table[p].ObjShow, "011000000000000000000001");
    page.Layers(23, 1);
    page.runner.SetLayerCount(22);
    const std::string deleted = Flags(page.table[p].ObjShow);
    page.Press('Z', testing::kCtrl);
    EXPECT_EQ(Flags(page.table[p].ObjShow), "011000000000000000000001");
    EXPECT_EQ(page.runner.Layers(), (LayerBar{23, 1}));
    page.Press('R', testing::kCtrl);
    EXPECT_EQ(Flags(page.table[p].ObjShow), deleted);
    EXPECT_EQ(page.runner.Layers(), (LayerBar{22, 1}));
}

// Three layers: digit 9 clamps to the top index 2, and the third Left press stops at 0.
TEST(Layers, TheBarStaysWithinTheLayers) {
    CommandPage page;
    page.Layers(2, 0);
    page.Press('9');
    EXPECT_EQ(page.table.CurrentLayer, 2);
    page.Press(Key::Left);
    page.Press(Key::Left);
    page.Press(Key::Left);
    EXPECT_EQ(page.table.CurrentLayer, 0);
}

}  // namespace
}  // namespace varn3d

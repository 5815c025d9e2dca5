// Dragging objects: free and bound points, the points of lines and planes, plane sizes
// and labels; each drag recomputes only the dependants and is one undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

class Heard : public RecomputeListener {
  public:
    void RowRecomputed(int row, bool) override { rows.push_back(row); }
    std::vector<int> rows;
};

// A segment from (1, 2) to (5, 2) built with the tool: rows 11, 12 and 13.
void BuildSegment(Viewport& v) {
    ASSERT_TRUE(v.Tools().StartTool(21));
    v.Click(1, 2);
    v.Click(5, 2);
    v.Tools().ChooseSelectionArrow();
}

TEST(DragPoint, EndPointMovesAndTheSegmentFollowsAsOneUndoStep) {
    Viewport v;
    BuildSegment(v);
    v.Drag(MouseButton::Left, 5, 2, 12, 20, -10);

    EXPECT_EQ(v.table[12].Pos.x, 7);
    EXPECT_EQ(v.table[12].Pos.y, 3);
    EXPECT_EQ(v.table[13].RuleX.x, 7);
    EXPECT_NEAR(v.table[13].Size, std::sqrt(37.0), 1e-5);
    ASSERT_EQ(v.history.HistTop, 2);
    EXPECT_EQ(v.history.HistEntries[1].Action, HistSnapshot);

    UndoStep(v.table, v.history);
    RecomputeRange(v.compute, kFirstObjectRow, v.table.LastRow);
    EXPECT_EQ(v.table[12].Pos.x, 5);
    EXPECT_NEAR(v.table[13].Size, 4, 1e-6);
}

TEST(DragPoint, RecomputesOnlyTheMovedRowAndItsDependants) {
    Viewport v;
    const int a = v.AddPoint(0, 0);
    const int b = v.AddPoint(4, 0);
    const int segment = AddObject(v.table, 2, 1, {a, b});
    const int other = v.AddPoint(9, 9);
    RecomputeRange(v.compute, segment, segment);
    Heard heard;
    v.compute.Listener = &heard;
    v.Drag(MouseButton::Left, 4, 0, b, 10, 0, {}, 2);
    EXPECT_EQ(heard.rows, (std::vector<int>{b, segment, b, segment}));
    EXPECT_EQ(std::count(heard.rows.begin(), heard.rows.end(), a), 0);
    EXPECT_EQ(std::count(heard.rows.begin(), heard.rows.end(), other), 0);
}

TEST(DragPoint, ModifiersAndLocks) {
    struct Case {
        const char* name;
        Modifiers mods;
        bool locked;
        int dx, dy;
        TPos want;
        int undoSteps;
    } const cases[] = {
        {"plain", {}, false, 17, 4, {2.9f, 1.9f, 0.5f}, 1},
        {"Shift snaps to the unit grid", {.Shift = true}, false, 17, 4, {3, 2, 1}, 1},
        {"Ctrl moves along the normal only", {.Ctrl = true}, false, 17, 4, {1.2f, 2.3f, 0.5f}, 1},
        {"a locked point stays", {}, true, 17, 4, {1.2f, 2.3f, 0.5f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        const int p = v.AddPoint(1.2f, 2.3f, 0.5f);
        v.table[p].Locked = c.locked;
        v.Drag(MouseButton::Left, 1.2f, 2.3f, p, c.dx, c.dy, c.mods);
        EXPECT_NEAR(v.table[p].Pos.x, c.want.x, 1e-5);
        EXPECT_NEAR(v.table[p].Pos.y, c.want.y, 1e-5);
        EXPECT_NEAR(v.table[p].Pos.z, c.want.z, 1e-5);
        EXPECT_EQ(v.history.HistTop, c.undoSteps);
    }
}

TEST(DragPoint, AllSelectedPointsMoveTogetherFromASelectedOne) {
    Viewport v;
    const int a = v.AddPoint(0, 0), b = v.AddPoint(3, 0), c = v.AddPoint(6, 0);
    v.Tools().ToggleSelect(a);
    v.Tools().ToggleSelect(b);
    v.Drag(MouseButton::Left, 0, 0, a, 0, -20);
    EXPECT_EQ(v.table[a].Pos.y, 2);
    EXPECT_EQ(v.table[b].Pos.y, 2);
    EXPECT_EQ(v.table[c].Pos.y, 0);
    // A press on an unselected point narrows the selection to it first.
    v.Drag(MouseButton::Left, 6, 0, c, 0, -20);
    EXPECT_EQ(v.table[c].Pos.y, 2);
    EXPECT_EQ(v.table[a].Pos.y, 2);
    EXPECT_EQ(v.Tools().CurrentSelection().Rows, std::vector<int>{c});
}

TEST(DragBoundPoint, SlidesAlongItsLine) {
    Viewport v;
    const int a = v.AddPoint(0, 0), b = v.AddPoint(10, 0);
    const int line = AddObject(v.table, 2, 1, {a, b});
    const int p = AddObject(v.table, 1, 2, {0, line});
    v.table[p].Size = 0.2f;
    v.table[p].RuleY.z = 1;
    RecomputeRange(v.compute, line, p);
    ASSERT_NEAR(v.table[p].Pos.x, 2, 1e-5);
    v.Drag(MouseButton::Left, 2, 0, p, 30, 12);
    EXPECT_NEAR(v.table[p].Size, 0.5, 1e-6);
    EXPECT_NEAR(v.table[p].Pos.x, 5, 1e-5);
    EXPECT_EQ(v.table[p].Pos.y, 0);
}

TEST(DragBoundPoint, OnACircleSnapsToFiveDegreesWithCtrlOrShift) {
    constexpr double kDeg = std::numbers::pi / 180;
    struct Case {
        Modifiers mods;
        double want, tolerance;
    } const cases[] = {{{}, 37 * kDeg, 3 * kDeg},
                       {{.Ctrl = true}, 35 * kDeg, 1e-6},
                       {{.Shift = true}, 35 * kDeg, 1e-6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mods.Ctrl);
        Viewport v;
        const int centre = v.AddPoint(0, 0);
        const int circle = AddObject(v.table, 3, 1, {centre, 4});
        v.table[circle].Size = 5;
        const int p = AddObject(v.table, 1, 2, {0, circle});
        v.table[p].RuleY.z = float(2 * std::numbers::pi);
        RecomputeRange(v.compute, circle, p);
        ASSERT_GT(v.table.RowVerts[size_t(circle)].size(), 2u);
        const float x = v.table[p].Pos.x, y = v.table[p].Pos.y;
        const int dx = int(std::lround(10 * (5 * std::cos(37 * kDeg) - x)));
        const int dy = -int(std::lround(10 * (5 * std::sin(37 * kDeg) - y)));
        v.Drag(MouseButton::Left, x, y, p, dx, dy, c.mods, 1);
        EXPECT_NEAR(v.table[p].Size, c.want, c.tolerance);
    }
}

TEST(DragPlane, ShiftChangesItsSizeAndWithoutShiftItsFreeVertices) {
    Viewport v;
    const int a = v.AddPoint(0, 0), b = v.AddPoint(4, 0), c = v.AddPoint(0, 4);
    const int plane = AddObject(v.table, 4, 1, {a, b, c});
    RecomputeRange(v.compute, plane, plane);
    v.table[plane].Size = 1;
    v.Drag(MouseButton::Left, 1, 1, plane, 40, 0, {.Shift = true});
    EXPECT_NEAR(v.table[plane].Size, 0.8, 1e-6);
    EXPECT_EQ(v.table[a].Pos.x, 0);
    v.Drag(MouseButton::Left, 1, 1, plane, 10, 0);
    EXPECT_EQ(v.table[a].Pos.x, 1);
    EXPECT_EQ(v.table[b].Pos.x, 5);
    EXPECT_EQ(v.table[plane].RuleX.x, 5);
    EXPECT_EQ(v.history.HistTop, 2);
}

TEST(DragLabel, RightButtonMovesTheLabelEvenOfALockedObject) {
    Viewport v;
    const int p = v.AddPoint(1, 1);
    v.table[p].Locked = true;
    v.table[p].TagPos = {-16, 1, 0, 0};
    v.Drag(MouseButton::Right, 1, 1, p, 8, 6);
    EXPECT_EQ(v.table[p].TagPos[0], -8);
    EXPECT_EQ(v.table[p].TagPos[1], -5);
    EXPECT_EQ(v.table[p].Pos.x, 1);
    EXPECT_EQ(v.history.HistTop, 1);
}

TEST(DragPoint, TheOriginNeverMoves) {
    Viewport v;
    const TPos before = v.table[1].Pos;
    v.table[1].Locked = true;  // a locked origin does not pan either
    v.Drag(MouseButton::Left, 0, 0, 1, 30, 30);
    EXPECT_EQ(v.table[1].Pos, before);
    EXPECT_EQ(v.view.viewPanX, 0);
}

}  // namespace
}  // namespace varn3d

// Dragging objects: free and bound points, the points of lines, planes and solids, plane
// sizes and labels; each drag recomputes only the dependants and is one undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "geometry/shapes.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

// Records each row the compute step reports, in the order reported, so a test can check both which
// rows were recomputed and how often. The second flag is ignored.
class Heard : public RecomputeListener {
  public:
    void RowRecomputed(int row, bool) override { rows.push_back(row); }
    std::vector<int> rows;
};

// A segment from (1, 2) to (5, 2) built with the tool: rows 11, 12 and 13.
void BuildSegment(Viewport& v) {
    // After the two clicks the tool is left for the selection arrow, which the drag tests then
    // press with.
    ASSERT_TRUE(v.Tools().StartTool(21));
    v.Click(1, 2);
    v.Click(5, 2);
    v.Tools().ChooseSelectionArrow();
}

// A drag maps 10 pixels to one unit with screen y flipped, so (20, -10) moves point 12 from (5,2)
// to (7,3). The segment's length becomes sqrt(6² + 1²) = sqrt(37). History then holds two entries,
// the build and the drag, and the drag's entry is a snapshot.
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
    // The undo restores stored values, and the test recomputes every object row before reading the
    // segment's length back as 4.
    RecomputeRange(v.compute, kFirstObjectRow, v.table.LastRow);
    EXPECT_EQ(v.table[12].Pos.x, 5);
    EXPECT_NEAR(v.table[13].Size, 4, 1e-6);
}

// Points a and other are in the scene, but neither depends on b, so neither may be heard.
TEST(DragPoint, RecomputesOnlyTheMovedRowAndItsDependants) {
    Viewport v;
    const int a = v.AddPoint(0, 0);
    const int b = v.AddPoint(4, 0);
    const int segment = AddObject(v.table, 2, 1, {a, b});
    const int other = v.AddPoint(9, 9);
    RecomputeRange(v.compute, segment, segment);
    Heard heard;
    // Attached after the setup recompute, so only the drag's recomputes are heard.
    v.compute.Listener = &heard;
    v.Drag(MouseButton::Left, 4, 0, b, 10, 0, {}, 2);
    // With the last drag argument 2, the listener hears b and then the segment, twice over.
    EXPECT_EQ(heard.rows, (std::vector<int>{b, segment, b, segment}));
    EXPECT_EQ(std::count(heard.rows.begin(), heard.rows.end(), a), 0);
    EXPECT_EQ(std::count(heard.rows.begin(), heard.rows.end(), other), 0);
}

// From (1.2, 2.3, 0.5), 17 pixels right and 4 down give +1.7 in x and -0.4 in y. Shift rounds all
// three coordinates, z too. With Ctrl the expected position equals the start, yet one undo step is
// recorded, while the locked point records none.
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

// Dragging a by 20 pixels up lifts every selected point by 2 and leaves c alone.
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
    // a keeps the 2 from the first drag, so the second drag moved c alone.
    EXPECT_EQ(v.table[a].Pos.y, 2);
    EXPECT_EQ(v.Tools().CurrentSelection().Rows, std::vector<int>{c});
}

// The bound point's Size is its place along the line as a fraction: 0.2 of the line from (0,0) to
// (10,0) puts it at x = 2. Dragging 30 pixels right reaches x = 5, a fraction of 0.5. The 12
// pixels down are dropped because the point stays on the line.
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

// The bound point's Size is an angle in radians round a circle of radius 5. The drag offset is the
// pixel step, at 10 per unit with y flipped, from the point's place to the circle at 37 degrees. A
// plain drag lands within 3 degrees of 37, while Ctrl or Shift round it to 35, the nearest
// multiple of 5.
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

// With Shift, 40 pixels right change only the plane's Size, from 1 to 0.8, and point a stays.
// Without Shift, 10 pixels right move a and b by one unit, and the plane's RuleX moves with them.
// Each drag is one history entry.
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

// A cube built on two clicked points at rows 11 and 12: the cube is row 13, its edges
// 14..25, its vertices 26..33. Pressed on itself, an edge or a vertex, the cube moves
// with its free points.
TEST(DragSolid, ItsFreePointsMoveWhenItOrAMemberIsDragged) {
    // Whether the press is on the cube's own row, on edge 14 or on vertex 26, (20, -10) pixels
    // move the free points by (2, 1) and vertex 26 with them. The build and the drag make two
    // history entries, and one undo brings back both.
    for (const int pressed : {13, 14, 26}) {
        SCOPED_TRACE(pressed);
        Viewport v;
        ASSERT_TRUE(v.Tools().StartTool(63, 2));
        v.Click(1, 2);
        v.Click(5, 2);
        v.Tools().ChooseSelectionArrow();
        const TPos vertex = v.table[26].Pos;
        v.Drag(MouseButton::Left, 1, 2, pressed, 20, -10);
        EXPECT_EQ(v.table[11].Pos.x, 3);
        EXPECT_EQ(v.table[12].Pos.y, 3);
        EXPECT_NEAR(v.table[26].Pos.x, vertex.x + 2, 1e-5);
        EXPECT_NEAR(v.table[26].Pos.y, vertex.y + 1, 1e-5);
        ASSERT_EQ(v.history.HistTop, 2);
        UndoStep(v.table, v.history);
        RecomputeRange(v.compute, kFirstObjectRow, v.table.LastRow);
        EXPECT_EQ(v.table[11].Pos.x, 1);
        EXPECT_NEAR(v.table[26].Pos.x, vertex.x, 1e-5);
    }
}

// A right-button drag moves the locked point's label offset: (8, 6) pixels take TagPos from (-16,
// 1) to (-8, -5), so the second value falls as the mouse goes down. The point stays, and one step
// is recorded.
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

// A line from (0, 0) to (10, 0).
int AddLine(Viewport& v) {
    const int a = v.AddPoint(0, 0), b = v.AddPoint(10, 0);
    const int line = AddObject(v.table, 2, 1, {a, b});
    RecomputeRange(v.compute, line, line);
    return line;
}

// Shift adds the drag, in units, to the line's own Size: 30 pixels give 20 + 3 = 23 for a ray and
// 40 + 3 = 43 for a centred line. -300 pixels would give 20 - 30 = -10, which stops at 0. A
// segment's Size stays the distance between its points, 10, and nothing is recorded.
TEST(DragLine, ShiftChangesALengthOfItsOwn) {
    struct Case {
        const char* name;
        bool ray, centred;
        float size;
        float x;  // where the press is
        int dx;
        float want;
        int undoSteps;
    } const cases[] = {
        {"a ray", true, false, 20, 15, 30, 23, 1},
        {"a ray shortened, never below nothing", true, false, 20, 15, -300, 0, 1},
        {"a centred line", false, true, 40, 15, 30, 43, 1},
        {"a segment's length is its points'", false, false, 0, 5, 30, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        const int line = AddLine(v);
        v.table[line].Invert = c.ray;
        v.table[line].Return = c.centred;
        // Set only when nonzero, so the segment keeps the length its recompute gave it.
        if (c.size != 0) v.table[line].Size = c.size;
        RecomputeRange(v.compute, line, line);
        v.Drag(MouseButton::Left, c.x, 0, line, c.dx, 0, {.Shift = true});
        EXPECT_NEAR(v.table[line].Size, c.want, 1e-5);
        EXPECT_EQ(v.table[11].Pos.x, 0);  // the points stay
        EXPECT_EQ(v.table[12].Pos.x, 10);
        EXPECT_EQ(v.history.HistTop, c.undoSteps);
    }
}

// Row 2 starts with Size 13, of which Angle 4.5 lies below zero, so the positive end sits at 8.5.
// Shift moving 2 units right makes Size 15. Ctrl moving the negative end 2 units left makes Angle
// 6.5 and Size 15. Ctrl moving it 6 units right would give Angle -1.5, which stops at 0, and Size
// falls to 8.5. The bound point at fraction 0.5 then sits at (Size - Angle) / 2.
TEST(DragAxis, ShiftLengthensItCtrlChangesItsNegativePart) {
    struct Case {
        const char* name;
        Modifiers mods;
        float x;
        int dx;
        float size, negative;
    } const cases[] = {
        {"Shift moves the positive end", {.Shift = true}, 6, 20, 15, 4.5f},
        {"Ctrl moves the negative end", {.Ctrl = true}, -3, -20, 15, 6.5f},
        {"the negative part never goes below nothing", {.Ctrl = true}, -3, 60, 8.5f, 0},
        {"without a modifier nothing moves", {}, 6, 20, 13, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        v.SetAxis(2, 13, 4.5f);
        v.SetAxis(3, 10, 3);
        v.compute.Routines.ByKind[4](v.compute, 7, false);  // the XOY plane spans them
        const int p = AddObject(v.table, 1, 2, {0, 2});     // a point bound to the axis at x = 4.25
        v.table[p].Size = 0.5f;
        v.table[p].RuleY = TPos{-1, 0, 1, 0, 0};
        const int q = AddObject(v.table, 1, 2, {0, 7});  // and one on the XOY plane
        v.table[q].Size = v.table[q].Angle = 1;
        RecomputeRange(v.compute, p, p);
        RecomputeRange(v.compute, q, q);
        // The press is on row 2 itself, at x = 6 near the positive end or at x = -3 on the
        // negative part.
        v.Drag(MouseButton::Left, c.x, 0, 2, c.dx, 0, c.mods);

        const TmyObject& axis = v.table[2];
        EXPECT_NEAR(axis.Size, c.size, 1e-5);
        EXPECT_NEAR(axis.Angle, c.negative, 1e-5);
        EXPECT_NEAR(axis.Pos.x, -c.negative, 1e-5);
        EXPECT_NEAR(axis.RuleX.x, c.size - c.negative, 1e-5);
        // The scene row keeps the lengths, the point follows, and nothing goes into the
        // page's history, which holds objects only.
        EXPECT_NEAR(v.table[1].PlaneEq.x, c.size, 1e-5);
        EXPECT_NEAR(v.table[1].PlaneEq.w, c.negative, 1e-5);
        EXPECT_NEAR(v.table[p].Pos.x, (c.size - c.negative) / 2, 1e-5);
        // The plane it spans followed, and the point on the plane with it.
        const TPos onPlane = v.table[q].Pos;
        v.compute.Routines.ByKind[4](v.compute, 7, false);
        RecomputeRange(v.compute, q, q);
        EXPECT_EQ(onPlane, v.table[q].Pos);
        // Only a drag with Shift or Ctrl reports a scene change to the host.
        EXPECT_EQ(v.host.SceneChanges > 0, c.mods.Shift || c.mods.Ctrl);
        EXPECT_EQ(v.history.HistTop, 0);
    }
}

TEST(DragVector, CtrlTurnsAVectorGivenByAngles) {
    constexpr double kDeg = std::numbers::pi / 180;
    struct Case {
        const char* name;
        Modifiers mods;
        bool degrees;
        int dx, dy;
        double plate, elevation;
    } const cases[] = {
        {"a hundredth of a radian per pixel", {.Ctrl = true}, false, 30, -20, 0.3, 0.2},
        {"Shift snaps to five degrees",
         {.Ctrl = true, .Shift = true},
         false,
         30,
         -20,
         15 * kDeg,
         10 * kDeg},
        {"a degree per pixel in degrees", {.Ctrl = true}, true, 33, -22, 33, 22},
        {"snapped in degrees", {.Ctrl = true, .Shift = true}, true, 33, -22, 30, 20},
        {"without Ctrl its start point moves", {}, false, 30, -20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        const int a = v.AddPoint(0, 0);
        const int vector = AddObject(v.table, 2, 2, {a});
        v.table[vector].Size = 5;
        v.table[vector].Degree = c.degrees;
        RecomputeRange(v.compute, vector, vector);
        v.Drag(MouseButton::Left, 2, 0, vector, c.dx, c.dy, c.mods);
        const TmyObject& o = v.table[vector];
        EXPECT_NEAR(o.RuleY.x, c.plate, 1e-5);
        EXPECT_NEAR(o.RuleY.z, c.elevation, 1e-5);
        // Converts the stored angles to radians for the end-point checks when the vector counts in
        // degrees.
        const double turn = c.degrees ? kDeg : 1;
        const TPos start = v.table[a].Pos;
        EXPECT_NEAR(o.RuleX.x - start.x,
                    5 * std::cos(c.plate * turn) * std::cos(c.elevation * turn), 1e-4);
        EXPECT_NEAR(o.RuleX.z - start.z, 5 * std::sin(c.elevation * turn), 1e-4);
        EXPECT_EQ(v.history.HistTop, 1);
    }
}

// Shift on a circle adds the drag to the radius: 20 pixels right take it from 5 to 7, and the
// centre stays.
TEST(DragCircle, ShiftChangesTheRadiusOrTheSweepFromTheMouse) {
    Viewport v;
    const int centre = v.AddPoint(0, 0);
    const int up = v.AddPoint(0, 0, 1);
    const int circle = AddObject(v.table, 3, 1, {centre, up});
    v.table[circle].Size = 5;
    RecomputeRange(v.compute, circle, circle);
    v.Drag(MouseButton::Left, 5, 0, circle, 20, 0, {.Shift = true});
    EXPECT_NEAR(v.table[circle].Size, 7, 1e-5);
    EXPECT_EQ(v.table[centre].Pos.x, 0);

    // An arc by its start and axis ends where the mouse is, whichever way it runs.
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards);
        const int start = v.AddPoint(5, 0);
        // Each pass adds a new start point at (5,0) and a new arc with a sweep of 1 round the
        // centre, in the same viewport. The drag by (-50, -50) puts the mouse at (0, 5).
        const int arc = AddObject(v.table, 3, 3, {start, centre});
        v.table[arc].Shadow = backwards;
        v.table[arc].Shape3 = 1;
        RecomputeRange(v.compute, arc, arc);
        v.Drag(MouseButton::Left, 5, 0, arc, -50, -50, {.Shift = true});
        const TmyObject& o = v.table[arc];
        // A backwards arc runs the other way, so its sweep is negated before finding the end,
        // while the stored sweep stays positive.
        const double sweep = backwards ? -o.Shape3 : o.Shape3;
        const TPos end = PointOnCircle(o.Pos, TPos{0, 0, 1, 0, 0}, 0, 0, o.Size, o.Angle + sweep);
        EXPECT_NEAR(end.x, 0, 1e-4);
        EXPECT_NEAR(end.y, 5, 1e-4);
        EXPECT_GT(o.Shape3, 0);
    }
}

// Ctrl with the right button moves where the label sits on its object and keeps its pixel offset.
// On the line from 0 to 10, a press at 5 moved 3 units ends at 8, a fraction of 0.8. Moved 9 units
// it would pass the end, so it stops at 1.
TEST(DragLabel, CtrlSlidesTheLabelAlongItsObject) {
    struct Case {
        const char* name;
        std::function<int(Viewport&)> object;
        float x, y;  // the press
        int dx, dy;  // to here
        std::function<void(Viewport&, int)> check;
        int undoSteps;
    };
    // Each case builds its own object and brings its own check, hence the std::function members.
    const Case cases[] = {
        {"along a line", AddLine, 5, 0, 30, 0,
         [](Viewport& v, int row) { EXPECT_NEAR(v.table[row].TagPos[3], 0.8, 1e-6); }, 1},
        {"never beyond its end", AddLine, 5, 0, 90, 0,
         [](Viewport& v, int row) { EXPECT_NEAR(v.table[row].TagPos[3], 1, 1e-6); }, 1},
        {"round a circle",
         [](Viewport& v) {
             const int centre = v.AddPoint(0, 0), up = v.AddPoint(0, 0, 1);
             const int circle = AddObject(v.table, 3, 1, {centre, up});
             v.table[circle].Size = 5;
             RecomputeRange(v.compute, circle, circle);
             return circle;
         },
         5, 0, -50, -50,
         [](Viewport& v, int row) {
             const TmyObject& c = v.table[row];
             const TPos anchor = PointOnCircle(c.Pos, c.PlaneEq, 0, 0, c.Size, c.TagPos[3]);
             EXPECT_NEAR(anchor.x, 0, 0.2);
             EXPECT_NEAR(anchor.y, 5, 0.2);
         },
         1},
        {"on a plane",
         [](Viewport& v) {
             const int a = v.AddPoint(0, 0), b = v.AddPoint(4, 0), c = v.AddPoint(0, 4);
             const int plane = AddObject(v.table, 4, 1, {a, b, c});
             RecomputeRange(v.compute, plane, plane);
             return plane;
         },
         2, 2, -10, 10,
         [](Viewport& v, int row) {
             // The plane's own frame: along its second side, and across from the foot.
             const TPosType& corner = v.table.RowVerts[size_t(row)];
             const TPos& foot = v.table[row].RuleZ;
             // The press at (2, 2), moved 10 pixels left and 10 down, lands at (1, 1). The check
             // rebuilds that point from TagPos[2] and TagPos[3].
             const float u = v.table[row].TagPos[2], w = v.table[row].TagPos[3];
             EXPECT_NEAR(corner[1].x + u * (corner[2].x - corner[1].x) + w * (corner[0].x - foot.x),
                         1, 1e-4);
             EXPECT_NEAR(corner[1].y + u * (corner[2].y - corner[1].y) + w * (corner[0].y - foot.y),
                         1, 1e-4);
         },
         1},
        {"along a curve",
         [](Viewport& v) {
             const int curve = AddObject(v.table, 5, 1);
             // Three vertices along x, at 0, 4 and 8. A press at 0 moved 40 pixels reaches 4,
             // halfway along, so TagPos[2] becomes 0.5.
             v.table.RowVerts[size_t(curve)] = {{0, 0, 0, 0, 0}, {4, 0, 0, 4, 0}, {8, 0, 0, 8, 0}};
             return curve;
         },
         0, 0, 40, 0, [](Viewport& v, int row) { EXPECT_NEAR(v.table[row].TagPos[2], 0.5, 1e-6); },
         0},  // loci keep no undo copies
        {"an axis keeps its place",
         [](Viewport& v) {
             v.SetAxis(2, 13, 4.5f);
             return 2;
         },
         5, 0, 30, 10,
         [](Viewport& v, int row) { EXPECT_EQ(v.table[row].TagPos, (std::array<float, 4>{})); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        const int row = c.object(v);
        // The pixel offset is read before the drag so the checks below can see it untouched.
        const std::array<float, 2> offset = {v.table[row].TagPos[0], v.table[row].TagPos[1]};
        v.Drag(MouseButton::Right, c.x, c.y, row, c.dx, c.dy, {.Ctrl = true});
        c.check(v, row);
        EXPECT_EQ(v.table[row].TagPos[0], offset[0]);  // the offset stays
        EXPECT_EQ(v.table[row].TagPos[1], offset[1]);
        EXPECT_EQ(v.history.HistTop, c.undoSteps);
    }
}

// Row 1 keeps its position when pressed and dragged, and the view is not panned either.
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

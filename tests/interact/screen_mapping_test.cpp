// Bound points made and dragged with the mouse on lines, circles and arcs, seen through a
// turned perspective camera: wherever the click or the drag ends, the point is under it.
#include "interact/screen_mapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "camera_view.h"
#include "geometry/points.h"
#include "geometry/vectors.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::CameraView;
using TurnedViewport = testing::BasicViewport<CameraView>;

// One camera turn for both tests: the three angles go into v.view.viewRotX, viewRotY and viewRotZ
// before the carrier is built, and the name is joined with the carrier's name in SCOPED_TRACE, so
// a failure reports the view.
struct View {
    const char* name;
    float rotX, rotY, rotZ;
};

// Both tests run each of these four views against each of the ten carriers, which makes forty
// fresh viewports per test.
constexpr View kViews[] = {
    {"from above", 0, 0, 0},
    {"the document's first view", 300, 0, 250},
    {"turned about all three axes", 320, 25, 130},
    {"from below", 160, 0, 40},
};

// A named builder: build adds the carrier's defining points and the carrier itself to a fresh
// viewport, recomputes it, and returns the carrier's row.
struct Carrier {
    const char* name;
    std::function<int(TurnedViewport&)> build;  // the carrier, recomputed
};

// Returns the row that AddPoint gives the new point, so builders can pass it straight on as a
// parent.
int Point(TurnedViewport& v, float x, float y, float z) { return v.AddPoint(x, y, z); }

// Recomputes only the range row..row, so the carrier's fields are filled before AlongCarrier or
// the tools read them; an undefined result fails the test without stopping it, and the row is
// returned so builders can wrap their AddObject call in Finish.
int Finish(TurnedViewport& v, int row) {
    RecomputeRange(v.compute, row, row);
    EXPECT_FALSE(v.table[row].Undefined);
    return row;
}

// A circle of radius 3, or an arc of it, in the plane z = 0 or tilted out of it.
int ThreePoint(TurnedViewport& v, int subKind, bool clockwise, bool tilted) {
    // Untilted, the three points (3,0,0), (0,3,0) and (-3,0,0) are at distance 3 from the origin
    // in z = 0; tilted, the first rises to z = 1.5 and the last drops to -1.5, while b stays, so
    // their plane leaves z = 0.
    const float z = tilted ? 1.5f : 0;
    const int a = Point(v, 3, 0, z), b = Point(v, 0, 3, 0), c = Point(v, -3, 0, -z);
    // The points are made first, so their rows come before the carrier's; the clockwise case
    // passes the same three points as c, b, a instead of a, b, c.
    return Finish(v, AddObject(v.table, 3, subKind,
                               clockwise ? std::initializer_list<int>{c, b, a}
                                         : std::initializer_list<int>{a, b, c}));
}

// Size and Angle are set after AddObject and before Finish, so the single recompute already uses
// them; the parents are the origin and (0.5, -0.4, 1).
int PointNormalCircle(TurnedViewport& v) {
    const int row = AddObject(v.table, 3, 1, {Point(v, 0, 0, 0), Point(v, 0.5f, -0.4f, 1)});
    v.table[row].Size = 3;
    v.table[row].Angle = 0.7f;
    return Finish(v, row);
}

// The two flags are stored in Shadow and Invert, and byLength also changes Shape3 from 4 to 12;
// Finish recomputes after all three are set.
int PointNormalArc(TurnedViewport& v, bool reversed, bool byLength) {
    const int row = AddObject(v.table, 3, 3, {Point(v, 3, 0, 0), Point(v, 0, 0, 1)});
    v.table[row].Shape3 = byLength ? 12 : 4;
    v.table[row].Shadow = reversed;
    v.table[row].Invert = byLength;
    return Finish(v, row);
}

const Carrier kCarriers[] = {
    {"segment",
     [](TurnedViewport& v) {
         // The second end rises to z = 1, so the segment is not in the plane z = 0 and its depth
         // changes along its length.
         return Finish(v, AddObject(v.table, 2, 1, {Point(v, -3, 2, 0), Point(v, 3, 2, 1)}));
     }},
    {"point-normal circle", PointNormalCircle},
    {"3-point circle", [](TurnedViewport& v) { return ThreePoint(v, 2, false, false); }},
    {"3-point circle, clockwise", [](TurnedViewport& v) { return ThreePoint(v, 2, true, false); }},
    {"3-point circle, tilted", [](TurnedViewport& v) { return ThreePoint(v, 2, false, true); }},
    {"point-normal arc", [](TurnedViewport& v) { return PointNormalArc(v, false, false); }},
    {"point-normal arc, reversed",
     [](TurnedViewport& v) { return PointNormalArc(v, true, false); }},
    {"point-normal arc by length",
     [](TurnedViewport& v) { return PointNormalArc(v, false, true); }},
    {"3-point arc", [](TurnedViewport& v) { return ThreePoint(v, 4, false, false); }},
    {"3-point arc, clockwise", [](TurnedViewport& v) { return ThreePoint(v, 4, true, true); }},
};

// The point of the carrier at length fraction f of what is drawn.
TPos AlongCarrier(TurnedViewport& v, int carrier, double f) {
    const TmyObject& c = v.table[carrier];
    // A line is interpolated linearly from Pos toward RuleX: with Pos (-3,2,0), RuleX (3,2,1) and
    // f = 0.4 the result would be (-0.6, 2, 0.4).
    if (c.Kind == Kind::Line) return VecAddScaled(c.Pos, VecSub(c.RuleX, c.Pos), f);
    // Any other carrier is sampled by a temporary probe whose Size holds the fraction f;
    // PointAlongPolyline places it, and a false return fails the test.
    const int probe = AddObject(v.table, 1, 2, {0, carrier});
    v.table[probe].Size = float(f);
    EXPECT_TRUE(PointAlongPolyline(v.table, probe, carrier));
    const TPos at = v.table[probe].Pos;
    // Lowering LastRow drops the probe again, so the tests, which read LastRow right after this
    // call, see the table as before.
    v.table.LastRow = probe - 1;
    return at;
}

// Returns the pixel distance between p's projection and the mouse; the window's Y is turned with
// ClientHeight() - w.Y first, so with a client height of 600 a projected Y of 100 matches mouse
// row 500.
double ScreenDistance(TurnedViewport& v, const TPos& p, const PointerEvent& mouse) {
    const WindowPoint w = v.services.ProjectPoint(p);
    return std::hypot(w.X - mouse.X, v.services.ClientHeight() - w.Y - mouse.Y);
}

// Four fractions away from both ends of what is drawn.
constexpr double kFractions[] = {0.15, 0.4, 0.65, 0.9};

TEST(BoundPointByMouse, LandsUnderTheClickInEveryView) {
    for (const View& view : kViews) {
        for (const Carrier& carrier : kCarriers) {
            SCOPED_TRACE(std::string(view.name) + ", " + carrier.name);
            TurnedViewport v;
            // The turn is set before build and before any projection, so the carrier and every
            // click are seen through the same camera.
            v.view.viewRotX = view.rotX, v.view.viewRotY = view.rotY, v.view.viewRotZ = view.rotZ;
            const int row = carrier.build(v);
            // An ASSERT ends the whole test, not just this view and carrier, so the combinations
            // after a failure are not run.
            ASSERT_TRUE(v.Tools().StartTool(11));
            for (const double f : kFractions) {
                // The click sits at the screen position of the point at fraction f, with the
                // carrier's row passed as the object under the mouse.
                const PointerEvent click = v.Over(MouseButton::Left, AlongCarrier(v, row, f), row);
                // The row is read before the click, and the checks below expect the new bound
                // point in it.
                const int point = v.table.LastRow;
                v.Click(click);
                ASSERT_EQ(v.table[point].SubKind, PointSub::Bound) << f;
                EXPECT_EQ(v.table[point].Parents[1], row);
                // A line's parameter is interpolated on screen, which perspective bends.
                const double tolerance = v.table[row].Kind == Kind::Line ? 3 : 1.5;
                // The fraction is streamed with each failure so the failing click can be told
                // apart within one view and carrier.
                EXPECT_LT(ScreenDistance(v, v.table[point].Pos, click), tolerance) << f;
            }
        }
    }
}

// Dragging goes by the nearest polyline vertex: within half a segment of the mouse.
TEST(BoundPointByMouse, DraggedFollowsTheMouseAlongItsCarrier) {
    for (const View& view : kViews) {
        for (const Carrier& carrier : kCarriers) {
            SCOPED_TRACE(std::string(view.name) + ", " + carrier.name);
            TurnedViewport v;
            v.view.viewRotX = view.rotX, v.view.viewRotY = view.rotY, v.view.viewRotZ = view.rotZ;
            const int row = carrier.build(v);
            ASSERT_TRUE(v.Tools().StartTool(11));
            // As in the first test, the row is taken before the creating click, and the same point
            // is dragged at every fraction.
            const int point = v.table.LastRow;
            v.Click(v.Over(MouseButton::Left, AlongCarrier(v, row, kFractions[0]), row));
            // With the selection arrow chosen, the presses below drag the bound point instead of
            // making new ones.
            v.Tools().ChooseSelectionArrow();
            for (const double f : kFractions) {
                // Each press starts at the point's current position, so every drag begins where
                // the previous one left it.
                const PointerEvent press = v.Over(MouseButton::Left, v.table[point].Pos, point);
                const PointerEvent target = v.Over(MouseButton::Left, AlongCarrier(v, row, f));
                // The drag is given as the pixel offset from the press to the target, and the
                // target event is built with no row under it.
                v.Drag(press, target.X - press.X, target.Y - press.Y);
                // The 5 pixel bound is looser than the click bounds because a drag settles on a
                // polyline vertex.
                EXPECT_LT(ScreenDistance(v, v.table[point].Pos, target), 5) << f;
            }
        }
    }
}

}  // namespace
}  // namespace varn3d

// Points: values of objects, free and bound points, polylines, closest points,
// intersection groups, midpoints and triangle centres, and undefined parents.
#include "geometry/points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "construction_fixture.h"

namespace varn3d {
namespace {

using std::numbers::pi;
using testing::At;
using testing::Construction;

TEST(ValueOf, PointsGiveDistancesOrTheirParameterOtherObjectsTheirSize) {
    struct Case {
        const char* name;
        int kind, subKind;
        float expected;
    } const cases[] = {
        {"free point: distance", 1, 1, 5},       {"bound point: parameter", 1, 2, 0.25f},
        {"midpoint: distance", 1, 5, 5},         {"rotated point: angle", 1, 9, 0.75f},
        {"scaled point: factor", 1, 10, 0.75f},  {"translated point: distance", 1, 11, 5},
        {"measured slope: value", 11, 9, 0.25f}, {"measured x: value", 11, 10, 0.25f},
        {"circle: radius", 3, 1, 0.25f},
    };
    for (const Case& c : cases) {
        Construction doc;
        // Add returns the new row's index; every case writes the same Pos, Size and Angle so that
        // only the kind and sub-kind decide which of them ValueOf reports.
        const int row = doc.Add(c.kind, c.subKind);
        doc[row].Pos = MakeVec(3, 4, 0);
        doc[row].Size = 0.25f;
        doc[row].Angle = 0.75f;
        // The origin is passed as the reference point, so the distance cases expect 5 = sqrt(3*3 +
        // 4*4), the length of (3,4,0).
        EXPECT_FLOAT_EQ(ValueOf(doc.table, row, MakeVec(0, 0, 0)), c.expected) << c.name;
    }
}

// Each case gives a pair of kinds and the number of extra rows that an intersection group for them
// needs. The order of the pair matters for some kinds: (3,4) expects 1 but (4,3) expects 3.
TEST(IntersectionExtraRows, FollowsTheKindsOfTheTwoObjects) {
    struct Case {
        int a, b, rows;
    } const cases[] = {{2, 2, 0}, {2, 4, 0},  {2, 3, 1},  {2, 6, 1},   {3, 4, 1},   {3, 3, 3},
                       {4, 3, 3}, {19, 2, 3}, {3, 6, 19}, {2, 16, 31}, {16, 2, 31}, {3, 7, 31}};
    for (const Case& c : cases) {
        EXPECT_EQ(IntersectionExtraRows(c.a, c.b), c.rows) << c.a << ", " << c.b;
    }
}

// A free point with a value parent of 3 in its first slot takes x = 3 from it, keeps y = 4 and z =
// 0 from its own Pos, and stores its distance from the origin, sqrt(9 + 16) = 5, in Size.
TEST(FreePoint, TakesCoordinatesFromValueParentsAndKeepsTheRest) {
    Construction doc;
    const int three = doc.Value(3);
    const int p = doc.Add(1, 1, {three});
    doc[p].Pos = MakeVec(7, 4, 0);
    doc.Recompute();
    EXPECT_TRUE(At(doc[p].Pos, 3, 4, 0));
    EXPECT_FLOAT_EQ(doc[p].Size, 5);
}

// Fixture: a segment from (0,0,0) to (4,0,0) and a bound point (kind 1, sub-kind 2) whose host
// sits in slot 1, with slot 0 left as 0. RuleY runs from 0 to 1 in its x and z; the clamping test
// expects a Size above 1 to end at 1.
struct LineWithBoundPoint {
    Construction doc;
    int a, b, line, point;
    LineWithBoundPoint() {
        a = doc.Point(0, 0, 0);
        b = doc.Point(4, 0, 0);
        line = doc.Segment(a, b);
        point = doc.Add(1, 2, {0, line});
        doc[point].RuleY = MakeVec(0, 0, 1);
    }
};

// Without Invert, Size 0.5 is a fraction of the 4-long segment, so x = 2. With Invert, the same
// 0.5 is a length, so x = 0.5. Both expect w = 1 on the computed position.
TEST(BoundPoint, SitsAtAFractionOrALengthAlongALine) {
    struct Case {
        const char* name;
        bool invert;
        float size;
        double x;
    } const cases[] = {{"fraction", false, 0.5f, 2}, {"length", true, 0.5f, 0.5}};
    for (const Case& c : cases) {
        LineWithBoundPoint f;
        f.doc[f.point].Invert = c.invert;
        f.doc[f.point].Size = c.size;
        f.doc.Recompute();
        EXPECT_TRUE(At(f.doc[f.point].Pos, c.x, 0, 0)) << c.name;
        EXPECT_EQ(f.doc[f.point].Pos.w, 1) << c.name;
    }
}

// Only one flag set (Shift held, or the point's Shadow) keeps the out-of-range 1.4. Neither flag,
// or both together, clamps it to the upper limit 1.
TEST(BoundPoint, ClampsItsParameterUnlessShiftOrShadowSaysOtherwise) {
    struct Case {
        bool shift, shadow;
        float size;
    } const cases[] = {
        {false, false, 1}, {true, false, 1.4f}, {false, true, 1.4f}, {true, true, 1}};
    for (const Case& c : cases) {
        LineWithBoundPoint f;
        f.doc.context.ShiftDown = c.shift;
        f.doc[f.point].Shadow = c.shadow;
        f.doc[f.point].Size = 1.4f;
        f.doc.Recompute();
        EXPECT_FLOAT_EQ(f.doc[f.point].Size, c.size) << c.shift << c.shadow;
    }
}

// A curve host: a path through points at the given places.
struct CurveHost {
    // The fixture's curve is a Path whose parents are the vertex points in order, filling slots
    // from 0, and the bound point hangs on it through slot 1.
    Construction doc;
    int curve, point;
    explicit CurveHost(std::initializer_list<TPos> verts) {
        std::vector<int> points;
        for (const TPos& v : verts) points.push_back(doc.Point(v.x, v.y, v.z));
        curve = doc.Add(Kind::Path, PathSub::Path);
        for (size_t slot = 0; slot < points.size(); ++slot) doc[curve].Parents[slot] = points[slot];
        point = doc.Add(1, 2, {0, curve});
        // The wide range of -100 to 100 keeps clamping out of the way, so the wrapping done by the
        // polyline code is what the tests see.
        doc[point].RuleY = MakeVec(-100, 0, 100);
    }
};

// The path (0,0,0) to (2,0,0) to (2,2,0) is 4 long. Size 1.25 wraps to 0.25, which is length 1, so
// (1,0). Size -0.25 wraps to 0.75, which is length 3, so (2,1). Size 0.5 is the corner (2,0). Size
// 1 is stored as 1, not wrapped to 0, and lands on the end (2,2).
TEST(PointAlongPolyline, WrapsTheParameterAndPlacesByLength) {
    struct Case {
        float size, stored;
        double x, y;
    } const cases[] = {{1.25f, 0.25f, 1, 0},
                       {-0.25f, 0.75f, 2, 1},
                       {0.5f, 0.5f, 2, 0},
                       {1, 1, 2, 2},
                       {0, 0, 0, 0}};
    for (const Case& c : cases) {
        CurveHost f{MakeVec(0, 0, 0), MakeVec(2, 0, 0), MakeVec(2, 2, 0)};
        f.doc[f.point].Size = c.size;
        f.doc.Recompute();
        EXPECT_FALSE(f.doc[f.point].Undefined) << c.size;
        EXPECT_FLOAT_EQ(f.doc[f.point].Size, c.stored) << c.size;
        EXPECT_TRUE(At(f.doc[f.point].Pos, c.x, c.y, 0)) << c.size;
    }
}

// Both cases would divide by zero if the code split by a segment or total length of 0. With all
// three vertices at a, the point stays at (1,1,1). With {a,a,b}, the total length is 2 and half of
// it reaches x = 2, past the empty first segment.
TEST(PointAlongPolyline, NeverDividesByALengthOfNothing) {
    const TPos a = MakeVec(1, 1, 1), b = MakeVec(3, 1, 1);
    const struct Case {
        const char* name;
        std::initializer_list<TPos> verts;
        double x;
    } cases[] = {
        {"all vertices in one place", {a, a, a}, 1},
        {"a segment of no length", {a, a, b}, 2},
    };
    for (const Case& c : cases) {
        CurveHost f(c.verts);
        f.doc[f.point].Size = 0.5f;
        f.doc.Recompute();
        EXPECT_FALSE(f.doc[f.point].Undefined) << c.name;
        EXPECT_TRUE(At(f.doc[f.point].Pos, c.x, 1, 1)) << c.name;
    }
}

// Two vertices a length apart make a curve; the polyline decides, not the host's Size.
TEST(PointAlongPolyline, TwoVerticesAreEnough) {
    // A path of length 2 at fraction 0.25 puts the point 0.5 along x.
    CurveHost f{MakeVec(0, 0, 0), MakeVec(2, 0, 0)};
    f.doc[f.point].Size = 0.25f;
    f.doc.Recompute();
    ASSERT_FALSE(f.doc[f.point].Undefined);
    EXPECT_TRUE(At(f.doc[f.point].Pos, 0.5, 0, 0));
}

// On an iteration, Size picks a vertex of RowVerts by index: 1 gives the vertex at x = 1, -3 is
// held to the first vertex, 40 is held to the last, and NaN leaves the point undefined.
TEST(BoundPoint, OnAnIterationTakesAVertexWithinTheList) {
    struct Case {
        float size;
        double x;
        bool undefined;
    } const cases[] = {{1, 1, false}, {-3, 0, false}, {40, 2, false}, {NAN, 0, true}};
    for (const Case& c : cases) {
        Construction doc;
        const int iteration = doc.Add(13, 1);
        doc[iteration].ObjShow.fill(false);  // hidden: not recomputed, its points kept
        doc.table.RowVerts[iteration] = {MakeVec(0, 0, 0), MakeVec(1, 0, 0), MakeVec(2, 0, 0)};
        const int p = doc.Add(1, 2, {0, iteration});
        doc[p].Size = c.size;
        doc[p].RuleY = MakeVec(-100, 0, 100);
        doc.Recompute();
        EXPECT_EQ(doc[p].Undefined, c.undefined) << c.size;
        if (!c.undefined) {
            EXPECT_TRUE(At(doc[p].Pos, c.x, 0, 0)) << c.size;
        }
    }
    // An iteration with no stored vertices gives no vertex to take, so the bound point is
    // undefined.
    Construction empty;
    const int iteration = empty.Add(13, 1);
    const int p = empty.Add(1, 2, {0, iteration});
    empty.Recompute();
    EXPECT_TRUE(empty[p].Undefined);
}

// The circle has radius 2 about the z axis through the origin. On the rim, Size pi/2 is a quarter
// turn from +x, giving (0,2,0). With Degree set, Size 180 is a half turn, giving (-2,0,0).
TEST(BoundPoint, OnACircleOrADiscOrAPlane) {
    Construction doc;
    const int o = doc.Point(0, 0, 0), up = doc.Point(0, 0, 1);
    const int circle = doc.Circle(o, up, 2);
    const int onRim = doc.Add(1, 2, {0, circle});
    doc[onRim].Size = static_cast<float>(pi / 2);
    const int inDisc = doc.Add(1, 2, {0, circle});
    // With Mask set and Angle 1, and Size left at its default, the expected position is (1,0,0),
    // inside the rim of radius 2.
    doc[inDisc].Mask = true;
    doc[inDisc].Angle = 1;
    const int inDegrees = doc.Add(1, 2, {0, circle});
    doc[inDegrees].Degree = true;
    doc[inDegrees].Size = 180;
    const int plane = doc.Add(4, 1, {o, doc.Point(4, 0, 0), doc.Point(0, 4, 0)});
    const int onPlane = doc.Add(1, 2, {0, plane});
    doc[onPlane].Size = 1;
    doc[onPlane].Angle = 0.5f;
    doc.Recompute();
    EXPECT_TRUE(At(doc[onRim].Pos, 0, 2, 0));
    EXPECT_TRUE(At(doc[inDisc].Pos, 1, 0, 0));
    EXPECT_TRUE(At(doc[inDegrees].Pos, -2, 0, 0));
    // One along the base from its first corner, a half up the height towards the apex.
    const TPos expected = VecAddScaled(
        VecAddScaled(MakeVec(4, 0, 0), UnitDirection(MakeVec(0, 4, 0), MakeVec(4, 0, 0)), 1),
        UnitDirection(MakeVec(0, 0, 0), MakeVec(2, 2, 0)), 0.5);
    // The expected point on the plane is built with the same vector helpers rather than written as
    // numbers, so it follows their conventions for direction.
    EXPECT_TRUE(At(doc[onPlane].Pos, expected.x, expected.y, expected.z));
}

// A click gives a bound point the fraction of its carrier's polyline under the mouse (2π
// times it round a full circle): the point must sit where the polyline runs at that
// fraction, whichever way the circle was built.
TEST(BoundPoint, OnACircleOrArcSitsWhereItsPolylineRunsAtThatFraction) {
    struct Case {
        const char* name;
        int subKind;
        TPos a, b, c;  // the parents' positions; the second is the axis point of a circle
        bool shadow, invert;
    } const cases[] = {
        {"point-normal circle", 1, MakeVec(1, 1, 0), MakeVec(1, 2, 2), {}, false, false},
        {"3-point circle", 2, MakeVec(2, 0, 0), MakeVec(0, 2, 0), MakeVec(-2, 0, 0), false, false},
        {"3-point circle, clockwise", 2, MakeVec(-2, 0, 0), MakeVec(0, 2, 0), MakeVec(2, 0, 0),
         false, false},
        {"3-point circle, tilted", 2, MakeVec(1, 0, 1), MakeVec(0, 2, 0), MakeVec(-1, 1, -1), false,
         false},
        {"point-normal arc", 3, MakeVec(2, 0, 0), MakeVec(0, 0, 1), {}, false, false},
        {"point-normal arc, reversed", 3, MakeVec(2, 0, 0), MakeVec(0, 0, 1), {}, true, false},
        {"point-normal arc by length", 3, MakeVec(2, 0, 0), MakeVec(0, 0, 1), {}, false, true},
        {"3-point arc", 4, MakeVec(2, 0, 0), MakeVec(0, 2, 0), MakeVec(-2, 0, 0), false, false},
        {"3-point arc, clockwise", 4, MakeVec(-2, 0, 0), MakeVec(0, 2, 0), MakeVec(2, 0, 0), false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Construction doc;
        // The three-point sub-kinds (2 and 4) take three parent points. The others take a point
        // and the axis point.
        const bool threePoint = c.subKind == 2 || c.subKind == 4;
        const int carrier =
            threePoint ? doc.Add(3, c.subKind,
                                 {doc.Point(c.a.x, c.a.y, c.a.z), doc.Point(c.b.x, c.b.y, c.b.z),
                                  doc.Point(c.c.x, c.c.y, c.c.z)})
                       : doc.Add(3, c.subKind,
                                 {doc.Point(c.a.x, c.a.y, c.a.z), doc.Point(c.b.x, c.b.y, c.b.z)});
        doc[carrier].Size = 2;
        doc[carrier].Angle = 0.5f;  // the offset of a circle; an arc measures its own start
        if (c.subKind == 3) doc[carrier].Shape3 = c.invert ? 3 : 1.5f;  // the sweep
        doc[carrier].Shadow = c.shadow;
        doc[carrier].Invert = c.invert;
        // For circles Size is an angle, so one fraction f becomes f * 2pi; for example, 0.3 gives
        // about 1.885. For arcs Size is the fraction itself.
        const double turn = c.subKind <= 2 ? 2 * pi : 1;
        const int point = doc.Add(1, 2, {0, carrier}), alongPolyline = doc.Add(1, 2, {0, carrier});
        // RuleY's upper limit is set to one full turn, so no tested Size is clamped.
        doc[point].RuleY = MakeVec(0, 0, float(turn));
        doc.Recompute();
        ASSERT_FALSE(doc[carrier].Undefined);
        for (const double f : {0.1, 0.3, 0.6, 0.85}) {
            doc[point].Size = float(f * turn);
            // Only the point's row is recomputed after each change of Size. The carrier was
            // computed once by the full Recompute above.
            RecomputeRange(doc.context, point, point);
            doc[alongPolyline].Size = float(f);
            // The second bound point serves only as a scratch row. PointAlongPolyline writes its
            // Pos from the carrier's polyline at fraction f and returns false on failure, which
            // would stop the case.
            ASSERT_TRUE(PointAlongPolyline(doc.table, alongPolyline, carrier));
            const TPos& expected = doc[alongPolyline].Pos;
            // The comparison allows 0.01, looser than the default tolerance of At.
            EXPECT_TRUE(At(doc[point].Pos, expected.x, expected.y, expected.z, 0.01)) << f;
        }
    }
}

// The arc's start is (0,0,1) and its axis point is the origin. With Invert and a Shape3 of 2, the
// bound point must stay defined and sit at (0,0,1), not become NaN.
TEST(BoundPoint, OnAnArcOfNoRadiusStaysAtItsCentre) {
    Construction doc;
    const int start = doc.Point(0, 0, 1), axis = doc.Point(0, 0, 0);
    const int arc = doc.Add(3, 3, {start, axis});
    doc[arc].Invert = true;
    doc[arc].Shape3 = 2;
    const int p = doc.Add(1, 2, {0, arc});
    doc[p].Size = 0.5f;
    doc[p].RuleY = MakeVec(0, 0, 1);
    doc.Recompute();
    ASSERT_FALSE(doc[p].Undefined);
    EXPECT_TRUE(At(doc[p].Pos, 0, 0, 1));
}

// Closest points (kind 1, sub-kind 3) take the outside point in slot 0 and the object in slot 1.
// (5,3,0) lies past the segment's end, so the answer is the end (2,0,0). (1,3,0) drops to its foot
// (1,0,0). (3,4,7) projects to (3,4,0), and scaling that to radius 1 gives (0.6,0.8,0).
TEST(ClosestPoint, OnASegmentAndOnACircle) {
    Construction doc;
    const int a = doc.Point(0, 0, 0), b = doc.Point(2, 0, 0);
    const int segment = doc.Segment(a, b);
    const int beyond = doc.Point(5, 3, 0), above = doc.Point(1, 3, 0);
    const int toEnd = doc.Add(1, 3, {beyond, segment});
    const int toFoot = doc.Add(1, 3, {above, segment});
    const int circle = doc.Circle(a, doc.Point(0, 0, 1), 1);
    const int toRim = doc.Add(1, 3, {doc.Point(3, 4, 7), circle});
    doc.Recompute();
    EXPECT_TRUE(At(doc[toEnd].Pos, 2, 0, 0));
    EXPECT_TRUE(At(doc[toFoot].Pos, 1, 0, 0));
    EXPECT_TRUE(At(doc[toRim].Pos, 0.6, 0.8, 0));
}

// Two objects and the intersection group of the size their kinds need.
struct Meeting {
    Construction doc;
    int owner = 0;
    // The group's owner is its first row, and its members follow directly. The number of extra
    // rows comes from IntersectionExtraRows, so the group matches what the code expects for these
    // kinds.
    void Meet(int a, int b) {
        owner = testing::AddIntersectionGroup(doc.table, a, b,
                                              IntersectionExtraRows(doc[a].Kind, doc[b].Kind));
    }
    // Row(0) is the owner itself; Row(k) is the k-th row after it.
    const TmyObject& Row(int k) { return doc[owner + k]; }
};

// Pos is preset to (9,9,9), so each case also shows whether a failed intersection writes a
// position. The parallel case and the shadowed segments meeting only when extended keep (9,9,9).
// The skew case is undefined yet moves to the origin. A z offset of 0.002 still counts as a
// crossing within the 2e-3 tolerance.
TEST(Intersection, OfTwoLines) {
    struct Case {
        const char* name;
        TPos a0, a1, b0, b1;
        bool shadow, defined;
        TPos at;
    } const cases[] = {
        {"crossing", MakeVec(0, 0, 0), MakeVec(2, 2, 0), MakeVec(2, 0, 0), MakeVec(0, 2, 0), false,
         true, MakeVec(1, 1, 0)},
        {"parallel", MakeVec(0, 0, 0), MakeVec(2, 0, 0), MakeVec(0, 1, 0), MakeVec(2, 1, 0), false,
         false, MakeVec(9, 9, 9)},
        {"skew: at the origin", MakeVec(0, 0, 5), MakeVec(2, 0, 5), MakeVec(0, 0, 6),
         MakeVec(0, 2, 6), false, false, MakeVec(0, 0, 0)},
        {"nearly coplanar", MakeVec(0, 0, 0), MakeVec(2, 2, 0), MakeVec(2, 0, 0.002f),
         MakeVec(0, 2, 0), false, true, MakeVec(1, 1, 0)},
        {"segments meeting when extended", MakeVec(0, 0, 0), MakeVec(1, 1, 0), MakeVec(4, 0, 0),
         MakeVec(3, 1, 0), true, false, MakeVec(9, 9, 9)},
        {"segments meeting", MakeVec(0, 0, 0), MakeVec(3, 3, 0), MakeVec(4, 0, 0), MakeVec(0, 4, 0),
         true, true, MakeVec(2, 2, 0)},
    };
    for (const Case& c : cases) {
        Meeting m;
        const int a =
            m.doc.Segment(m.doc.Point(c.a0.x, c.a0.y, c.a0.z), m.doc.Point(c.a1.x, c.a1.y, c.a1.z));
        const int b =
            m.doc.Segment(m.doc.Point(c.b0.x, c.b0.y, c.b0.z), m.doc.Point(c.b1.x, c.b1.y, c.b1.z));
        m.Meet(a, b);
        // With Shadow on the owner, the lines act as segments: (0,0)-(1,1) and (4,0)-(3,1) would
        // meet at (2,2) only when extended, so that case is undefined.
        m.doc[m.owner].Shadow = c.shadow;
        m.doc[m.owner].Pos = MakeVec(9, 9, 9);
        m.doc.Recompute();
        EXPECT_EQ(m.Row(0).Undefined, !c.defined) << c.name;
        EXPECT_TRUE(At(m.Row(0).Pos, c.at.x, c.at.y, c.at.z, 2e-3)) << c.name;
    }
}

// A line along x at height y meets a unit circle or sphere at x = -1 and 1 when y = 0. When y = 1,
// both rows sit at the touching point x = 0. Heights of 1.5 and 2 miss, and both rows are
// undefined.
TEST(Intersection, OfALineAndACircleOrASphere) {
    struct Case {
        const char* name;
        int solidKind;  // 3 a circle in the XY plane, 6 a sphere; both of radius 1
        double y;       // the line runs along x at this height
        bool defined;
        double x0, x1;
    } const cases[] = {
        {"circle crossed", 3, 0, true, -1, 1},  {"circle touched", 3, 1, true, 0, 0},
        {"circle missed", 3, 1.5, false, 0, 0}, {"sphere through its centre", 6, 0, true, -1, 1},
        {"sphere touched", 6, 1, true, 0, 0},   {"sphere missed", 6, 2, false, 0, 0},
    };
    for (const Case& c : cases) {
        Meeting m;
        const int o = m.doc.Point(0, 0, 0);
        int round = 0;
        if (c.solidKind == 3) {
            round = m.doc.Circle(o, m.doc.Point(0, 0, 1), 1);
        } else {
            round = m.doc.Add(Kind::Solid, SolidSub::Sphere, {o, m.doc.Point(0, 0, 1)});
            // The sphere's centre and radius are written straight into Pos and Size; its parents
            // are not what these cases test.
            m.doc[round].Pos = MakeVec(0, 0, 0);
            m.doc[round].Size = 1;
        }
        const int line = m.doc.Segment(m.doc.Point(-3, c.y, 0), m.doc.Point(3, c.y, 0));
        m.Meet(line, round);
        m.doc.Recompute();
        // A line with a circle or a sphere takes one extra row, so the group is exactly the owner
        // and one member, and the segment is the last row of the table.
        ASSERT_EQ(m.doc.table.LastRow, m.owner + 1) << c.name;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(m.Row(k).Undefined, !c.defined) << c.name << k;
            if (c.defined) {
                EXPECT_TRUE(At(m.Row(k).Pos, k ? c.x1 : c.x0, c.y, 0)) << c.name << k;
            }
        }
    }
}

// The three corners span the plane z = 0. The line through (1,1,-1) and (1,1,1) meets it at
// (1,1,0). A line parallel to it at z = 2 is undefined, but its position is the line's first
// point.
TEST(Intersection, OfALineAndAPlane) {
    struct Case {
        const char* name;
        TPos a, b;
        bool defined;
        TPos at;
    } const cases[] = {
        {"through", MakeVec(1, 1, -1), MakeVec(1, 1, 1), true, MakeVec(1, 1, 0)},
        {"parallel above: the line's point", MakeVec(1, 1, 2), MakeVec(2, 1, 2), false,
         MakeVec(1, 1, 2)},
    };
    for (const Case& c : cases) {
        Meeting m;
        const int plane =
            m.doc.Add(4, 1, {m.doc.Point(0, 0, 0), m.doc.Point(4, 0, 0), m.doc.Point(0, 4, 0)});
        const int line =
            m.doc.Segment(m.doc.Point(c.a.x, c.a.y, c.a.z), m.doc.Point(c.b.x, c.b.y, c.b.z));
        m.Meet(line, plane);
        m.doc.Recompute();
        EXPECT_EQ(m.Row(0).Undefined, !c.defined) << c.name;
        EXPECT_TRUE(At(m.Row(0).Pos, c.at.x, c.at.y, c.at.z)) << c.name;
    }
}

// Unit circles centred at (0,0) and (1,0) meet at x = 0.5, y = ±sqrt(3)/2. The test fixes neither
// sign, only that the two rows are opposite. The group of two circles has four rows, and the two
// spare ones stay undefined.
TEST(Intersection, OfTwoCirclesInOnePlane) {
    Meeting m;
    const int a = m.doc.Circle(m.doc.Point(0, 0, 0), m.doc.Point(0, 0, 1), 1);
    const int b = m.doc.Circle(m.doc.Point(1, 0, 0), m.doc.Point(1, 0, 1), 1);
    m.Meet(a, b);
    m.doc.Recompute();
    const double h = std::sqrt(3) / 2;
    EXPECT_FALSE(m.Row(0).Undefined);
    EXPECT_FALSE(m.Row(1).Undefined);
    EXPECT_NEAR(m.Row(0).Pos.x, 0.5, 1e-5);
    EXPECT_NEAR(std::abs(m.Row(0).Pos.y), h, 1e-5);
    EXPECT_NEAR(m.Row(1).Pos.y, -m.Row(0).Pos.y, 1e-5);
    EXPECT_TRUE(m.Row(2).Undefined);
    EXPECT_TRUE(m.Row(3).Undefined);
}

// The group is made with one extra row, but Shape3 claims 3 members, a huge count, or NaN. The
// bystander row that follows must keep its position and stay defined. A parent at 5000, past the
// table, makes the group's member undefined.
TEST(Intersection, WritesOnlyIntoItsOwnMemberRows) {
    struct Case {
        const char* name;
        bool brokenParent;
        float claimedMembers;
    } const cases[] = {
        {"more members claimed than follow", false, 3},
        {"an absurd count with a broken parent", true, 1e12f},
        {"no count at all with a broken parent", true, NAN},
    };
    for (const Case& c : cases) {
        Meeting m;
        const int a = m.doc.Circle(m.doc.Point(0, 0, 0), m.doc.Point(0, 0, 1), 1);
        const int b = m.doc.Circle(m.doc.Point(1, 0, 0), m.doc.Point(1, 0, 1), 1);
        m.owner = testing::AddIntersectionGroup(m.doc.table, a, b, 1);
        m.doc[m.owner].Shape3 = c.claimedMembers;
        if (c.brokenParent) m.doc[m.owner].Parents[0] = 5000;
        const int bystander = m.doc.Point(7, 7, 7);
        m.doc.Recompute();
        EXPECT_TRUE(At(m.doc[bystander].Pos, 7, 7, 7)) << c.name;
        EXPECT_FALSE(m.doc[bystander].Undefined) << c.name;
        EXPECT_EQ(m.Row(1).Undefined, c.brokenParent) << c.name;
    }
}

// With LastRow set to the owner, the member row lies past the table's end. It must keep its
// default position (0,0,0) while the owner is still computed.
TEST(Intersection, AtTheEndOfTheTableWritesNothingBeyondIt) {
    Meeting m;
    m.Meet(m.doc.Circle(m.doc.Point(0, 0, 0), m.doc.Point(0, 0, 1), 1),
           m.doc.Circle(m.doc.Point(1, 0, 0), m.doc.Point(1, 0, 1), 1));
    m.doc.table.LastRow = m.owner;  // the members were never read
    m.doc.Recompute();
    EXPECT_FALSE(m.Row(0).Undefined);
    EXPECT_TRUE(At(m.Row(1).Pos, 0, 0, 0));
}

// The midpoint of (0,0,0) and (4,2,0) is (2,1,0), for the two points and for the segment alike. A
// circle gives its centre (4,2,0). For the x axis and the skew line at z = 2, the expected point
// is halfway along their common perpendicular, at (0,0,1).
TEST(Midpoint, OfPointsLinesAndShapes) {
    Construction doc;
    const int a = doc.Point(0, 0, 0), b = doc.Point(4, 2, 0);
    const int ofPoints = doc.Add(1, 5, {a, b});
    const int segment = doc.Segment(a, b);
    const int ofSegment = doc.Add(1, 5, {segment});
    const int circle = doc.Circle(b, doc.Point(4, 2, 1), 1);
    const int ofCircle = doc.Add(1, 5, {circle});
    const int skew = doc.Segment(doc.Point(0, 0, 2), doc.Point(0, 1, 2));
    const int ofLines = doc.Add(1, 5, {doc.Segment(a, doc.Point(1, 0, 0)), skew});
    doc.Recompute();
    EXPECT_TRUE(At(doc[ofPoints].Pos, 2, 1, 0));
    EXPECT_TRUE(At(doc[ofSegment].Pos, 2, 1, 0));
    EXPECT_TRUE(At(doc[ofCircle].Pos, 4, 2, 0));
    EXPECT_TRUE(At(doc[ofLines].Pos, 0, 0, 1));
}

// The right triangle (0,0), (4,0), (0,3) has hypotenuse 5. Shape3 picks the centre. The centroid
// is (4/3, 1). The circumcentre is the middle of the hypotenuse, (2, 1.5). The incentre has radius
// (3+4-5)/2 = 1, so it is (1,1). The orthocentre is the right-angle corner (0,0). An unknown mode
// falls back to the centroid.
TEST(Midpoint, TriangleCentres) {
    struct Case {
        const char* name;
        float mode;
        double x, y;
    } const cases[] = {{"centroid", 0, 4.0 / 3, 1},
                       {"circumcentre", 1, 2, 1.5},
                       {"incentre", 2, 1, 1},
                       {"orthocentre", 3, 0, 0},
                       {"unknown mode: centroid", 7, 4.0 / 3, 1}};
    for (const Case& c : cases) {
        Construction doc;
        const int triangle =
            doc.Add(4, 1, {doc.Point(0, 0, 0), doc.Point(4, 0, 0), doc.Point(0, 3, 0)});
        const int centre = doc.Add(1, 5, {triangle});
        doc[centre].Shape3 = c.mode;
        doc.Recompute();
        EXPECT_TRUE(At(doc[centre].Pos, c.x, c.y, 0)) << c.name;
    }
}

// The axes include +z, -z and each coordinate axis as well as oblique unit vectors. A local
// (0,0,2) around (1,1,1) must land at (1,1,1) + 2 * axis for every one of them.
TEST(OrientToAxis, TurnsTheLocalZAxisOntoTheAxis) {
    const TPos axes[] = {
        MakeVec(0, 0, 1),     MakeVec(0, 0, -1),        MakeVec(1, 0, 0),
        MakeVec(0, 1, 0),     MakeVec(0, -1, 0),        MakeVec(-1, 0, 0),
        MakeVec(0.6, 0, 0.8), MakeVec(0.48, 0.6, 0.64), MakeVec(-0.48, -0.6, -0.64)};
    for (const TPos& axis : axes) {
        const TPos p = OrientToAxis(MakeVec(0, 0, 2), MakeVec(1, 1, 1), axis);
        EXPECT_TRUE(At(p, 1 + 2 * axis.x, 1 + 2 * axis.y, 1 + 2 * axis.z))
            << axis.x << ", " << axis.y << ", " << axis.z;
    }
}

TEST(ComputePoint, IsUndefinedWhenAParentIsUndefinedMissingOrOutOfPlace) {
    struct Case {
        const char* name;
        // A parent of -1 changes nothing, and -2 breaks b instead of the midpoint.
        int parent;  // of the midpoint's slot 1; 0 = leave the required slot 0 empty
        bool undefined;
    } const cases[] = {
        {"defined parents", -1, false}, {"an undefined parent", -2, true},
        {"a later row", 500, true},     {"a row past the table", 5000, true},
        {"the defaults row", 8, true},  {"a missing first parent", 0, true},
    };
    // The second midpoint depends on the first, so each case also checks that being undefined
    // passes down to a dependent row.
    for (const Case& c : cases) {
        Construction doc;
        const int a = doc.Point(0, 0, 0), b = doc.Point(2, 0, 0);
        const int mid = doc.Add(1, 5, {a, b});
        if (c.parent == -2) doc[b].Parents[6] = 5000;  // makes b undefined in turn
        // A parent of 0 empties the required slot 0. Any other value replaces slot 1.
        if (c.parent >= 0) doc[mid].Parents[c.parent == 0 ? 0 : 1] = c.parent;
        const int after = doc.Add(1, 5, {mid, a});
        doc.Recompute();
        EXPECT_EQ(doc[mid].Undefined, c.undefined) << c.name;
        EXPECT_EQ(doc[after].Undefined, c.undefined) << c.name;
    }
}

// No mirror, no chain, no radius of inversion, and three-view copies drawn apart.
TEST(ComputePoint, LeavesImagesWithoutTheirDefinitionUndefined) {
    // Each sub-kind is given a single point parent and nothing else, and must come out undefined.
    for (const int subKind : {8, 14, 15, 20}) {
        Construction doc;
        const int p = doc.Add(1, subKind, {doc.Point(1, 0, 0)});
        doc.Recompute();
        EXPECT_TRUE(doc[p].Undefined) << subKind;
    }
}

// Row 0 holds the position under the mouse, (3,4,0). A segment whose second slot is left at 0 is
// defined only while previewing, and then its Size is the length from the origin to (3,4,0), which
// is 5.
TEST(ComputePoint, TakesThePointUnderTheMouseOnlyWhilePreviewing) {
    for (const bool previewing : {false, true}) {
        Construction doc;
        doc.context.Previewing = previewing;
        doc[0].Pos = MakeVec(3, 4, 0);
        const int a = doc.Point(0, 0, 0);
        const int segment = doc.Add(2, 1, {a});  // its end is row 0
        const int onPoint = doc.Add(1, 2, {0, a});
        doc[onPoint].Pos = MakeVec(5, 5, 5);
        doc.Recompute();
        EXPECT_EQ(doc[segment].Undefined, !previewing);
        if (previewing) {
            EXPECT_FLOAT_EQ(doc[segment].Size, 5);
        }
        // A point bound to a point stays where the user put it while previewing.
        EXPECT_EQ(bool(At(doc[onPoint].Pos, 5, 5, 5)), previewing);
    }
}

}  // namespace
}  // namespace varn3d

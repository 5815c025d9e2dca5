// Lines: segments of fixed and free length, vectors, parallels, perpendiculars, tangents,
// common tangents, bisectors, common lines of planes, the axes and the tube pieces.
#include "geometry/lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "construction_fixture.h"
#include "geometry/intersections.h"

namespace varn3d {
namespace {

using std::numbers::pi;
using testing::At;
using testing::Construction;

// The segment runs from (0, 0, 0) to (3, 4, 0), so PlaneEq holds its unit direction (0.6, 0.8, 0).
// With Size 0 the length comes out as 5. With Invert and Size 2 it runs 2 from the start to (1.2,
// 1.6). With Return it is centred on the midpoint (1.5, 2): (1.5, 2) ± (0.6, 0.8).
TEST(TwoPointLine, RunsBetweenItsPointsOrAFixedLength) {
    struct Case {
        const char* name;
        bool invert, centred;
        float size;
        TPos from, to;
        float length;
    } const cases[] = {
        {"segment", false, false, 0, MakeVec(0, 0, 0), MakeVec(3, 4, 0), 5},
        {"ray of length 2", true, false, 2, MakeVec(0, 0, 0), MakeVec(1.2f, 1.6f, 0), 2},
        {"centred length 2", false, true, 2, MakeVec(0.9f, 1.2f, 0), MakeVec(2.1f, 2.8f, 0), 2},
    };
    for (const Case& c : cases) {
        Construction doc;
        const int line = doc.Segment(doc.Point(0, 0, 0), doc.Point(3, 4, 0));
        doc[line].Invert = c.invert;
        doc[line].Return = c.centred;
        doc[line].Size = c.size;
        doc.Recompute();
        EXPECT_FLOAT_EQ(doc[line].Size, c.length) << c.name;
        EXPECT_TRUE(At(doc[line].PlaneEq, 0.6, 0.8, 0)) << c.name;
        EXPECT_TRUE(At(doc[line].Pos, c.from.x, c.from.y, 0)) << c.name;
        EXPECT_TRUE(At(doc[line].RuleX, c.to.x, c.to.y, 0)) << c.name;
    }
}

TEST(ComputeLine, KeepsItsGeometryWhenOnlyListsAreRebuilt) {
    Construction doc;
    const int a = doc.Point(0, 0, 0);
    const int line = doc.Segment(a, doc.Point(3, 4, 0));
    doc.Recompute();
    doc[a].Pos = MakeVec(1, 1, 1);
    // After point a moves to (1, 1, 1), recomputing with true as the last argument leaves the
    // line's start at the old (0, 0, 0).
    RecomputeRange(doc.context, a, doc.table.LastRow, true);
    EXPECT_TRUE(At(doc[line].Pos, 0, 0, 0));
}

TEST(Vector, ModesGiveTheirDirectionsAndLengths) {
    struct Case {
        const char* name;
        float mode;
        TPos ruleY;
        double size;
        TPos direction;
    } const cases[] = {
        {"angles", 0, MakeVec(pi / 2, 0, 0), 2, MakeVec(0, 1, 0)},
        {"angles up", 0, MakeVec(0, 0, pi / 2), 2, MakeVec(0, 0, 1)},
        {"coordinates", 1, MakeVec(0, 3, 4), 5, MakeVec(0, 0.6, 0.8)},
    };
    for (const Case& c : cases) {
        Construction doc;
        const int v = doc.Add(2, 2, {doc.Point(1, 1, 1)});
        doc[v].Angle = c.mode;
        doc[v].RuleY = c.ruleY;
        doc[v].Size = 2;
        doc.Recompute();
        EXPECT_NEAR(doc[v].Size, c.size, 1e-6) << c.name;
        EXPECT_TRUE(At(doc[v].PlaneEq, c.direction.x, c.direction.y, c.direction.z)) << c.name;
        const TPos end = VecAddScaled(MakeVec(1, 1, 1), c.direction, c.size);
        // The end is the start plus Size times the unit direction.
        EXPECT_TRUE(At(doc[v].RuleX, end.x, end.y, end.z)) << c.name;
    }
}

// The first vector is (2, 0, 0). Angle 2 adds the vectors and 3 subtracts the second from the
// first: (2, ±3, 0), each of length √13. Angle 4 takes (2, 0, 0) × (0, 3, 0) = (0, 0, 6).
TEST(Vector, SumDifferenceAndCrossProductOfTwoVectors) {
    struct Case {
        const char* name;
        float mode;
        TPos w;  // the second vector's end; both start at the origin, the first is (2, 0, 0)
        TPos end;
        double size;
    } const cases[] = {
        {"sum", 2, MakeVec(0, 3, 0), MakeVec(2, 3, 0), std::sqrt(13)},
        {"difference", 3, MakeVec(0, 3, 0), MakeVec(2, -3, 0), std::sqrt(13)},
        {"cross product", 4, MakeVec(0, 3, 0), MakeVec(0, 0, 6), 6},
        {"cross product of parallel vectors", 4, MakeVec(-3, 0, 0), MakeVec(0, 0, 0), 0},
    };
    for (const Case& c : cases) {
        Construction doc;
        const int o = doc.Point(0, 0, 0);
        const int v = doc.Segment(o, doc.Point(2, 0, 0));
        const int w = doc.Segment(o, doc.Point(c.w.x, c.w.y, c.w.z));
        const int result = doc.Add(2, 2, {o});
        // The two vectors are read from parent slots 3 and 4, while the first parent o is the
        // start.
        doc[result].Parents[3] = v;
        doc[result].Parents[4] = w;
        doc[result].Angle = c.mode;
        doc.Recompute();
        EXPECT_FALSE(doc[result].Undefined) << c.name;
        EXPECT_NEAR(doc[result].Size, c.size, 1e-5) << c.name;
        EXPECT_TRUE(At(doc[result].RuleX, c.end.x, c.end.y, c.end.z)) << c.name;
        // For parallel vectors the cross product has length 0, and the direction must still not
        // come out as NaN.
        EXPECT_FALSE(std::isnan(doc[result].PlaneEq.x)) << c.name;
    }
}

// Size is the axis's whole length and Angle its part below zero: length 8 with 3 below runs from
// −3 to 5. Row 2 comes out along x and row 4 along z. A Size of 0.5 comes out as 1.
TEST(Axes, RunFromTheirNegativePartToTheirPositiveEnd) {
    Construction doc;
    doc[2].Size = 8;
    doc[2].Angle = 3;
    doc[4].Size = 0.5f;
    doc[4].Angle = 0;
    // ComputeLine is called directly on the axis rows, with no Recompute.
    for (int row = 2; row <= 4; ++row) ComputeLine(doc.context, row, false);
    EXPECT_TRUE(At(doc[2].Pos, -3, 0, 0));
    EXPECT_TRUE(At(doc[2].RuleX, 5, 0, 0));
    EXPECT_FLOAT_EQ(doc[4].Size, 1);
    EXPECT_TRUE(At(doc[4].RuleX, 0, 0, 1));
}

// A circle's PlaneEq is its normal. The line is parallel to the circle's plane, so its unit
// direction must be perpendicular to that normal, and it starts at the given point (5, 5, 5).
// Angle turns it within the plane, including for a downward and a tilted normal.
TEST(ParallelLine, FollowsALineOrLiesInThePlaneItIsParallelTo) {
    struct Case {
        const char* name;
        TPos normalEnd;  // of a circle about the origin: its normal runs from the origin here
        float angle;
    } const cases[] = {
        {"horizontal plane", MakeVec(0, 0, 1), 0},
        {"plane facing down, turned", MakeVec(0, 0, -1), 1},
        {"tilted plane, turned", MakeVec(1, 2, 2), 0.7f},
    };
    for (const Case& c : cases) {
        Construction doc;
        const int o = doc.Point(0, 0, 0);
        const int circle = doc.Circle(o, doc.Point(c.normalEnd.x, c.normalEnd.y, c.normalEnd.z), 1);
        const int line = doc.Add(2, 3, {doc.Point(5, 5, 5), circle});
        doc[line].Angle = c.angle;
        doc[line].Size = 3;
        doc.Recompute();
        ASSERT_FALSE(doc[line].Undefined) << c.name;
        EXPECT_NEAR(VecLen(doc[line].PlaneEq), 1, 1e-6) << c.name;
        EXPECT_NEAR(VecDot(doc[line].PlaneEq, doc[circle].PlaneEq), 0, 1e-6) << c.name;
        EXPECT_TRUE(At(doc[line].Pos, 5, 5, 5)) << c.name;
    }
    // Parallel to a segment along +y, the line from (1, 1, 1) with Size 2 ends at (1, 3, 1).
    Construction doc;
    const int along = doc.Segment(doc.Point(0, 0, 0), doc.Point(0, 2, 0));
    const int line = doc.Add(2, 3, {doc.Point(1, 1, 1), along});
    doc[line].Size = 2;
    doc.Recompute();
    EXPECT_TRUE(At(doc[line].RuleX, 1, 3, 1));
}

// Dropping onto a target, the line ends at the foot, and its length replaces the Size of 2: 5 from
// (0, 0, 5) to the plane, 4 from (3, 0, 4) to the x axis. From a point already on the plane it
// runs along the normal for Size 2, to (1, 1, 2).
TEST(Perpendicular, FromAPointToAPlaneOrALine) {
    struct Case {
        const char* name;
        int target;  // 4: the XY plane through three points, 2: the x axis as a segment
        TPos from, end;
        double size;
    } const cases[] = {
        {"to the plane", 4, MakeVec(0, 0, 5), MakeVec(0, 0, 0), 5},
        {"from a point of the plane: along its normal", 4, MakeVec(1, 1, 0), MakeVec(1, 1, 2), 2},
        {"to the line", 2, MakeVec(3, 0, 4), MakeVec(3, 0, 0), 4},
    };
    for (const Case& c : cases) {
        Construction doc;
        const int o = doc.Point(0, 0, 0), x = doc.Point(4, 0, 0);
        const int target =
            c.target == 4 ? doc.Add(4, 1, {o, x, doc.Point(0, 4, 0)}) : doc.Segment(o, x);
        const int line = doc.Add(2, 4, {doc.Point(c.from.x, c.from.y, c.from.z), target});
        doc[line].Size = 2;
        doc.Recompute();
        ASSERT_FALSE(doc[line].Undefined) << c.name;
        EXPECT_NEAR(doc[line].Size, c.size, 1e-6) << c.name;
        EXPECT_TRUE(At(doc[line].RuleX, c.end.x, c.end.y, c.end.z)) << c.name;
    }
}

// For two points at (1, 1, 1) and (1, 1, 3), the line's direction is perpendicular to the segment
// joining them, here at right angles to z. Two coincident points give no direction, so that line
// is undefined.
TEST(Perpendicular, ToTwoPointsIsUndefinedWhenTheyCoincide) {
    Construction doc;
    const int a = doc.Point(1, 1, 1);
    const int same = doc.Add(2, 4, {a, doc.Point(1, 1, 1)});
    const int apart = doc.Add(2, 4, {a, doc.Point(1, 1, 3)});
    doc.Recompute();
    EXPECT_TRUE(doc[same].Undefined);
    ASSERT_FALSE(doc[apart].Undefined);
    EXPECT_NEAR(VecDot(doc[apart].PlaneEq, MakeVec(0, 0, 1)), 0, 1e-6);
}

// From (2, 0, 0) to the unit circle, the tangent point has x = r² / d = 1/2 and y = ±√3/2, and
// Shadow picks the negative one. The length is √(4 − 1) = √3. Raising the start to height 3
// changes neither the tangent point nor the length of √3. From inside the circle the line is
// undefined.
TEST(Tangent, FromAPointToACircle) {
    struct Case {
        const char* name;
        TPos from;
        bool shadow, defined;
        double y;  // of the tangent point (0.5, y, 0)
    } const cases[] = {
        {"outside", MakeVec(2, 0, 0), false, true, std::sqrt(3) / 2},
        {"outside, the other", MakeVec(2, 0, 0), true, true, -std::sqrt(3) / 2},
        {"outside, above the plane", MakeVec(2, 0, 3), false, true, std::sqrt(3) / 2},
        {"inside", MakeVec(0.5f, 0, 0), false, false, 0},
    };
    for (const Case& c : cases) {
        Construction doc;
        const int o = doc.Point(0, 0, 0);
        const int circle = doc.Circle(o, doc.Point(0, 0, 1), 1);
        const int tangent = doc.Add(2, 19, {doc.Point(c.from.x, c.from.y, c.from.z), circle});
        doc[tangent].Shadow = c.shadow;
        doc.Recompute();
        EXPECT_EQ(doc[tangent].Undefined, !c.defined) << c.name;
        if (!c.defined) continue;
        // The tangent point is expected in both RuleZ and RuleX.
        EXPECT_TRUE(At(doc[tangent].RuleZ, 0.5, c.y, 0)) << c.name;
        EXPECT_TRUE(At(doc[tangent].RuleX, 0.5, c.y, 0)) << c.name;
        EXPECT_NEAR(doc[tangent].Size, std::sqrt(3), 1e-5) << c.name;
    }
}

// From a point on the circle the line is set to centred (Return becomes true). With Size 2 it runs
// from (1, ±1, 0) to (1, ∓1, 0) about the touching point (1, 0, 0).
TEST(Tangent, FromAPointOnTheCircleIsCentredThere) {
    Construction doc;
    const int circle = doc.Circle(doc.Point(0, 0, 0), doc.Point(0, 0, 1), 1);
    const int tangent = doc.Add(2, 19, {doc.Point(1, 0, 0), circle});
    doc[tangent].Size = 2;
    doc.Recompute();
    ASSERT_FALSE(doc[tangent].Undefined);
    EXPECT_TRUE(doc[tangent].Return);
    EXPECT_NEAR(std::abs(doc[tangent].Pos.y), 1, 1e-6);
    EXPECT_TRUE(At(VecMid(doc[tangent].Pos, doc[tangent].RuleX), 1, 0, 0));
}

TEST(Tangent, FromAPointToAnEllipseTouchesIt) {
    Construction doc;
    const int ellipse = doc.Circle(doc.Point(0, 0, 0), doc.Point(0, 0, 1), 2);
    doc[ellipse].Shape3 = 0.5f;  // semi-axes 2 and 1
    const int tangent = doc.Add(2, 19, {doc.Point(4, 0, 0), ellipse});
    doc.Recompute();
    ASSERT_FALSE(doc[tangent].Undefined);
    // RuleZ holds the tangent point. On the ellipse, x = 1 gives y² = 1 − 1/4, so y = ±√3/2.
    const TPos t = doc[tangent].RuleZ;
    EXPECT_NEAR(t.x * t.x / 4 + t.y * t.y, 1, 1e-5);  // on the ellipse
    // The tangent point of (4, 0) on x²/4 + y² = 1 has x = a²/4 = 1.
    EXPECT_NEAR(t.x, 1, 1e-5);
}

// A line y = m·x − 1 touches y = x² where x² − m·x + 1 has a double root, so m = ±2 and the
// touching point is x = m/2 = ±1, y = 1. Shadow picks +1 over −1. The 1e-3 tolerance allows for
// the sampled polyline.
TEST(Tangent, FromAPointToAConicTouchesItsPolyline) {
    // The parabola y = x² (focus (0, 1/4), directrix y = −1/4), finely sampled; from (0, −1)
    // the tangents touch at x = ±1.
    for (const bool other : {false, true}) {
        Construction doc;
        const int parabola = doc.Add(
            19, 1, {doc.Point(-1, -0.25, 0), doc.Point(1, -0.25, 0), doc.Point(0, 0.25, 0)});
        doc[parabola].Size = 10;
        doc[parabola].Shape3 = 400;
        const int tangent = doc.Add(2, 19, {doc.Point(0, -1, 0), parabola});
        doc[tangent].Shadow = other;
        doc.Recompute();
        ASSERT_FALSE(doc[tangent].Undefined) << other;
        EXPECT_TRUE(At(doc[tangent].RuleZ, other ? 1 : -1, 1, 0, 1e-3)) << other;
    }
}

// Both circles have radius 1, with centres 4 apart, so every tangent lies 1 from each centre.
// Internal tangents pass through the midpoint (2, 0, 0), and external ones run along y = ±1.
// Circles only 1 apart overlap, so they have no internal tangent and the result is empty.
TEST(CommonTangent, OfTwoEqualCircles) {
    struct Case {
        const char* name;
        bool internal, other;
    } const cases[] = {{"external", false, false},
                       {"external, other", false, true},
                       {"internal", true, false},
                       {"internal, other", true, true}};
    for (const Case& c : cases) {
        const auto t = CommonTangent(MakeVec(0, 0, 0), MakeVec(0, 0, 1), MakeVec(4, 0, 0), 1, 1,
                                     c.other, c.internal, 1);
        ASSERT_TRUE(t) << c.name;
        const TPos d = UnitDirection(t->Second, t->First);
        // Tangent to both: each centre lies 1 from the line.
        for (const TPos centre : {MakeVec(0, 0, 0), MakeVec(4, 0, 0)}) {
            EXPECT_NEAR(FootOnLine(centre, t->First, d, true).w, 1, 1e-5) << c.name;
        }
        if (c.internal) {
            EXPECT_NEAR(FootOnLine(MakeVec(2, 0, 0), t->First, d, true).w, 0, 1e-5) << c.name;
        } else {
            EXPECT_NEAR(std::abs(t->First.y), 1, 1e-5) << c.name;
        }
    }
    EXPECT_FALSE(
        CommonTangent(MakeVec(0, 0, 0), MakeVec(0, 0, 1), MakeVec(1, 0, 0), 1, 1, false, true, 1));
}

TEST(CommonTangent, AsALineBetweenTwoCircles) {
    Construction doc;
    const int up = doc.Point(0, 0, 5);
    const int a = doc.Circle(doc.Point(0, 0, 0), up, 1);
    const int b = doc.Circle(doc.Point(4, 0, 0), doc.Point(4, 0, 5), 1);
    // Given two circles instead of a point and a target, kind 2, sub 4 yields their common
    // tangent. It is 4 long, the distance between the touching points above the two centres, and
    // lies at y = ±1.
    const int tangent = doc.Add(2, 4, {a, b});
    const int arc = doc.Add(3, 3, {doc.Point(1, 0, 0), doc.Point(0, 0, 0)});
    const int ofArc = doc.Add(2, 4, {a, arc});
    doc.Recompute();
    ASSERT_FALSE(doc[tangent].Undefined);
    EXPECT_NEAR(doc[tangent].Size, 4, 1e-5);
    EXPECT_NEAR(std::abs(doc[tangent].Pos.y), 1, 1e-5);
    EXPECT_TRUE(doc[ofArc].Undefined);  // arcs have no common tangents
}

// The angle x–o–y at o is 90°. Angle 0.5 halves it to (h, h, 0) from the vertex, and 1/3 gives
// 30°, (cos π/6, sin π/6, 0). Two segments from o give the same bisector as the three points. From
// x and y alone, Angle 0.5 gives the line through their midpoint (1, 1, 0) at right angles to x −
// y.
TEST(Bisector, OfAnAngleBetweenThreePointsAndBetweenTwoLines) {
    Construction doc;
    const int o = doc.Point(0, 0, 0), x = doc.Point(2, 0, 0), y = doc.Point(0, 2, 0);
    const int ofPoints = doc.Add(2, 5, {x, o});
    // The third point of the angle goes in parent slot 3.
    doc[ofPoints].Parents[3] = y;
    doc[ofPoints].Angle = 0.5f;
    doc[ofPoints].Size = 1;
    const int third = doc.Add(2, 5, {x, o});
    doc[third].Parents[3] = y;
    doc[third].Angle = 1.0f / 3;
    const int ofLines = doc.Add(2, 5, {doc.Segment(o, x), doc.Segment(o, y)});
    doc[ofLines].Angle = 0.5f;
    const int midline = doc.Add(2, 5, {x, y});
    doc[midline].Angle = 0.5f;
    doc.Recompute();
    const double h = std::sqrt(0.5);
    EXPECT_TRUE(At(doc[ofPoints].PlaneEq, h, h, 0));
    EXPECT_TRUE(At(doc[ofPoints].Pos, 0, 0, 0));
    EXPECT_TRUE(At(doc[third].PlaneEq, std::cos(pi / 6), std::sin(pi / 6), 0));
    EXPECT_TRUE(At(doc[ofLines].PlaneEq, h, h, 0));
    EXPECT_TRUE(At(doc[midline].Pos, 1, 1, 0));
    EXPECT_NEAR(VecDot(doc[midline].PlaneEq, MakeVec(-1, 1, 0)), 0, 1e-6);
}

// The first plane is z = 0. In the crossing case the second runs through the x axis and (0, 0, 3),
// so it is y = 0 and the common line is the x axis. In the parallel case all three points lie at z
// = 1, and the line is undefined.
TEST(CommonLine, OfTwoPlanes) {
    struct Case {
        const char* name;
        TPos c;  // the second plane runs through the x axis and this point
        bool defined;
    } const cases[] = {{"crossing", MakeVec(0, 0, 3), true}, {"parallel", MakeVec(0, 3, 1), false}};
    for (const Case& c : cases) {
        Construction doc;
        const int first =
            doc.Add(4, 1, {doc.Point(0, 0, 0), doc.Point(4, 0, 0), doc.Point(0, 4, 0)});
        const int second =
            doc.Add(4, 1,
                    {doc.Point(0, 0, c.defined ? 0 : 1), doc.Point(4, 0, c.defined ? 0 : 1),
                     doc.Point(c.c.x, c.c.y, c.c.z)});
        const int line = doc.Add(2, 6, {first, second});
        doc[line].Size = 2;
        doc.Recompute();
        EXPECT_EQ(doc[line].Undefined, !c.defined) << c.name;
        if (!c.defined) continue;
        // The direction's sign is not fixed, so only |x| is checked.
        EXPECT_NEAR(std::abs(doc[line].PlaneEq.x), 1, 1e-6) << c.name;
        EXPECT_NEAR(doc[line].Pos.y, 0, 1e-5) << c.name;
        EXPECT_NEAR(doc[line].Pos.z, 0, 1e-5) << c.name;
    }
}

TEST(ComputeLine, UndefinedParentsLeaveItAtTheFirstParent) {
    Construction doc;
    const int a = doc.Point(1, 2, 3);
    const int b = doc.Point(5, 5, 5);
    doc[b].Parents[6] = 5000;  // b cannot be built
    const int line = doc.Segment(a, b);
    doc.Recompute();
    EXPECT_TRUE(doc[line].Undefined);
    // The line is undefined but still placed at its first parent a, (1, 2, 3).
    EXPECT_TRUE(At(doc[line].Pos, 1, 2, 3));
}

// TubePieces(style, length, radius) splits a line's length into drawn pieces. Solid style 4 gives
// one piece of the whole length 5. For dashes of radius 0.5 the first piece is 2.5, five radii.
// Zero width or zero length gives no pieces. A radius of 1e-30 over length 1000 gives 4097 pieces,
// not one per radius.
TEST(TubePieces, DashesDotsAndNothingForATubeOfNoWidth) {
    struct Case {
        const char* name;
        int style;
        double length, radius;
        size_t pieces;
        double first;
    } const cases[] = {
        {"solid", 4, 5, 0.1, 1, 5},
        {"dashes", 5, 10.5, 0.5, 3, 2.5},  // 21 radii: 2 periods of 8 and a tail of 5
        {"dots", 6, 9, 1, 3, 1},
        {"dash and dot", 7, 17, 1, 3, 5},
        {"width 0", 5, 10, 0, 0, 0},
        {"no length", 5, 0, 0.1, 0, 0},
        {"hair-thin", 5, 1000, 1e-30, 4097, 0},
    };
    for (const Case& c : cases) {
        const auto pieces = TubePieces(c.style, c.length, c.radius);
        ASSERT_EQ(pieces.size(), c.pieces) << c.name;
        if (pieces.empty()) continue;
        // A first length of 0 in the table means that case does not check its first piece.
        if (c.first > 0) {
            EXPECT_NEAR(pieces.front().Length, c.first, 1e-9) << c.name;
        }
        // Every non-empty result must end exactly at the line's full length.
        EXPECT_NEAR(pieces.back().Start + pieces.back().Length, c.length, 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace varn3d

// Tests of feet, distances and intersections: lines, planes, spheres and circles, the
// circumcircle, inversion, and the tolerance the circle routine restores.
#include "geometry/intersections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

using testing::FieldsAre;

// Normalizes in place, so the tests get directions and normals of length 1 whichever length they
// write the components at.
TPos Unit(double x, double y, double z) {
    TPos d = MakeVec(x, y, z);
    VecNormalize(d);
    return d;
}

// a·X + b·Y + c·Z + d of a point against a plane.
double PlaneValue(const TPos& plane, const TPos& p) { return VecDot(plane, p) + plane.w; }

// The distance of p from the line through q along d.
double OffLine(const TPos& p, const TPos& q, const TPos& d) {
    // |(p − q) × d| is |p − q|·|d|·sin of the angle between them, so dividing by |d| gives the
    // perpendicular distance for a direction of any nonzero length.
    return VecLen(VecCross(VecSub(p, q), d)) / VecLen(d);
}

// The line runs along the x axis through (1, 0, 0). From (3, 4, 0) the foot is (3, 0, 0), and w
// holds the distance 4 only when the distance is asked for. A point already on the line comes back
// as itself, with its w of 9 replaced by distance 0 and its tag 3 kept.
TEST(FootOnLine, DropsThePerpendicular) {
    struct Case {
        const char* name;
        TPos p;
        bool withDistance;
        TPos expected;
    };
    const TPos q = MakeVec(1, 0, 0), d = MakeVec(1, 0, 0);
    const Case cases[] = {
        {"with distance", MakeVec(3, 4, 0), true, TPos{3, 0, 0, 4, 0}},
        {"without distance", MakeVec(3, 4, 0), false, TPos{3, 0, 0, 0, 0}},
        {"p on the line is p itself", TPos{5, 0, 0, 9, 3}, true, TPos{5, 0, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_EQ compares all five fields, so w and tag must match exactly, not just the
        // position.
        EXPECT_EQ(FootOnLine(c.p, q, d, c.withDistance), c.expected);
    }
}

// Checks the foot against its definition rather than against fixed numbers: it lies on the line, p
// − foot is perpendicular to d, and w equals both |p − foot| and the distance OffLine computes.
TEST(FootOnLine, FootIsOnTheLineAndPerpendicularToIt) {
    const TPos p = MakeVec(2, -1, 3), q = MakeVec(0.5, 1, -1), d = Unit(1, 2, 2);
    const TPos foot = FootOnLine(p, q, d, true);
    EXPECT_NEAR(OffLine(foot, q, d), 0, 1e-5);
    EXPECT_NEAR(VecDot(VecSub(p, foot), d), 0, 1e-5);
    EXPECT_NEAR(foot.w, VecDist(p, foot), 1e-6);
    EXPECT_NEAR(foot.w, OffLine(p, q, d), 1e-5);
}

// The segment runs from (0, 0, 0) to (2, 2, 0) along (1, 1, 0). For (3, 5, 0) the projection is
// ((3 + 5) / 2)·(1, 1) = (4, 4, 0), past b, so inRange is false when the range is checked and true
// when it is not. A collinear point is its own foot but still lies past b.
TEST(FootOnLineAB, ReportsWhetherTheFootIsBetweenTheEnds) {
    struct Case {
        const char* name;
        TPos p;
        bool checkRange;
        TPos foot;
        bool inRange;
    };
    const TPos a = MakeVec(0, 0, 0), b = MakeVec(2, 2, 0);
    // The point (0, 2, 7) sits 7 above the segment's plane yet gives the same foot (1, 1, 0) and
    // the same in-range answer as (0, 2, 0).
    const Case cases[] = {
        {"inside", MakeVec(0, 2, 0), true, MakeVec(1, 1, 0), true},
        {"beyond b", MakeVec(3, 5, 0), true, MakeVec(4, 4, 0), false},
        {"beyond b, unchecked", MakeVec(3, 5, 0), false, MakeVec(4, 4, 0), true},
        {"collinear: p itself", MakeVec(3, 3, 0), true, MakeVec(3, 3, 0), false},
        {"range ignores z", MakeVec(0, 2, 7), true, MakeVec(1, 1, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FootResult r = FootOnLineAB(c.p, a, b, c.checkRange);
        EXPECT_NEAR(VecDist(r.foot, c.foot), 0, 1e-6);
        EXPECT_EQ(r.inRange, c.inRange);
    }
}

// Past either end the result clamps to that end, with w the distance from p to it: from (5, 3, 0)
// to b = (2, 0, 0) that is √(9 + 9) = √18, and from (−1, 0, 1) to a it is √2. Inside the segment w
// is the perpendicular distance, 3 for (1.5, 0, 3).
TEST(ClosestPointOnSegment, ClampsToTheNearerEnd) {
    struct Case {
        const char* name;
        TPos p, a, b, expected;
    };
    const TPos a = MakeVec(0, 0, 0), b = MakeVec(2, 0, 0);
    // The last case passes a as both ends, so the segment is a single point and the answer is a,
    // at distance |(0, 3, 4)| = 5.
    const Case cases[] = {
        {"beyond b", MakeVec(5, 3, 0), a, b, TPos{2, 0, 0, std::sqrt(18.0f), 0}},
        {"beyond a", MakeVec(-1, 0, 1), a, b, TPos{0, 0, 0, std::sqrt(2.0f), 0}},
        {"inside", MakeVec(1.5, 0, 3), a, b, TPos{1.5, 0, 0, 3, 0}},
        {"collinear beyond b", MakeVec(5, 0, 0), a, b, TPos{2, 0, 0, 3, 0}},
        {"a = b", MakeVec(0, 3, 4), a, a, TPos{0, 0, 0, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TPos got = ClosestPointOnSegment(c.p, c.a, c.b);
        EXPECT_NEAR(VecDist(got, c.expected), 0, 1e-6);
        EXPECT_NEAR(got.w, c.expected.w, 1e-6);
    }
}

// foot − q perpendicular to n puts the foot on the plane; a zero cross product of p − foot with n
// means it was reached along the normal.
TEST(ProjectOntoPlane, LandsOnThePlaneAlongTheNormal) {
    const TPos q = MakeVec(1, -1, 2), n = Unit(0, 3, 4), p = MakeVec(4, 5, 6);
    const TPos foot = ProjectOntoPlane(p, q, n);
    EXPECT_NEAR(VecDot(VecSub(foot, q), n), 0, 1e-5);
    EXPECT_NEAR(VecLen(VecCross(VecSub(p, foot), n)), 0, 1e-5);
}

// Planes are four coefficients in x, y, z and w. Going down from (0, 0, 5) the line meets z = 2 at
// (0, 0, 2); the slanted line (1, 1, 0) + t·(1, 2, 1) reaches z = 2 at t = 2, giving (3, 5, 2). A
// direction whose dot with the normal is only 5e-8 still counts as parallel.
TEST(IntersectLinePlane, MeetsThePlaneUnlessParallel) {
    struct Case {
        const char* name;
        TPos p, d;
        bool hit;
        TPos expected;
    };
    const TPos plane{0, 0, 1, -2, 0};  // z = 2
    // Its w of 7 and tag 3 let each miss check that the input point comes back with every field
    // untouched.
    const TPos inPlane{1, 1, 2, 7, 3};
    const Case cases[] = {
        {"crossing", MakeVec(0, 0, 5), MakeVec(0, 0, -1), true, MakeVec(0, 0, 2)},
        {"slanted", MakeVec(1, 1, 0), MakeVec(1, 2, 1), true, MakeVec(3, 5, 2)},
        {"line in the plane", inPlane, MakeVec(1, 0, 0), false, inPlane},
        {"parallel off the plane", inPlane, MakeVec(1, 1, 0), false, inPlane},
        {"within 1e-7 of parallel", inPlane, MakeVec(1, 0, 5e-8), false, inPlane},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LinePlaneHit r = IntersectLinePlane(c.p, c.d, plane);
        EXPECT_EQ(r.hit, c.hit);
        if (c.hit) {
            EXPECT_NEAR(VecDist(r.point, c.expected), 0, 1e-6);
        } else {
            // On a miss the routine returns p itself, not a point on the plane.
            EXPECT_EQ(r.point, c.expected);
        }
    }
}

TEST(IntersectLinePlane, TiltedPlaneAndLineAgree) {
    const TPos n = Unit(1, -2, 2), q = MakeVec(0.5, 1, -1);
    // w = −n·q makes PlaneValue zero at q, so this is the plane through q with unit normal n.
    const TPos plane{n.x, n.y, n.z, -VecDot(n, q), 0};
    const TPos p = MakeVec(3, 2, 1), d = MakeVec(-1, 0.5, 2);
    const LinePlaneHit r = IntersectLinePlane(p, d, plane);
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(PlaneValue(plane, r.point), 0, 1e-5);
    EXPECT_NEAR(OffLine(r.point, p, d), 0, 1e-5);
}

// Each case has the lines cross at one point in a view along a coordinate axis. In the second case
// d2 is vertical and has no length seen from above, so the xz view must be used. In the third,
// both lines lie in x = 7, and the xy and xz views each lose one direction, which leaves the yz
// view.
TEST(IntersectLines, FallsBackToTheNextProjection) {
    struct Case {
        const char* name;
        TPos p1, p2, d1, d2, expected;
    };
    const Case cases[] = {
        {"xy", MakeVec(0, 0, 0), MakeVec(2, -1, 0), MakeVec(1, 0, 0), MakeVec(0, 1, 0),
         MakeVec(2, 0, 0)},
        {"vertical plane: xz", MakeVec(0, 5, 0), MakeVec(3, 5, -2), MakeVec(1, 0, 0),
         MakeVec(0, 0, 1), MakeVec(3, 5, 0)},
        {"plane x = 7: yz", MakeVec(7, 0, 0), MakeVec(7, 2, -3), MakeVec(0, 1, 0), MakeVec(0, 0, 1),
         MakeVec(7, 2, 0)},
        {"skew: meets line 2 seen from above", MakeVec(0, 0, 0), MakeVec(2, -1, 4),
         MakeVec(1, 0, 0), MakeVec(0, 1, 0), MakeVec(2, 0, 0)},
        {"parallel: p1", MakeVec(1, 2, 3), MakeVec(0, 0, 0), MakeVec(1, 1, 1), MakeVec(2, 2, 2),
         MakeVec(1, 2, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(VecDist(IntersectLines(c.p1, c.p2, c.d1, c.d2), c.expected), 0, 1e-6);
    }
}

TEST(IntersectCoplanarLines, FindsTheCrossingInATiltedPlane) {
    const TPos d1 = MakeVec(1, 1, 1), d2 = MakeVec(1, -1, 0.5);
    const TPos crossing = MakeVec(2, 2, 2);
    const TPos p2 = VecSubScaled(crossing, d2, 3);
    const LinePlaneHit r = IntersectCoplanarLines(MakeVec(0, 0, 0), p2, d1, d2);
    ASSERT_TRUE(r.hit);
    EXPECT_NEAR(VecDist(r.point, crossing), 0, 1e-5);

    // With d2 = 2·d1 the lines are parallel, and the miss returns p2 unchanged.
    const LinePlaneHit parallel = IntersectCoplanarLines(MakeVec(0, 0, 0), p2, d1, VecScale(d1, 2));
    EXPECT_FALSE(parallel.hit);
    EXPECT_EQ(parallel.point, p2);
}

TEST(IntersectPlanes, GivesTheCommonLineNearTheReferencePoint) {
    const TPos r = MakeVec(5, 5, 5);
    // The first plane is z = 1, given by a point and a normal. The second is x = 2, given as
    // coefficients. Their common line is x = 2, z = 1, and the point on it nearest r = (5, 5, 5)
    // is (2, 5, 1).
    const PlanesLine line =
        IntersectPlanes(MakeVec(0, 0, 1), MakeVec(0, 0, 1), TPos{1, 0, 0, -2, 0}, r);
    ASSERT_FALSE(line.parallel);
    EXPECT_NEAR(VecDist(line.point, MakeVec(2, 5, 1)), 0, 1e-6);
    // w carries the distance from r to the returned point: |(5, 5, 5) − (2, 5, 1)| = √(9 + 16) =
    // 5.
    EXPECT_FLOAT_EQ(line.point.w, 5);
    // (1, 0, 0) × (0, 0, 1) = (0, −1, 0), so the direction is the second plane's normal crossed
    // with the first's, not the reverse.
    EXPECT_NEAR(VecDist(line.direction, MakeVec(0, -1, 0)), 0, 1e-6);  // (x-normal) × (z)
}

// The point must satisfy both plane equations, and the direction must be perpendicular to both
// normals. r − point must be perpendicular to the direction, so the point is the foot of r on the
// common line.
TEST(IntersectPlanes, TiltedPlanesShareTheLine) {
    const TPos q1 = MakeVec(1, 0, 2), na = Unit(1, 1, 1);
    const TPos nb = Unit(2, -1, 0.5), q2 = MakeVec(-1, 3, 0);
    const TPos plane2{nb.x, nb.y, nb.z, -VecDot(nb, q2), 0};
    const TPos r = MakeVec(4, -2, 7);
    const PlanesLine line = IntersectPlanes(q1, na, plane2, r);
    ASSERT_FALSE(line.parallel);
    EXPECT_NEAR(VecDot(na, VecSub(line.point, q1)), 0, 1e-5);
    EXPECT_NEAR(PlaneValue(plane2, line.point), 0, 1e-5);
    EXPECT_NEAR(VecDot(line.direction, na), 0, 1e-6);
    EXPECT_NEAR(VecDot(line.direction, nb), 0, 1e-6);
    EXPECT_NEAR(VecDot(VecSub(r, line.point), line.direction), 0, 1e-5);
}

TEST(IntersectPlanes, ParallelPlanesFail) {
    const TPos na = MakeVec(0, 0, 1);
    // Each of these is the plane z = 3, written with the same, the opposite or a doubled normal.
    // None may produce a line, however the normal is oriented or scaled.
    const TPos planes[] = {
        {0, 0, 1, -3, 0},  // same normal
        {0, 0, -1, 3, 0},  // opposite normal
        {0, 0, 2, -6, 0},  // same direction, other length
    };
    for (const TPos& plane : planes) {
        EXPECT_TRUE(IntersectPlanes(MakeVec(0, 0, 0), na, plane, MakeVec(1, 1, 1)).parallel);
    }
}

// Touching at an end counts as crossing, while a gap of 0.1 does not. The skew pair crosses seen
// from above but lies 1 apart in z, so it fails. The last pair crosses at the origin in the plane
// z = x + y.
TEST(SegmentsCross, StraddleInEveryProjection) {
    struct Case {
        const char* name;
        TPos p, q, r, s;
        bool cross;
    };
    const TPos left = MakeVec(-1, 0, 0), right = MakeVec(1, 0, 0);
    const Case cases[] = {
        {"crossing", left, right, MakeVec(0, -1, 0), MakeVec(0, 1, 0), true},
        {"apart", left, right, MakeVec(2, -1, 0), MakeVec(2, 1, 0), false},
        {"touching at an end", left, right, MakeVec(0, 0, 0), MakeVec(0, 1, 0), true},
        {"short of the other", left, right, MakeVec(0, 0.1, 0), MakeVec(0, 1, 0), false},
        {"skew in space", left, right, MakeVec(0, -1, 1), MakeVec(0, 1, 1), false},
        {"crossing in a tilted plane", MakeVec(-1, 0, -1), MakeVec(1, 0, 1), MakeVec(0, -1, -1),
         MakeVec(0, 1, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SegmentsCross(c.p, c.q, c.r, c.s), c.cross);
        // Swapping the two segments must not change the answer.
        EXPECT_EQ(SegmentsCross(c.r, c.s, c.p, c.q), c.cross);
    }
}

TEST(CommonPerpendicular, AxisAlignedSkewLines) {
    const Perpendicular r = CommonPerpendicular(MakeVec(0, 0, 0), MakeVec(1, 0, 0),
                                                MakeVec(3, -2, 2), MakeVec(0, 1, 0));
    EXPECT_NEAR(VecDist(r.foot1, MakeVec(3, 0, 0)), 0, 1e-6);
    EXPECT_NEAR(VecDist(r.foot2, MakeVec(3, 0, 2)), 0, 1e-6);
    EXPECT_NEAR(VecDist(r.normal, MakeVec(0, 0, -1)), 0, 1e-6);  // d2 × d1
}

TEST(CommonPerpendicular, FeetAreOnTheLinesAndJoinPerpendicularly) {
    struct Case {
        const char* name;
        TPos p1, d1, p2, d2;
    };
    // The second case uses directions of length other than 1. In the third, the lines meet at (1,
    // 2, 0), so the feet coincide and the join has no length, yet the normal must still have
    // length 1.
    const Case cases[] = {
        {"skew", MakeVec(1, 2, 3), Unit(1, 1, 0), MakeVec(-1, 0, 4), Unit(0, 1, 1)},
        {"skew, long directions", MakeVec(0, 0, 0), MakeVec(3, 0, 1), MakeVec(1, 5, -2),
         MakeVec(0, 2, 2)},
        {"intersecting", MakeVec(0, 0, 0), Unit(1, 2, 0), MakeVec(1, 2, 0), Unit(0, 1, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Perpendicular r = CommonPerpendicular(c.p1, c.d1, c.p2, c.d2);
        EXPECT_NEAR(OffLine(r.foot1, c.p1, c.d1), 0, 1e-5);
        EXPECT_NEAR(OffLine(r.foot2, c.p2, c.d2), 0, 1e-5);
        const TPos join = VecSub(r.foot2, r.foot1);
        EXPECT_NEAR(VecDot(join, c.d1), 0, 1e-5);
        EXPECT_NEAR(VecDot(join, c.d2), 0, 1e-5);
        EXPECT_NEAR(VecLen(r.normal), 1, 1e-6);
        // A zero cross product with the normal means the join runs along it, up to sign.
        EXPECT_NEAR(VecLen(VecCross(join, r.normal)), 0, 1e-5);
    }
}

// The sphere has radius 5 at the origin, and every line runs along x. At height y = 3 the
// crossings are x = ±√(25 − 9) = ±4, listed with the lower x first. A tangent line still reports
// two points, both at the touching point. At y = 6 the line misses.
TEST(IntersectLineSphere, SecantTangentOrMiss) {
    struct Case {
        const char* name;
        TPos q;
        int count;
        TPos first, second;
    };
    const TPos c = MakeVec(0, 0, 0), d = MakeVec(1, 0, 0);
    const Case cases[] = {
        {"secant", MakeVec(-10, 3, 0), 2, MakeVec(-4, 3, 0), MakeVec(4, 3, 0)},
        {"through the centre", MakeVec(7, 0, 0), 2, MakeVec(-5, 0, 0), MakeVec(5, 0, 0)},
        {"tangent", MakeVec(-10, 0, 5), 2, MakeVec(0, 0, 5), MakeVec(0, 0, 5)},
        {"miss", MakeVec(-10, 6, 0), 0, {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const TwoPoints r = IntersectLineSphere(c, k.q, d, 5);
        ASSERT_EQ(r.count, k.count);
        if (r.count == 0) continue;
        EXPECT_NEAR(VecDist(r.first, k.first), 0, 1e-5);
        EXPECT_NEAR(VecDist(r.second, k.second), 0, 1e-5);
    }
}

// Both circles lie in the plane z = 0. A radius is used by its size, so −1 acts as 1. Centres
// 2.000005 apart with radii 1 and 1 still count as tangent. For radii 5 and 5 with centres 6
// apart, x = 3 and y = ±√(25 − 9) = ±4, the positive y coming first.
TEST(IntersectCircles, CountsAndPointsAndRestoresEps) {
    struct Case {
        const char* name;
        TPos c2;
        double r1, r2;
        int count;
        TPos first, second;
    };
    const Case cases[] = {
        {"tangent", MakeVec(2, 0, 0), 1, 1, 2, MakeVec(1, 0, 0), MakeVec(1, 0, 0)},
        {"tangent, negative radius", MakeVec(2, 0, 0), -1, 1, 2, MakeVec(1, 0, 0),
         MakeVec(1, 0, 0)},
        {"tangent within 1e-5", MakeVec(2.000005, 0, 0), 1, 1, 2, MakeVec(1, 0, 0),
         MakeVec(1, 0, 0)},
        {"apart", MakeVec(3, 0, 0), 1, 1, 0, {}, {}},
        {"concentric", MakeVec(0, 0, 0), 1, 2, 0, {}, {}},
        {"one inside the other", MakeVec(0.5, 0, 0), 3, 1, 0, {}, {}},
        {"inner tangency", MakeVec(1, 0, 0), 2, 1, 2, MakeVec(2, 0, 0), MakeVec(2, 0, 0)},
        {"crossing", MakeVec(6, 0, 0), 5, 5, 2, MakeVec(3, 4, 0), MakeVec(3, -4, 0)},
        {"crossing, negative radius", MakeVec(6, 0, 0), -5, 5, 2, MakeVec(3, 4, 0),
         MakeVec(3, -4, 0)},
    };
    const TPos c1 = MakeVec(0, 0, 0), n = MakeVec(0, 0, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwoPoints r = IntersectCircles(c1, c.c2, n, c.r1, c.r2);
        // The tolerance is checked before the count, so it must be back to its initial value even
        // after a miss.
        EXPECT_EQ(Eps(), kInitialEps);
        ASSERT_EQ(r.count, c.count);
        if (r.count == 0) continue;
        EXPECT_NEAR(VecDist(r.first, c.first), 0, 1e-5);
        EXPECT_NEAR(VecDist(r.second, c.second), 0, 1e-5);
    }
}

TEST(IntersectCircles, PointsLieOnBothCirclesInATiltedPlane) {
    const TPos n = Unit(1, -1, 2), c1 = MakeVec(1, 2, 3);
    const TPos c2 = VecAdd(c1, MakeVec(1.5, 2.5, 0.5));  // (1.5, 2.5, 0.5) ⟂ n
    // (1.5, 2.5, 0.5)·(1, −1, 2) = 0 keeps c2 in the circles' plane. The centres are √8.75 ≈ 2.96
    // apart, between |2 − 2.5| and 2 + 2.5, so the circles meet twice for either sign of r1.
    for (const double r1 : {2.0, -2.0}) {
        SCOPED_TRACE(r1);
        const TwoPoints r = IntersectCircles(c1, c2, n, r1, 2.5);
        ASSERT_EQ(r.count, 2);
        for (const TPos& p : {r.first, r.second}) {
            EXPECT_NEAR(VecDist(p, c1), std::abs(r1), 1e-5);
            EXPECT_NEAR(VecDist(p, c2), 2.5, 1e-5);
            EXPECT_NEAR(VecDot(VecSub(p, c1), n), 0, 1e-5);
        }
        // The two points must be distinct, not one point returned twice.
        EXPECT_GT(VecDist(r.first, r.second), 1);
    }
}

// The call with centres 3 apart misses, and the call with centres 1 apart crosses. Neither may
// leave a tolerance other than the 3e-6 set before them.
TEST(IntersectCircles, PutsBackTheCallersTolerance) {
    const EpsGuard callers(3e-6);
    IntersectCircles(MakeVec(0, 0, 0), MakeVec(3, 0, 0), MakeVec(0, 0, 1), 1, 1);
    EXPECT_EQ(Eps(), 3e-6);
    IntersectCircles(MakeVec(0, 0, 0), MakeVec(1, 0, 0), MakeVec(0, 0, 1), 1, 1);
    EXPECT_EQ(Eps(), 3e-6);
}

// For collinear points the centre is their centroid, (0 + 1 + 3) / 3 = 4/3 on each axis, with
// radius 999 and a zero normal. For a right triangle the centre is the midpoint of the hypotenuse,
// and the radius is half its length: 2.5 for legs 4 and 3, 5 for legs 6 and 8.
TEST(Circumcircle, CentreRadiusAndNormal) {
    struct Case {
        const char* name;
        TPos a, b, c;
        bool collinear;
        TPos centre;  // radius in w
    };
    // Through (±1, 0) and (0, h) with h = 0.00015, the centre lies at y = (h² − 1) / (2h) ≈
    // −3333.33. The radius is still reported as 999.
    const Case cases[] = {
        {"collinear: centroid", MakeVec(0, 0, 0), MakeVec(1, 1, 1), MakeVec(3, 3, 3), true,
         TPos{4.0f / 3, 4.0f / 3, 4.0f / 3, 999, 0}},
        {"right angle at a", MakeVec(0, 0, 0), MakeVec(4, 0, 0), MakeVec(0, 3, 0), false,
         TPos{2, 1.5, 0, 2.5, 0}},
        {"right angle at b", MakeVec(0, 0, 1), MakeVec(0, 6, 1), MakeVec(8, 6, 1), false,
         TPos{4, 3, 1, 5, 0}},
        {"nearly flat: radius capped", MakeVec(-1, 0, 0), MakeVec(1, 0, 0), MakeVec(0, 0.00015, 0),
         false, TPos{0, -3333.3333f, 0, 999, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CircleResult r = Circumcircle(c.a, c.b, c.c);
        EXPECT_EQ(r.collinear, c.collinear);
        // Dividing by the larger of 1 and |centre.y| turns this into a relative error, so the
        // centre far off in the nearly flat case is held to the same 1e-5.
        EXPECT_NEAR(VecDist(r.centre, c.centre) / std::max(1.0f, std::abs(c.centre.y)), 0, 1e-5);
        EXPECT_NEAR(r.centre.w, c.centre.w, 1e-5);
        if (c.collinear) {
            EXPECT_EQ(r.normal, TPos{});
        }
    }
}

TEST(Circumcircle, CentreIsEquidistantInTheTrianglesPlane) {
    const TPos a = MakeVec(1, 2, 0.5), b = MakeVec(-1, 0.5, 2), c = MakeVec(0.3, -2, 1);
    const CircleResult r = Circumcircle(a, b, c);
    ASSERT_FALSE(r.collinear);
    for (const TPos& vertex : {a, b, c}) {
        EXPECT_NEAR(VecDist(vertex, r.centre), r.centre.w, 1e-5);
    }
    EXPECT_NEAR(VecDot(VecSub(r.centre, a), r.normal), 0, 1e-5);
    // The normal must match the one PlaneNormal gives for the same three points, in direction and
    // sign.
    EXPECT_NEAR(VecDist(r.normal, PlaneNormal(a, b, c).normal), 0, 1e-6);
}

// The centre is (1, 1, 1), and w of the result is the distance from the centre to p. For p at
// distance 8 with r = 4 the image lies at 16 / 8 = 2, so (3, 1, 1); from distance 2 it lies at 8,
// so (9, 1, 1). Negating puts the image on the far side, at 1 − 8 = −7.
TEST(InvertPoint, MapsDistanceDToRSquaredOverD) {
    struct Case {
        const char* name;
        TPos p;
        double r;
        bool negate;
        TPos expected;
    };
    // The centre's own w of 6 and tag 2 are set so the cases can tell which fields come from it.
    const TPos c{1, 1, 1, 6, 2};
    // When p is the centre, or the radius is 0, the result is the centre with its tag 2, and w is
    // the distance |p − c|: 0 and 5. The ordinary cases give tag 0.
    const Case cases[] = {
        {"outside to inside", MakeVec(9, 1, 1), 4, false, TPos{3, 1, 1, 8, 0}},
        {"inside to outside", MakeVec(3, 1, 1), 4, false, TPos{9, 1, 1, 2, 0}},
        {"negated", MakeVec(3, 1, 1), 4, true, TPos{-7, 1, 1, 2, 0}},
        {"p at the centre", c, 4, false, TPos{1, 1, 1, 0, 2}},
        {"zero radius", MakeVec(1, 4, 5), 0, false, TPos{1, 1, 1, 5, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Fields are matched in the order x, y, z, w, tag. Coordinates are matched within 1e-6,
        // while w and tag must match exactly.
        EXPECT_THAT(
            InvertPoint(c, k.p, k.r, k.negate),
            FieldsAre(testing::FloatNear(k.expected.x, 1e-6),
                      testing::FloatNear(k.expected.y, 1e-6),
                      testing::FloatNear(k.expected.z, 1e-6), k.expected.w, k.expected.tag));
    }
}

// Beyond the distance rule, the image must lie on the line from c through p and on p's side of c,
// which rules out the negated image.
TEST(InvertPoint, ImageIsOnTheRayWithProductOfDistancesRSquared) {
    const TPos c = MakeVec(0.5, -1, 2), p = MakeVec(2, 1, -1);
    const double r = 1.7;
    const TPos image = InvertPoint(c, p, r, false);
    EXPECT_NEAR(VecDist(c, image) * VecDist(c, p), r * r, 1e-5);
    EXPECT_NEAR(OffLine(image, c, VecSub(p, c)), 0, 1e-5);
    EXPECT_GT(VecDot(VecSub(image, c), VecSub(p, c)), 0);
}

}  // namespace
}  // namespace varn3d

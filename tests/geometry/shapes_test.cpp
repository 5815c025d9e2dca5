// Tests of rectangles in a plane, points on circles and ellipses, spherical angles, and the
// point-in-polygon tests with the tolerance they restore.
#include "geometry/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

using std::numbers::pi;

// Returns the normalised direction (x, y, z), used for tilted normals and axes.
TPos Unit(double x, double y, double z) {
    TPos d = MakeVec(x, y, z);
    VecNormalize(d);
    return d;
}

// A normal along z, whatever its length or sign and even 5e-9 off vertical, lays the 4 side along
// x and the 2 side along y. With centre (1,2,3), x runs from -1 to 3 and y from 1 to 3, corners in
// the order listed.
TEST(PlaneRectangle, HorizontalPlaneUsesTheCoordinateAxes) {
    const TPos c = MakeVec(1, 2, 3);
    for (const TPos& n : {MakeVec(0, 0, 1), MakeVec(0, 0, -2), MakeVec(5e-9, 0, 1)}) {
        const std::array<TPos, 4> corners = PlaneRectangle(c, n, 4, 2);
        const TPos expected[] = {MakeVec(-1, 1, 3), MakeVec(-1, 3, 3), MakeVec(3, 3, 3),
                                 MakeVec(3, 1, 3)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(VecDist(corners[i], expected[i]), 0, 1e-6) << "corner " << i;
        }
    }
}

// Covers unnormalised, vertical and downward normals. Every corner lies in the plane and the
// corners average to c. k0→k1 has length along and k1→k2 length across, opposite sides are equal
// and adjacent sides perpendicular.
TEST(PlaneRectangle, TiltedPlaneHasAHorizontalSideAndASlopeSide) {
    const TPos c = MakeVec(1, -2, 0.5);
    const double along = 3, across = 1.2;
    const TPos normals[] = {Unit(0, 1, 1),    Unit(1, -2, 2),   Unit(-0.6, 0, 0.8),
                            Unit(-1, -1, -1), MakeVec(1, 0, 0), MakeVec(2, -4, 4)};
    for (const TPos& n : normals) {
        SCOPED_TRACE(testing::Message() << "n " << n.x << ' ' << n.y << ' ' << n.z);
        const std::array<TPos, 4> k = PlaneRectangle(c, n, along, across);
        double sx = 0, sy = 0, sz = 0;
        for (const TPos& corner : k) {
            EXPECT_NEAR(VecDot(VecSub(corner, c), n), 0, 1e-5);
            sx += corner.x;
            sy += corner.y;
            sz += corner.z;
        }
        EXPECT_NEAR(VecDist(MakeVec(sx / 4, sy / 4, sz / 4), c), 0, 1e-6);
        const TPos slope = VecSub(k[0], k[1]), level = VecSub(k[1], k[2]);
        EXPECT_NEAR(VecLen(slope), along, 1e-5);
        EXPECT_NEAR(VecLen(level), across, 1e-5);
        EXPECT_NEAR(VecDist(VecSub(k[3], k[2]), slope), 0, 1e-5);  // a parallelogram
        EXPECT_NEAR(VecDot(slope, level), 0, 1e-5);
        // The across side is horizontal, and the next check makes the along side the steepest
        // direction in the plane.
        EXPECT_NEAR(level.z, 0, 1e-6);
        // Steepest: the slope side climbs as much as any in-plane direction of its length.
        EXPECT_NEAR(std::abs(slope.z), along * Len3(n.x, n.y, 0) / VecLen(n), 1e-5);
    }
}

// The offset 0.25 adds to the angle, and c.w (7) is carried into the result. For angle 0, up is (1
// + 2cos 0.25, 2 + 2sin 0.25, 3); the -z axis mirrors y to 2 - 2sin 0.25.
TEST(PointOnCircle, AxisAlongZ) {
    const TPos c{1, 2, 3, 7, 0};
    for (const double angle : {0.0, 0.4, 2.0, 4.5}) {
        SCOPED_TRACE(angle);
        const TPos up = PointOnCircle(c, MakeVec(0, 0, 1), 0.25, 0, 2, angle);
        const TPos down = PointOnCircle(c, MakeVec(0, 0, -1), 0.25, 0, 2, angle);
        const double theta = angle + 0.25;
        EXPECT_NEAR(up.x, 1 + 2 * std::cos(theta), 1e-6);
        EXPECT_NEAR(up.y, 2 + 2 * std::sin(theta), 1e-6);
        EXPECT_NEAR(down.x, 1 + 2 * std::cos(theta), 1e-6);
        EXPECT_NEAR(down.y, 2 - 2 * std::sin(theta), 1e-6);
        EXPECT_EQ(up.z, 3);
        EXPECT_EQ(down.z, 3);
        EXPECT_EQ(up.w, 7);
    }
}

// For every axis, including opposite pairs and one 1e-6 off z, each point is r from c,
// perpendicular to the axis, and keeps c.w. Points 0.1 apart in angle are 0.1 rad apart, and the
// cross-product check fixes the turning sense about the axis.
TEST(PointOnCircle, LiesOnTheCircleAndTurnsRightHandedAboutAnyAxis) {
    const TPos c{1, 2, 3, 7, 0};
    const double r = 2, step = 0.1;
    const TPos axes[] = {
        MakeVec(0, 0, 1),   MakeVec(0, 0, -1),  MakeVec(1, 0, 0),  MakeVec(-1, 0, 0),
        MakeVec(0, 1, 0),   MakeVec(0, -1, 0),  Unit(1, 1, 1),     Unit(-1, -1, -1),
        Unit(-1, 2, -2),    Unit(1, -2, 2),     Unit(1, 1, -1),    Unit(-1, -1, 1),
        Unit(0.6, 0, -0.8), Unit(-0.6, 0, 0.8), Unit(0, 0.6, 0.8), Unit(1e-6, 0, 1)};
    for (const TPos& axis : axes) {
        for (const double angle : {0.0, 1.0, 2.5, 3.5, 5.0, 6.2}) {
            SCOPED_TRACE(testing::Message() << "axis " << axis.x << ' ' << axis.y << ' ' << axis.z
                                            << ", angle " << angle);
            const TPos p = PointOnCircle(c, axis, 0, 0, r, angle);
            const TPos q = PointOnCircle(c, axis, 0, 0, r, angle + step);
            const TPos cp = VecSub(p, c), cq = VecSub(q, c);
            EXPECT_NEAR(VecLen(cp), r, 1e-5);
            EXPECT_NEAR(VecDot(cp, axis), 0, 1e-5);
            EXPECT_EQ(p.w, c.w);
            EXPECT_NEAR(VecDot(cp, cq), r * r * std::cos(step), 1e-5);
            EXPECT_NEAR(VecDot(VecCross(cq, cp), axis), r * r * std::sin(step), 1e-5);
        }
    }
}

// A squash of 0.5 halves the second semi-axis: about z, x swings by 2 and y by 1, so angle π/2
// gives (1, 3, 3). On a tilted axis the distance from c follows the same ellipse and the point
// stays in the plane through c.
TEST(PointOnCircle, SquashGivesAnEllipse) {
    const TPos c = MakeVec(1, 2, 3);
    for (const double angle : {0.0, 0.7, pi / 2, 2.4, pi, 4.0, 3 * pi / 2, 5.5}) {
        SCOPED_TRACE(angle);
        const TPos p = PointOnCircle(c, MakeVec(0, 0, 1), 0, 0.5, 2, angle);
        EXPECT_NEAR(p.x, 1 + 2 * std::cos(angle), 1e-5);
        EXPECT_NEAR(p.y, 2 + std::sin(angle), 1e-5);
        const TPos tilted = PointOnCircle(c, Unit(1, -2, 2), 0, 0.5, 2, angle);
        EXPECT_NEAR(VecDist(tilted, c), Len3(2 * std::cos(angle), std::sin(angle), 0), 1e-5);
        EXPECT_NEAR(VecDot(VecSub(tilted, c), Unit(1, -2, 2)), 0, 1e-5);
    }
}

// Azimuth is measured from +x into [0, 2π). The zero vector gives (0, 0). x = -5e-9 with z = 2
// still gives azimuth π, and (0, 0, -3) gives azimuth 0 with elevation -π/2.
TEST(SphericalAngles, AzimuthInEveryQuadrantAndElevation) {
    struct Case {
        double x, y, z, azimuth, elevation;
    };
    // For (1, 1, √2) the horizontal length √2 equals z, so elevation is π/4.
    const double s = std::sqrt(2.0);
    const Case cases[] = {
        {1, 1, 0, pi / 4, 0},
        {-1, 1, 0, 3 * pi / 4, 0},
        {-1, -1, 0, 5 * pi / 4, 0},
        {1, -1, 0, 7 * pi / 4, 0},
        {1, 0, 0, 0, 0},
        {0, 1, 0, pi / 2, 0},
        {-1, 0, 0, pi, 0},
        {0, -1, 0, 3 * pi / 2, 0},
        {0, 0, 0, 0, 0},
        {-5e-9, 0, 2, pi, pi / 2},
        {0, 0, -3, 0, -pi / 2},
        {1, 1, s, pi / 4, pi / 4},
        {-1, -1, -s, 5 * pi / 4, -pi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ' ' << c.y << ' ' << c.z);
        const SphereAngles with = SphericalAngles(c.x, c.y, c.z, true);
        EXPECT_NEAR(with.azimuth, c.azimuth, 1e-12);
        EXPECT_NEAR(with.elevation, c.elevation, 1e-12);
        // Without elevation, the azimuth is identical and the elevation is 0.
        const SphereAngles without = SphericalAngles(c.x, c.y, c.z, false);
        EXPECT_EQ(without.azimuth, with.azimuth);
        EXPECT_EQ(without.elevation, 0);
    }
}

// Without isQuad, d is ignored. Strict rejects edge points but accepts the vertex (2,0,0) and a
// point 5e-5 beyond it; non-strict accepts 1e-6 outside an edge, not 0.01. A quad covers both
// triangles, and repeated corners reduce it to a triangle.
TEST(PointInPolygon, TrianglesQuadrilateralsAndRestoredEps) {
    const TPos o = MakeVec(0, 0, 0), x = MakeVec(2, 0, 0), xy = MakeVec(2, 2, 0),
               y = MakeVec(0, 2, 0);
    struct Case {
        const char* name;
        TPos p, a, b, c, d;
        bool strict, isQuad, inside;
    };
    const Case cases[] = {
        {"inside the triangle", MakeVec(0.5, 0.5, 0), o, x, y, {}, true, false, true},
        {"outside the triangle", MakeVec(1.5, 1.5, 0), o, x, y, {}, false, false, false},
        {"on an edge, strict", MakeVec(1, 0, 0), o, x, y, {}, true, false, false},
        {"on an edge", MakeVec(1, 0, 0), o, x, y, {}, false, false, true},
        {"just outside an edge", MakeVec(1, -1e-6, 0), o, x, y, {}, false, false, true},
        {"well outside an edge", MakeVec(1, -0.01, 0), o, x, y, {}, false, false, false},
        {"on a vertex, strict", MakeVec(2, 0, 0), o, x, y, {}, true, false, true},
        {"near a vertex, strict", MakeVec(2.00005, 0, 0), o, x, y, {}, true, false, true},
        {"quad: beyond the first triangle", MakeVec(1.5, 1.5, 0), o, x, xy, y, true, true, true},
        {"quad: outside", MakeVec(3, 1, 0), o, x, xy, y, false, true, false},
        {"quad a = b", MakeVec(0.5, 0.5, 0), o, o, x, y, true, true, true},
        {"quad a = b, outside", MakeVec(1.5, 1.5, 0), o, o, x, y, false, true, false},
        {"quad c = b", MakeVec(0.5, 0.5, 0), o, x, x, y, true, true, true},
        {"quad c = a", MakeVec(0.5, 0.5, 0), o, x, o, y, true, true, true},
        {"quad d = c", MakeVec(0.5, 0.5, 0), o, x, y, y, true, true, true},
        {"quad d = a", MakeVec(1.5, 1.5, 0), o, x, y, o, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PointInPolygon(c.p, c.a, c.b, c.c, c.d, c.strict, c.isQuad), c.inside);
        // Eps is back at kInitialEps after every call.
        EXPECT_EQ(Eps(), kInitialEps);
    }
}

// EpsGuard sets the tolerance to 1e-3 for this scope, and PointInPolygon puts it back both when it
// answers true and when it answers false.
TEST(PointInPolygon, PutsBackTheCallersTolerance) {
    const TPos o = MakeVec(0, 0, 0), x = MakeVec(2, 0, 0), y = MakeVec(0, 2, 0);
    const EpsGuard callers(1e-3);
    EXPECT_TRUE(PointInPolygon(x, o, x, y, {}, true, false));
    EXPECT_EQ(Eps(), 1e-3);
    EXPECT_FALSE(PointInPolygon(MakeVec(5, 5, 0), o, x, y, {}, true, false));
    EXPECT_EQ(Eps(), 1e-3);
}

// Regular pentagon of radius 2 in the plane z = 1. Vertices and edge midpoints count as inside,
// and so does a point 1e-6 outward of an edge, but 1e-3 outward is outside even with the caller's
// 1e-3 tolerance in force.
TEST(PointInConvexPolygon, CentroidSideOfEveryEdge) {
    std::vector<TPos> pentagon;
    for (int i = 0; i < 5; ++i) {
        pentagon.push_back(MakeVec(2 * std::cos(2 * pi * i / 5), 2 * std::sin(2 * pi * i / 5), 1));
    }
    const TPos edgeMid = VecMid(pentagon[1], pentagon[2]);
    const TPos outward = Unit(edgeMid.x, edgeMid.y, 0);
    struct Case {
        const char* name;
        TPos p;
        bool inside;
    };
    const Case cases[] = {
        {"inside", MakeVec(0.5, 0.3, 1), true},
        {"outside", MakeVec(3, 0, 1), false},
        {"on a vertex", pentagon[3], true},
        {"on an edge", edgeMid, true},
        {"within the edge tolerance", VecAddScaled(edgeMid, outward, 1e-6), true},
        {"beyond the edge tolerance", VecAddScaled(edgeMid, outward, 1e-3), false},
    };
    const EpsGuard callers(1e-3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PointInConvexPolygon(c.p, pentagon), c.inside);
        EXPECT_EQ(Eps(), 1e-3);
    }
    // An empty polygon contains nothing.
    EXPECT_FALSE(PointInConvexPolygon(MakeVec(0, 0, 0), {}));
}

}  // namespace
}  // namespace varn3d

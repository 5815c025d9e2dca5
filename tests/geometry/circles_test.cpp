// Circles and arcs: their polylines, three-point circles and arcs, arcs by angle and by
// length, the radius limit, and the inversion of lines and circles.
#include "geometry/circles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "construction_fixture.h"
#include "geometry/intersections.h"
#include "geometry/points.h"

namespace varn3d {
namespace {

using std::numbers::pi;
using testing::At;
using testing::Construction;

// Every vertex of the row's polyline at `radius` from `centre`, in the plane of `normal`.
::testing::AssertionResult OnCircle(const TPosType& v, const TPos& centre, const TPos& normal,
                                    double radius) {
    // Each vertex must lie within 1e-4 of the radius from the centre and within 1e-4 of the plane.
    // The plane test is a dot product with the normal, so it measures true distance only for a
    // unit normal.
    for (size_t i = 0; i < v.size(); ++i) {
        const TPos d = VecSub(v[i], centre);
        if (std::abs(VecLen(d) - radius) > 1e-4 || std::abs(VecDot(d, normal)) > 1e-4) {
            return ::testing::AssertionFailure() << "vertex " << i << " is off the circle";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(PointNormalCircle, PolylineOfSixteenSegmentsPerUnitOfRadius) {
    struct Case {
        float radius, offset;
        size_t segments;
    } const cases[] = {{1, 0, 48}, {1, 0.5f, 48}, {2.5f, 0, 64}};
    for (const Case& c : cases) {
        Construction doc;
        const int circle = doc.Circle(doc.Point(0, 0, 0), doc.Point(0, 0, 1), c.radius);
        doc[circle].Angle = c.offset;
        doc.Recompute();
        const TPosType& v = doc.table.RowVerts[circle];
        // The polyline closes with one vertex more than it has segments: 49 for 48 segments on
        // radius 1 and 65 for 64 on radius 2.5. The last vertex repeats the first.
        ASSERT_EQ(v.size(), c.segments + 1) << c.radius;
        // Angle turns the start: at Angle 0.5 the first vertex is r·(cos 0.5, sin 0.5, 0).
        EXPECT_TRUE(At(v[0], c.radius * std::cos(c.offset), c.radius * std::sin(c.offset), 0));
        EXPECT_TRUE(At(v.back(), v[0].x, v[0].y, v[0].z));
        // w carries the arc length walked so far, so one segment of 48 on radius 1 gives 2π/48 and
        // the closing vertex gives 2πr.
        EXPECT_NEAR(v[1].w, 2 * pi * c.radius / c.segments, 1e-5);
        EXPECT_NEAR(v.back().w, 2 * pi * c.radius, 1e-4);
        EXPECT_TRUE(OnCircle(v, MakeVec(0, 0, 0), MakeVec(0, 0, 1), c.radius));
        // RowJoin holds one entry per vertex.
        EXPECT_EQ(doc.table.RowJoin[circle].size(), v.size());
        EXPECT_FLOAT_EQ(doc[circle].PlaneEq.w, 0);
    }
}

TEST(PointNormalCircle, RadiusLimitAndBand) {
    struct Case {
        float radius;
        bool undefined;
    } const cases[] = {{999, false}, {1000, true}, {-1000, true}, {NAN, true}};
    for (const Case& c : cases) {
        Construction doc;
        const int radius = doc.Value(c.radius);
        const int circle = doc.Add(3, 1, {doc.Point(0, 0, 0), doc.Point(0, 0, 1), radius});
        doc.Recompute();
        EXPECT_EQ(doc[circle].Undefined, c.undefined) << c.radius;
    }
    Construction doc;
    const int circle = doc.Circle(doc.Point(0, 0, 0), doc.Point(0, 0, 1), 1);
    doc[circle].Thick = 0.5f;
    doc.Recompute();
    ASSERT_EQ(doc.table.RowCurves[circle].size(), 1u);
    // A Thick of 0.5 adds one curve to RowCurves; its first vertex sits 0.5 along the normal above
    // the circle's start (1, 0, 0).
    EXPECT_TRUE(At(doc.table.RowCurves[circle][0][0], 1, 0, 0.5));
}

TEST(ThreePointCircle, ThroughThreePointsOrUndefinedOnALine) {
    Construction doc;
    const int a = doc.Point(1, 0, 0), b = doc.Point(0, 1, 0), c = doc.Point(-1, 0, 0);
    // (1,0,0), (0,1,0) and (-1,0,0) lie on the unit circle about the origin, so Pos must be the
    // origin and Size 1. The second row's three points all lie on the x axis.
    const int circle = doc.Add(3, 2, {a, b, c});
    const int flat = doc.Add(3, 2, {a, c, doc.Point(3, 0, 0)});
    doc.Recompute();
    ASSERT_FALSE(doc[circle].Undefined);
    EXPECT_TRUE(At(doc[circle].Pos, 0, 0, 0));
    EXPECT_FLOAT_EQ(doc[circle].Size, 1);
    EXPECT_TRUE(OnCircle(doc.table.RowVerts[circle], MakeVec(0, 0, 0), MakeVec(0, 0, 1), 1));
    EXPECT_TRUE(doc[flat].Undefined);
}

// The polyline passes through p (within the chord error of its segments).
::testing::AssertionResult Passes(const TPosType& v, const TPos& p) {
    // NearestOnPolyline is taken to report the distance in Point.w. The 2e-3 bound allows for the
    // chords cutting inside the true arc.
    const auto nearest = NearestOnPolyline(v, p);
    if (nearest && nearest->Point.w < 2e-3) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "misses (" << p.x << ", " << p.y << ", " << p.z << ")";
}

TEST(ThreePointArc, RunsFromTheStartThroughTheMiddleToTheEnd) {
    struct Case {
        const char* name;
        TPos a, b, c;
        double sweep;
    } const cases[] = {
        {"half turn", MakeVec(1, 0, 0), MakeVec(0, 1, 0), MakeVec(-1, 0, 0), pi},
        {"half turn backwards", MakeVec(-1, 0, 0), MakeVec(0, 1, 0), MakeVec(1, 0, 0), pi},
        {"the long way round", MakeVec(1, 0, 0), MakeVec(-1, 0, 0), MakeVec(0, 1, 0), 1.5 * pi},
        {"tilted", MakeVec(1, 0, 0), MakeVec(0, 0.6f, 0.8f), MakeVec(-1, 0, 0), pi},
    };
    for (const Case& c : cases) {
        Construction doc;
        // After Recompute, Shape3 holds the sweep. In "the long way round" the middle point
        // (-1,0,0) lies past the end (0,1,0), so the arc turns 1.5π instead of π/2.
        const int arc = doc.Add(3, 4,
                                {doc.Point(c.a.x, c.a.y, c.a.z), doc.Point(c.b.x, c.b.y, c.b.z),
                                 doc.Point(c.c.x, c.c.y, c.c.z)});
        // A point row on the arc with Size 0.5 must land on the polyline. Size is set and RuleY
        // given directly after Add, before Recompute.
        const int halfway = doc.Add(1, 2, {0, arc});
        doc[halfway].Size = 0.5f;
        doc[halfway].RuleY = MakeVec(0, 0, 1);
        doc.Recompute();
        ASSERT_FALSE(doc[arc].Undefined) << c.name;
        EXPECT_TRUE(Passes(doc.table.RowVerts[arc], doc[halfway].Pos)) << c.name;
        EXPECT_NEAR(doc[arc].Shape3, c.sweep, 1e-5) << c.name;
        const TPosType& v = doc.table.RowVerts[arc];
        EXPECT_TRUE(At(v.front(), c.a.x, c.a.y, c.a.z)) << c.name;
        EXPECT_TRUE(Passes(v, c.b)) << c.name;
        EXPECT_TRUE(At(v.back(), c.c.x, c.c.y, c.c.z)) << c.name;
        // On radius 1 the arc length in w equals the sweep in radians.
        EXPECT_NEAR(v.back().w, c.sweep, 1e-4) << c.name;
    }
}

TEST(ThreePointArc, ThroughCollinearPointsIsAStraightPolyline) {
    Construction doc;
    // The middle point (4,0,0) is not between the others. The polyline is expected as 0, 1, 4
    // along the line, so w ends at 4 and the point at 0.5 lands at (2,0,0), half of that length.
    const int arc = doc.Add(3, 4, {doc.Point(0, 0, 0), doc.Point(4, 0, 0), doc.Point(1, 0, 0)});
    const int onIt = doc.Add(1, 2, {0, arc});
    doc[onIt].Size = 0.5f;
    doc[onIt].RuleY = MakeVec(0, 0, 1);
    doc.Recompute();
    ASSERT_FALSE(doc[arc].Undefined);
    const TPosType& v = doc.table.RowVerts[arc];
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(At(v[1], 1, 0, 0));  // the point between the others in the middle
    EXPECT_FLOAT_EQ(v[2].w, 4);
    EXPECT_TRUE(At(doc[onIt].Pos, 2, 0, 0));
}

TEST(PointNormalArc, SweepsByAngleOrByLength) {
    struct Case {
        const char* name;
        bool invert;
        float shape3;
        double sweep;
    } const cases[] = {{"angle", false, static_cast<float>(pi), pi},
                       {"length π on radius 2", true, static_cast<float>(pi), pi / 2}};
    for (const Case& c : cases) {
        Construction doc;
        // Start (2,0,0) about the origin gives radius 2. With Invert, Shape3 is a length, and
        // length π on radius 2 sweeps π/2. Without it, Shape3 is the angle itself.
        const int arc = doc.Add(3, 3, {doc.Point(2, 0, 0), doc.Point(0, 0, 0)});
        doc[arc].Invert = c.invert;
        doc[arc].Shape3 = c.shape3;
        doc.Recompute();
        ASSERT_FALSE(doc[arc].Undefined) << c.name;
        EXPECT_FLOAT_EQ(doc[arc].Size, 2) << c.name;
        EXPECT_NEAR(ArcSweep(doc[arc]), c.sweep, 1e-6) << c.name;
        const TPosType& v = doc.table.RowVerts[arc];
        EXPECT_TRUE(At(v.back(), 2 * std::cos(c.sweep), 2 * std::sin(c.sweep), 0)) << c.name;
    }
}

TEST(PointNormalArc, ToAnEndPointSweepsTheShortWayUnlessReversed) {
    for (const bool reversed : {false, true}) {
        Construction doc;
        // The third point (0,1,0) fixes the end. The short way from (1,0,0) is π/2, and Shadow
        // reverses the arc to 1.5π, ending at the same point.
        const int arc = doc.Add(3, 3, {doc.Point(1, 0, 0), doc.Point(0, 0, 0), doc.Point(0, 1, 0)});
        doc[arc].Shadow = reversed;
        const int halfway = doc.Add(1, 2, {0, arc});
        doc[halfway].Size = 0.5f;
        doc[halfway].RuleY = MakeVec(0, 0, 1);
        doc.Recompute();
        EXPECT_NEAR(doc[arc].Shape3, reversed ? 1.5 * pi : pi / 2, 1e-5);
        EXPECT_TRUE(At(doc.table.RowVerts[arc].back(), 0, 1, 0)) << reversed;
        EXPECT_TRUE(Passes(doc.table.RowVerts[arc], doc[halfway].Pos)) << reversed;
    }
}

TEST(PointNormalArc, OfNoRadiusOrAHugeSweepStaysSmall) {
    struct Case {
        const char* name;
        TPos start;
        bool invert;
        float shape3;
    } const cases[] = {
        {"start on the axis, by length", MakeVec(0, 0, 1), true, 3},
        {"huge sweep", MakeVec(1, 0, 0), false, 1e9f},
        {"huge length", MakeVec(1, 0, 0), true, -1e30f},
    };
    for (const Case& c : cases) {
        Construction doc;
        // A start on the axis gives radius 0, where a sweep by length would divide by zero. 1e9
        // radians or a length of -1e30 would be an enormous number of turns. Each case must stay
        // defined, with finite vertices.
        const int arc =
            doc.Add(3, 3, {doc.Point(c.start.x, c.start.y, c.start.z), doc.Point(0, 0, 0)});
        doc[arc].Invert = c.invert;
        doc[arc].Shape3 = c.shape3;
        doc.Recompute();
        ASSERT_FALSE(doc[arc].Undefined) << c.name;
        const TPosType& v = doc.table.RowVerts[arc];
        EXPECT_LE(v.size(), 4u * 8 + 2) << c.name;  // at most a full turn in quarter steps
        for (const TPos& p : v) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.w)) << c.name;
    }
}

TEST(Inversion, OfALineThroughTheCentreIsTheLineItself) {
    const TPos directions[] = {MakeVec(0, 1, 0), MakeVec(0, -1, 0), MakeVec(1, 0, 0),
                               MakeVec(0, 0, 1), MakeVec(0.6f, 0, 0.8f)};
    for (const TPos& d : directions) {
        Construction doc;
        const int o = doc.Point(0, 0, 0);
        // Each line passes through the origin O in both directions of d. Angle 2 is the radius of
        // the inverting sphere about O.
        const int line = doc.Segment(doc.Point(-d.x, -d.y, -d.z), doc.Point(d.x, d.y, d.z));
        const int image = doc.Add(3, 15, {line, o});
        doc[image].Angle = 2;
        doc.Recompute();
        ASSERT_FALSE(doc[image].Undefined) << d.x << d.y << d.z;
        EXPECT_FLOAT_EQ(doc[image].Size, 999);
        const TPosType& v = doc.table.RowVerts[image];
        // The line comes back as a 101-vertex polyline over 99 long with Size 999, not as a
        // degenerate circle through O.
        ASSERT_EQ(v.size(), 101u);
        EXPECT_GT(VecDist(v.front(), v.back()), 99);  // not collapsed into a point
        for (const TPos& p : {v.front(), v[37], v.back()}) {
            // For these unit directions, |p × d| is the distance of p from the line through O
            // along d.
            EXPECT_NEAR(VecLen(VecCross(p, d)), 0, 1e-3) << d.x << d.y << d.z;  // on the line
        }
    }
}

TEST(Inversion, OfALineOrACircleElsewhereIsACircle) {
    // The line x = 2 in the sphere of radius 2 about the origin: the circle through the
    // origin and (2, 0, 0); the circle of radius 1 about (3, 0, 0): through 4/4 and 4/2.
    Construction doc;
    const int o = doc.Point(0, 0, 0);
    const int line = doc.Segment(doc.Point(2, -1, 0), doc.Point(2, 1, 0));
    // The line's nearest point (2,0,0) maps to 4/2 = itself and points far along the line approach
    // O, so the image spans 0 to 2: centre (1,0,0), radius 1.
    const int ofLine = doc.Add(3, 15, {line, o});
    doc[ofLine].Angle = 2;
    const int circle = doc.Circle(doc.Point(3, 0, 0), doc.Point(3, 0, 1), 1);
    const int ofCircle = doc.Add(3, 15, {circle, o});
    doc[ofCircle].Angle = 2;
    const int throughCentre = doc.Circle(doc.Point(1, 0, 0), doc.Point(1, 0, 1), 1);
    const int ofThrough = doc.Add(3, 15, {throughCentre, o});
    doc[ofThrough].Angle = 2;
    doc.Recompute();
    ASSERT_FALSE(doc[ofLine].Undefined);
    EXPECT_TRUE(At(doc[ofLine].Pos, 1, 0, 0));
    EXPECT_FLOAT_EQ(doc[ofLine].Size, 1);
    ASSERT_FALSE(doc[ofCircle].Undefined);
    // The image spans x = 1 to x = 2, so the centre is 1.5 and the radius 0.5.
    EXPECT_TRUE(At(doc[ofCircle].Pos, 1.5, 0, 0));
    EXPECT_NEAR(doc[ofCircle].Size, 0.5, 1e-5);
    ASSERT_FALSE(doc[ofThrough].Undefined);
    // The circle about (1,0,0) of radius 1 passes through O, so its image is a line. (2,0,0) maps
    // to 4/2 = itself, and vertex 20 of the image lies on x = 2.
    EXPECT_FLOAT_EQ(doc[ofThrough].Size, 999);  // the line x = 2
    EXPECT_NEAR(doc.table.RowVerts[ofThrough][20].x, 2, 1e-4);
}

// A custom image of this kind is a locus or a surface; three-view copies are drawn apart.
TEST(ComputeCircle, LeavesCustomAndThreeViewImagesUndefined) {
    // Whatever the circle fed in, rows of these two sub-kinds computed here must stay Undefined.
    for (const int subKind : {14, 20}) {
        Construction doc;
        const int source = doc.Circle(doc.Point(0, 0, 0), doc.Point(0, 0, 1), 1);
        const int image = doc.Add(3, subKind, {source});
        doc.Recompute();
        EXPECT_TRUE(doc[image].Undefined) << subKind;
    }
}

}  // namespace
}  // namespace varn3d

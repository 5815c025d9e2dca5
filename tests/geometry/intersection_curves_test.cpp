// Intersection curves: plane cuts of meshes, mesh against mesh, chaining with repeated
// segments removed, bound points on the result, and the faults around them.
#include "geometry/intersection_curves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/member_rows.h"
#include "geometry/construction_fixture.h"
#include "geometry/tolerance.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

int Sphere(Construction& doc, double x, double y, double z, double radius) {
    const int row =
        doc.Add(Kind::Solid, SolidSub::Sphere, {doc.Point(x, y, z), doc.Point(x, y, z + 1)});
    doc[row].Style = 2;
    doc[row].Size = float(radius);
    RebuildMemberRows(doc.table, row, {});
    return row;
}

// The horizontal plane z = height through three points.
int Level(Construction& doc, double height) {
    return doc.Add(Kind::Plane, PlaneSub::ThreePoint,
                   {doc.Point(0, 0, height), doc.Point(1, 0, height), doc.Point(0, 1, height)});
}

size_t Chains(const TLinkType& join) {
    size_t n = 0;
    for (const bool joined : join) n += joined ? 0 : 1;
    return n;
}

TEST(IntersectionCurves, SphereAndPlaneMeetInACircle) {
    struct Case {
        double height;  // of the plane; 0 runs through a ring of mesh vertices
        bool sphereFirst;
    };
    for (const Case k : {Case{1, true}, Case{1, false}, Case{0, true}, Case{-1.5, false}}) {
        Construction doc;
        const int sphere = Sphere(doc, 0, 0, 0, 2);
        const int plane = Level(doc, k.height);
        const int curve = k.sphereFirst ? doc.Add(Kind::IntersectionCurve, 1, {sphere, plane})
                                        : doc.Add(Kind::IntersectionCurve, 1, {plane, sphere});
        doc.Recompute();
        ASSERT_FALSE(doc[curve].Undefined) << k.height;
        const TPosType& v = doc.table.RowVerts[curve];
        const double radius = std::sqrt(4 - k.height * k.height);
        for (const TPos& p : v) {
            EXPECT_NEAR(p.z, k.height, 1e-5);
            // Chords of the mesh lie a little inside the sphere.
            EXPECT_NEAR(VecDist(p, MakeVec(0, 0, k.height)), radius, 0.03 * radius);
        }
        // One closed ring, each repeated segment taken once.
        EXPECT_EQ(Chains(doc.table.RowJoin[curve]), 1u) << k.height;
        EXPECT_TRUE(At(v.front(), v.back().x, v.back().y, v.back().z, 1e-3)) << k.height;
        EXPECT_NEAR(v.back().w, 2 * M_PI * radius, 0.03 * 2 * M_PI * radius) << k.height;
        EXPECT_EQ(Eps(), kInitialEps);
    }
}

TEST(IntersectionCurves, EquatorRingIsNotDoubled) {
    Construction doc;
    const int sphere = Sphere(doc, 0, 0, 0, 2);
    const int curve = doc.Add(Kind::IntersectionCurve, 1, {sphere, Level(doc, 0)});
    doc.Recompute();
    // The sphere of style 2 has 32 faces around: a ring of 32 segments.
    EXPECT_EQ(doc.table.RowVerts[curve].size(), 33u);
}

TEST(IntersectionCurves, TwoSpheresMeetFaceByFace) {
    Construction doc;
    const int a = Sphere(doc, 0, 0, 0, 2);
    const int b = Sphere(doc, 2, 0, 0, 2);
    const int curve = doc.Add(Kind::IntersectionCurve, 1, {a, b});
    doc.Recompute();
    ASSERT_FALSE(doc[curve].Undefined);
    const TPosType& v = doc.table.RowVerts[curve];
    ASSERT_GT(v.size(), 16u);
    for (const TPos& p : v) {
        EXPECT_NEAR(p.x, 1, 0.05);
        EXPECT_NEAR(std::hypot(p.y, p.z), std::sqrt(3.0), 0.08);
    }
    EXPECT_EQ(Eps(), kInitialEps);
}

TEST(IntersectionCurves, NothingMetIsUndefinedAtTheFirstObject) {
    Construction doc;
    const int sphere = Sphere(doc, 1, 2, 3, 1);
    const int curve = doc.Add(Kind::IntersectionCurve, 1, {sphere, Level(doc, 10)});
    const int far = Sphere(doc, 40, 0, 0, 1);
    const int apart = doc.Add(Kind::IntersectionCurve, 1, {sphere, far});
    doc.Recompute();
    EXPECT_TRUE(doc[curve].Undefined);
    EXPECT_TRUE(At(doc[curve].Pos, 1, 2, 3));
    EXPECT_TRUE(doc.table.RowVerts[curve].empty());
    EXPECT_TRUE(doc[apart].Undefined);
}

// The curve's Size is the length at its label vertex, 0 at the start: a bound point must
// still find the polyline, with no jump limit cutting the ring.
TEST(IntersectionCurves, BoundPointRunsAlongTheRing) {
    Construction doc;
    const int sphere = Sphere(doc, 0, 0, 0, 2);
    const int curve = doc.Add(Kind::IntersectionCurve, 1, {sphere, Level(doc, 1)});
    const int point = doc.Add(Kind::Point, PointSub::Bound, {0, curve});
    doc[point].Size = 0.5f;
    doc[point].RuleY = MakeVec(0, 0, 1);
    doc.Recompute();
    EXPECT_FLOAT_EQ(doc[curve].Size, 0);
    ASSERT_FALSE(doc[point].Undefined);
    const TPosType& v = doc.table.RowVerts[curve];
    const TPos start = v.front();
    EXPECT_NEAR(doc[point].Pos.z, 1, 1e-5);
    // Half way round the ring is across the circle from its start.
    EXPECT_NEAR(VecDist(doc[point].Pos, start), 2 * std::sqrt(3.0), 0.05);
}

TEST(IntersectionCurves, TriangleCutByAPlane) {
    const TPos plane{0, 0, 1, -1, 0};  // z = 1
    struct Case {
        const char* name;
        TPos a, b, c;
        bool cut;
    };
    const Case cases[] = {
        {"across", {0, 0, 0}, {2, 0, 2}, {0, 2, 2}, true},
        {"touching at a corner", {0, 0, 1}, {2, 0, 2}, {0, 2, 2}, false},
        {"above", {0, 0, 2}, {2, 0, 2}, {0, 2, 3}, false},
        {"an edge in the plane", {0, 0, 1}, {2, 0, 1}, {0, 2, 3}, true},
    };
    for (const Case& k : cases) {
        const auto s = TrianglePlaneCut(k.a, k.b, k.c, k.c, plane);
        ASSERT_EQ(s.has_value(), k.cut) << k.name;
        if (!s) continue;
        EXPECT_NEAR(s->From.z, 1, 1e-6) << k.name;
        EXPECT_NEAR(s->To.z, 1, 1e-6) << k.name;
        EXPECT_GT(VecDist(s->From, s->To), 0.5) << k.name;
    }
}

TEST(IntersectionCurves, ChainsJoinPiecesEitherWayRound) {
    const std::vector<CutSegment> pieces = {
        {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}, {{5, 0, 0, 0, 0}, {6, 0, 0, 0, 0}},
        {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},  // meets the first chain at its start
        {{3, 0, 0, 0, 0}, {2, 0, 0, 0, 0}},  // meets it at its end, reversed
        {{2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}},  // the first piece again
    };
    TPosType v;
    TLinkType join;
    ChainSegments(pieces, v, join);
    ASSERT_EQ(v.size(), 6u);
    const float xs[] = {0, 1, 2, 3, 5, 6};
    for (size_t i = 0; i < v.size(); ++i) EXPECT_FLOAT_EQ(v[i].x, xs[i]) << i;
    const TLinkType expected = {false, true, true, true, false, true};
    EXPECT_EQ(join, expected);
    EXPECT_EQ(Eps(), kInitialEps);
}

}  // namespace
}  // namespace varn3d

// Conics: the ellipse, parabola and hyperbola from their defining points, their sample
// bounds, bound points on them, and the degenerate cases that leave them undefined.
#include "geometry/conics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/construction_fixture.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

// Adds a conic row over the given parents and stores `size`, narrowed to float, in Size. The
// parabola and hyperbola tests pass their drawn extent here, while the ellipse tests leave 0 and
// read the computed semi-major axis back from the same field after Recompute.
int Conic(Construction& doc, int subKind, std::initializer_list<int> parents, double size = 0) {
    const int row = doc.Add(Kind::Conic, subKind, parents);
    doc[row].Size = float(size);
    return row;
}

// Adds a point bound to `host` whose place along the curve is given by `at` in Size. In the
// ellipse test, 0.25 lands at (0, ±4, 0), a quarter of the way from the first sample at (-5, 0,
// 0).
int BoundPoint(Construction& doc, int host, double at) {
    const int row = doc.Add(Kind::Point, PointSub::Bound, {0, host});
    doc[row].Size = float(at);
    doc[row].RuleY = MakeVec(0, 0, 1);
    return row;
}

// Counts the join flags that are false from index 1 on, that is, the places where the polyline is
// cut; index 0 is never counted.
size_t Breaks(const TLinkType& join) {
    size_t n = 0;
    for (size_t i = 1; i < join.size(); ++i) n += join[i] ? 0 : 1;
    return n;
}

TEST(Conics, EllipseByFociAndAPoint) {
    Construction doc;
    // Each focus lies 5 from (0, 4, 0), so the distance sum is 10, a = 5 and the centre is the
    // foci's midpoint, the origin.
    const int ellipse = Conic(doc, ConicSub::Ellipse,
                              {doc.Point(-3, 0, 0), doc.Point(3, 0, 0), doc.Point(0, 4, 0)});
    const int quarter = BoundPoint(doc, ellipse, 0.25);
    doc.Recompute();
    ASSERT_FALSE(doc[ellipse].Undefined);
    EXPECT_FLOAT_EQ(doc[ellipse].Size, 5);  // the semi-major axis
    EXPECT_TRUE(At(doc[ellipse].Pos, 0, 0, 0));
    const TPosType& v = doc.table.RowVerts[ellipse];
    // With a = 5, 12·5 + 12 gives 72 segments, so 73 samples; the first and last both lie at (-5,
    // 0, 0), closing the curve.
    ASSERT_EQ(v.size(), 73u);  // 12·a + 12 segments
    for (const TPos& p : v) {
        // Every sample keeps the distance sum 2a = 10.
        EXPECT_NEAR(VecDist(p, MakeVec(-3, 0, 0)) + VecDist(p, MakeVec(3, 0, 0)), 10, 1e-4);
    }
    EXPECT_TRUE(At(v.front(), -5, 0, 0, 1e-5));  // the major axis runs through the foci
    EXPECT_TRUE(At(v.back(), -5, 0, 0, 1e-5));
    ASSERT_FALSE(doc[quarter].Undefined);
    EXPECT_NEAR(std::abs(doc[quarter].Pos.y), 4, 1e-4);
    EXPECT_NEAR(doc[quarter].Pos.x, 0, 1e-4);
}

TEST(Conics, ParabolaVertexByPointsOrByLine) {
    for (const bool byLine : {false, true}) {
        Construction doc;
        const int a = doc.Point(-1, 0, 0), b = doc.Point(1, 0, 0), focus = doc.Point(0, 2, 0);
        // The directrix, given either as two points or as a segment through them, is the x axis.
        // With the focus 2 above it, p = 2 and the vertex is at (0, 1, 0).
        const int parabola = byLine ? Conic(doc, ConicSub::Parabola, {doc.Segment(a, b), focus}, 20)
                                    : Conic(doc, ConicSub::Parabola, {a, b, focus}, 20);
        doc.Recompute();
        ASSERT_FALSE(doc[parabola].Undefined) << byLine;
        EXPECT_TRUE(At(doc[parabola].Pos, 0, 1, 0)) << byLine;  // p/2 from the directrix
        const TPosType& v = doc.table.RowVerts[parabola];
        // An odd count leaves exactly one middle sample, and that sample is the vertex.
        ASSERT_EQ(v.size() % 2, 1u);
        EXPECT_TRUE(At(v[v.size() / 2], 0, 1, 0)) << byLine;
        // The distance to the focus equals the distance to the directrix y = 0, which is |y|.
        for (const TPos& p : v) EXPECT_NEAR(VecDist(p, MakeVec(0, 2, 0)), std::abs(p.y), 1e-4);
        EXPECT_LT(v.front().x, 0);
        EXPECT_GT(v.back().x, 0);
        // The drawn length reaches at least half of Size on each side.
        EXPECT_GE(v.back().w, 20);
    }
}

TEST(Conics, HyperbolaBranchesAndSingleBranch) {
    for (const bool single : {false, true}) {
        Construction doc;
        // The foci are at ±5 and the point is at (3, 0, 0), so |8 − 2| = 6 = 2a.
        const int h = Conic(doc, ConicSub::Hyperbola,
                            {doc.Point(-5, 0, 0), doc.Point(5, 0, 0), doc.Point(3, 0, 0)}, 40);
        // Shadow set keeps only the branch through the point: no cut, and the last sample still
        // has x > 0. Unset, one cut separates the branches and the last sample lies on the x < 0
        // branch.
        doc[h].Shadow = single;
        doc.Recompute();
        ASSERT_FALSE(doc[h].Undefined);
        const TPosType& v = doc.table.RowVerts[h];
        for (const TPos& p : v) {
            EXPECT_NEAR(std::abs(VecDist(p, MakeVec(-5, 0, 0)) - VecDist(p, MakeVec(5, 0, 0))), 6,
                        1e-3);
        }
        EXPECT_GT(v.front().x, 0);  // the branch through the point comes first
        EXPECT_EQ(Breaks(doc.table.RowJoin[h]), single ? 0u : 1u);
        EXPECT_EQ(v.back().x > 0, single);
    }
}

// Sparse samples are longer than any jump limit, yet the curve stays whole and keeps its
// density; a curve whose Size truncates to 0 still carries bound points.
TEST(Conics, LongSamplesAreNoBreaks) {
    Construction doc;
    // Shape3 = 1 makes the samples sparse. The test checks that the curve is not cut anywhere and
    // that Shape3 comes back unchanged.
    const int parabola = Conic(doc, ConicSub::Parabola,
                               {doc.Point(-1, 0, 0), doc.Point(1, 0, 0), doc.Point(0, 2, 0)}, 40);
    doc[parabola].Shape3 = 1;
    const int small = Conic(doc, ConicSub::Ellipse,
                            {doc.Point(-0.3, 0, 0), doc.Point(0.3, 0, 0), doc.Point(0, 0.4, 0)});
    const int onSmall = BoundPoint(doc, small, 0.5);
    doc.Recompute();
    EXPECT_EQ(doc[parabola].Shape3, 1);
    EXPECT_EQ(Breaks(doc.table.RowJoin[parabola]), 0u);
    EXPECT_GT(doc.table.RowVerts[parabola].back().w, 20);
    EXPECT_FLOAT_EQ(doc[small].Size, 0.5);
    ASSERT_FALSE(doc[onSmall].Undefined);
    EXPECT_TRUE(At(doc[onSmall].Pos, 0.5, 0, 0, 1e-4));
}

TEST(Conics, SampleCountsAreBounded) {
    Construction doc;
    const int parabola = Conic(doc, ConicSub::Parabola,
                               {doc.Point(-1, 0, 0), doc.Point(1, 0, 0), doc.Point(0, 2, 0)}, 1e9);
    doc[parabola].Shape3 = 1e9;
    const int ellipse = Conic(doc, ConicSub::Ellipse,
                              {doc.Point(-3, 0, 0), doc.Point(3, 0, 0), doc.Point(0, 4, 0)});
    doc[ellipse].Shape3 = 1e9;
    const int hyperbola = Conic(doc, ConicSub::Hyperbola,
                                {doc.Point(-5, 0, 0), doc.Point(5, 0, 0), doc.Point(3, 0, 0)}, 1e9);
    doc.Recompute();
    EXPECT_EQ(doc.table.RowVerts[parabola].size(), 2u * kMaxConicSamples + 1);
    EXPECT_EQ(doc.table.RowVerts[ellipse].size(), size_t(kMaxConicSamples) + 1);
    EXPECT_EQ(doc.table.RowVerts[hyperbola].size(), 2u * (2u * kMaxConicSamples + 1));
}

TEST(Conics, DegenerateConicsAreUndefined) {
    struct Case {
        const char* name;
        int subKind;
        TPos a, b, c;
    };
    // Each case gives no curve. A focus at (3, 0, 0) lies on the directrix y = 0. The point (1, 0,
    // 0) has a distance sum of 4 + 2 = 6, which equals the focal distance. The point (0, 7, 0) has
    // a distance difference of 0. The point (8, 0, 0) has a difference of 13 − 3 = 10, which
    // equals the focal distance. Subtype 4 is not one of the conic subtypes used above.
    const Case cases[] = {
        {"focus on the directrix", ConicSub::Parabola, {-1, 0, 0}, {1, 0, 0}, {3, 0, 0}},
        {"directrix of one point", ConicSub::Parabola, {1, 0, 0}, {1, 0, 0}, {0, 2, 0}},
        {"ellipse of one point", ConicSub::Ellipse, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
        {"point between the foci", ConicSub::Ellipse, {-3, 0, 0}, {3, 0, 0}, {1, 0, 0}},
        {"hyperbola point on the bisector", ConicSub::Hyperbola, {-5, 0, 0}, {5, 0, 0}, {0, 7, 0}},
        {"hyperbola point beyond a focus", ConicSub::Hyperbola, {-5, 0, 0}, {5, 0, 0}, {8, 0, 0}},
        {"no such conic", 4, {-5, 0, 0}, {5, 0, 0}, {0, 7, 0}},
    };
    for (const Case& k : cases) {
        Construction doc;
        const int conic = Conic(doc, k.subKind,
                                {doc.Point(k.a.x, k.a.y, k.a.z), doc.Point(k.b.x, k.b.y, k.b.z),
                                 doc.Point(k.c.x, k.c.y, k.c.z)},
                                10);
        const int on = BoundPoint(doc, conic, 0.5);
        doc.Recompute();
        EXPECT_TRUE(doc[conic].Undefined) << k.name;
        // An undefined conic must also clear its samples and leave the point bound to it
        // undefined.
        EXPECT_TRUE(doc.table.RowVerts[conic].empty()) << k.name;
        EXPECT_TRUE(doc[on].Undefined) << k.name;
    }
}

TEST(Conics, ImagesFollowTheirSource) {
    Construction doc;
    const int ellipse = Conic(doc, ConicSub::Ellipse,
                              {doc.Point(-3, 0, 0), doc.Point(3, 0, 0), doc.Point(0, 4, 0)});
    // A translation image of the ellipse by (0, 0, 2) must keep its sample count and lift each
    // sample by 2 in z. Its plane normal stays along z, with the sign not checked.
    const int moved = doc.Add(Kind::Conic, SubKind::Translation, {ellipse});
    doc[moved].TransVec = MakeVec(0, 0, 2);
    doc.Recompute();
    ASSERT_FALSE(doc[moved].Undefined);
    const TPosType& source = doc.table.RowVerts[ellipse];
    const TPosType& image = doc.table.RowVerts[moved];
    ASSERT_EQ(image.size(), source.size());
    EXPECT_TRUE(At(image[5], source[5].x, source[5].y, 2));
    EXPECT_NEAR(std::abs(doc[moved].PlaneEq.z), 1, 1e-5);
}

}  // namespace
}  // namespace varn3d

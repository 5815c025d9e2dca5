// Planes and polygons: patches and their measures, two-line planes, rectangles, regular
// polygons, polygons through points, their centroids, members and the coordinate planes.
#include "geometry/planes.h"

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

// Builds planes and polygons of one object kind with several sub-kinds through the Construction
// fixture. It checks their equation in PlaneEq, their outline in RowVerts, their measures and
// PolygonCentroid. Parameter fields such as Size, Shape3, Angle, Width, Invert and Parents[10] are
// set before Recompute, which fills in the results. RegularPolygon bundles the setup for regular
// polygons whose side count comes from a value object. Some routines are also called one row at a
// time through the context's table.
TEST(ThreePointPlane, PatchEquationAndMeasures) {
    Construction doc;
    const int plane = doc.Add(4, 1, {doc.Point(0, 0, 0), doc.Point(1, 0, 0), doc.Point(0, 1, 0)});
    doc.Recompute();
    const TmyObject& p = doc[plane];
    ASSERT_FALSE(p.Undefined);
    // (0,0,0), (1,0,0) and (0,1,0) span z = 0, so the normal is (0,0,1) with offset 0.
    EXPECT_TRUE(At(p.PlaneEq, 0, 0, 1));
    EXPECT_FLOAT_EQ(p.PlaneEq.w, 0);
    // (0.5, 0.5, 0) with w = √0.5 matches the midpoint of the hypotenuse and half its length for
    // this right triangle.
    EXPECT_TRUE(At(p.RuleZ, 0.5, 0.5, 0));
    EXPECT_NEAR(p.RuleZ.w, std::sqrt(0.5), 1e-6);
    // √2 is the length of the longest side, from (1,0,0) to (0,1,0).
    EXPECT_NEAR(p.Param1.w, std::sqrt(2), 1e-6);
    EXPECT_FLOAT_EQ(p.Width, 3);
    const TPosType& v = doc.table.RowVerts[plane];
    ASSERT_EQ(v.size(), 5u);
    // v[3] closes the triangle at the first corner. v[4] repeats that corner with w equal to the
    // perimeter, 1 + √2 + 1 = 2 + √2.
    EXPECT_TRUE(At(v[3], 0, 0, 0));
    EXPECT_TRUE(At(v[4], 0, 0, 0));
    EXPECT_NEAR(v[4].w, 2 + std::sqrt(2), 1e-5);
}

TEST(ThreePointPlane, NormalOfNoHeightIsFlatAndCollinearPointsAreUndefined) {
    Construction doc;
    const int steep =
        doc.Add(4, 1, {doc.Point(0, 0, 0), doc.Point(1, 0, 0.000001f), doc.Point(0, 0, 1)});
    const int flat = doc.Add(4, 1, {doc.Point(0, 0, 0), doc.Point(1, 1, 1), doc.Point(2, 2, 2)});
    doc.Recompute();
    // The plane contains the z direction, so its normal has no z part. It must be exactly 0.0f,
    // not a tiny residue.
    EXPECT_EQ(doc[steep].PlaneEq.z, 0.0f);
    // The three points lie on one line through (1,1,1), so they fix no plane.
    EXPECT_TRUE(doc[flat].Undefined);
}

TEST(PointLinePlane, TakesThePointFirstAndTwoLinesMakeAQuadrilateral) {
    Construction doc;
    const int a = doc.Point(0, 0, 0), b = doc.Point(2, 0, 0);
    const int line = doc.Segment(a, b);
    const int apex = doc.Point(1, 1, 0);
    const int swapped = doc.Add(4, 2, {line, apex});
    const int other = doc.Segment(doc.Point(2, 2, 0), doc.Point(0, 2, 0));
    const int twoLines = doc.Add(4, 2, {line, other});
    // Taken in the order given, these ends would cross. The outline is still expected to be
    // convex.
    const int bowTie = doc.Add(4, 2, {line, doc.Segment(doc.Point(0, 2, 0), doc.Point(2, 2, 0))});
    const int same = doc.Add(4, 2, {line, doc.Segment(b, a)});
    const int along = doc.Add(4, 2, {line, doc.Segment(doc.Point(3, 0, 0), doc.Point(5, 0, 0))});
    doc.Recompute();
    // Given the line first and the point second, the plane stores the point in parent slot 0 and
    // the line's Id in link slot 1.
    EXPECT_EQ(doc[swapped].Parents[0], apex);
    EXPECT_EQ(doc[swapped].Links[1], doc[line].Id);
    EXPECT_TRUE(At(doc[swapped].Pos, 1, 1, 0));
    for (const int plane : {twoLines, bowTie}) {
        ASSERT_FALSE(doc[plane].Undefined) << plane;
        EXPECT_FLOAT_EQ(doc[plane].Width, 4) << plane;
        // A convex outline: every turn the same way round.
        const TPosType& v = doc.table.RowVerts[plane];
        for (int i = 0; i < 4; ++i) {
            // The turn at each vertex must have the same z sign as the first turn. The index (i +
            // 2) % 4 wraps to the start, and v[4], the closing vertex, is read.
            const TPos turn = VecCross(VecSub(v[i + 1], v[i]), VecSub(v[(i + 2) % 4], v[i + 1]));
            EXPECT_GT(turn.z * VecCross(VecSub(v[1], v[0]), VecSub(v[2], v[1])).z, 0) << plane;
        }
    }
    // The same segment reversed spans no plane.
    EXPECT_TRUE(doc[same].Undefined);
    // A segment further along the same line spans no plane either.
    EXPECT_TRUE(doc[along].Undefined);
}

TEST(RectanglePlanes, AboutTheirPoint) {
    struct Case {
        const char* name;
        int subKind;
        TPos normal;  // expected, up to sign
    } const cases[] = {
        {"parallel to a plane", 3, MakeVec(0, 0, 1)},
        {"perpendicular to a line", 4, MakeVec(0.6f, 0, 0.8f)},
        {"between two points", 5, MakeVec(0.6f, 0, 0.8f)},
    };
    for (const Case& c : cases) {
        Construction doc;
        const int o = doc.Point(0, 0, 0);
        const int base = doc.Add(4, 1, {o, doc.Point(4, 0, 0), doc.Point(0, 4, 0)});
        const int tip = doc.Point(3, 0, 4);
        int plane = 0;
        if (c.subKind == 3) plane = doc.Add(4, 3, {doc.Point(1, 1, 1), base});
        if (c.subKind == 4) plane = doc.Add(4, 4, {o, doc.Segment(o, tip)});
        if (c.subKind == 5) plane = doc.Add(4, 5, {o, tip});
        // Size 4 and Shape3 2 are the sides of the rectangle, which are checked through their
        // product, 8.
        doc[plane].Size = 4;
        doc[plane].Shape3 = 2;
        doc[plane].Angle = 0.3f;
        doc.Recompute();
        ASSERT_FALSE(doc[plane].Undefined) << c.name;
        // The tip (3,0,4) is 5 from the origin, so its direction is (0.6, 0, 0.8). Only the
        // absolute value of the dot product is tested, so the sign of the normal is free.
        EXPECT_NEAR(std::abs(VecDot(doc[plane].PlaneEq, c.normal)), 1, 1e-5) << c.name;
        EXPECT_FLOAT_EQ(doc[plane].Width, 4) << c.name;
        const TPosType& v = doc.table.RowVerts[plane];
        ASSERT_EQ(v.size(), 5u) << c.name;
        EXPECT_NEAR(VecDist(v[0], v[1]) * VecDist(v[1], v[2]), 8, 1e-4) << c.name;
        const TPos centre = PolygonCentroid(doc.table, plane);
        // Expected centres: the given point (1,1,1), the point o on the line, and the midpoint of
        // o and the tip, (1.5, 0, 2).
        const TPos expected = c.subKind == 3   ? MakeVec(1, 1, 1)
                              : c.subKind == 4 ? MakeVec(0, 0, 0)
                                               : MakeVec(1.5f, 0, 2);
        EXPECT_TRUE(At(centre, expected.x, expected.y, expected.z)) << c.name;
    }
}

TEST(MiddlePlane, BetweenTwoPlanesHalvesTheirAngle) {
    Construction doc;
    const int o = doc.Point(0, 0, 0), x = doc.Point(4, 0, 0);
    const int floor = doc.Add(4, 1, {o, x, doc.Point(0, 4, 0)});
    const int wall = doc.Add(4, 1, {o, x, doc.Point(0, 0, 4)});
    const int middle = doc.Add(4, 5, {floor, wall});
    doc[middle].Angle0 = 0.5f;
    doc[middle].Size = doc[middle].Shape3 = 2;
    doc.Recompute();
    ASSERT_FALSE(doc[middle].Undefined);
    // The floor's normal is z and the wall's is y. The plane between them through the x axis has y
    // and z parts of √½ each, with either sign.
    const double h = std::sqrt(0.5);
    EXPECT_NEAR(std::abs(doc[middle].PlaneEq.y), h, 1e-5);
    EXPECT_NEAR(std::abs(doc[middle].PlaneEq.z), h, 1e-5);
    EXPECT_NEAR(doc[middle].PlaneEq.w, 0, 1e-5);
}

// Sets up a polygon centred at the origin with axis point (0,0,1), Size 1 and Invert set. Its side
// count is read from the value object in Parents[10]. Width starts at 106 and Recompute rewrites
// it from that value.
struct RegularPolygon {
    Construction doc;
    int polygon;
    explicit RegularPolygon(float sides) {
        const int sidesValue = doc.Value(sides);
        polygon = doc.Add(4, 6, {doc.Point(0, 0, 0), doc.Point(0, 0, 1)});
        doc[polygon].Invert = true;
        doc[polygon].Width = 106;
        doc[polygon].Size = 1;
        doc[polygon].Parents[10] = sidesValue;
    }
};

TEST(RegularPolygon, SidesComeFromTheValueWithinThreeToNinetyNine) {
    struct Case {
        float sides;
        float width;
    } const cases[] = {{6, 106}, {2, 103}, {-5, 103}, {150, 199}, {NAN, 103}, {4.7f, 104}};
    // Width becomes 100 plus the side count, clamped to 3..99. 2, −5 and NaN give 103, 150 gives
    // 199, and 4.7 gives 104, dropping the fraction.
    for (const Case& c : cases) {
        RegularPolygon f(c.sides);
        f.doc.Recompute();
        ASSERT_FALSE(f.doc[f.polygon].Undefined) << c.sides;
        EXPECT_FLOAT_EQ(f.doc[f.polygon].Width, c.width) << c.sides;
        // The sides plus one closing vertex.
        EXPECT_EQ(f.doc.table.RowVerts[f.polygon].size(), size_t(c.width - 100 + 1)) << c.sides;
    }
    RegularPolygon tooFew(6);
    // With Parents[10] cleared, Width 101 asks for one side and is raised to the minimum, 103.
    tooFew.doc[tooFew.polygon].Parents[10] = 0;
    tooFew.doc[tooFew.polygon].Width = 101;
    tooFew.doc.Recompute();
    EXPECT_FLOAT_EQ(tooFew.doc[tooFew.polygon].Width, 103);
}

TEST(RegularPolygon, HexagonOfRadiusOne) {
    RegularPolygon f(6);
    f.doc.Recompute();
    const TPosType& v = f.doc.table.RowVerts[f.polygon];
    ASSERT_EQ(v.size(), 7u);
    for (int k = 0; k < 6; ++k) {
        // Vertex k lies at angle k·60° on the unit circle, starting on the x axis.
        EXPECT_TRUE(At(v[k], std::cos(k * pi / 3), std::sin(k * pi / 3), 0)) << k;
    }
    EXPECT_FLOAT_EQ(f.doc[f.polygon].Shape3, 1);  // the side of a hexagon is its radius
    EXPECT_TRUE(At(PolygonCentroid(f.doc.table, f.polygon), 0, 0, 0));
}

TEST(RectangleByCorner, SidesAlongAndAcrossTheTurn) {
    Construction doc;
    const int rectangle = doc.Add(4, 6, {doc.Point(1, 1, 0), doc.Point(1, 1, 1)});
    doc[rectangle].Width = 99;
    doc[rectangle].Size = 3;
    doc[rectangle].Shape3 = 2;
    doc.Recompute();
    ASSERT_FALSE(doc[rectangle].Undefined);
    const TPosType& v = doc.table.RowVerts[rectangle];
    ASSERT_EQ(v.size(), 5u);
    // The outline starts at (1,3,0), the far end of the side of length 2, and passes the corner
    // (1,1,0). It runs 3 along x to (4,1,0) and closes back at its start.
    EXPECT_TRUE(At(v[0], 1, 3, 0));
    EXPECT_TRUE(At(v[1], 1, 1, 0));
    EXPECT_TRUE(At(v[2], 4, 1, 0));
    EXPECT_TRUE(At(v[3], 4, 3, 0));
    EXPECT_TRUE(At(v[4], 1, 3, 0));
}

TEST(PolygonThroughPoints, VerticesAreTheParentsAsFarAsTheyGo) {
    struct Case {
        const char* name;
        float width;
        size_t vertices;  // 0: undefined
    } const cases[] = {
        {"pentagon", 105, 5},
        {"more vertices claimed than parents", 140, 5},
        {"fewer claimed", 104, 4},
        {"a code of no polygon", 0, 5},
    };
    for (const Case& c : cases) {
        Construction doc;
        std::vector<int> corners;
        for (int k = 0; k < 5; ++k) {
            corners.push_back(doc.Point(std::cos(k * 2 * pi / 5), std::sin(k * 2 * pi / 5), 0));
        }
        const int polygon =
            doc.Add(4, 6, {corners[0], corners[1], corners[2], corners[3], corners[4]});
        // A Width above 100 claims Width − 100 corners, capped at the five parents. A Width of 0
        // uses all of them.
        doc[polygon].Width = c.width;
        doc.Recompute();
        ASSERT_EQ(doc.table.RowVerts[polygon].size(), c.vertices + 1) << c.name;
        if (c.vertices == 5) {
            // Every vertex counts: the centre of the regular pentagon.
            EXPECT_TRUE(At(PolygonCentroid(doc.table, polygon), 0, 0, 0)) << c.name;
        }
    }
}

TEST(PolygonThroughPoints, UndefinedForCollinearOrTooFewVertices) {
    Construction doc;
    const int a = doc.Point(0, 0, 0), b = doc.Point(1, 0, 0), c = doc.Point(2, 0, 0);
    // Three of the four corners lie on the x axis. This must be undefined even though the fourth
    // corner is off that line.
    const int collinear = doc.Add(4, 6, {a, b, c, doc.Point(0, 1, 0)});
    doc[collinear].Width = 104;
    // Two points fall short of the four corners that Width 104 claims.
    const int two = doc.Add(4, 6, {a, b});
    doc[two].Width = 104;
    doc.Recompute();
    EXPECT_TRUE(doc[collinear].Undefined);
    EXPECT_TRUE(doc[two].Undefined);
}

TEST(Polygon, WritesTheEdgesAndVerticesItOwns) {
    Construction doc;
    const int polygon = doc.Add(4, 6, {doc.Point(0, 0, 0), doc.Point(0, 0, 1)});
    doc[polygon].Invert = true;
    doc[polygon].Width = 104;
    doc[polygon].Size = 1;
    std::vector<int> edges, vertices;
    // Four rows of each kind depend on the polygon alone. The k-th of each, in creation order,
    // must take the k-th vertex and the side ending at the next vertex.
    for (int e = 0; e < 4; ++e) edges.push_back(doc.Add(2, 13, {polygon}));
    for (int k = 0; k < 4; ++k) vertices.push_back(doc.Add(1, 13, {polygon}));
    doc.Recompute();
    const TPosType& v = doc.table.RowVerts[polygon];
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(doc[vertices[k]].Undefined);
        EXPECT_TRUE(At(doc[vertices[k]].Pos, v[k].x, v[k].y, v[k].z)) << k;
        EXPECT_TRUE(At(doc[edges[k]].RuleX, v[k + 1].x, v[k + 1].y, v[k + 1].z)) << k;
        // A square of circumradius 1 has sides of √2.
        EXPECT_NEAR(doc[edges[k]].Size, std::sqrt(2), 1e-5) << k;
    }
}

TEST(CoordinatePlanes, SpanTheAxesWithTheirNormalsAlongTheThird) {
    Construction doc;
    for (int row = 2; row <= 4; ++row) {
        doc[row].Size = 6;
        doc[row].Angle = 2;
    }
    // Each row's routine is called straight from the context's table, indexed by Kind, in row
    // order 2 to 7, without going through Recompute.
    for (int row = 2; row <= 7; ++row)
        doc.context.Routines.ByKind[doc[row].Kind](doc.context, row, false);
    const TPos normals[] = {MakeVec(1, 0, 0), MakeVec(0, 1, 0), MakeVec(0, 0, 1)};
    for (int row = 5; row <= 7; ++row) {
        ASSERT_FALSE(doc[row].Undefined) << row;
        EXPECT_TRUE(
            At(doc[row].PlaneEq, normals[row - 5].x, normals[row - 5].y, normals[row - 5].z))
            << row;
        // √72 = 6·√2.
        EXPECT_NEAR(VecDist(doc[row].Pos, doc[row].RuleY), std::sqrt(72), 1e-5) << row;
    }
}

// A custom image of this kind is a locus or a surface; three-view copies are drawn apart.
TEST(ComputePlane, LeavesCustomAndThreeViewImagesUndefined) {
    for (const int subKind : {14, 20}) {
        Construction doc;
        const int source =
            doc.Add(4, 1, {doc.Point(0, 0, 0), doc.Point(1, 0, 0), doc.Point(0, 1, 0)});
        // The image takes the three-point plane as its only parent.
        const int image = doc.Add(4, subKind, {source});
        doc.Recompute();
        EXPECT_TRUE(doc[image].Undefined) << subKind;
    }
}

}  // namespace
}  // namespace varn3d

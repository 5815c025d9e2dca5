// Solids: spheres, cones, the regular polyhedra and the cuboid, frustums and pyramids,
// convex polyhedra, three-point and inversion spheres, their members and their meshes.
#include "geometry/solids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <vector>

#include "construction_fixture.h"
#include "document/member_rows.h"
#include "document/members.h"
#include "geometry/solid_mesh.h"

namespace varn3d {
namespace {

using std::numbers::pi;
using testing::At;
using testing::Construction;

// A solid on centre (0,0,0) with its axis towards (0,0,1), its member rows after it.
int AddSolid(Construction& doc, int subKind, int style, double size,
             std::initializer_list<int> parents = {}) {
    // Without explicit parents the helper adds two fresh points, (0,0,0) as the centre and (0,0,1)
    // as the axis point; any non-empty list replaces both, so a caller passing parents must supply
    // the centre and axis itself.
    const int row = parents.size() > 0
                        ? doc.Add(Kind::Solid, subKind, parents)
                        : doc.Add(Kind::Solid, subKind, {doc.Point(0, 0, 0), doc.Point(0, 0, 1)});
    // Style and size are stored before the member rows are rebuilt, so the rebuild runs with the
    // solid's final settings in place.
    doc[row].Style = style;
    doc[row].Size = float(size);
    // The rebuild lays out the rows after the solid: first its edge rows, then its vertex rows,
    // which is the layout the two helpers below index into.
    RebuildMemberRows(doc.table, row, {});
    return row;
}

// Vertex rows follow all edge rows, so vertex k sits at owner + 1 + Edges + k; for a cube with 12
// edges the first vertex is row owner + 13.
std::vector<TPos> VertexMembers(Construction& doc, int owner) {
    const MemberBlock block = GeneratedMembers(doc.table, owner);
    std::vector<TPos> result;
    for (int k = 0; k < block.Vertices; ++k) result.push_back(doc[owner + 1 + block.Edges + k].Pos);
    return result;
}

// Edge rows run from owner + 1 to owner + Edges, and each edge row's Size is read as that edge's
// length.
std::vector<double> EdgeLengths(Construction& doc, int owner) {
    const MemberBlock block = GeneratedMembers(doc.table, owner);
    std::vector<double> result;
    for (int e = 0; e < block.Edges; ++e) result.push_back(doc[owner + 1 + e].Size);
    return result;
}

// Every edge of a closed, consistently turned mesh is used once each way.
bool Closed(const std::vector<Triangle>& mesh) {
    // Each directed edge is keyed by its exact float start and end coordinates, so triangles that
    // share a corner must carry bit-identical positions for their edges to match.
    std::map<std::array<float, 6>, int> uses;
    for (const Triangle& t : mesh) {
        for (int i = 0; i < 3; ++i) {
            const TPos &a = t[size_t(i)], &b = t[size_t((i + 1) % 3)];
            ++uses[{a.x, a.y, a.z, b.x, b.y, b.z}];
        }
    }
    // A closed mesh with consistent winding uses each directed edge once and its reverse once: a
    // hole leaves an edge whose reverse is missing, and a flipped triangle makes some directed
    // edge appear twice.
    for (const auto& [key, count] : uses) {
        const std::array<float, 6> back{key[3], key[4], key[5], key[0], key[1], key[2]};
        if (count != 1 || !uses.count(back) || uses.at(back) != 1) return false;
    }
    // The loop above passes trivially when there are no triangles, so an empty mesh is ruled out
    // here.
    return !mesh.empty();
}

// One row per regular solid: its style number, a name for the trace, the vertex and edge counts,
// and the ratio of edge to circumradius.
struct RegularCase {
    int Style;
    const char* Name;
    size_t Vertices, Edges;
    double EdgePerRadius;  // edge length of circumradius 1
};

TEST(RegularPolyhedra, VerticesLieOnTheCircumsphereAndEdgesAreEqual) {
    // Each ratio is 1 over the circumradius of the solid with edge 1; for the cube that
    // circumradius is √3/2 ≈ 0.8660254, so with circumradius 2 every edge should be 2 / 0.8660254
    // ≈ 2.3094.
    const RegularCase cases[] = {{1, "tetrahedron", 4, 6, 1 / 0.61237246},
                                 {2, "cube", 8, 12, 1 / 0.8660254},
                                 {3, "octahedron", 6, 12, 1 / 0.70710677},
                                 {4, "dodecahedron", 20, 30, 1 / 1.4012586},
                                 {5, "icosahedron", 12, 30, 1 / 0.95105654}};
    for (const RegularCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Construction doc;
        // Size 2 is taken as the circumradius here, as the check below of every vertex's distance
        // from the origin centre shows.
        const int solid = AddSolid(doc, SolidSub::Polyhedron, c.Style, 2);
        doc.Recompute();
        ASSERT_FALSE(doc[solid].Undefined);
        const std::vector<TPos> vertices = VertexMembers(doc, solid);
        ASSERT_EQ(vertices.size(), c.Vertices);
        for (const TPos& v : vertices) EXPECT_NEAR(VecLen(v), 2, 2e-4);
        const std::vector<double> edges = EdgeLengths(doc, solid);
        ASSERT_EQ(edges.size(), c.Edges);
        for (const double e : edges) EXPECT_NEAR(e, 2 * c.EdgePerRadius, 2e-3);
        const std::vector<Triangle> mesh = SolidTriangles(doc.table, solid);
        EXPECT_TRUE(Closed(mesh));
        // A positive signed volume checks that the winding has the orientation MeshVolume counts
        // as positive, which Closed alone does not distinguish.
        EXPECT_GT(MeshVolume(mesh), 0);
    }
}

TEST(RegularPolyhedra, TetrahedronByEdgeHasItsApexOnTheAxis) {
    Construction doc;
    // The parents are centre, axis point, three empty slots, then a value row holding 1; that
    // value acts as the edge length, so the given Size of 5 is replaced by the circumradius of a
    // unit-edge tetrahedron.
    const int solid = AddSolid(doc, SolidSub::Polyhedron, 1, 5,
                               {doc.Point(0, 0, 0), doc.Point(0, 0, 3), 0, 0, 0, doc.Value(1)});
    doc.Recompute();
    EXPECT_NEAR(doc[solid].Size, 0.61237246, 1e-6);
    // The first vertex member is the apex, lying on the +z axis at the circumradius above the
    // centre.
    EXPECT_TRUE(At(VertexMembers(doc, solid).front(), 0, 0, 0.61237246));
}

TEST(RegularPolyhedra, CubeByEdgeTwoHasVolumeEightAndTwelveTriangles) {
    Construction doc;
    // The centre is moved to (1,1,1) but the axis point stays straight above it, so the cube is
    // still aligned with z; edge 2 gives half the space diagonal 2√3, namely √3, as its Size.
    const int cube = AddSolid(doc, SolidSub::Polyhedron, 2, 5,
                              {doc.Point(1, 1, 1), doc.Point(1, 1, 4), 0, 0, 0, doc.Value(2)});
    doc.Recompute();
    EXPECT_NEAR(doc[cube].Size, std::sqrt(3.0), 1e-5);
    for (const double e : EdgeLengths(doc, cube)) EXPECT_NEAR(e, 2, 1e-5);
    const std::vector<Triangle> mesh = SolidTriangles(doc.table, cube);
    // Twelve triangles means each of the six square faces is split into exactly two.
    EXPECT_EQ(mesh.size(), 12u);
    EXPECT_TRUE(Closed(mesh));
    EXPECT_NEAR(MeshVolume(mesh), 8, 1e-4);
}

// With Trace set, the lowest vertex sits at z = 0, the height of the centre point, so the solid
// stands on the plane through its centre instead of being centred on it.
TEST(RegularPolyhedra, StandingOnTheLowestFaceCentresThatFaceOnTheBase) {
    for (const int style : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(style);
        Construction doc;
        const int solid = AddSolid(doc, SolidSub::Polyhedron, style, 1);
        doc[solid].Trace = true;
        doc.Recompute();
        double lowest = 1e9;
        for (const TPos& v : VertexMembers(doc, solid)) lowest = std::min(lowest, double{v.z});
        EXPECT_NEAR(lowest, 0, 1e-4);
    }
}

TEST(Cuboid, HasItsOwnLengthWidthAndHeight) {
    Construction doc;
    // Style 6 is the cuboid: Size 4 is its length, Width 2 its width and Shape3 1 its height,
    // giving volume 4·2·1 = 8 with shortest edge 1 and longest 4.
    const int box = AddSolid(doc, SolidSub::Polyhedron, 6, 4);
    doc[box].Width = 2;
    doc[box].Shape3 = 1;
    doc.Recompute();
    EXPECT_NEAR(MeshVolume(SolidTriangles(doc.table, box)), 8, 1e-4);
    std::vector<double> lengths = EdgeLengths(doc, box);
    // Only the shortest and longest lengths are checked, so the edge order does not matter once
    // sorted.
    std::sort(lengths.begin(), lengths.end());
    EXPECT_NEAR(lengths.front(), 1, 1e-5);
    EXPECT_NEAR(lengths.back(), 4, 1e-5);
}

TEST(Frustum, RingsAndLateralEdges) {
    Construction doc;
    // Style 4 gives four sides; Size 1 is the base circumradius, Width 0.5 the top circumradius
    // and Shape3 3 the height, which lands the top centre in RuleX at (0,0,3).
    const int frustum = AddSolid(doc, SolidSub::Frustum, 4, 1);
    doc[frustum].Width = 0.5f;
    doc[frustum].Shape3 = 3;
    doc.Recompute();
    ASSERT_FALSE(doc[frustum].Undefined);
    EXPECT_TRUE(At(doc[frustum].RuleX, 0, 0, 3));
    const MemberBlock block = GeneratedMembers(doc.table, frustum);
    // Four sides give four base, four top and four lateral edges, and four corners on each ring.
    ASSERT_EQ(block.Edges, 12);
    ASSERT_EQ(block.Vertices, 8);
    const std::vector<double> edges = EdgeLengths(doc, frustum);
    for (int side = 0; side < 4; ++side) {
        // Edges come in triples per side: base, top, lateral. A square of circumradius 1 has side
        // √2, of circumradius 0.5 side √0.5; a lateral edge spans 0.5 across and 3 up, so √(0.25 +
        // 9) = √9.25.
        EXPECT_NEAR(edges[size_t(3 * side)], std::sqrt(2.0), 1e-5);      // base ring
        EXPECT_NEAR(edges[size_t(3 * side + 1)], std::sqrt(0.5), 1e-5);  // top ring
        EXPECT_NEAR(edges[size_t(3 * side + 2)], std::sqrt(9.25), 1e-5);
    }
    const std::vector<TPos> v = VertexMembers(doc, frustum);
    for (int i = 0; i < 4; ++i) {
        // The first four vertex members are the top ring at height 3 and the next four the base
        // ring.
        EXPECT_NEAR(v[size_t(i)].z, 3, 1e-5);
        EXPECT_NEAR(v[size_t(4 + i)].z, 0, 1e-5);
    }
    const std::vector<Triangle> mesh = SolidTriangles(doc.table, frustum);
    EXPECT_TRUE(Closed(mesh));
    // The base square has area 2 and the top 0.5, with √(2·0.5) = 1, so h = 3 gives 3/3·3.5 = 3.5.
    EXPECT_NEAR(MeshVolume(mesh), 3.0 / 3 * (2 + 0.5 + 1), 1e-4);  // h/3·(A + a + √(Aa))
}

TEST(Frustum, EdgeRowsCarryEverythingAPointBoundToThemNeeds) {
    Construction doc;
    // Style 3 gives a triangular frustum of height 2.
    const int frustum = AddSolid(doc, SolidSub::Frustum, 3, 1);
    doc[frustum].Shape3 = 2;
    // Row frustum + 3 is the third edge row, which by the base, top, lateral order is the first
    // side's lateral edge.
    const int lateral = frustum + 3;
    // A bound point takes the edge row as its second parent; with Size 0.5 it is checked to land
    // at the edge's midpoint.
    const int bound = doc.Add(Kind::Point, PointSub::Bound, {0, lateral});
    doc[bound].Size = 0.5f;
    doc[bound].RuleY = MakeVec(0, 0, 1);  // the range it may run over
    doc.Recompute();
    const TmyObject& edge = doc[lateral];
    // The midpoint of Pos and RuleX matching the bound point shows the edge row keeps its two ends
    // in Pos and RuleX.
    EXPECT_TRUE(At(VecMid(edge.Pos, edge.RuleX), doc[bound].Pos.x, doc[bound].Pos.y,
                   doc[bound].Pos.z, 1e-4));
    // The edge row is also required to repeat its start in Param1 and its end in RuleZ.
    EXPECT_TRUE(At(edge.Param1, edge.Pos.x, edge.Pos.y, edge.Pos.z));
    EXPECT_TRUE(At(edge.RuleZ, edge.RuleX.x, edge.RuleX.y, edge.RuleX.z));
}

TEST(Frustum, OverAPolygonUsesItsDistinctCorners) {
    Construction doc;
    // A 2 by 2 square in the plane z = 0; its corners serve as the base of the frustum.
    const int square =
        doc.Add(Kind::Plane, PlaneSub::Polygon,
                {doc.Point(0, 0, 0), doc.Point(2, 0, 0), doc.Point(2, 2, 0), doc.Point(0, 2, 0)});
    doc.Recompute();
    const int pyramid = doc.Add(Kind::Solid, SolidSub::Frustum, {square});
    doc[pyramid].Shape3 = 3;
    // The solid's only parent is the polygon, so the helper with its centre and axis points is
    // bypassed and the member rows are rebuilt directly.
    RebuildMemberRows(doc.table, pyramid, {});
    doc.Recompute();
    ASSERT_FALSE(doc[pyramid].Undefined);
    EXPECT_EQ(GeneratedMembers(doc.table, pyramid).Edges, 12);
    // The top centre sits at height 3 over the square's centre (1,1).
    EXPECT_TRUE(At(doc[pyramid].RuleX, 1, 1, 3));
    // A pyramid over area 4 with height 3 has volume 4·3/3 = 4, so the top ring shrinks to the
    // apex; only the magnitude of the volume is checked.
    EXPECT_NEAR(std::abs(MeshVolume(SolidTriangles(doc.table, pyramid))), 4, 1e-4);
}

TEST(Cone, TopCentreAndRings) {
    Construction doc;
    // Style 2 with radius 1.5 and, below, height 4 in Shape3.
    const int cone = AddSolid(doc, SolidSub::Cone, 2, 1.5);
    doc[cone].Shape3 = 4;
    doc.Recompute();
    EXPECT_TRUE(At(doc[cone].RuleX, 0, 0, 4));
    const TLocaType& rings = doc.table.RowCurves[cone];
    // A cone keeps two rings: the base circle of radius 1.5 and a top ring whose points all sit at
    // the apex.
    ASSERT_EQ(rings.size(), 2u);
    for (const TPos& p : rings[0]) EXPECT_NEAR(Len3(p.x, p.y, p.z), 1.5, 1e-5);
    for (const TPos& p : rings[1]) EXPECT_TRUE(At(p, 0, 0, 4));
    const std::vector<Triangle> mesh = SolidTriangles(doc.table, cone);
    EXPECT_TRUE(Closed(mesh));
    // The exact cone volume is π·1.5²·4/3 = 3π; the mesh only approximates the circle, so 2% of
    // that volume is allowed.
    EXPECT_NEAR(MeshVolume(mesh), pi * 1.5 * 1.5 * 4 / 3, 0.02 * pi * 3);
}

TEST(Sphere, TwoPointRadiusGridAndClosedMesh) {
    Construction doc;
    const int sphere =
        AddSolid(doc, SolidSub::Sphere, 8, 0, {doc.Point(1, 2, 3), doc.Point(1, 2, 5)});
    doc[sphere].Trace = true;
    doc.Recompute();
    ASSERT_FALSE(doc[sphere].Undefined);
    EXPECT_FLOAT_EQ(doc[sphere].Size, 2);
    const SphereGrid grid = SphereGridOf(8);
    // The sphere keeps one curve per longitude plus one more.
    ASSERT_EQ(doc.table.RowCurves[sphere].size(), size_t(grid.Longitudes) + 1);
    // Any one of the curves would do; each of its points must lie at radius 2 from the centre.
    for (const TPos& p : doc.table.RowCurves[sphere][3]) {
        EXPECT_NEAR(VecDist(p, MakeVec(1, 2, 3)), 2, 1e-5);
    }
    const std::vector<Triangle> mesh = SolidTriangles(doc.table, sphere);
    EXPECT_TRUE(Closed(mesh));
    // The exact volume 4/3·π·2³ is allowed a 2% shortfall from the faceted mesh.
    EXPECT_NEAR(MeshVolume(mesh), 4.0 / 3 * pi * 8, 0.02 * 4.0 / 3 * pi * 8);
}

TEST(Sphere, StylesOutsideTheTableMeshAsStyleTwo) {
    // The cases cover negative styles, zero and styles past the table's end, and every one gets
    // the 16 by 32 grid of style two.
    for (const int style : {-5, 0, 1, 16, 1000}) {
        EXPECT_EQ(SphereGridOf(style).Latitudes, 16);
        EXPECT_EQ(SphereGridOf(style).Longitudes, 32);
    }
}

TEST(Sphere, CutByItsGapsIsStillClosed) {
    Construction doc;
    const int sphere = AddSolid(doc, SolidSub::Sphere, 4, 1);
    // TransVec.x and Angle0 together cut the sphere; Closed still holding means the cut is capped
    // over.
    doc[sphere].TransVec.x = 0.5f;  // the upper half cut away
    doc[sphere].Angle0 = float(pi / 2);
    doc.Recompute();
    const std::vector<Triangle> mesh = SolidTriangles(doc.table, sphere);
    EXPECT_TRUE(Closed(mesh));
    EXPECT_GT(MeshVolume(mesh), 0);
}

TEST(BoundPoints, OnASphereAndOnACone) {
    Construction doc;
    const int sphere = AddSolid(doc, SolidSub::Sphere, 2, 2);
    const int onSphere = doc.Add(Kind::Point, PointSub::Bound, {0, sphere});
    // With radius 2 and latitude 0.4 the point must stay at distance 2 and have z = 2·sin 0.4 ≈
    // 0.779.
    doc[onSphere].Size = 0.3f;   // longitude
    doc[onSphere].Angle = 0.4f;  // latitude
    const int cone = AddSolid(doc, SolidSub::Cone, 2, 1);
    doc[cone].Shape3 = 2;
    const int onCone = doc.Add(Kind::Point, PointSub::Bound, {0, cone});
    // On a cone of radius 1 and height 2, half way up means z = 1, where the cross-section radius
    // has shrunk to 0.5.
    doc[onCone].Angle = 0.5f;  // half way up
    doc.Recompute();
    EXPECT_NEAR(VecLen(doc[onSphere].Pos), 2, 1e-5);
    EXPECT_NEAR(doc[onSphere].Pos.z, 2 * std::sin(0.4), 1e-5);
    EXPECT_NEAR(doc[onCone].Pos.z, 1, 1e-5);
    EXPECT_NEAR(Len3(doc[onCone].Pos.x, doc[onCone].Pos.y, 0), 0.5, 1e-5);
}

TEST(Intersections, SegmentMeetsSphereAndTetrahedronFaces) {
    Construction doc;
    const int sphere = AddSolid(doc, SolidSub::Sphere, 2, 1);
    // The segment along the x axis pierces the unit sphere at x = ±1, and either hit is accepted.
    const int segment = doc.Segment(doc.Point(-3, 0, 0), doc.Point(3, 0, 0));
    const int meet = doc.Add(Kind::Point, PointSub::Intersection, {segment, sphere});
    // A regular tetrahedron of circumradius 1 centred at (0,0,10) has its apex at z = 11 and its
    // base face one third of the circumradius below the centre, at 10 − 1/3; the vertical segment
    // may report either.
    const int tetra =
        AddSolid(doc, SolidSub::Polyhedron, 1, 1, {doc.Point(0, 0, 10), doc.Point(0, 0, 11)});
    const int vertical = doc.Segment(doc.Point(0, 0, 8), doc.Point(0, 0, 12));
    const int pierce = doc.Add(Kind::Point, PointSub::Intersection, {vertical, tetra});
    doc.Recompute();
    ASSERT_FALSE(doc[meet].Undefined);
    EXPECT_NEAR(std::abs(doc[meet].Pos.x), 1, 1e-5);
    ASSERT_FALSE(doc[pierce].Undefined);
    const double z = doc[pierce].Pos.z;
    EXPECT_TRUE(std::abs(z - 11) < 1e-4 || std::abs(z - (10 - 1.0 / 3)) < 1e-4) << z;
}

TEST(ThreePointSphere, GreatCircleThroughThePoints) {
    Construction doc;
    // The three points are slots 0, 1 and 4; all lie on the unit circle about the origin in the
    // plane z = 0, so the sphere having that circle as a great circle is centred at the origin
    // with radius 1.
    const int sphere = doc.Add(Kind::Solid, SolidSub::ThreePointSphere,
                               {doc.Point(1, 0, 0), doc.Point(0, 1, 0), 0, 0, doc.Point(-1, 0, 0)});
    doc.Recompute();
    ASSERT_FALSE(doc[sphere].Undefined);
    EXPECT_TRUE(At(doc[sphere].Pos, 0, 0, 0));
    EXPECT_NEAR(doc[sphere].Size, 1, 1e-5);
}

TEST(InversionSphere, ImagesOfASphereAndOfAPlane) {
    Construction doc;
    const int sphere =
        AddSolid(doc, SolidSub::Sphere, 2, 1, {doc.Point(3, 0, 0), doc.Point(3, 0, 1)});
    const int image = doc.Add(Kind::Solid, SubKind::Inversion, {sphere, doc.Point(0, 0, 0)});
    // Angle 2 acts as the inversion radius: every distance d from the centre maps to 4/d, which
    // yields the numbers checked below.
    doc[image].Angle = 2;
    const int plane = doc.Add(Kind::Plane, PlaneSub::ThreePoint,
                              {doc.Point(0, 0, 2), doc.Point(1, 0, 2), doc.Point(0, 1, 2)});
    // The plane's nearest point is at distance 2, which maps to 4/2 = 2, so the image sphere has
    // diameter 2.
    const int planeImage = doc.Add(Kind::Solid, SubKind::Inversion, {plane, doc.Point(0, 0, 0)});
    doc[planeImage].Angle = 2;
    // This sphere, centred at (1,0,0) with radius 1, passes through the inversion centre, so its
    // image is not a sphere; the solid reports Size 999 and yields no triangles.
    const int through =
        AddSolid(doc, SolidSub::Sphere, 2, 1, {doc.Point(1, 0, 0), doc.Point(1, 0, 1)});
    const int flat = doc.Add(Kind::Solid, SubKind::Inversion, {through, doc.Point(0, 0, 0)});
    doc[flat].Angle = 2;
    doc.Recompute();
    // 2 and 4 invert to 2 and 1: centre 1.5, radius 0.5.
    ASSERT_FALSE(doc[image].Undefined);
    EXPECT_TRUE(At(doc[image].Pos, 1.5, 0, 0, 1e-4));
    EXPECT_NEAR(doc[image].Size, 0.5, 1e-5);
    // The plane z = 2 inverts to the sphere through the centre and (0, 0, 2).
    ASSERT_FALSE(doc[planeImage].Undefined);
    EXPECT_TRUE(At(doc[planeImage].Pos, 0, 0, 1, 1e-4));
    EXPECT_NEAR(doc[planeImage].Size, 1, 1e-5);
    EXPECT_FLOAT_EQ(doc[flat].Size, 999);
    EXPECT_TRUE(SolidTriangles(doc.table, flat).empty());
}

TEST(Solids, FaultsAreUndefinedAndWriteNothing) {
    struct Case {
        const char* Name;
        int SubKind, Style;
        double Size;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Polyhedron styles outside 1 to 6, a zero or NaN radius, and a zero frustum radius must each
    // leave the solid Undefined with no curves and no mesh.
    const Case cases[] = {{"polyhedron style 0", SolidSub::Polyhedron, 0, 1},
                          {"polyhedron style 7", SolidSub::Polyhedron, 7, 1},
                          {"polyhedron style -1", SolidSub::Polyhedron, -1, 1},
                          {"sphere radius 0", SolidSub::Sphere, 2, 0},
                          {"sphere radius NaN", SolidSub::Sphere, 2, nan},
                          {"cone radius NaN", SolidSub::Cone, 2, nan},
                          {"frustum radius 0", SolidSub::Frustum, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Construction doc;
        const int solid = AddSolid(doc, c.SubKind, c.Style, c.Size);
        doc.Recompute();
        EXPECT_TRUE(doc[solid].Undefined);
        EXPECT_TRUE(doc.table.RowCurves[solid].empty());
        EXPECT_TRUE(SolidTriangles(doc.table, solid).empty());
    }
}

TEST(Solids, UndefinedParentsInAnyReadSlotPropagate) {
    // These slots are ones the solid reads; a plane through three collinear points stays
    // Undefined, and placing it in any of them must make the solid Undefined too.
    for (const int slot : {2, 3, 4, 5, 9}) {
        SCOPED_TRACE(slot);
        Construction doc;
        const int broken = doc.Add(Kind::Plane, PlaneSub::ThreePoint,
                                   {doc.Point(0, 0, 0), doc.Point(1, 1, 1), doc.Point(2, 2, 2)});
        const int solid = AddSolid(doc, SolidSub::Frustum, 4, 1);
        doc[solid].Parents[size_t(slot)] = broken;
        doc.Recompute();
        EXPECT_TRUE(doc[solid].Undefined);
    }
}

TEST(Solids, AxisFromAPlaneTakesItsDirectionOnly) {
    Construction doc;
    const int plane = doc.Add(Kind::Plane, PlaneSub::ThreePoint,
                              {doc.Point(0, 0, 5), doc.Point(1, 0, 5), doc.Point(0, 1, 5)});
    // The axis parent is the plane z = 5: only its normal is used, so the height of 2 is measured
    // from the origin centre and the solid's plane still passes through it.
    const int cone = AddSolid(doc, SolidSub::Cone, 2, 1, {doc.Point(0, 0, 0), plane});
    doc[cone].Shape3 = 2;
    doc.Recompute();
    EXPECT_TRUE(At(doc[cone].RuleX, 0, 0, 2));
    EXPECT_FLOAT_EQ(doc[cone].PlaneEq.w, 0);
}

TEST(Frustum, SideCountsAreClampedEverywhere) {
    struct Case {
        int Style;
        double Value;  // NaN: no value slot
        int Sides;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    // Style 1 and style 100 both give the floor of 3 sides, 105 gives 5 and 250 is capped at 99;
    // style 101 takes its count from the value in slot 8, so 2 rises to 3, 500 falls to 99, 7.4
    // gives 7, and an empty slot falls back to 3.
    const Case cases[] = {{1, none, 3}, {100, none, 3}, {250, none, 99}, {105, none, 5},
                          {101, 2, 3},  {101, 500, 99}, {101, 7.4, 7},   {101, none, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Style);
        Construction doc;
        const int value = std::isnan(c.Value) ? 0 : doc.Value(c.Value);
        const int solid = AddSolid(doc, SolidSub::Frustum, c.Style, 1);
        doc[solid].Parents[8] = value;
        doc.Recompute();
        ASSERT_FALSE(doc[solid].Undefined);
        // Each frustum keeps one curve per side plus one more.
        EXPECT_EQ(doc.table.RowCurves[solid].size(), size_t(c.Sides) + 1);
    }
}

TEST(ConvexPolyhedron, HullOfItsPointsWithoutDuplicatesOrInnerPoints) {
    Construction doc;
    // The unit tetrahedron's four corners, plus a repeat of (1,0,0) and the inner point
    // (0.1,0.1,0.1); the hull must drop both, leaving 4 faces, volume 1/6 and 6 edges not Locked.
    const int convex = doc.Add(Kind::Solid, SolidSub::Convex,
                               {doc.Point(0, 0, 0), doc.Point(1, 0, 0), doc.Point(0, 1, 0),
                                doc.Point(0, 0, 1), doc.Point(1, 0, 0), doc.Point(0.1, 0.1, 0.1)});
    RebuildMemberRows(doc.table, convex, {});
    // Four points in one plane enclose no volume, so this hull must come out Undefined.
    const int flat =
        doc.Add(Kind::Solid, SolidSub::Convex,
                {doc.Point(0, 0, 0), doc.Point(1, 0, 0), doc.Point(0, 1, 0), doc.Point(1, 1, 0)});
    // The first parent's position is recorded to prove that building the hull leaves its input
    // points where they were.
    const int parentBefore = doc[convex].Parents[0];
    const TPos before = doc[parentBefore].Pos;
    doc.Recompute();
    ASSERT_FALSE(doc[convex].Undefined);
    EXPECT_EQ(doc.table.RowCurves[convex].size(), 4u);
    EXPECT_NEAR(MeshVolume(SolidTriangles(doc.table, convex)), 1.0 / 6, 1e-5);
    int shown = 0;
    for (int e = 0; e < GeneratedMembers(doc.table, convex).Edges; ++e)
        shown += !doc[convex + 1 + e].Locked;
    EXPECT_EQ(shown, 6);
    EXPECT_TRUE(doc[flat].Undefined);
    EXPECT_EQ(doc[parentBefore].Pos, before);
}

}  // namespace
}  // namespace varn3d

// The faces a solid is drawn with: turned outwards, they enclose exactly the solid's
// volume; loop normals; the form a transformed image or a flat inversion image takes.
#include "geometry/solid_faces.h"

#include <gtest/gtest.h>

#include <functional>

#include "construction_fixture.h"
#include "document/member_rows.h"
#include "geometry/solid_mesh.h"

namespace varn3d {
namespace {

using testing::Construction;

// Triangulates from the first vertex in loop order, keeping the winding: n vertices give n - 2
// triangles, and fewer than three give none.
void Fan(std::span<const TPos> loop, std::vector<Triangle>& out) {
    for (size_t i = 1; i + 1 < loop.size(); ++i) out.push_back({loop[0], loop[i], loop[i + 1]});
}

// The quads of the strips as the drawing turns them: (a[j], b[j], b[j+1], a[j+1]).
void Strips(const TLocaType& curves, std::vector<Triangle>& out) {
    // When the strips do not turn outward, the roles of the two curves are swapped, which reverses
    // every quad's winding.
    const bool outward = StripsTurnOutward(curves);
    for (size_t i = 0; i + 1 < curves.size(); ++i) {
        const TPosType& a = curves[outward ? i : i + 1];
        const TPosType& b = curves[outward ? i + 1 : i];
        // Stops at the shorter of the two neighbouring curves.
        for (size_t j = 0; j + 1 < a.size() && j + 1 < b.size(); ++j) {
            Fan(std::vector<TPos>{a[j], b[j], b[j + 1], a[j + 1]}, out);
        }
    }
}

// Everything the fill of a solid draws, caps included.
std::vector<Triangle> DrawnSurface(const ObjectTable& table, int row) {
    std::vector<Triangle> out;
    // Round solids draw strips plus the sphere-cut triangles, and Ring solids strips only. Every
    // form adds its flat faces, each checked to have a unit normal equal to LoopNormal of its
    // loop.
    const SolidForm form = FormOf(table, row);
    if (form == SolidForm::Round || form == SolidForm::Ring) Strips(table.RowCurves[row], out);
    if (form == SolidForm::Round) {
        const std::vector<Triangle> cuts = SphereCutTriangles(table, row);
        out.insert(out.end(), cuts.begin(), cuts.end());
    }
    for (const SolidFace& f : FlatFaces(table, row)) {
        EXPECT_NEAR(VecLen(f.Normal), 1, 1e-5);
        EXPECT_LT(VecDist(f.Normal, LoopNormal(f.Loop)), 1e-6);
        Fan(f.Loop, out);
    }
    return out;
}

struct SolidCase {
    const char* Name;
    std::function<int(Construction&)> Build;
    // The number of flat faces FlatFaces must return.
    size_t FlatFaceCount;
    double Volume = 0;  // 0: what the solid's closed mesh encloses
};

// Builds a solid on points (1,2,3) and (1,2,4), one unit apart along z. Size, width and height go
// to Size, Width and Shape3, and the member rows are rebuilt before the caller recomputes.
int Solid(Construction& doc, int subKind, int style, double size, double width = 0,
          double height = 0) {
    const int row = doc.Add(Kind::Solid, subKind, {doc.Point(1, 2, 3), doc.Point(1, 2, 4)});
    doc[row].Style = style;
    doc[row].Size = float(size);
    doc[row].Width = float(width);
    doc[row].Shape3 = float(height);
    RebuildMemberRows(doc.table, row, {});
    return row;
}

// The corner points, in z = 0, become the polygon's parents in the given order. The document is
// recomputed so the polygon exists before a frustum of height 2 and top ratio 0.5 is built on it.
int OverPolygon(Construction& doc, std::initializer_list<std::array<double, 2>> corners) {
    std::vector<int> points;
    for (const auto& c : corners) points.push_back(doc.Point(c[0], c[1], 0));
    const int polygon = doc.Add(Kind::Plane, PlaneSub::Polygon);
    for (size_t i = 0; i < points.size(); ++i) doc[polygon].Parents[i] = points[i];
    doc.Recompute();
    const int frustum = doc.Add(Kind::Solid, SolidSub::Frustum, {polygon});
    doc[frustum].Shape3 = 2;
    doc[frustum].Width = 0.5f;
    RebuildMemberRows(doc.table, frustum, {});
    return frustum;
}

// Flat-face counts: a cone has its base and a frustum both ends. A polyhedron has its own face
// count, and a frustum has its sides plus two ends, or one with no top. The five-point convex hull
// has six faces.
const SolidCase kSolids[] = {
    {"sphere", [](Construction& d) { return Solid(d, SolidSub::Sphere, 5, 2); }, 0},
    {"mirrored sphere",  // a squash beyond 1 turns the mesh inside out
     [](Construction& d) { return Solid(d, SolidSub::Sphere, 5, 2, 2.5); }, 0},
    {"cut sphere",
     [](Construction& d) {
         const int row = Solid(d, SolidSub::Sphere, 4, 2);
         d[row].TransVec.x = 0.3f;
         d[row].TransVec.y = 0.2f;
         d[row].Angle0 = 1;
         return row;
     },
     0},
    {"cone", [](Construction& d) { return Solid(d, SolidSub::Cone, 3, 1.5, 0, 3); }, 1},
    {"frustum of a cone", [](Construction& d) { return Solid(d, SolidSub::Cone, 3, 1.5, 0.4, -2); },
     2},
    {"tetrahedron", [](Construction& d) { return Solid(d, SolidSub::Polyhedron, 1, 2); }, 4},
    {"cube", [](Construction& d) { return Solid(d, SolidSub::Polyhedron, 2, 2); }, 6},
    {"octahedron", [](Construction& d) { return Solid(d, SolidSub::Polyhedron, 3, 2); }, 8},
    {"dodecahedron", [](Construction& d) { return Solid(d, SolidSub::Polyhedron, 4, 2); }, 12},
    {"icosahedron", [](Construction& d) { return Solid(d, SolidSub::Polyhedron, 5, 2); }, 20},
    {"hexagonal frustum", [](Construction& d) { return Solid(d, SolidSub::Frustum, 6, 2, 0.5, 3); },
     8},
    {"pyramid, no top", [](Construction& d) { return Solid(d, SolidSub::Frustum, 4, 2, 0, 3); }, 5},
    {"frustum over a concave polygon turning clockwise",
     [](Construction& d) {
         // Concave pentagon of area 4.75, so the given volume is 2/3 · 4.75 · 1.75 ≈ 5.54.
         return OverPolygon(d, {{0, 0}, {1, 2}, {2, 0.5}, {4, 2}, {4, 0}});
     },
     7, 2.0 / 3 * 4.75 * 1.75},  // h/3·A·(1 + w + w²), A = 4.75, w = 0.5
    {"frustum over a polygon turning counter-clockwise",
     [](Construction& d) {
         return OverPolygon(d, {{0, 0}, {4, 0}, {4, 2}, {0, 3}});
     },
     6},
    {"convex polyhedron",
     [](Construction& d) {
         const int row = d.Add(Kind::Solid, SolidSub::Convex,
                               {d.Point(0, 0, 0), d.Point(2, 0, 0), d.Point(0, 2, 0),
                                d.Point(0, 0, 2), d.Point(2, 2, 1)});
         RebuildMemberRows(d.table, row, {});
         return row;
     },
     6},
};

// For each solid: it is defined and has the expected flat faces, and its volume exceeds 0.1. The
// drawn surface encloses that volume to within 0.01%, which fails if any face or strip is wound
// the wrong way.
TEST(SolidFaces, TurnedOutwardTheyEncloseTheSolid) {
    for (const SolidCase& c : kSolids) {
        SCOPED_TRACE(c.Name);
        Construction doc;
        const int row = c.Build(doc);
        doc.Recompute();
        ASSERT_FALSE(doc[row].Undefined);
        EXPECT_EQ(FlatFaces(doc.table, row).size(), c.FlatFaceCount);
        const double volume = c.Volume != 0 ? c.Volume : MeshVolume(SolidTriangles(doc.table, row));
        EXPECT_GT(volume, 0.1);
        EXPECT_NEAR(MeshVolume(DrawnSurface(doc.table, row)), volume, 1e-4 * volume);
    }
}

// The counter-clockwise square seen from +z gives +z. The reversed loop gives -z, and the repeated
// closing vertex does not change that. Collinear or coincident points give the zero vector.
TEST(SolidFaces, LoopNormals) {
    const TPos square[] = {MakeVec(0, 0, 0), MakeVec(2, 0, 0), MakeVec(2, 2, 0), MakeVec(0, 2, 0)};
    EXPECT_TRUE(testing::At(LoopNormal(square), 0, 0, 1));
    const TPos closed[] = {square[3], square[2], square[1], square[0], square[3]};
    EXPECT_TRUE(testing::At(LoopNormal(closed), 0, 0, -1));
    const TPos line[] = {MakeVec(0, 0, 0), MakeVec(1, 1, 1), MakeVec(3, 3, 3)};
    EXPECT_TRUE(testing::At(LoopNormal(line), 0, 0, 0));
    const TPos point[] = {MakeVec(1, 1, 1), MakeVec(1, 1, 1), MakeVec(1, 1, 1)};
    EXPECT_TRUE(testing::At(LoopNormal(point), 0, 0, 0));
}

// The translated image's curves are set by hand, yet it takes its source cone's form, Ring,
// through BaseRow. The inversion centre (1,2,2) is one unit from the sphere's point (1,2,3), and
// the image is Flat: one four-vertex patch.
TEST(SolidFaces, ImagesTakeTheFormOfTheirSourceAndFlatImagesArePatches) {
    Construction doc;
    const int cone = Solid(doc, SolidSub::Cone, 3, 1, 0, 2);
    const int image = doc.Add(Kind::Solid, SubKind::Translation, {cone});
    doc[image].BaseRow = cone;
    doc.table.RowCurves[image] = {{MakeVec(0, 0, 0)}, {MakeVec(0, 0, 1)}};
    EXPECT_EQ(FormOf(doc.table, image), SolidForm::Ring);
    const int through = Solid(doc, SolidSub::Sphere, 2, 1);
    const int flat = doc.Add(Kind::Solid, SubKind::Inversion, {through, doc.Point(1, 2, 2)});
    doc[flat].Angle = 2;
    doc.Recompute();
    ASSERT_FALSE(doc[flat].Undefined);
    EXPECT_EQ(FormOf(doc.table, through), SolidForm::Round);
    EXPECT_EQ(FormOf(doc.table, flat), SolidForm::Flat);
    const std::vector<SolidFace> patch = FlatFaces(doc.table, flat);
    ASSERT_EQ(patch.size(), 1u);
    EXPECT_EQ(patch[0].Loop.size(), 4u);
}

}  // namespace
}  // namespace varn3d

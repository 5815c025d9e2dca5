// Triangle counts of solid and surface meshes: closed faces of polyhedra, strips of
// spheres, cones and surfaces, images meshed like their source, rows without faces.
#include "geometry/mesh_count.h"

#include <gtest/gtest.h>

#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

TPosType Polyline(int vertices, float z = 0) {
    TPosType line;
    for (int i = 0; i < vertices; ++i) line.push_back(TPos{float(i), float(i * i), z, 0, 0});
    return line;
}

// A square face, closed by repeating its first corner.
TPosType ClosedSquare() {
    return {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}};
}

TEST(TriangleCount, CountsFacesOrStripsByTheFormOfTheMesh) {
    const TPosType square = ClosedSquare();
    TPosType doubled = square;
    doubled.insert(doubled.begin() + 2, doubled[1]);  // a corner listed twice in a row
    struct Case {
        const char* What;
        int Kind, SubKind;
        TLocaType Curves;
        int Triangles;
    };
    const Case cases[] = {
        {"cube of six closed squares", Kind::Solid, SolidSub::Polyhedron, TLocaType(6, square), 12},
        {"repeated corner adds none", Kind::Solid, SolidSub::Convex, {doubled}, 2},
        {"open triangle face", Kind::Solid, SolidSub::Convex, {Polyline(3)}, 1},
        {"two-point polyline is no face", Kind::Solid, SolidSub::Frustum, {Polyline(2)}, 0},
        {"sphere of three meridians", Kind::Solid, SolidSub::Sphere, TLocaType(3, Polyline(5)), 16},
        {"cone rings", Kind::Solid, SolidSub::Cone, {Polyline(33), Polyline(33, 1)}, 64},
        {"uneven strip uses the shorter",
         Kind::Surface,
         SurfaceSub::Revolution,
         {Polyline(4), Polyline(6)},
         6},
        {"function surface grid", Kind::FunctionSurface, 2, TLocaType(4, Polyline(3)), 12},
        {"one polyline is no strip", Kind::Surface, SurfaceSub::Ruled, {Polyline(9)}, 0},
        {"empty mesh", Kind::Solid, SolidSub::Sphere, {}, 0},
        {"a plane draws no mesh", Kind::Plane, PlaneSub::Polygon, {square}, 0},
        {"a locus draws no mesh", Kind::Locus, 1, TLocaType(3, Polyline(5)), 0},
    };
    for (const Case& c : cases) {
        ObjectTable table;
        const int row = AddObject(table, c.Kind, c.SubKind);
        table.RowCurves[size_t(row)] = c.Curves;
        EXPECT_EQ(TriangleCount(table, row), c.Triangles) << c.What;
    }
}

TEST(TriangleCount, ImagesAreMeshedLikeTheirSource) {
    const struct {
        int SourceSubKind;
        int Triangles;
    } cases[] = {{SolidSub::Polyhedron, 6 * 2}, {SolidSub::Sphere, 5 * 2 * 4}};
    for (const auto& c : cases) {
        ObjectTable table;
        const int source = AddObject(table, Kind::Solid, c.SourceSubKind);
        const int image = AddObject(table, Kind::Solid, SubKind::Translation, {source});
        table[image].BaseRow = source;
        table.RowCurves[size_t(image)] = TLocaType(6, ClosedSquare());
        EXPECT_EQ(TriangleCount(table, image), c.Triangles) << c.SourceSubKind;
    }
}

}  // namespace
}  // namespace varn3d

// Triangle counts of meshes: strips of surfaces, the closed mesh of solids, rows without
// faces.
#include "geometry/mesh_count.h"

#include <gtest/gtest.h>

#include "construction_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// Checks TriangleCount against triangle counts worked out by hand. Most cases store polylines
// straight into the RowCurves of a bare ObjectTable row, so only the stored curves decide the
// count. The solid case instead builds and recomputes a real object. Polyline gives the points (i,
// i², z), so no two vertices coincide.
TPosType Polyline(int vertices, float z = 0) {
    TPosType line;
    for (int i = 0; i < vertices; ++i) line.push_back(TPos{float(i), float(i * i), z, 0, 0});
    return line;
}

TEST(TriangleCount, SurfacesCountTheirStripsAndOtherKindsNone) {
    struct Case {
        const char* What;
        int Kind, SubKind;
        TLocaType Curves;
        int Triangles;
    };
    // A strip between polylines of 4 and 6 vertices counts the shorter one: 2·(4−1) = 6 triangles.
    // Four polylines of 3 vertices make 3 strips of 2·2, which is 12.
    const Case cases[] = {
        {"uneven strip uses the shorter",
         Kind::Surface,
         SurfaceSub::Revolution,
         {Polyline(4), Polyline(6)},
         6},
        {"function surface grid", Kind::FunctionSurface, 2, TLocaType(4, Polyline(3)), 12},
        {"one polyline is no strip", Kind::Surface, SurfaceSub::Ruled, {Polyline(9)}, 0},
        {"a plane draws no mesh", Kind::Plane, PlaneSub::Polygon, {Polyline(5)}, 0},
        {"a locus draws no mesh", Kind::Locus, 1, TLocaType(3, Polyline(5)), 0},
        {"an uncomputed solid has none", Kind::Solid, SolidSub::Sphere, {}, 0},
    };
    for (const Case& c : cases) {
        ObjectTable table;
        // AddObject creates the row with no geometry, and the curves are written in directly on
        // the next line.
        const int row = AddObject(table, c.Kind, c.SubKind);
        table.RowCurves[size_t(row)] = c.Curves;
        EXPECT_EQ(TriangleCount(table, row), c.Triangles) << c.What;
    }
}

TEST(TriangleCount, SolidsCountTheirClosedMesh) {
    testing::Construction doc;
    const int cube =
        doc.Add(Kind::Solid, SolidSub::Polyhedron, {doc.Point(0, 0, 0), doc.Point(0, 0, 1)});
    doc[cube].Style = 2;
    doc[cube].Size = 1;
    doc.Recompute();
    // 12 is six faces of two triangles each.
    EXPECT_EQ(TriangleCount(doc.table, cube), 12);
}

}  // namespace
}  // namespace varn3d

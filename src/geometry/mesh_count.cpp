// Triangle counts of solid and surface meshes.
#include "geometry/mesh_count.h"

#include <algorithm>

#include "geometry/solid_mesh.h"

namespace varn3d {
namespace {

// Neighbouring polylines are joined quad by quad over the shorter one's segments, two triangles a
// quad: 5 and 7 vertices give 4 segments and 8 triangles, and a polyline of fewer than two
// vertices adds none.
int StripTriangles(const TPosType& a, const TPosType& b) {
    const int segments = int(std::min(a.size(), b.size())) - 1;
    return 2 * std::max(segments, 0);
}

}  // namespace

int TriangleCount(const ObjectTable& table, int row) {
    if (!table.IsRow(row)) return 0;
    const int kind = table[row].Kind;
    if (kind == Kind::Solid) return int(SolidTriangles(table, row).size());
    if (kind != Kind::Surface && kind != Kind::FunctionSurface) return 0;
    const TLocaType& curves = table.RowCurves[size_t(row)];
    // Implicit surfaces and their images keep one triangle per entry.
    const int base = table[row].BaseRow;
    if (kind == Kind::FunctionSurface && table.IsRow(base) &&
        table[base].SubKind == FunctionSurfaceSub::Implicit) {
        return int(curves.size());
    }
    // Strips run between each consecutive pair of entries, so a surface with fewer than two
    // polylines counts 0.
    int triangles = 0;
    for (size_t i = 1; i < curves.size(); ++i)
        triangles += StripTriangles(curves[i - 1], curves[i]);
    return triangles;
}

}  // namespace varn3d

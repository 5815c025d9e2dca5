// Triangle counts of solid and surface meshes from their polylines.
#include "geometry/mesh_count.h"

#include <algorithm>

namespace varn3d {
namespace {

bool SamePlace(const TPos& a, const TPos& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A closed face: repeated neighbours, and the repeat of the first corner at the end,
// add no corner.
int FaceTriangles(const TPosType& face) {
    int corners = 0;
    for (size_t i = 0; i < face.size(); ++i) {
        if (i > 0 && SamePlace(face[i], face[i - 1])) continue;
        if (i + 1 == face.size() && i > 0 && SamePlace(face[i], face.front())) continue;
        ++corners;
    }
    return std::max(corners - 2, 0);
}

int StripTriangles(const TPosType& a, const TPosType& b) {
    const int segments = int(std::min(a.size(), b.size())) - 1;
    return 2 * std::max(segments, 0);
}

bool DrawsFaces(int kind) {
    return kind == Kind::Solid || kind == Kind::Surface || kind == Kind::FunctionSurface;
}

// Images are meshed like their source, so the form follows the base row.
bool PolyhedralForm(const ObjectTable& table, int row) {
    const int base = table.IsObjectRow(table[row].BaseRow) ? table[row].BaseRow : row;
    const TmyObject& form = table[base];
    return form.Kind == Kind::Solid &&
           (form.SubKind == SolidSub::Polyhedron || form.SubKind == SolidSub::Frustum ||
            form.SubKind == SolidSub::Convex);
}

}  // namespace

int TriangleCount(const ObjectTable& table, int row) {
    if (!table.IsRow(row) || !DrawsFaces(table[row].Kind)) return 0;
    const TLocaType& curves = table.RowCurves[size_t(row)];
    int triangles = 0;
    if (table[row].Kind == Kind::Solid && PolyhedralForm(table, row)) {
        for (const TPosType& face : curves) triangles += FaceTriangles(face);
    } else {
        for (size_t i = 1; i < curves.size(); ++i)
            triangles += StripTriangles(curves[i - 1], curves[i]);
    }
    return triangles;
}

}  // namespace varn3d

// Projection and the constrained unprojection of dragged points.
#include "render/projection.h"

#include <cmath>

#include "render/gl.h"

namespace varn3d {
namespace {

// Within 45° of 0 or 180: above 315, below 45, or strictly between 135 and 225.
bool NearAxisAngle(float a) { return a > 315 || a < 45 || (a > 135 && a < 225); }

}  // namespace

// Reads whatever matrices and viewport GL holds right now. It must run while the view's transform
// is current, or later projections use stale values.
void ProjectionCache::Refresh() {
    glGetDoublev(GL_MODELVIEW_MATRIX, Model.data());
    glGetDoublev(GL_PROJECTION_MATRIX, Projection.data());
    glGetIntegerv(GL_VIEWPORT, Viewport.data());
}

WindowPoint ProjectPoint(const ProjectionCache& c, const TPos& p) {
    WindowPoint w;
    // The depth lands in [0, 1] for points between the near and far planes.
    gluProject(p.x, p.y, p.z, c.Model.data(), c.Projection.data(), c.Viewport.data(), &w.X, &w.Y,
               &w.Depth);
    return w;
}

TPos UnprojectPoint(const ProjectionCache& c, const WindowPoint& w) {
    double x = 0, y = 0, z = 0;
    gluUnProject(w.X, w.Y, w.Depth, c.Model.data(), c.Projection.data(), c.Viewport.data(), &x, &y,
                 &z);
    // The two trailing TPos fields are zero.
    return TPos{float(x), float(y), float(z), 0, 0};
}

std::optional<WindowPoint> ProjectObjectPoint(const ProjectionCache& cache,
                                              const ObjectTable& table, int row, int which) {
    // `which` must be in 0..3. An out-of-range row or index gives nullopt.
    if (row < 0 || row >= table.Capacity() || which < 0 || which > 3) return std::nullopt;
    const TmyObject& o = table[row];
    const TPosType& v = table.RowVerts[size_t(row)];
    switch (o.Kind) {
        case Kind::Point:
        case Kind::Line:
        case Kind::Circle:
        case Kind::Marker: {
            // Indices 0 and 1 both give Pos, 2 gives RuleX, and 3 gives RuleY.
            const TPos* points[] = {&o.Pos, &o.Pos, &o.RuleX, &o.RuleY};
            return ProjectPoint(cache, *points[which]);
        }
        case Kind::Plane: {
            // Indices 0, 1 and 2 map to vertices 0, 1 and 2, and index 3 repeats vertex 2. Nullopt
            // when the plane has too few vertices.
            static constexpr int kVertex[] = {0, 1, 2, 2};
            if (v.size() <= size_t(kVertex[which])) return std::nullopt;
            return ProjectPoint(cache, v[size_t(kVertex[which])]);
        }
        default:
            return ProjectPoint(cache, o.Pos);
    }
}

TPos Unproject(const ProjectionCache& cache, const ViewState& view, const ObjectTable& table,
               int row, const TPos& reference, const WindowPoint& mouse, DragModifiers modifiers,
               bool flashRunning) {
    const TmyObject& o = table[row];
    // A point in row 1 never follows the mouse and keeps its position.
    if (row == 1 && o.Kind == Kind::Point) return o.Pos;
    const TPos raw = UnprojectPoint(cache, mouse);
    // Row 0, text, calculation and button rows, or any row while the flash runs, take the raw
    // unprojected point unconstrained.
    const bool free = row == 0 || o.Kind == Kind::Text || o.Kind == Kind::Calculation ||
                      o.Kind == Kind::Button || flashRunning;
    if (free) return raw;
    // Starting from Pos keeps its fields other than x, y and z. The coordinates not moved stay at
    // the reference.
    TPos p = o.Pos;
    p.x = reference.x, p.y = reference.y, p.z = reference.z;
    // 0 = x, 1 = y, 2 = z: the axis the viewer looks along, and the coordinates the
    // mouse moves without and with Ctrl.
    const int along = NearAxisAngle(view.viewRotX) ? 2 : (NearAxisAngle(view.viewRotZ) ? 1 : 0);
    // Exactly 45, 135, 225 and 315 do not count as near. For example, viewRotX 10 gives z, while
    // viewRotX 90 with viewRotZ 200 gives y.
    float* dst[] = {&p.x, &p.y, &p.z};
    const float src[] = {raw.x, raw.y, raw.z};
    for (int axis = 0; axis < 3; ++axis) {
        // With the axis along z, a plain drag moves x and y, and Ctrl moves only z.
        const bool moved = modifiers.Ctrl ? axis == along : axis != along;
        if (moved) *dst[axis] = src[axis];
    }
    if (modifiers.Shift) {
        // All three coordinates are rounded, including those not moved; for example, 2.6 becomes
        // 3.
        for (float* c : dst) *c = std::round(*c);
    }
    return p;
}

}  // namespace varn3d

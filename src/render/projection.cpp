// Projection, the constrained unprojection and the bound-point parameter from the screen.
#include "render/projection.h"

#include <cmath>
#include <numbers>

#include "render/gl.h"

namespace varn3d {
namespace {

// Within 45° of 0 or 180: above 315, below 45, or strictly between 135 and 225.
bool NearAxisAngle(float a) { return a > 315 || a < 45 || (a > 135 && a < 225); }

bool FullCircle(const TmyObject& o) {
    return o.Kind == Kind::Circle &&
           (o.SubKind == CircleSub::PointNormal || o.SubKind == CircleSub::ThreePoint ||
            o.SubKind == SubKind::Inversion ||
            (SubKind::IsAffineImage(o.SubKind) && o.Shape3 == 0));
}

// Measured from the line's first defining point to its second, the stretch a bound point's
// parameter runs along; the drawn extent differs for the axes, rays and centred lines.
std::optional<BoundParameters> OnLine(const ProjectionCache& cache, const TmyObject& line, double x,
                                      double y) {
    const WindowPoint a = ProjectPoint(cache, line.Param1), b = ProjectPoint(cache, line.RuleZ);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    if (std::fabs(dx) < 0.5 && std::fabs(dy) < 0.5) return std::nullopt;
    const double t = std::fabs(dx) >= std::fabs(dy) ? (x - a.X) / dx : (y - a.Y) / dy;
    return BoundParameters{float(t), std::nullopt};
}

std::optional<BoundParameters> OnPolyline(const ProjectionCache& cache, const ObjectTable& table,
                                          int row, double x, double y) {
    const TPosType& v = table.RowVerts[size_t(row)];
    if (v.size() < 2 || v.back().w == 0) return std::nullopt;
    WindowPoint prev = ProjectPoint(cache, v[0]);
    for (size_t i = 1; i < v.size(); ++i) {
        const WindowPoint cur = ProjectPoint(cache, v[i]);
        double x1 = std::min(prev.X, cur.X), x2 = std::max(prev.X, cur.X);
        double y1 = std::min(prev.Y, cur.Y), y2 = std::max(prev.Y, cur.Y);
        if (x2 - x1 < 6) x1 -= 5, x2 += 5;
        if (y2 - y1 < 6) y1 -= 5, y2 += 5;
        if (x >= x1 && x <= x2 && y >= y1 && y <= y2) {
            const double dx = cur.X - prev.X, dy = cur.Y - prev.Y;
            const bool alongX = std::fabs(dx) >= std::fabs(dy);
            const double span = alongX ? dx : dy;
            const double f = span == 0 ? 0 : (alongX ? x - prev.X : y - prev.Y) / span;
            double t = (v[i - 1].w + std::fabs(f * (v[i].w - v[i - 1].w))) / v.back().w;
            const TmyObject& o = table[row];
            if (FullCircle(o))
                t *= 2 * std::numbers::pi;
            else if (o.Kind == Kind::Circle && o.Invert)
                t *= o.Shape3;
            return BoundParameters{float(t), std::nullopt};
        }
        prev = cur;
    }
    return std::nullopt;
}

// The mouse ray met with the plane, then the two parameters along the patch's sides:
// Pos = P1 + s·unit(P2 − P1) + a·unit(P0 − foot).
std::optional<BoundParameters> OnPlane(const ProjectionCache& cache, const ObjectTable& table,
                                       int row, double x, double y) {
    const TmyObject& o = table[row];
    const TPosType& v = table.RowVerts[size_t(row)];
    if (v.size() < 3) return std::nullopt;
    const TPos nearP = UnprojectPoint(cache, {x, y, 0}), farP = UnprojectPoint(cache, {x, y, 1});
    const double dx = farP.x - nearP.x, dy = farP.y - nearP.y, dz = farP.z - nearP.z;
    const TPos& n = o.PlaneEq;
    const double denom = n.x * dx + n.y * dy + n.z * dz;
    if (std::fabs(denom) < 1e-12) return std::nullopt;
    const double k = -(n.x * nearP.x + n.y * nearP.y + n.z * nearP.z + n.w) / denom;
    const double p[3] = {nearP.x + k * dx, nearP.y + k * dy, nearP.z + k * dz};
    auto unit = [](const TPos& a, const TPos& b, double u[3]) {
        u[0] = a.x - b.x, u[1] = a.y - b.y, u[2] = a.z - b.z;
        const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        if (len == 0) return false;
        for (int i = 0; i < 3; ++i) u[i] /= len;
        return true;
    };
    double e1[3], e2[3];
    if (!unit(v[2], v[1], e1) || !unit(v[0], o.RuleZ, e2)) return std::nullopt;
    const double r[3] = {p[0] - v[1].x, p[1] - v[1].y, p[2] - v[1].z};
    // e1 and e2 are perpendicular (e2 runs along the height from the first corner).
    const double s = r[0] * e1[0] + r[1] * e1[1] + r[2] * e1[2];
    const double a = r[0] * e2[0] + r[1] * e2[1] + r[2] * e2[2];
    return BoundParameters{float(s), float(a)};
}

std::optional<BoundParameters> OnIteration(const ProjectionCache& cache, const ObjectTable& table,
                                           int row, double x, double y) {
    const TPosType& v = table.RowVerts[size_t(row)];
    double best = 1000;
    std::optional<BoundParameters> found;
    for (size_t i = 0; i < v.size(); ++i) {
        const WindowPoint w = ProjectPoint(cache, v[i]);
        const double d = std::hypot(w.X - x, w.Y - y);
        if (d < best) best = d, found = BoundParameters{float(i), std::nullopt};
    }
    return found;
}

}  // namespace

void ProjectionCache::Refresh() {
    glGetDoublev(GL_MODELVIEW_MATRIX, Model.data());
    glGetDoublev(GL_PROJECTION_MATRIX, Projection.data());
    glGetIntegerv(GL_VIEWPORT, Viewport.data());
}

WindowPoint ProjectPoint(const ProjectionCache& c, const TPos& p) {
    WindowPoint w;
    gluProject(p.x, p.y, p.z, c.Model.data(), c.Projection.data(), c.Viewport.data(), &w.X, &w.Y,
               &w.Depth);
    return w;
}

TPos UnprojectPoint(const ProjectionCache& c, const WindowPoint& w) {
    double x = 0, y = 0, z = 0;
    gluUnProject(w.X, w.Y, w.Depth, c.Model.data(), c.Projection.data(), c.Viewport.data(), &x, &y,
                 &z);
    return TPos{float(x), float(y), float(z), 0, 0};
}

std::optional<WindowPoint> ProjectObjectPoint(const ProjectionCache& cache,
                                              const ObjectTable& table, int row, int which) {
    if (row < 0 || row >= table.Capacity() || which < 0 || which > 3) return std::nullopt;
    const TmyObject& o = table[row];
    const TPosType& v = table.RowVerts[size_t(row)];
    switch (o.Kind) {
        case Kind::Point:
        case Kind::Line:
        case Kind::Circle:
        case Kind::Marker: {
            const TPos* points[] = {&o.Pos, &o.Pos, &o.RuleX, &o.RuleY};
            return ProjectPoint(cache, *points[which]);
        }
        case Kind::Plane: {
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
    if (row == 1 && o.Kind == Kind::Point) return o.Pos;
    const TPos raw = UnprojectPoint(cache, mouse);
    const bool free = row == 0 || o.Kind == Kind::Text || o.Kind == Kind::Calculation ||
                      o.Kind == Kind::Button || flashRunning;
    if (free) return raw;
    TPos p = o.Pos;
    p.x = reference.x, p.y = reference.y, p.z = reference.z;
    // 0 = x, 1 = y, 2 = z: the axis the viewer looks along, and the coordinates the
    // mouse moves without and with Ctrl.
    const int along = NearAxisAngle(view.viewRotX) ? 2 : (NearAxisAngle(view.viewRotZ) ? 1 : 0);
    float* dst[] = {&p.x, &p.y, &p.z};
    const float src[] = {raw.x, raw.y, raw.z};
    for (int axis = 0; axis < 3; ++axis) {
        const bool moved = modifiers.Ctrl ? axis == along : axis != along;
        if (moved) *dst[axis] = src[axis];
    }
    if (modifiers.Shift) {
        for (float* c : dst) *c = std::round(*c);
    }
    return p;
}

std::optional<BoundParameters> ParameterFromScreen(const ProjectionCache& cache,
                                                   const ObjectTable& table, int carrier, double x,
                                                   double y) {
    if (carrier <= 0 || carrier >= table.Capacity()) return std::nullopt;
    switch (table[carrier].Kind) {
        case Kind::Line:
            return OnLine(cache, table[carrier], x, y);
        case Kind::Circle:
        case Kind::Locus:
        case Kind::IntersectionCurve:
        case Kind::FunctionCurve:
        case Kind::Path:
        case Kind::Conic:
            return OnPolyline(cache, table, carrier, x, y);
        case Kind::Plane:
            return OnPlane(cache, table, carrier, x, y);
        case Kind::Iteration:
            return OnIteration(cache, table, carrier, x, y);
        default:
            return std::nullopt;
    }
}

}  // namespace varn3d

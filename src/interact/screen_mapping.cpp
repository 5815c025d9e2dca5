// Mouse positions: bound-point parameters, the nearest polyline vertex on screen, planes
// and lines under the mouse.
#include "interact/screen_mapping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/kinds.h"
#include "geometry/intersections.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"
#include "interact/kind_classes.h"

namespace varn3d {
namespace {

// The nearest-vertex searches start with this as their best distance, so vertices 1000 pixels or
// more from the mouse are never found.
constexpr double kSearchPixels = 1000;
constexpr double kMinScreenLength = 1;  // pixels: shorter lines are seen end on
constexpr double kNarrowBox = 6;        // pixels: a thinner segment box is widened
constexpr double kBoxMargin = 5;        // pixels on each side

// The fraction from the line's first defining point to its second, along the axis on
// which the two lie further apart on screen.
std::optional<BoundParameters> OnLine(ViewServices& services, const TmyObject& line,
                                      const WindowPoint& at) {
    // The line's two defining points are Param1 and RuleZ, projected to the window.
    const WindowPoint a = services.ProjectPoint(line.Param1), b = services.ProjectPoint(line.RuleZ);
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    // Both axes under half a pixel apart means the line is seen end on, and no fraction can be
    // read.
    if (std::fabs(dx) < 0.5 && std::fabs(dy) < 0.5) return std::nullopt;
    // The axis with the larger spread is divided by, so the divisor is at least half a pixel; for
    // example a=(100,100), b=(200,120), at.X=150 gives t=0.5. The fraction is not clamped, so a
    // mouse beyond either point gives t below 0 or above 1.
    const double t = std::fabs(dx) >= std::fabs(dy) ? (at.X - a.X) / dx : (at.Y - a.Y) / dy;
    return BoundParameters{float(t), std::nullopt};
}

bool InSegmentBox(const WindowPoint& a, const WindowPoint& b, const WindowPoint& at) {
    double x1 = std::min(a.X, b.X), x2 = std::max(a.X, b.X);
    double y1 = std::min(a.Y, b.Y), y2 = std::max(a.Y, b.Y);
    // A near-horizontal or near-vertical segment has a box too thin to hit, so it is widened by 5
    // pixels on each side; a flat segment at y=50 accepts y from 45 to 55.
    if (x2 - x1 < kNarrowBox) x1 -= kBoxMargin, x2 += kBoxMargin;
    if (y2 - y1 < kNarrowBox) y1 -= kBoxMargin, y2 += kBoxMargin;
    return at.X >= x1 && at.X <= x2 && at.Y >= y1 && at.Y <= y2;
}

// The length fraction in the first segment whose screen box holds the mouse, an angle
// round a full circle.
std::optional<BoundParameters> OnPolyline(const ObjectTable& table, ViewServices& services, int row,
                                          const WindowPoint& at) {
    const TPosType& v = table.RowVerts[size_t(row)];
    // Each vertex's w is read as the distance along the polyline up to it, and the last one as the
    // total; fewer than two vertices or a zero total gives nothing.
    if (v.size() < 2 || v.back().w == 0) return std::nullopt;
    WindowPoint prev = services.ProjectPoint(v[0]);
    for (size_t i = 1; i < v.size(); ++i) {
        const WindowPoint cur = services.ProjectPoint(v[i]);
        // The first segment whose box holds the mouse wins, not the nearest one.
        if (InSegmentBox(prev, cur, at)) {
            const double dx = cur.X - prev.X, dy = cur.Y - prev.Y;
            const bool alongX = std::fabs(dx) >= std::fabs(dy);
            const double span = alongX ? dx : dy;
            const double f = span == 0 ? 0 : (alongX ? at.X - prev.X : at.Y - prev.Y) / span;
            // For example, a segment whose w runs from 2 to 4 on a polyline with a total of 8, at
            // f=0.5, gives (2 + 1) / 8 = 0.375.
            double t = (v[i - 1].w + std::fabs(f * (v[i].w - v[i - 1].w))) / v.back().w;
            const TmyObject& o = table[row];
            // On a full circle the fraction becomes an angle, so 0.375 turns into 0.75π.
            if (o.Kind == Kind::Circle && IsFullCircle(table, o)) t *= 2 * std::numbers::pi;
            return BoundParameters{float(t), std::nullopt};
        }
        prev = cur;
    }
    return std::nullopt;
}

// Where the mouse ray meets the plane, along the patch's sides: from the second corner
// towards the third, and across from the foot (RuleZ) towards the first corner.
std::optional<BoundParameters> OnPlane(const ObjectTable& table, ViewServices& services, int row,
                                       const WindowPoint& at) {
    const TmyObject& o = table[row];
    const TPosType& v = table.RowVerts[size_t(row)];
    // The plane needs three corners to have two sides.
    if (v.size() < 3) return std::nullopt;
    const std::optional<TPos> p = MouseOnPlane(services, at, o.PlaneEq);
    if (!p) return std::nullopt;
    const TPos e1 = UnitDirection(v[2], v[1]), e2 = UnitDirection(v[0], o.RuleZ);
    // Corners that coincide leave a side with no direction, and then no coordinates can be read.
    if (IsTiny(VecLen(e1)) || IsTiny(VecLen(e2))) return std::nullopt;
    const TPos r = VecSub(*p, v[1]);
    // Both parameters are the hit's offset from the second corner, projected on each unit side in
    // scene units, without clamping to the patch.
    return BoundParameters{float(VecDot(r, e1)), float(VecDot(r, e2))};
}

// The vertex of the iteration's point set nearest on screen.
std::optional<BoundParameters> OnIteration(const ObjectTable& table, ViewServices& services,
                                           int row, const WindowPoint& at) {
    const TPosType& v = table.RowVerts[size_t(row)];
    double best = kSearchPixels;
    std::optional<BoundParameters> found;
    for (size_t i = 0; i < v.size(); ++i) {
        const WindowPoint w = services.ProjectPoint(v[i]);
        const double d = std::hypot(w.X - at.X, w.Y - at.Y);
        // The vertex index is returned as the parameter; with no vertex within 1000 pixels nothing
        // is found.
        if (d < best) best = d, found = BoundParameters{float(i), std::nullopt};
    }
    return found;
}

}  // namespace

WindowPoint MouseToWindow(const ViewServices& services, int x, int y) {
    // Client y runs down and window y runs up: in a 600-pixel-high client, y=100 becomes 500.
    return WindowPoint{double(x), double(services.ClientHeight() - y), 0};
}

std::optional<BoundParameters> ParameterFromScreen(const ObjectTable& table, ViewServices& services,
                                                   int carrier, const WindowPoint& at) {
    if (!table.IsRow(carrier)) return std::nullopt;
    const int kind = table[carrier].Kind;
    if (kind == Kind::Line) return OnLine(services, table[carrier], at);
    if (kind == Kind::Plane) return OnPlane(table, services, carrier, at);
    if (kind == Kind::Iteration) return OnIteration(table, services, carrier, at);
    // Circles and the other curves are matched through their polylines; any other kind takes no
    // parameter.
    if (InMask(kCircles | kOtherCurves, kind)) return OnPolyline(table, services, carrier, at);
    return std::nullopt;
}

std::optional<double> NearestPolylineFraction(const ObjectTable& table, ViewServices& services,
                                              int carrier, const WindowPoint& at) {
    if (!table.IsRow(carrier)) return std::nullopt;
    const TPosType& verts = table.RowVerts[size_t(carrier)];
    // The same polyline rule as OnPolyline applies, but here the nearest vertex is taken instead
    // of a segment.
    if (verts.size() < 2 || verts.back().w == 0) return std::nullopt;
    std::optional<double> fraction;
    double best = kSearchPixels;
    for (const TPos& v : verts) {
        const WindowPoint p = services.ProjectPoint(v);
        const double d = std::hypot(p.X - at.X, p.Y - at.Y);
        if (d < best) {
            best = d;
            // For example, a vertex with w=3 on a polyline with a total of 12 gives 0.25.
            fraction = v.w / verts.back().w;
        }
    }
    return fraction;
}

std::optional<TPos> MouseOnPlane(ViewServices& services, const WindowPoint& at, const TPos& plane) {
    // Unprojecting the mouse at depth 0 and depth 1 gives two points on the mouse ray, and the ray
    // runs from the near one towards the far one.
    const TPos nearPoint = services.Unproject(0, TPos{}, {at.X, at.Y, 0}, {});
    const TPos farPoint = services.Unproject(0, TPos{}, {at.X, at.Y, 1}, {});
    const LinePlaneHit hit =
        IntersectLinePlane(nearPoint, UnitDirection(farPoint, nearPoint), plane);
    // A ray running along the plane has no hit.
    if (!hit.hit) return std::nullopt;
    return hit.point;
}

std::optional<ScreenLine> DrawnLineOnScreen(ViewServices& services, const TmyObject& line) {
    const WindowPoint a = services.ProjectPoint(line.Pos), b = services.ProjectPoint(line.RuleX);
    const double pixels = std::hypot(b.X - a.X, b.Y - a.Y);
    const double length = VecDist(line.Pos, line.RuleX);
    // Under one pixel on screen, or with no length in the scene, the line can give neither a
    // direction nor a scale.
    if (pixels < kMinScreenLength || length <= 0) return std::nullopt;
    // For example, a=(0,0), b=(30,40) and a length of 10 give 50 pixels, a direction of (0.6, 0.8)
    // and 5 pixels per unit.
    return ScreenLine{a, (b.X - a.X) / pixels, (b.Y - a.Y) / pixels, pixels / length, length};
}

bool IsFullCircle(const ObjectTable& table, const TmyObject& circle) {
    auto full = [](int subKind) {
        return subKind == CircleSub::PointNormal || subKind == CircleSub::ThreePoint ||
               subKind == SubKind::Inversion;
    };
    if (full(circle.SubKind)) return true;
    // Sub kinds 7 to 14 count as full when the row they are based on has one of the three full sub
    // kinds.
    const bool transformed = circle.SubKind >= 7 && circle.SubKind <= 14;
    return transformed && table.IsRow(circle.BaseRow) && full(table[circle.BaseRow].SubKind);
}

}  // namespace varn3d

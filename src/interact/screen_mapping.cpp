// Mouse positions, the nearest polyline vertex on screen, planes and lines under the mouse.
#include "interact/screen_mapping.h"

#include <cmath>

#include "geometry/intersections.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

constexpr double kSearchPixels = 1000;
constexpr double kMinScreenLength = 1;  // pixels: shorter lines are seen end on

}  // namespace

WindowPoint MouseToWindow(const ViewServices& services, int x, int y) {
    return WindowPoint{double(x), double(services.ClientHeight() - y), 0};
}

std::optional<double> NearestPolylineFraction(const ObjectTable& table, ViewServices& services,
                                              int carrier, const WindowPoint& at) {
    if (!table.IsRow(carrier)) return std::nullopt;
    const TPosType& verts = table.RowVerts[size_t(carrier)];
    if (verts.size() < 2 || verts.back().w == 0) return std::nullopt;
    std::optional<double> fraction;
    double best = kSearchPixels;
    for (const TPos& v : verts) {
        const WindowPoint p = services.ProjectPoint(v);
        const double d = std::hypot(p.X - at.X, p.Y - at.Y);
        if (d < best) {
            best = d;
            fraction = v.w / verts.back().w;
        }
    }
    return fraction;
}

std::optional<TPos> MouseOnPlane(ViewServices& services, const WindowPoint& at, const TPos& plane) {
    const TPos nearPoint = services.Unproject(0, TPos{}, {at.X, at.Y, 0}, {});
    const TPos farPoint = services.Unproject(0, TPos{}, {at.X, at.Y, 1}, {});
    const LinePlaneHit hit =
        IntersectLinePlane(nearPoint, UnitDirection(farPoint, nearPoint), plane);
    if (!hit.hit) return std::nullopt;
    return hit.point;
}

std::optional<ScreenLine> DrawnLineOnScreen(ViewServices& services, const TmyObject& line) {
    const WindowPoint a = services.ProjectPoint(line.Pos), b = services.ProjectPoint(line.RuleX);
    const double pixels = std::hypot(b.X - a.X, b.Y - a.Y);
    const double length = VecDist(line.Pos, line.RuleX);
    if (pixels < kMinScreenLength || length <= 0) return std::nullopt;
    return ScreenLine{a, (b.X - a.X) / pixels, (b.Y - a.Y) / pixels, pixels / length, length};
}

bool IsFullCircle(const ObjectTable& table, const TmyObject& circle) {
    auto full = [](int subKind) { return subKind == 1 || subKind == 2 || subKind == 15; };
    if (full(circle.SubKind)) return true;
    const bool transformed = circle.SubKind >= 7 && circle.SubKind <= 14;
    return transformed && table.IsRow(circle.BaseRow) && full(table[circle.BaseRow].SubKind);
}

}  // namespace varn3d

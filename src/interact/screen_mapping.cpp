// Mouse positions and the nearest polyline vertex on screen.
#include "interact/screen_mapping.h"

#include <cmath>

namespace varn3d {
namespace {

constexpr double kSearchPixels = 1000;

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

bool IsFullCircle(const ObjectTable& table, const TmyObject& circle) {
    auto full = [](int subKind) { return subKind == 1 || subKind == 2 || subKind == 15; };
    if (full(circle.SubKind)) return true;
    const bool transformed = circle.SubKind >= 7 && circle.SubKind <= 14;
    return transformed && table.IsRow(circle.BaseRow) && full(table[circle.BaseRow].SubKind);
}

}  // namespace varn3d

// Label anchors that slide along their objects.
#include "interact/label_drag.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/vectors.h"
#include "interact/kind_classes.h"
#include "interact/screen_mapping.h"

namespace varn3d {
namespace {

// Where the anchor is kept: the ratio along a line and the angle round a circle in the
// fourth label value, the fraction along a curve in the third, both plane coordinates.
constexpr size_t kAlongValue = 3;
constexpr size_t kCurveValue = 2;
constexpr double kLeastRatio = 1e-3;  // a ratio of 0 is one never set: the middle

constexpr KindMask kSliding = kLines | kCircles | kPlanes | kOtherCurves;

bool OnLine(InteractContext& ctx, TmyObject& line, const WindowPoint& at) {
    const auto screen = DrawnLineOnScreen(ctx.Services, line);
    if (!screen) return false;
    const double along = screen->Along(at.X - screen->Start.X, at.Y - screen->Start.Y);
    line.TagPos[kAlongValue] = float(std::clamp(along / screen->Length, kLeastRatio, 1.0));
    return true;
}

bool OnCircle(InteractContext& ctx, int row, const WindowPoint& at) {
    const auto f = NearestPolylineFraction(ctx.Table, ctx.Services, row, at);
    if (!f) return false;
    TmyObject& circle = ctx.Table[row];
    if (!IsFullCircle(ctx.Table, circle)) {
        circle.TagPos[kAlongValue] = float(std::min(*f, 1.0));
        return true;
    }
    const double turn = 2 * std::numbers::pi;
    circle.TagPos[kAlongValue] = float(std::fmod(*f * turn, turn));
    return true;
}

// The coordinates of the mouse point in the plane's frame, the one its bound points use:
// from the second corner towards the third, and across towards the first corner from its
// foot (RuleZ) on that side; each as a fraction of its side.
bool OnPlane(InteractContext& ctx, int row, const WindowPoint& at) {
    TmyObject& plane = ctx.Table[row];
    const TPosType& v = ctx.Table.RowVerts[size_t(row)];
    const auto p = v.size() >= 3 ? MouseOnPlane(ctx.Services, at, plane.PlaneEq) : std::nullopt;
    if (!p) return false;
    const TPos offset = VecSub(*p, v[1]);
    const TPos sides[] = {VecSub(v[2], v[1]), VecSub(v[0], plane.RuleZ)};
    for (size_t i = 0; i < 2; ++i) {
        const double squared = VecDot(sides[i], sides[i]);
        const double u = squared > 0 ? VecDot(offset, sides[i]) / squared : -1;
        if (u >= 0 && u <= 1) plane.TagPos[kCurveValue + i] = float(u);
    }
    return true;
}

bool OnCurve(InteractContext& ctx, int row, const WindowPoint& at) {
    const auto f = NearestPolylineFraction(ctx.Table, ctx.Services, row, at);
    if (!f) return false;
    ctx.Table[row].TagPos[kCurveValue] = float(*f);
    return true;
}

}  // namespace

bool SlidesLabel(const TmyObject& object) { return InMask(kSliding, object.Kind); }

bool SlideLabel(InteractContext& ctx, int row, const WindowPoint& at) {
    TmyObject& o = ctx.Table[row];
    if (!SlidesLabel(o)) return false;
    switch (o.Kind) {
        case Kind::Line:
            return OnLine(ctx, o, at);
        case Kind::Circle:
            return OnCircle(ctx, row, at);
        case Kind::Plane:
            return OnPlane(ctx, row, at);
        default:
            return OnCurve(ctx, row, at);
    }
}

}  // namespace varn3d

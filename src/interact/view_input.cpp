// Rotating, panning, zooming and spinning the view.
#include "interact/view_input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varn3d {
namespace {

constexpr float kDegreesPerPixel = 0.5f;
// kSpinDivisor scales a spin speed down per tick: a speed of -10 turns the view by -0.5 degrees
// about Z on each tick.
constexpr float kSpinDivisor = 20;
constexpr float kDefaultSpin = -10;
constexpr float kZoomPerNotch = 0.5f;

}  // namespace

MouseDelta DominantDelta(MouseDelta delta) {
    if (std::fabs(delta.Z) >= std::fabs(delta.X)) {
        delta.X = 0;
    } else {
        delta.Z = 0;
    }
    return delta;
}

void RotateView(ViewState& view, MouseDelta delta, bool ctrl) {
    if (ctrl) {
        view.viewRotY = WrapAngle(view.viewRotY + (delta.X + delta.Z) * kDegreesPerPixel);
        return;
    }
    view.viewRotZ = WrapAngle(view.viewRotZ + delta.Z * kDegreesPerPixel);
    view.viewRotX = WrapAngle(view.viewRotX + delta.X * kDegreesPerPixel);
}

void PanView(ViewState& view, MouseDelta delta) {
    const float scale = 0.1f * view.viewPerspective;
    // The divisor grows with the square of the perspective: at perspective 10 the scale is 1 and
    // the divisor 21, so a 21-pixel drag pans by one unit; at perspective 0 the divisor is 20.
    const float divisor = scale * scale + 20;
    view.viewPanX += delta.Z / divisor;
    view.viewPanY -= delta.X / divisor;
}

bool ZoomView(ViewState& view, double wheelDelta) {
    const float before = view.viewZoom;
    // A wheel delta of 240 (two notches) adds 1 to the zoom, and a touchpad's -60 subtracts 0.25;
    // the result is clamped at kMinWheelZoom, so a negative delta at zoom 2 leaves it unchanged
    // and returns false.
    const float zoom = float(view.viewZoom + kZoomPerNotch * wheelDelta / kWheelNotch);
    view.viewZoom = std::max(zoom, kMinWheelZoom);
    return view.viewZoom != before;
}

void ToggleSpin(SpinState& spin) {
    // Only a spin with no recorded speed on either axis gets the default; a speed left by a drag
    // or by AdjustSpin is kept.
    if (spin.Speed.Z == 0 && spin.Speed.X == 0) spin.Speed.Z = kDefaultSpin;
    spin.Running = !spin.Running;
}

void SpinTick(ViewState& view, const SpinState& spin) {
    if (!spin.Running) return;
    view.viewRotZ = WrapAngle(view.viewRotZ + spin.Speed.Z / kSpinDivisor);
    view.viewRotX = WrapAngle(view.viewRotX + spin.Speed.X / kSpinDivisor);
}

double SnapAngleDown(double angle, bool degrees) {
    const double step = degrees ? 5.0 : std::numbers::pi / 36;
    // floor rounds toward minus infinity, so 47 degrees snaps to 45 and -3 snaps to -5, not 0.
    return std::floor(angle / step) * step;
}

}  // namespace varn3d

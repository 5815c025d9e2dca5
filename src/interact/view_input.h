// The view arithmetic of mouse gestures: rotating and panning by drags, zooming by the
// wheel, the auto-spin ticks, and the snapping of dragged angles.
#pragma once

#include "camera/view_state.h"

namespace varn3d {

// The horizontal and vertical mouse movement of one move while a button is held; the
// last one is also the speed of the auto-spin.
struct MouseDelta {
    float Z = 0;  // horizontal: turns about Z
    float X = 0;  // vertical: turns about X
};

// With Shift the drag follows the dominant axis: the smaller delta becomes 0 (on a tie the
// horizontal one wins).
MouseDelta DominantDelta(MouseDelta delta);

// Half a degree per pixel: about Z and X, or with Ctrl about Y; angles stay in [0, 360].
void RotateView(ViewState& view, MouseDelta delta, bool ctrl);

// Pans by the delta scaled down with the perspective.
void PanView(ViewState& view, MouseDelta delta);

inline constexpr double kWheelNotch = 120;  // wheel units of one notch
inline constexpr float kMinWheelZoom = 2;

// Half a zoom unit per notch away from the user, never below 2; touchpads send fractions
// of a notch. False when the zoom did not change.
bool ZoomView(ViewState& view, double wheelDelta);

struct SpinState {
    bool Running = false;
    MouseDelta Speed;  // the last drag's delta
};

// Starts or stops the auto-spin; a spin with no speed turns at -10 about Z.
void ToggleSpin(SpinState& spin);

// One 10 ms tick: a twentieth of the speed in degrees, angles wrapped.
void SpinTick(ViewState& view, const SpinState& spin);

// Snaps an angle down to a multiple of 5° (π/36 in radians).
double SnapAngleDown(double angle, bool degrees);

}  // namespace varn3d

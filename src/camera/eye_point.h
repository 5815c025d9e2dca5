// Mouse positions taken into eye space just beyond the near plane, where free-hand
// strokes are kept so that they stay put on the screen whatever the camera does.
#pragma once

#include "camera/view_state.h"

namespace varn3d {

// The eye-space point under mouse position (x, y) (client pixels, y down) on the plane a
// little beyond the near plane, so that it is never clipped.
TPos EyePointAt(const ViewState& view, double x, double y);

}  // namespace varn3d

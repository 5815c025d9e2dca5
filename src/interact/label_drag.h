// Sliding a name label along its object with Ctrl and the right button: the ratio along a
// line, the angle round a circle, the place on a plane, the vertex of a curve.
#pragma once

#include "interact/interact_context.h"

namespace varn3d {

// Whether the label of `object` has an anchor that slides along it.
bool SlidesLabel(const TmyObject& object);

// Moves the label anchor of `row` to where the mouse at window position `at` lies on the
// object; false when the mouse gives no place on it.
bool SlideLabel(InteractContext& context, int row, const WindowPoint& at);

}  // namespace varn3d

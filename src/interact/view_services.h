// The projection services the viewport provides: window coordinates of a 3D point and the
// constrained unprojection of a dragged row. The renderer implements them over its cached
// matrices; tests with arithmetic.
#pragma once

#include "document/pos.h"
#include "interact/pointer_event.h"
#include "render/projection.h"

namespace varn3d {

class ViewServices {
  public:
    virtual ~ViewServices() = default;
    // Window coordinates: x to the right, y up from the bottom, depth as the depth buffer.
    virtual WindowPoint ProjectPoint(const TPos& point) = 0;
    // Where `row` goes with the mouse at `mouse` (window coordinates and the depth to
    // unproject at): in the plane facing the viewer, along its normal with Ctrl, on the
    // unit grid with Shift; `reference` is where the drag began.
    virtual TPos Unproject(int row, const TPos& reference, const WindowPoint& mouse,
                           Modifiers mods) = 0;
    virtual int ClientHeight() const = 0;
};

}  // namespace varn3d

// The face-on view of a plane: the camera turns in 50 even steps of the spin timer until
// the plane's normal points at the viewer; asked again, it turns to the other side.
#pragma once

#include "camera/view_state.h"

namespace varn3d {

inline constexpr int kFaceOnSteps = 50;

struct FaceOnTurn {
    bool Running = false;
    int Step = 0;
    float StartZ = 0, StartX = 0;
    FaceOnAngles Target;
};

// Starts the turn from the current angles (the Y angle drops to 0) towards `normal`,
// reversed when `otherSide`.
FaceOnTurn StartFaceOn(ViewState& view, const TPos& normal, bool otherSide);

// One tick: the angles move a fiftieth of the way, linearly; false once the turn is over.
bool FaceOnTick(ViewState& view, FaceOnTurn& turn);

}  // namespace varn3d

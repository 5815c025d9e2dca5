// Turning the camera to face a plane, one even step per tick.
#include "interact/face_on.h"

#include <cmath>

namespace varn3d {

FaceOnTurn StartFaceOn(ViewState& view, const TPos& normal, bool otherSide) {
    const double length = std::sqrt(double{normal.x} * normal.x + double{normal.y} * normal.y +
                                    double{normal.z} * normal.z);
    // One factor both normalises the normal and flips it for the other side; a zero-length normal
    // is divided by 1 and stays zero.
    const float sign = float((otherSide ? -1 : 1) / (length > 0 ? length : 1));
    FaceOnTurn turn;
    turn.Running = true;
    turn.StartZ = view.viewRotZ;
    turn.StartX = view.viewRotX;
    turn.Target = FaceOnTargets(TPos{sign * normal.x, sign * normal.y, sign * normal.z, 0, 0});
    // The Y angle drops to 0 at once rather than step by step.
    view.viewRotY = 0;
    return turn;
}

bool FaceOnTick(ViewState& view, FaceOnTurn& turn) {
    if (!turn.Running) return false;
    // The step counts up before use, so the first tick moves a fiftieth of the way and tick 50
    // lands exactly on the target.
    ++turn.Step;
    const float t = float(turn.Step) / kFaceOnSteps;
    view.viewRotZ = turn.StartZ + t * (turn.Target.RotZ - turn.StartZ);
    view.viewRotX = turn.StartX + t * (turn.Target.RotX - turn.StartX);
    // The final tick still returns true; only the next call returns false.
    if (turn.Step >= kFaceOnSteps) turn.Running = false;
    return true;
}

}  // namespace varn3d

// The mouse handlers of the viewport: a press goes to the running tool or selects and
// starts a drag; moves hover, drag objects, rotate or pan the view; the wheel zooms; the
// spin timer turns the scene. The window passes plain events and draws afterwards.
#pragma once

#include "interact/drag.h"
#include "interact/face_on.h"
#include "interact/interact_context.h"
#include "interact/pen_layer.h"
#include "interact/pointer_event.h"
#include "interact/tool_machine.h"
#include "interact/view_input.h"

namespace varn3d {

struct PressState {
    MouseButton Button = MouseButton::None;
    int StartX = 0, StartY = 0, LastX = 0, LastY = 0;
    int Pressed = -1;           // the row under the mouse at the press
    bool ToolAtPress = false;   // the press went to a running tool
    bool WasSelected = false;   // the pressed object was already selected
    bool Moved = false;         // dragMoved
    bool BoxSelecting = false;  // Shift on empty space: the rubber band
    bool Drawing = false;       // the pen draws a stroke
    ObjectDrag Drag;
};

class ViewportController {
  public:
    explicit ViewportController(InteractContext& context) : ctx_(context), tools_(context) {}

    void Press(const PointerEvent& event);
    // A move; event.Button is the button held, None for hovering.
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    // False when the wheel did nothing (it zooms only with Ctrl).
    bool Wheel(double delta, Modifiers mods);
    void DoubleClick(const PointerEvent& event);
    // The mouse left the view: nothing is hovered any more, and a drag's coordinate
    // read-out goes until the mouse is back; the drag itself goes on.
    void Leave();
    bool PointerInside() const { return inside_; }

    void ToggleSpin();
    // The arrow keys while the spin runs: its speed about X or Z changes by `delta`.
    void AdjustSpin(bool aroundX, int delta) {
        (aroundX ? spin_.Speed.X : spin_.Speed.Z) += float(delta);
    }
    // Stops the spin and turns the view to face a plane with this normal (or its back).
    void StartFaceOn(const TPos& normal, bool otherSide);
    // One tick of the spin timer: the spin, else the face-on turn; false when neither runs.
    bool SpinTimerTick();

    // The free-hand layer the marker tool draws into.
    void AttachPen(PenLayer& pen) { pen_ = &pen; }
    // The marker tool is in progress: empty space takes strokes.
    bool PenInUse() const;
    // A pen button: what the next drags make, or the eraser. Pending strokes close into a
    // pin first.
    void ChoosePen(PenShape shape, bool eraser);
    PenShape CurrentPenShape() const { return penShape_; }
    bool Erasing() const { return erasing_; }

    ToolMachine& Tools() { return tools_; }
    const PressState& CurrentPress() const { return press_; }
    const SpinState& Spin() const { return spin_; }

  private:
    bool OnObject(int row) const;
    // A press the pen takes: drawing starts, or the right button closes the strokes.
    bool PenPress(const PointerEvent& event);
    void PenPoint(const PointerEvent& event);
    void PressSelecting(const PointerEvent& event);
    void PressRight(const PointerEvent& event);
    bool Pans(const PointerEvent& event) const;
    bool Rotates(const PointerEvent& event) const;
    void ViewMoved();
    void CycleSelection(const PointerEvent& event);

    InteractContext& ctx_;
    ToolMachine tools_;
    PressState press_;
    SpinState spin_;
    FaceOnTurn faceOn_;
    bool inside_ = false;
    PenLayer* pen_ = nullptr;
    PenShape penShape_ = PenShape::Free;
    bool erasing_ = false;
};

}  // namespace varn3d

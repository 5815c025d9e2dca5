// Dispatching mouse events to tools, selection, dragging and the view.
#include "interact/viewport_controller.h"

#include <algorithm>
#include <iterator>

#include "camera/eye_point.h"
#include "computed/function_images.h"

namespace varn3d {
namespace {

// Row 1 is the scene row: ViewMoved copies the view into it, and a left press on it while unlocked
// pans.
constexpr int kOriginRow = 1;

// The pin slot of a pick, 0 when the pick is no pin.
int PinSlot(int picked) {
    // A pick of kFirstPinName + 3 gives slot 3; kFirstPinName itself or anything past kPinSlots
    // gives 0, so slot 0 never names a pin.
    const int slot = picked - kFirstPinName;
    return slot >= 1 && slot <= kPinSlots ? slot : 0;
}

bool DragsAll(const TmyObject& o) {
    // Only these kinds move together with the rest of a multiple selection; a plain press on any
    // other selected kind reduces the selection to it.
    return o.Kind == Kind::Point || o.Kind == Kind::Text || o.Kind == Kind::Calculation;
}

bool BecomesCurrent(const TmyObject& o) {
    // Relies on the order of Kind: every kind from Line to Plane, and solids, become the current
    // row when pressed.
    return (o.Kind >= Kind::Line && o.Kind <= Kind::Plane) || o.Kind == Kind::Solid;
}

}  // namespace

bool ViewportController::OnObject(int row) const {
    // Row 0, the -1 of a press on nothing, and rows past LastRow or kMaxObjectId all count as
    // empty space.
    return row >= 1 && row <= ctx_.Table.LastRow && row <= kMaxObjectId;
}

bool ViewportController::PenInUse() const {
    const ToolState& tool = tools_.State();
    // The marker tool is the line marker's: an empty click draws, a curve is marked.
    return pen_ != nullptr && tool.constructing && tool.toolKind == Kind::Marker &&
           tool.toolSubtype == MarkerSub::Line;
}

void ViewportController::ChoosePen(PenShape shape, bool eraser) {
    if (pen_ == nullptr) return;
    pen_->ClosePin();
    // Slot 0 is no pin, so this clears the eraser's hover mark before the pen's mode changes.
    pen_->Highlight(0);
    penShape_ = shape;
    erasing_ = eraser;
    ctx_.Host.Refresh(false);
}

bool ViewportController::PenPress(const PointerEvent& event) {
    if (!PenInUse()) return false;
    if (event.Button == MouseButton::Right) {
        // A right press with no strokes to close falls through to Press, which finishes or cancels
        // the tool.
        if (pen_->ClosePin() == 0) return false;
        ctx_.Host.Refresh(true);
        return true;
    }
    // A left press on something the tool accepts goes to the tool as a click, so curves are marked
    // rather than drawn over; other buttons are not the pen's.
    if (event.Button != MouseButton::Left || tools_.Accepts(event.PickedRow)) return false;
    if (erasing_) {
        const int slot = PinSlot(event.PickedRow);
        // Only a pin that Move has highlighted under the mouse is erased; a press anywhere else
        // just refreshes.
        if (slot > 0 && pen_->PinAt(slot).Highlight) pen_->Erase(slot);
        ctx_.Host.Refresh(true);
        return true;
    }
    // Drawing makes Move feed points until Release ends the stroke.
    press_.Drawing = true;
    PenPoint(event);
    return true;
}

void ViewportController::PenPoint(const PointerEvent& event) {
    const ViewState& view = ctx_.View;
    if (penShape_ == PenShape::Free) {
        // Free strokes gather every point; other shapes get the current point and a function
        // mapping any window point to its eye point.
        pen_->AddPoint(EyePointAt(view, event.X, event.Y), event.X, event.Y);
    } else {
        pen_->ShapeTo(penShape_, event.X, event.Y,
                      [&](double x, double y) { return EyePointAt(view, x, y); });
    }
    ctx_.Host.Refresh(false);
}

void ViewportController::Press(const PointerEvent& event) {
    inside_ = true;
    // Every per-press field is reset, so no drag, Moved flag or rubber band from the previous
    // press carries over.
    press_ = PressState{};
    press_.Button = event.Button;
    press_.StartX = press_.LastX = event.X;
    press_.StartY = press_.LastY = event.Y;
    press_.Pressed = event.PickedRow;
    if (tools_.State().constructing) {
        // While a tool runs a press never selects: the pen gets it first, then a left press clicks
        // into the tool and a right press finishes or cancels it; the middle button does nothing.
        press_.ToolAtPress = true;
        if (PenPress(event)) return;
        if (event.Button == MouseButton::Left) tools_.LeftClick(event);
        if (event.Button == MouseButton::Right) tools_.FinishOrCancelTool();
        return;
    }
    if (event.Button == MouseButton::Left) PressSelecting(event);
    if (event.Button == MouseButton::Right) PressRight(event);
    ctx_.Host.Refresh(false);
}

void ViewportController::PressSelecting(const PointerEvent& event) {
    ObjectTable& table = ctx_.Table;
    if (!OnObject(event.PickedRow)) {
        // Without Shift a press on empty space selects nothing; Move then rotates or pans by it.
        press_.BoxSelecting = event.Mods.Shift;
        // The rows selected before are marked: the band adds to them.
        if (press_.BoxSelecting) MarkSelection(table, tools_.CurrentSelection());
        return;
    }
    int row = event.PickedRow;
    // Ctrl on a generated object picks its first parent instead, if that parent is an object row.
    if (event.Mods.Ctrl && table[row].SubKind == SubKind::Generated &&
        OnObject(table[row].Parents[0])) {
        row = table[row].Parents[0];
    }
    TmyObject& o = table[row];
    Selection& selection = tools_.CurrentSelection();
    press_.WasSelected = o.Selected;
    // Decided before the selection changes: it needs the object already selected among several.
    const bool dragAll = o.Selected && selection.Rows.size() > 1 && DragsAll(o);
    // NoSel objects never join the selection, yet they can still become current and start a drag.
    if (!o.Selected && !o.NoSel) tools_.ToggleSelect(row);
    if (BecomesCurrent(o)) table.CurrentRow = row;
    // With three rows selected, a plain press on a selected line reduces the selection to the
    // line; with Shift all three stay, and on a selected point they stay and move together.
    if (selection.Rows.size() > 1 && !event.Mods.Shift && !dragAll) {
        tools_.ClearSelection();
        tools_.ToggleSelect(row);
    }
    press_.Drag = BeginObjectDrag(ctx_, selection, row, event, dragAll);
}

void ViewportController::PressRight(const PointerEvent& event) {
    ObjectTable& table = ctx_.Table;
    if (OnObject(event.PickedRow)) {
        tools_.ClearSelection();
        tools_.ToggleSelect(event.PickedRow);
        table.CurrentRow = event.PickedRow;
        press_.Drag =
            BeginObjectDrag(ctx_, tools_.CurrentSelection(), event.PickedRow, event, false);
        return;
    }
    // A right press on empty space while a row is current only deselects and clears the current
    // row; a second such press then stops the spin.
    if (table.CurrentRow == 0) spin_.Running = false;
    tools_.ClearSelection();
    table.CurrentRow = 0;
}

bool ViewportController::Pans(const PointerEvent& event) const {
    if (event.Button == MouseButton::Middle) return true;
    // Besides the middle button only left drags pan, and never after a press that went to a tool.
    if (event.Button != MouseButton::Left || press_.ToolAtPress) return false;
    // Alt pans from empty space; a press on the unlocked scene row pans even without Alt.
    if (event.Mods.Alt && !OnObject(press_.Pressed)) return true;
    return press_.Pressed == kOriginRow && !ctx_.Table[kOriginRow].Locked;
}

// Shift at the press started a rubber band instead; held later it only keeps the turn to
// the dominant axis.
bool ViewportController::Rotates(const PointerEvent& event) const {
    // Move asks Pans first, so an Alt drag from empty space pans instead of turning.
    return event.Button == MouseButton::Left && !OnObject(press_.Pressed) && !press_.ToolAtPress &&
           !ctx_.View.viewLocked;
}

void ViewportController::ViewMoved() {
    // Every view change is copied into the scene row before the host is told.
    ViewToSceneRow(ctx_.View, ctx_.Table[kOriginRow]);
    ctx_.Host.ViewChanged();
}

void ViewportController::Move(const PointerEvent& event) {
    inside_ = true;
    // A move with no button held, or none recorded at the press, only hovers; with the eraser it
    // also highlights the pin under the mouse.
    if (event.Button == MouseButton::None || press_.Button == MouseButton::None) {
        if (PenInUse() && erasing_) pen_->Highlight(PinSlot(event.PickedRow));
        tools_.Hover(event);
        ctx_.Host.Refresh(false);
        return;
    }
    // Deltas run from the last move, not the press: moves from (100,50) to (104,50) to (110,49)
    // give (4,0) then (6,-1).
    MouseDelta delta{float(event.X - press_.LastX), float(event.Y - press_.LastY)};
    if (event.Mods.Shift) delta = DominantDelta(delta);
    // Every drag move leaves its delta as the spin speed, so a spin started next turns like the
    // last motion.
    spin_.Speed = delta;
    press_.LastX = event.X;
    press_.LastY = event.Y;
    if (press_.Drawing) return PenPoint(event);
    // A rubber band only follows the mouse: the renderer draws it from the press.
    if (press_.BoxSelecting) {
        ctx_.Host.Refresh(false);
        return;
    }
    if (Pans(event)) {
        PanView(ctx_.View, delta);
        ViewMoved();
    } else if (Rotates(event)) {
        RotateView(ctx_.View, delta, event.Mods.Ctrl);
        ViewMoved();
    } else if (OnObject(press_.Pressed) && !press_.ToolAtPress) {
        // Moved stays true once any step really moved, so Release treats the press as a drag, not
        // a click.
        const bool moved = ContinueObjectDrag(ctx_, press_.Drag, event, delta);
        press_.Moved = press_.Moved || (moved && (delta.Z != 0 || delta.X != 0));
    }
    ctx_.Host.Refresh(false);
}

void ViewportController::Release(const PointerEvent& event) {
    if (press_.Button == MouseButton::None) return;
    // The rubber band becomes the selection only on release; the moves before only redraw it.
    if (press_.BoxSelecting) AdoptBoxSelection(ctx_.Table, tools_.CurrentSelection());
    if (press_.Drawing) pen_->EndStroke();
    // A shape is done with its drag.
    if (press_.Drawing && penShape_ != PenShape::Free) pen_->ClosePin();
    if (!press_.ToolAtPress && OnObject(press_.Pressed)) {
        EndObjectDrag(ctx_, press_.Drag, press_.Moved);
        const bool click = !press_.Moved && press_.Button == MouseButton::Left;
        // Only a plain left click on an object that was already selected cycles; the first click
        // on an unselected one just selects it.
        if (click && press_.WasSelected) CycleSelection(event);
    }
    ctx_.Host.Refresh(press_.Moved);
    // With press_ cleared, later moves hover until the next press.
    press_ = PressState{};
}

// Repeated clicks on a selected object walk through the objects under the mouse.
void ViewportController::CycleSelection(const PointerEvent& event) {
    const std::vector<int>& hits = event.Hits;
    const auto at = std::find(hits.begin(), hits.end(), press_.Pressed);
    if (hits.size() < 2 || at == hits.end()) return;
    // Wraps from the last hit back to the first: with hits 5, 8 and 12 and 12 pressed, 5 is
    // selected next.
    const int next = *(std::next(at) == hits.end() ? hits.begin() : std::next(at));
    tools_.ClearSelection();
    tools_.ToggleSelect(next);
}

bool ViewportController::Wheel(double delta, Modifiers mods) {
    // Without Ctrl, or when the zoom is already at its floor, the wheel is left to the caller.
    if (!mods.Ctrl || !ZoomView(ctx_.View, delta)) return false;
    ViewMoved();
    ctx_.Host.Refresh(false);
    return true;
}

void ViewportController::DoubleClick(const PointerEvent& event) {
    if (OnObject(event.PickedRow) && !tools_.State().constructing) {
        const TmyObject& o = ctx_.Table[event.PickedRow];
        // Only plain texts, calculator calculations and function objects that are not images open
        // an editor; a double click on any other object does nothing, and none falls through to
        // the pan reset.
        if (o.Kind == Kind::Text && o.SubKind == TextSub::Text) {
            ctx_.Table.CurrentRow = event.PickedRow;
            ctx_.Host.EditText(event.PickedRow);
        } else if (o.Kind == Kind::Calculation && o.SubKind == CalculationSub::Calculator) {
            ctx_.Host.EditCalculation(event.PickedRow);
        } else if ((o.Kind == Kind::FunctionCurve || o.Kind == Kind::FunctionSurface) &&
                   !IsFunctionImage(o.SubKind)) {
            ctx_.Host.EditFunction(o.Kind, event.PickedRow);
        }
        return;
    }
    // An Alt double click on empty space re-centres the pan; without Alt it does nothing.
    if (!event.Mods.Alt || OnObject(event.PickedRow)) return;
    ctx_.View.viewPanX = ctx_.View.viewPanY = 0;
    ViewMoved();
    ctx_.Host.Refresh(true);
}

void ViewportController::Leave() {
    inside_ = false;
    // The hover is dropped only when no button is held; a drag keeps its state outside the view.
    if (press_.Button == MouseButton::None) tools_.Unhover();
    ctx_.Host.Refresh(false);
}

void ViewportController::ToggleSpin() { varn3d::ToggleSpin(spin_); }

void ViewportController::StartFaceOn(const TPos& normal, bool otherSide) {
    // The spin and the face-on turn share one timer, and SpinTimerTick runs the face-on turn only
    // while the spin is stopped.
    spin_.Running = false;
    faceOn_ = varn3d::StartFaceOn(ctx_.View, normal, otherSide);
}

bool ViewportController::SpinTimerTick() {
    // The spin wins over a face-on turn; false tells the caller that nothing turned this tick.
    if (spin_.Running) {
        SpinTick(ctx_.View, spin_);
    } else if (!FaceOnTick(ctx_.View, faceOn_)) {
        return false;
    }
    ctx_.Host.Refresh(false);
    return true;
}

}  // namespace varn3d

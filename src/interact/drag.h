// Dragging objects with the mouse: free points in the plane facing the viewer, bound
// points along their carriers, lines, circles, planes and solids by their free points or,
// with the modifiers, by their own lengths, radii, angles and sizes, and name labels with
// the right button. One press is one undo step.
#pragma once

#include <vector>

#include "interact/interact_context.h"
#include "interact/pointer_event.h"
#include "interact/screen_mapping.h"
#include "interact/selection.h"
#include "interact/view_input.h"

namespace varn3d {

// A point the drag moves, with where it was on screen when the button went down (for a
// text, its place or offsets as they were).
struct DragAnchor {
    int Row = 0;
    WindowPoint Screen;
};

enum class DragMode {
    None,
    Points,        // the anchors move
    Label,         // the label offset follows the mouse
    LabelAlong,    // the label's anchor slides along the object (Ctrl)
    PlaneSize,     // Shift on a plane or polygon
    LineLength,    // Shift on a line of its own length, or on an axis
    AxisNegative,  // Ctrl on an axis: its negative part
    VectorAngles,  // Ctrl on an angle vector: its two direction angles
    Radius,        // Shift on a circle by centre
    ArcSweep,      // Shift on an arc by angle
    Screen,        // texts and pictures: their place on screen
    ScreenPlace,   // a value label: its place on the screen follows the mouse
};

struct ObjectDrag {
    int Target = 0;  // the object the press moves; 0 = nothing moves
    DragMode Mode = DragMode::None;
    bool Snapshot = false;  // an undo snapshot was prepared
    int PressX = 0, PressY = 0;
    std::vector<DragAnchor> Anchors;
    float Start[2] = {0, 0};  // the values a modifier drag changes, as they were at the press
    ScreenLine Line;          // line drags: the line as it lay on screen at the press
};

// Prepares dragging the object pressed at `row` by `press`: which points or values move,
// where they were, and the undo snapshot taken before anything changes. With `dragAll`
// every selected free point moves.
ObjectDrag BeginObjectDrag(InteractContext& context, const Selection& selection, int row,
                           const PointerEvent& press, bool dragAll);

// One mouse move to `event`; `delta` is the movement since the last move. Recomputes from
// the lowest moved row; false when nothing moved.
bool ContinueObjectDrag(InteractContext& context, const ObjectDrag& drag, const PointerEvent& event,
                        MouseDelta delta);

// The button came up: a drag that moved something becomes one undo step.
void EndObjectDrag(InteractContext& context, const ObjectDrag& drag, bool moved);

}  // namespace varn3d

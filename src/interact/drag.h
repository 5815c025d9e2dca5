// Dragging objects with the mouse: free points in the plane facing the viewer, bound
// points along their carriers, lines, circles and planes by their free points, plane
// sizes with Shift, and name labels with the right button. One press is one undo step.
#pragma once

#include <vector>

#include "interact/interact_context.h"
#include "interact/pointer_event.h"
#include "interact/selection.h"
#include "interact/view_input.h"

namespace varn3d {

// A point the drag moves, with where it was on screen when the button went down.
struct DragAnchor {
    int Row = 0;
    WindowPoint Screen;
};

struct ObjectDrag {
    int Target = 0;         // the object the press moves; 0 = nothing moves
    bool Label = false;     // the right button drags the name label instead
    bool Sizes = false;     // Shift on a plane changes its size
    bool Snapshot = false;  // an undo snapshot was prepared
    std::vector<DragAnchor> Anchors;
};

// Prepares dragging the object pressed at `row` with `button`: which points move, their
// screen positions, and the undo snapshot taken before anything changes. With `dragAll`
// every selected free point moves.
ObjectDrag BeginObjectDrag(InteractContext& context, const Selection& selection, int row,
                           MouseButton button, Modifiers mods, bool dragAll);

// One mouse move: `offsetX/Y` since the press, `delta` since the last move (client
// pixels). Recomputes from the lowest moved row; false when nothing moved.
bool ContinueObjectDrag(InteractContext& context, const ObjectDrag& drag, int offsetX, int offsetY,
                        MouseDelta delta, Modifiers mods);

// The button came up: a drag that moved something becomes one undo step.
void EndObjectDrag(InteractContext& context, const ObjectDrag& drag, bool moved);

}  // namespace varn3d

// Mapping between the scene and the window: projecting points and the constrained
// unprojection of dragged points.
#pragma once

#include <array>
#include <optional>

#include "camera/view_state.h"
#include "document/object_table.h"

namespace varn3d {

// The model-view and projection matrices and the viewport a projection used last.
struct ProjectionCache {
    std::array<double, 16> Model{}, Projection{};
    std::array<int, 4> Viewport{};

    // Reloads all three from the current context.
    void Refresh();
};

struct WindowPoint {
    double X = 0, Y = 0, Depth = 0;  // Y counted from the bottom of the viewport
};

WindowPoint ProjectPoint(const ProjectionCache& cache, const TPos& p);
TPos UnprojectPoint(const ProjectionCache& cache, const WindowPoint& w);

// The window position of one characteristic point of an object (0 to 3, see the kinds).
std::optional<WindowPoint> ProjectObjectPoint(const ProjectionCache& cache,
                                              const ObjectTable& table, int row, int which);

struct DragModifiers {
    bool Ctrl = false, Shift = false;
};

// Where a dragged row goes when the mouse is at window (x, y) and depth `depth`: in the
// coordinate plane facing the viewer most (one coordinate with Ctrl), snapped to whole
// numbers with Shift; `reference` is the point where the drag began.
TPos Unproject(const ProjectionCache& cache, const ViewState& view, const ObjectTable& table,
               int row, const TPos& reference, const WindowPoint& mouse, DragModifiers modifiers,
               bool flashRunning);

}  // namespace varn3d

// What the interaction layer asks of the window: hints, cursors, panels, redraws and the
// display lists of rows that went away. Every call has a do-nothing default.
#pragma once

#include <optional>
#include <string>

namespace varn3d {

struct TmyObject;

struct PixelSize {
    int Width = 0, Height = 0;
};

// The tool cursors in the order of the cursor resources, ids 1..26.
enum class CursorId {
    Dot = 1,
    Line,
    Circle,
    Plane,
    Loca,
    Solid,
    Face,
    Block,
    Func,
    Text,
    Var,
    Size,
    Iterate,
    Trace,
    Curve,
    Path,
    Marker,
    Image,
    Pen,
    Pen2,
    Erase,
    Paint,
    Lock,
    Default,
    Append,
    View
};

class InteractHost {
  public:
    virtual ~InteractHost() = default;
    virtual void ShowHint(const std::string& /*text*/) {}
    virtual void HideHint() {}
    virtual void SetCursor(CursorId /*cursor*/) {}
    // Rows first..last were blanked: their lists, textures and controls go.
    virtual void RowsRemoved(int /*first*/, int /*last*/) {}
    // Objects were added, removed or renamed: the object list and menus follow.
    virtual void ObjectsChanged() {}
    // The tool ended for good: the tool button comes up, the selection arrow goes down.
    virtual void ToolReleased() {}
    virtual void Refresh(bool /*drawNow*/) {}
    // The text at `row` wants its editor: the text the tool has just placed, or one
    // double-clicked. The window opens it once the mouse event is done.
    virtual void EditText(int /*row*/) {}
    // The view state changed: the scene row already holds the new values.
    virtual void ViewChanged() {}
    // An axis changed its lengths: the scene lists (axes, grid, ticks) follow.
    virtual void SceneRowsChanged() {}
    // The calculation at `row` was double-clicked, or a new one is wanted (0) after a
    // measurement: its dialog opens.
    virtual void EditCalculation(int /*row*/) {}
    // The function curve or surface at `row` was double-clicked: its dialog opens.
    virtual void EditFunction(int /*kind*/, int /*row*/) {}
    // The pixels a label takes: `name` with its script, then `tail`, in the object's
    // label font. Nothing where no font is at hand.
    virtual std::optional<PixelSize> LabelTextSize(const TmyObject& /*object*/,
                                                   const std::string& /*name*/,
                                                   const std::string& /*tail*/) {
        return std::nullopt;
    }
};

}  // namespace varn3d

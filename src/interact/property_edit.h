// Edits through the property panel: typed values and names, drags on value rows, binding
// a value to an object, check boxes, radio pairs, combo boxes, arrow ends, colours and the
// pin. Each edit of the current object is one undo step and recomputes what follows it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "interact/interact_context.h"
#include "interact/property_rows.h"

namespace varn3d {

// A typed number: digits, at most one point and a leading minus, read with the C locale;
// nothing for an empty text, "-", "1-2" or any other character.
std::optional<float> ParseTypedNumber(std::string_view text);

// The name typed into the name row, cut to 32 characters (never inside a character).
bool TypeName(InteractContext& ctx, std::string_view text);

// Stores a typed number in a value row: the row's binding goes, the number is clamped to
// the row's typed range. False (nothing changes) when the text is not a number or the
// row takes no typed value.
bool TypeValue(InteractContext& ctx, PanelRow row, std::string_view text);

// Binds a value row to the object at `picked`: only an alive earlier row that is not built
// on the current object.
bool BindValue(InteractContext& ctx, PanelRow row, int picked);

// The steps of a value drag from a mouse move: right and up increase the value, a pixel up
// counting five.
inline int DragSteps(int dx, int dy) { return dx - 5 * dy; }

// A Ctrl- or Shift-drag on a value label, from the press to the release.
class ValueDrag {
  public:
    // False when the row cannot be dragged (no step, bound, or not shown). The
    // transparency goes to the `selected` rows too that are selected or marked.
    bool Begin(InteractContext& ctx, PanelRow row, int x, int y,
               const std::vector<int>& selected = {});
    // Changes the value by the movement since the last step.
    void Move(InteractContext& ctx, int x, int y);
    // Completes the undo step when the value changed; true then.
    bool End(InteractContext& ctx);
    bool Active() const { return active_; }

  private:
    void RecordAlphaDrag(InteractContext& ctx);

    bool active_ = false;
    PanelRow row_ = PanelRow::Header;
    int objectRow_ = 0;
    int lastX_ = 0, lastY_ = 0;
    float start_ = 0;
    std::vector<int> alphaRows_;  // other rows that take the transparency
    std::vector<float> alphaStarts_;
};

bool SetCheck(InteractContext& ctx, PanelRow row, bool checked);
// Index 0 is the first radio button (flag clear), 1 the second.
bool SetRadio(InteractContext& ctx, int index);
bool SetShape(InteractContext& ctx, int index);
bool SetFill(InteractContext& ctx, int index);
bool SetAccuracy(InteractContext& ctx, int index);
// The arrow-end buttons of a line: the start (left) or the end.
bool ToggleArrow(InteractContext& ctx, bool left);
// The main colour or the second one, from a packed colour; the alpha is kept.
bool SetColour(InteractContext& ctx, bool second, int32_t packed);
// The colour-mode buttons of surfaces: 1 hues by grid row, 2 by column; pressing the
// pressed one returns to the plain colour.
bool ToggleColourMode(InteractContext& ctx, int mode);
// A click on a colour swatch first takes a surface out of its colour mode, or a locus or
// path out of its traced colours; true when it did, and the colour pad stays closed.
bool LeaveColourMode(InteractContext& ctx);
// The panel stays open or not: kept in the scene flags and the defaults row.
void TogglePinned(ObjectTable& table);

}  // namespace varn3d

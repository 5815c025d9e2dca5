// The construction tool state machine: starting a tool appends the object being built,
// each click picks a parent or makes a point for it, and a finished object is recorded,
// recomputed and listed before the tool starts again.
#pragma once

#include <functional>
#include <optional>

#include "interact/interact_context.h"
#include "interact/pointer_event.h"
#include "interact/screen_mapping.h"
#include "interact/selection.h"
#include "interact/text_edit.h"
#include "interact/tool_table.h"
#include "interact/transform_marks.h"

namespace varn3d {

struct ToolState {
    int toolKind = 0, toolSubtype = 0;  // 0 = no tool
    int toolTag = 0, toolValue = 0;
    bool toolButtonDown = false;  // the tool starts again after each finished object
    bool constructing = false;    // LastRow is the object being built
    int clickCount = 0;
    int createdCount = 0;  // rows this construction added: the object and its new points
    int firstKind = 0;     // kind of the first pick, 0 before it
    int hoverRow = -1;
    bool candidateHovered = false;
    int previewSlot = -1;  // the slot the hovered candidate was written into
};

class ToolMachine {
  public:
    explicit ToolMachine(InteractContext& context) : ctx_(context) {}

    // Starts the tool of `tag`; false when the tag builds nothing yet or the object limit
    // is reached (the message is shown then).
    bool StartTool(int tag, int value = 0, bool fromMenu = false);
    // The selection arrow: ends any tool for good.
    void ChooseSelectionArrow();

    void Hover(const PointerEvent& event);
    // The mouse left the view: no row is hovered and no candidate waits for a click.
    void Unhover();
    void LeftClick(const PointerEvent& event);
    // The right button while a tool runs: finishes the tools that collect picks, cancels
    // the others. False when no tool was in progress.
    bool FinishOrCancelTool();
    // Another tool or Esc: a polygon with three vertices stays, anything else is removed.
    void CancelTool();
    // The editor of the text the tool placed was confirmed: the text takes the edit and is
    // finished, and the tool is released. False when no text waits or the edit is empty.
    bool CompleteText(const TextEdit& edit);

    // Runs `work` (which may append rows) with no object being built: a construction in
    // progress is cancelled first and its tool started afresh afterwards.
    void SetAside(const std::function<void()>& work);

    // The marks that define what the transformation tools leave open; none by default.
    void UseMarks(const TransformMarks* marks) { marks_ = marks; }

    // Whether `row` is acceptable as the next parent of the object being built.
    bool Accepts(int row) const;

    void ClearSelection();
    void ToggleSelect(int row) { varn3d::ToggleSelect(ctx_.Table, selection_, row); }

    const ToolState& State() const { return state_; }
    Selection& CurrentSelection() { return selection_; }

  private:
    enum class Next { Continue, Finish };

    const ToolRule* Rule() const;
    const StepRule* Step() const;
    int NextSlot() const;
    void SetSlot(int slot, int row);
    void MoveSlot(int from, int to);
    TPos CursorPointAt(const PointerEvent& event);
    void ClearPreviewSlot();
    // Makes `row` the hovered row; the one hovered before loses its mark unless selected.
    void SetHoverRow(int row);
    bool StepTakesPoints() const;
    int CarrierUnder(int row) const;
    std::optional<BoundParameters> ParameterAt(int carrier, const PointerEvent& event);
    std::optional<int> CreatePoint(int carrier, const PointerEvent& event, const TPos& at);
    void Pick(int row, const PointerEvent& event);
    Next Apply(const StepRule& step, int picked, const PointerEvent& event);
    Next AddVertex();
    bool StartsWithPlane(const ToolRule& rule) const;
    void BecomeFreePoint(const TPos& at);
    void FollowOnScreen(const PointerEvent& event);
    void PlaceOnScreen(const PointerEvent& event);
    void ShowPrompt();
    void Finish(bool restart);
    void RemoveCreatedRows();
    void EndTool();
    void RecomputePreview();

    InteractContext& ctx_;
    ToolState state_;
    Selection selection_;
    const TransformMarks* marks_ = nullptr;
};

}  // namespace varn3d

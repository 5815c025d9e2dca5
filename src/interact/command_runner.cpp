// Carrying out commands on the page: each change recorded as one history step,
// recomputed, and reported to the window.
#include "interact/command_runner.h"

#include <algorithm>

#include "document/deletion.h"
#include "document/object_clipboard.h"
#include "geometry/recompute.h"
#include "interact/kind_classes.h"
#include "interact/label_names.h"
#include "interact/layers.h"
#include "interact/merge_detach.h"
#include "interact/object_order.h"
#include "interact/quick_build.h"
#include "interact/selection_commands.h"
#include "interact/selection_counts.h"
#include "interact/text_stack.h"

namespace varn3d {
namespace {

using C = Command;

// Kinds whose objects may leave a trace; Trace toggles only selected objects of these kinds.
constexpr KindMask kTraceable =
    kPoints | kLines | kCircles | kPlanes | kLoci | kSurfaces | kPaths | kConics;
// FillCurrent acts only on kinds numbered at or after Circle.
constexpr int kFillFrom = Kind::Circle;
constexpr int kRotatedSolid = SubKind::Rotation;

// The selection's rows, in selection order, dropping any that are not alive object rows.
std::vector<int> SelectedObjects(const ObjectTable& table, const Selection& selection) {
    std::vector<int> rows;
    for (const int row : selection.Rows) {
        if (table.IsObjectRow(row) && table[row].Alive()) rows.push_back(row);
    }
    return rows;
}

}  // namespace

CommandRunner::CommandRunner(Document& document, InteractContext& context, ToolMachine& tools,
                             CommandHost& host, RunnerOptions options)
    : document_(document), ctx_(context), tools_(tools), host_(host), options_(options) {}

// Gathers the table, selection, history and window flags into one snapshot; Run consults it so a
// disabled command does nothing.
CommandState CommandRunner::State() const {
    return RefreshCommandState({.Table = ctx_.Table,
                                .Selected = tools_.CurrentSelection(),
                                .History = ctx_.History,
                                .Lang = ctx_.Lang,
                                .Constructing = tools_.State().constructing,
                                .ShowAllLayers = showAll_,
                                .PenDown = PenDown,
                                .StrokesDrawn = Strokes != nullptr && Strokes->HasStrokes(),
                                .PasteAvailable = PasteAvailable,
                                .CtrlHeld = CtrlHeld,
                                .ReadOnly = options_.ReadOnly,
                                .HelpExists = options_.HelpExists});
}

bool CommandRunner::Run(Command command, int value) {
    if (!State().IsEnabled(command)) return false;
    // Colour 17 is handed to the window, whose chosen colour later arrives through ApplyColour.
    if (command == C::Colour && value == 17) {  // the dialog comes back through ApplyColour
        host_.WindowCommand(command, value);
        return true;
    }
    if (IsWindowCommand(command)) {
        host_.WindowCommand(command, value);
        return true;
    }
    // Everything not handled by the window runs on the page.
    return RunHere(command, value);
}

// Cases that break fall through to Finish, which recomputes the whole table and reports a change;
// cases that return handle their own refresh or need none.
bool CommandRunner::RunHere(Command command, int value) {
    ObjectTable& table = ctx_.Table;
    Selection& selection = CurrentSelection();
    switch (command) {
        case C::Undo:
        case C::Redo:
            HistoryStep(command == C::Undo);
            return true;
        case C::Delete:
            Delete();
            break;
        case C::SelectAll:
            SelectMatching(true, false);
            return true;
        case C::SelectParents:
            // With no current object and nothing selected there are no parents to select.
            if (table.CurrentRow < 2 && selection.Rows.empty()) return false;
            varn3d::SelectParents(table, selection);
            break;
        case C::SelectChildren:
            varn3d::SelectChildren(table, selection);
            break;
        case C::ShowAll:
            SetShowAll(!showAll_);
            break;
        case C::HideObjects:
        case C::HideLabels:
            HideOrShow(command == C::HideLabels);
            return true;
        case C::Trace: {
            std::vector<int> rows = SelectedObjects(table, selection);
            // Rows of untraceable kinds are dropped before recording, so the history holds only
            // the rows being toggled.
            std::erase_if(rows, [&](int r) { return !InMask(kTraceable, table[r].Kind); });
            RecordRows(table, ctx_.History, rows);
            for (const int r : rows) table[r].Trace = !table[r].Trace;
            break;
        }
        case C::Escape:
            EscapeCommand();
            return true;
        case C::Join:
            // A join that returns 0 made nothing; otherwise its row becomes the only selected
            // object and the current row.
            if (const int row = RunJoin(
                    ctx_, PlanJoin(table, SelectionOrder(table, selection.Rows), CtrlHeld))) {
                tools_.ClearSelection();
                tools_.ToggleSelect(row);
                table.CurrentRow = row;
            }
            break;
        case C::DotStyle:
            ApplyDotStyle(table, ctx_.History, selection, value);
            break;
        case C::LineStyle:
            // While the pen is down the item sets the pen and no object changes.
            if (PenDown) return SetPenLine(value);
            ApplyLineStyle(table, ctx_.History, selection, value);
            break;
        case C::Colour:
            // `value` indexes kColourTable; outside it the command is refused.
            if (value < 0 || value >= int(kColourTable.size())) return false;
            return ApplyColour(kColourTable[size_t(value)]);
        default:
            return false;
    }
    Finish();
    return true;
}

bool CommandRunner::DispatchCommand(int tag, int value) {
    // A tag with a command entry runs that command with the entry's own value; a tool tag is
    // remembered for RepeatLastCommand and starts its tool.
    if (const CommandEntry* entry = EntryOfTag(tag)) return Run(entry->Code, entry->Value);
    if (!IsToolTag(tag)) return false;
    last_ = ToolCommand{tag, value};
    return tools_.StartTool(tag, value, true);
}

bool CommandRunner::RepeatLastCommand() {
    // Nothing to repeat until a tool tag has been dispatched, or after Escape forgets it.
    if (!last_) return false;
    return tools_.StartTool(last_->Tag, last_->Value, true);
}

// Recomputes from the first object row to the last, then tells the host the page changed.
void CommandRunner::Finish() {
    RecomputeRange(ctx_.Compute, kFirstObjectRow, ctx_.Table.LastRow);
    host_.Changed();
}

// Strokes are no part of the history: undo takes them first while the marker tool is in
// use, or when nothing else is left to undo.
bool CommandRunner::TakeStroke() {
    // The marker tool counts as in use only while constructing with the line marker subtype.
    const ToolState& tool = tools_.State();
    const bool marking =
        tool.constructing && tool.toolKind == Kind::Marker && tool.toolSubtype == MarkerSub::Line;
    if (Strokes == nullptr || !Strokes->HasStrokes()) return false;
    if (!marking && ctx_.History.HistTop > 0) return false;
    Strokes->RemoveLast();
    host_.Changed();
    return true;
}

// An undo that removes a stroke stops here and leaves the history alone.
void CommandRunner::HistoryStep(bool undo) {
    if (undo && TakeStroke()) return;
    // Playback is stopped and the tool cancelled before the table is rewritten by the step.
    host_.StopPlayback();
    tools_.CancelTool();
    const varn3d::HistoryStep step =
        undo ? UndoStep(ctx_.Table, ctx_.History) : RedoStep(ctx_.Table, ctx_.History);
    // A step that carries layer settings restores both the layer count and the current layer.
    if (step.Layers) {
        document_.LayerMax = step.Layers->Max;
        ctx_.Table.CurrentLayer = step.Layers->Current;
    }
    // Rows the step changed are marked dirty, then the whole table is recomputed and the selection
    // cleared.
    for (const int row : step.Changed) ctx_.Table[row].Dirty = true;
    RecomputeRange(ctx_.Compute, kFirstObjectRow, ctx_.Table.LastRow);
    tools_.ClearSelection();
    host_.SceneReplaced();
    host_.Changed();
}

// Deletion starts from the first selected object; the history record is made through the callback
// DeleteObjects calls.
void CommandRunner::Delete() {
    ObjectTable& table = ctx_.Table;
    const std::vector<int> rows = SelectedObjects(table, CurrentSelection());
    if (rows.empty()) return;
    host_.StopPlayback();
    DeleteObjects(table, rows.front(),
                  [&] { RecordHistory(table, ctx_.History, HistDelete, rows.front()); });
    tools_.ClearSelection();
    host_.SceneReplaced();
}

void CommandRunner::SetShowAll(bool on) { showAll_ = on; }

LayerBar CommandRunner::Layers() const { return {document_.LayerMax, ctx_.Table.CurrentLayer}; }

// Leaves show-all mode whether or not the layer changes; the document is marked modified only on
// an actual change.
void CommandRunner::MoveLayer(int layer) {
    const int chosen = MoveLayerBar(Layers(), layer).Current;
    showAll_ = false;
    if (chosen != ctx_.Table.CurrentLayer) {
        ctx_.Table.CurrentLayer = chosen;
        MarkModified(document_);  // the page keeps its current layer, and no history holds it
    }
    host_.Changed();
}

// Layer count and current layer come back from ChangeLayerCount, which gets the history as well.
void CommandRunner::SetLayerCount(int wanted) {
    const LayerBar bar = ChangeLayerCount(ctx_.Table, ctx_.History, Layers(), wanted);
    document_.LayerMax = bar.Max;
    ctx_.Table.CurrentLayer = bar.Current;
    Finish();
}

bool CommandRunner::FlipLayer(int layer, bool label) {
    if (!FlipLayerFlag(ctx_.Table, ctx_.History, ctx_.Table.CurrentRow, layer, label)) {
        return false;
    }
    Finish();
    return true;
}

// The move is tried on a copy; only when Nudge reports a change is history recorded through
// repeat_ with `key`, and the copy written back. Rows from the nudged one onward are recomputed.
void CommandRunner::Nudge(NudgeAxis axis, int sign, bool depth, int key) {
    ObjectTable& table = ctx_.Table;
    const int row = table.CurrentRow;
    if (!table.IsObjectRow(row)) return;
    TmyObject probe = table[row];
    if (!varn3d::Nudge(probe, axis, sign, depth)) return;
    repeat_.Before(table, ctx_.History, row, key);
    table[row] = probe;
    RecomputeRange(ctx_.Compute, row, table.LastRow);
    host_.Changed();
}

bool CommandRunner::StepCurrent(int sign, int key) {
    ObjectTable& table = ctx_.Table;
    const int row = table.CurrentRow;
    if (!table.IsObjectRow(row)) return false;
    // A step the parameters take is final, and the object is left unstepped.
    if (parameters_.Step(ctx_, sign < 0 ? StepKey::Minus : StepKey::Plus)) {
        host_.Changed();
        return true;
    }
    TmyObject probe = table[row];
    if (!StepObject(table, probe, sign)) return false;
    repeat_.Before(table, ctx_.History, row, key);
    table[row] = probe;
    RecomputeRange(ctx_.Compute, row, table.LastRow);
    host_.Changed();
    return true;
}

void CommandRunner::HideOrShow(bool labels) {
    // The current layer is clamped to the valid range before it is used.
    const int layer = std::clamp(ctx_.Table.CurrentLayer, 0, kLayerCount - 1);
    if (varn3d::HideOrShow(ctx_.Table, ctx_.History, CurrentSelection(), layer,
                           labels ? ShowWhat::Labels : ShowWhat::Objects)) {
        Finish();
    }
}

void CommandRunner::SelectMatching(bool byKind, bool byKindAndSubtype) {
    if (ctx_.Table.LastRow < kFirstObjectRow) return;
    const int layer = std::clamp(ctx_.Table.CurrentLayer, 0, kLayerCount - 1);
    varn3d::SelectMatching(ctx_.Table, CurrentSelection(), byKind, byKindAndSubtype, layer,
                           showAll_);
    host_.Changed();
}

void CommandRunner::StackTexts(bool wider) {
    if (varn3d::StackTexts(ctx_.Table, ctx_.History, CurrentSelection(),
                           wider ? StackWay::Wider : StackWay::Closer)) {
        Finish();
    }
}

bool CommandRunner::FillCurrent() {
    ObjectTable& table = ctx_.Table;
    const int row = table.CurrentRow;
    // Kinds numbered below Circle cannot be filled.
    if (!table.IsObjectRow(row) || table[row].Kind < kFillFrom) return false;
    RecordRows(table, ctx_.History, {row});
    TmyObject& o = table[row];
    // Filling a solid clears Mask; opening one whose base is a polyhedron-type solid sets Invert,
    // except for rotated solids. Invert is not cleared here.
    o.Return = !o.Return;
    if (o.Kind == Kind::Solid && o.Return) o.Mask = false;
    // Opened, a solid built on a polyhedron, frustum or hull shows its inside.
    if (o.Kind == Kind::Solid && !o.Return && o.SubKind != kRotatedSolid &&
        table.IsObjectRow(o.BaseRow) && table[o.BaseRow].SubKind >= SolidSub::Polyhedron) {
        o.Invert = true;
    }
    o.Dirty = true;
    Finish();
    return true;
}

void CommandRunner::FlipLabelStyle(int index) {
    const int layer = std::clamp(ctx_.Table.CurrentLayer, 0, kLayerCount - 1);
    if (varn3d::FlipLabelStyle(ctx_.Table, ctx_.History, CurrentSelection(), layer, index)) {
        host_.SceneReplaced();  // the labels are drawn again
        Finish();
    }
}

void CommandRunner::StepLabelSize(int step) {
    const int layer = std::clamp(ctx_.Table.CurrentLayer, 0, kLayerCount - 1);
    if (varn3d::StepLabelSize(ctx_.Table, ctx_.History, CurrentSelection(), layer, step)) {
        host_.SceneReplaced();
        Finish();
    }
}

// Resets modifiers, tool, current row and show-all, stops any reversing and restarts traces.
void CommandRunner::EscapeCommand() {
    CtrlHeld = false;
    const bool constructing = tools_.State().constructing;
    tools_.CancelTool();
    ctx_.Table.CurrentRow = 0;
    showAll_ = false;
    for (int row = kFirstObjectRow; row <= ctx_.Table.LastRow; ++row) {
        TmyObject& o = ctx_.Table[row];
        o.Reversing = false;
        if (o.Trace && o.TraceSlot > 0) o.TraceSlot = 0;  // the trail starts again
    }
    // The selection survives Escape while a tool was building or one is remembered; last_ is then
    // forgotten, so a second Escape clears it.
    if (!constructing && !last_) tools_.ClearSelection();
    tools_.ChooseSelectionArrow();
    last_.reset();
    host_.EscapeWindow();
    host_.Changed();
}

std::vector<int> CommandRunner::QuickBuild(int tag, int value) {
    // The host hears of a change only when something was built.
    const std::vector<int> built = varn3d::QuickBuild(ctx_, CurrentSelection(), tag, value);
    if (!built.empty()) host_.Changed();
    return built;
}

bool CommandRunner::SetPenLine(int item) {
    // Items 1 to 5 set the width; 7 to 9 set line style 0 to 2, so item 8 gives style 1; 6 and
    // others are refused.
    constexpr int kLastWidth = 5, kFirstStyle = 7, kLastStyle = 9;
    if (item >= 1 && item <= kLastWidth) {
        Pen.Width = item;
    } else if (item >= kFirstStyle && item <= kLastStyle) {
        Pen.LineStyle = item - kFirstStyle;
    } else {
        return false;
    }
    host_.Changed();
    return true;
}

bool CommandRunner::ApplyColour(int32_t colour) {
    // While the pen is down the colour goes to the pen only and no object is recorded.
    if (PenDown) {
        Pen.Colour = colour;
        host_.Changed();
        return true;
    }
    if (!varn3d::ApplyColour(ctx_.Table, ctx_.History, CurrentSelection(), colour)) return false;
    host_.SceneReplaced();  // texts and calculations draw their pictures in the new colour
    Finish();
    return true;
}

bool CommandRunner::ApplyFont(const LabelFont& font) {
    if (!varn3d::ApplyFont(ctx_.Table, ctx_.History, CurrentSelection(), font)) return false;
    host_.SceneReplaced();  // every label is drawn again
    Finish();
    return true;
}

bool CommandRunner::Rename(const std::string& typed) {
    if (!RenameSelection(ctx_.Table, ctx_.History, CurrentSelection(), typed)) return false;
    host_.SceneReplaced();
    Finish();
    return true;
}

TObjType CommandRunner::CopySelection() const {
    return CopyObjects(ctx_.Table, tools_.CurrentSelection().Rows);
}

// The pasted rows First to Last become the selection, with Last as the current row.
bool CommandRunner::Paste(const TObjType& buffer) {
    host_.StopPlayback();
    tools_.CancelTool();
    const auto pasted = PasteObjects(ctx_.Table, ctx_.History, buffer, ctx_.Messages);
    if (!pasted) return false;
    tools_.ClearSelection();
    for (int row = pasted->First; row <= pasted->Last; ++row) tools_.ToggleSelect(row);
    ctx_.Table.CurrentRow = pasted->Last;
    host_.SceneReplaced();  // texts and calculations of the paste get their pictures
    Finish();
    return true;
}

bool CommandRunner::PastePicture(const TsImage& picture, PicturePlace place) {
    host_.StopPlayback();
    tools_.CancelTool();
    // The placed picture becomes the only selection and the current row.
    const auto row = PlacePicture(ctx_.Table, ctx_.History, picture, place, ctx_.Messages);
    if (!row) return false;
    tools_.ClearSelection();
    tools_.ToggleSelect(*row);
    ctx_.Table.CurrentRow = *row;
    host_.SceneReplaced();
    Finish();
    return true;
}

bool CommandRunner::MoveTo(int target) {
    const int row = ctx_.Table.CurrentRow;
    host_.StopPlayback();
    // Getting back the same row means nothing moved; otherwise the row that is current afterwards
    // becomes the only selection.
    if (MoveObject(ctx_.Table, ctx_.History, row, target) == row) return false;
    tools_.ClearSelection();
    tools_.ToggleSelect(ctx_.Table.CurrentRow);
    host_.SceneReplaced();
    Finish();
    return true;
}

}  // namespace varn3d

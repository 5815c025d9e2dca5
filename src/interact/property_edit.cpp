// The property panel's edits of the current object: each records the row before the
// change, writes the field its control shows, and recomputes from the row on.
#include "interact/property_edit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "geometry/points.h"
#include "interact/property_facts.h"
#include "interact/property_steps.h"
#include "interact/relations.h"

namespace varn3d {
namespace {

using R = PanelRow;

// The limit counts characters, not bytes.
constexpr size_t kNameLength = 32;
constexpr double kPi = 3.14159265358979;

// The value row's rule when the row shows a value of the current object.
std::optional<ValueField> ValueRule(const InteractContext& ctx, int row, PanelRow panelRow) {
    const PanelLayout layout =
        PanelLayoutOf(ctx.Table, row, PanelClient{ctx.View.Width, ctx.View.Height});
    const RowLayout& r = layout[panelRow];
    // A row takes typing and dragging only when it is shown, is enabled, has an editable value
    // rule and shows no text; a row that shows a name as text refuses both.
    if (!r.Visible || !r.Enabled || !r.Value || !r.Value->Editable || !r.Text.empty()) return {};
    return r.Value;
}

// A negative slot means the row has no binding to drop. Otherwise both the parent row and its link
// are cleared, so the typed value stands on its own.
void Unbind(TmyObject& o, int slot) {
    if (slot < 0) return;
    o.Parents[size_t(slot)] = 0;
    o.Links[size_t(slot)] = 0;
}

// What follows a stored value: a regular polygon keeps its edge and radius in step, a
// parameter's value stays between its limits, a trace of no length is off.
void AfterValue(TmyObject& o, PanelRow row) {
    // For a regular polygon, Width holds the edge count (3 to 98). A value on row W derives Size
    // from Shape3, and one on row L derives Shape3 from Size, using chord = 2·sin(π/n). For n = 4,
    // chord ≈ 1.414, so an edge of 2 gives Size ≈ 1.414.
    const bool regular = o.Kind == Kind::Plane && o.SubKind == PlaneSub::Polygon && o.Invert &&
                         o.Width >= 3 && o.Width < 99;
    const double chord = regular ? 2 * std::sin(kPi / o.Width) : 1;
    if (regular && row == R::W) o.Size = float(o.Shape3 / chord);
    if (regular && row == R::L) o.Shape3 = float(chord * o.Size);
    const bool limited = o.Kind == Kind::Calculation && (o.SubKind == CalculationSub::Parameter ||
                                                         o.SubKind == CalculationSub::BoundValue);
    // Size is kept at or above RuleY.x after row S, and at or below RuleY.z after row R; a
    // parameter's Angle then mirrors Size.
    if (limited && row == R::S) o.Size = std::max(o.Size, o.RuleY.x);
    if (limited && row == R::R) o.Size = std::min(o.Size, o.RuleY.z);
    if (o.Kind == Kind::Calculation && o.SubKind == CalculationSub::Parameter) o.Angle = o.Size;
    // A trace length of zero switches the trace off for every kind except calculations.
    if (row == R::TraceLength && o.TraceLen == 0 && o.Kind != Kind::Calculation) o.Trace = false;
}

// Whether the text has only the characters a value row accepts.
bool NumberCharacters(std::string_view text) {
    // This only filters characters; from_chars and the end check in ParseTypedNumber reject "-",
    // "1-2" and "1.2.3".
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.'; });
}

// The rows of the selection a transparency drag passes to: selected ones of the kinds
// that show a transparency, and marked ones of any kind.
bool TakesAlpha(const ObjectTable& table, int current, int row) {
    // The current row is left out because the drag itself writes its value; rows outside the page
    // or not alive are left out too.
    if (row == current || row < kFirstObjectRow || row > table.LastRow || !table[row].Alive())
        return false;
    const TmyObject& o = table[row];
    return o.Marked || (o.Selected && In(o.Kind, {1, 2, 3, 4, 5, 6, 7, 9, 15, 16, 17, 18, 19}));
}

}  // namespace

std::optional<float> ParseTypedNumber(std::string_view text) {
    if (text.empty() || !NumberCharacters(text)) return std::nullopt;
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "1-2" stops after "1" and is refused. An error from
    // from_chars, such as an out-of-range value, is refused as well.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool TypeName(InteractContext& ctx, std::string_view text) {
    const int row = PanelCurrent(ctx);
    // Row 0 means there is no current object.
    if (row == 0) return false;
    // Cut at a character boundary: never before a UTF-8 continuation byte.
    size_t length = 0, characters = 0;
    // Each outer step takes one lead byte plus its continuation bytes. For example, 40 two-byte
    // characters stop after 32 characters, at 64 bytes.
    while (length < text.size() && characters < kNameLength) {
        ++length;
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
            ++length;
        }
        ++characters;
    }
    const std::string name(text.substr(0, length));
    // An unchanged name records no step.
    if (name == ctx.Table[row].Tag) return false;
    // The row is recorded before the tag is written, so undo restores the old name.
    RecordPanelEdit(ctx, row);
    ctx.Table[row].Tag = name;
    ctx.Host.ObjectsChanged();
    RecomputePanelEdit(ctx, row);
    return true;
}

bool TypeValue(InteractContext& ctx, PanelRow panelRow, std::string_view text) {
    const int row = PanelCurrent(ctx);
    if (row == 0) return false;
    const std::optional<ValueField> rule = ValueRule(ctx, row, panelRow);
    const std::optional<float> number = ParseTypedNumber(text);
    if (!rule || !number) return false;
    RecordPanelEdit(ctx, row);
    TmyObject& o = ctx.Table[row];
    // The binding is dropped before the write. The number is clamped to the typed range, which can
    // be wider than the drag range.
    Unbind(o, rule->Slot);
    WriteField(o, rule->Field, rule->Typed.Clamp(*number));
    AfterValue(o, panelRow);
    RecomputePanelEdit(ctx, row);
    return true;
}

bool BindValue(InteractContext& ctx, PanelRow panelRow, int picked) {
    const int row = PanelCurrent(ctx);
    if (row == 0) return false;
    const std::optional<ValueField> rule = ValueRule(ctx, row, panelRow);
    if (!rule || rule->Slot < 0) return false;
    ObjectTable& table = ctx.Table;
    // The picked object must pass UsableParent, be a row of 1 or more, be alive, and not depend on
    // the current row.
    if (!UsableParent(ctx.Compute, row, picked) || picked < 1 || !table[picked].Alive() ||
        Dependent(table, row, picked)) {
        return false;
    }
    RecordPanelEdit(ctx, row);
    const TmyObject& source = std::as_const(table)[picked];
    const int32_t id = source.Id;
    // The field takes the source's Size at once; the slot keeps both the row and the Id.
    const float value = source.Size;
    TmyObject& o = table[row];
    o.Parents[size_t(rule->Slot)] = picked;
    o.Links[size_t(rule->Slot)] = id;
    WriteField(o, rule->Field, value);
    RecomputePanelEdit(ctx, row);
    return true;
}

bool ValueDrag::Begin(InteractContext& ctx, PanelRow panelRow, int x, int y,
                      const std::vector<int>& selected) {
    active_ = false;
    const int row = PanelCurrent(ctx);
    if (row == 0) return false;
    const std::optional<ValueField> rule = ValueRule(ctx, row, panelRow);
    // A row with no positive step, or one bound to another row, cannot be dragged.
    if (!rule || rule->Step <= 0 || BoundRow(ctx.Table, row, *rule) != 0) return false;
    alphaRows_.clear();
    alphaStarts_.clear();
    // Only the transparency row gathers other rows; their starting alphas are kept for the undo
    // step.
    if (panelRow == R::A) {
        for (const int r : selected) {
            if (!TakesAlpha(ctx.Table, row, r)) continue;
            alphaRows_.push_back(r);
            alphaStarts_.push_back(ctx.Table[r].Color.a);
        }
    }
    // With no other rows, a single-row snapshot is taken at the press and committed at End. With
    // other rows, recording waits for RecordAlphaDrag. Rows below kFirstObjectRow are never
    // recorded.
    if (row >= kFirstObjectRow && alphaRows_.empty()) {
        HistoryOptions single;
        single.Single = true;
        RecordHistory(ctx.Table, ctx.History, HistSnapshot, row, single);
    }
    active_ = true;
    row_ = panelRow;
    objectRow_ = row;
    lastX_ = x;
    lastY_ = y;
    // End compares against this value to tell whether anything changed.
    start_ = ReadField(ctx.Table[row], rule->Field);
    return true;
}

void ValueDrag::Move(InteractContext& ctx, int x, int y) {
    // If the current object changed mid-drag, moves are ignored.
    if (!active_ || PanelCurrent(ctx) != objectRow_) return;
    const std::optional<ValueField> rule = ValueRule(ctx, objectRow_, row_);
    if (!rule) return;
    // Horizontal rows count x pixels only. Other rows use DragSteps: 3 px right and 2 px up (dy =
    // −2) give 3 + 10 = 13 steps, which is 0.013 at a step of 0.001.
    const int d = rule->Horizontal ? x - lastX_ : DragSteps(x - lastX_, y - lastY_);
    // The last position advances on every call, so a move that nets zero steps (dx 5, dy 1) is
    // consumed, not carried over.
    lastX_ = x;
    lastY_ = y;
    if (d == 0) return;
    TmyObject& o = ctx.Table[objectRow_];
    const float now = ReadField(o, rule->Field);
    // Dragged values are clamped to the drag range.
    WriteField(o, rule->Field, rule->Drag.Clamp(now + float(d) * rule->Step));
    AfterValue(o, row_);
    // The recompute starts at the lowest changed row, because the gathered rows may come before
    // the current one.
    int first = objectRow_;
    for (const int r : alphaRows_) {
        ctx.Table[r].Color.a = o.Color.a;
        ctx.Table[r].Dirty = true;
        first = std::min(first, r);
    }
    RecomputePanelEdit(ctx, first);
}

// The rows a transparency drag changed are recorded as they were, in one step.
void ValueDrag::RecordAlphaDrag(InteractContext& ctx) {
    std::vector<int> rows = alphaRows_;
    std::vector<float> starts = alphaStarts_;
    if (objectRow_ >= kFirstObjectRow) {  // reserved rows keep no history
        rows.push_back(objectRow_);
        starts.push_back(start_);
    }
    const float alpha = ctx.Table[objectRow_].Color.a;
    // The starting alphas are put back so RecordRows captures the state before the drag;
    // afterwards every row takes the current object's final alpha.
    for (size_t i = 0; i < rows.size(); ++i) ctx.Table[rows[i]].Color.a = starts[i];
    RecordRows(ctx.Table, ctx.History, rows);
    for (const int r : rows) ctx.Table[r].Color.a = alpha;
}

bool ValueDrag::End(InteractContext& ctx) {
    if (!active_) return false;
    active_ = false;
    // A drag whose object stopped being current ends without a step.
    if (PanelCurrent(ctx) != objectRow_) return false;
    const std::optional<ValueField> rule = ValueRule(ctx, objectRow_, row_);
    // If the value is unchanged, the snapshot opened at Begin is not committed.
    if (!rule || ReadField(ctx.Table[objectRow_], rule->Field) == start_) return false;
    if (!alphaRows_.empty()) {
        RecordAlphaDrag(ctx);
    } else if (objectRow_ >= kFirstObjectRow) {
        HistoryOptions commit;
        // Commit completes the single-row step opened at Begin.
        commit.Single = commit.Commit = true;
        RecordHistory(ctx.Table, ctx.History, HistSnapshot, objectRow_, commit);
    }
    return true;
}

}  // namespace varn3d

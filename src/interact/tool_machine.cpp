// The construction tool state machine.
#include "interact/tool_machine.h"

#include <algorithm>
#include <numbers>
#include <utility>

#include "computed/value_placement.h"
#include "document/append.h"
#include "document/scene_switches.h"
#include "geometry/recompute.h"
#include "geometry/vectors.h"
#include "interact/cursors.h"
#include "interact/member_rows.h"
#include "interact/screen_mapping.h"
#include "interact/tool_initials.h"
#include "interact/tool_prompt.h"
#include "interact/tool_tags.h"
#include "interact/transform_commands.h"

namespace varn3d {
namespace {

// The row set as the second parent of a normal built on the locked top view.
constexpr int kZAxisRow = 4;
constexpr int kFirstScratchRow = 8;  // rows 8..10 hold defaults and lists, never objects
constexpr int kLastScratchRow = 10;
// The width given to the vertices that a cancelled polygon keeps.
constexpr int kOrdinaryPointWidth = 2;

// Every per-row array is swapped, so an object moves together with its drawing data. BaseRow is
// rewritten afterwards, because it names the row each object stands in.
void SwapRows(ObjectTable& table, int a, int b) {
    std::swap(table.Rows[size_t(a)], table.Rows[size_t(b)]);
    std::swap(table.RowVerts[size_t(a)], table.RowVerts[size_t(b)]);
    std::swap(table.RowColors[size_t(a)], table.RowColors[size_t(b)]);
    std::swap(table.RowCurves[size_t(a)], table.RowCurves[size_t(b)]);
    std::swap(table.RowCurveColors[size_t(a)], table.RowCurveColors[size_t(b)]);
    std::swap(table.RowJoin[size_t(a)], table.RowJoin[size_t(b)]);
    table[a].BaseRow = a;
    table[b].BaseRow = b;
}

// Calculations other than calculators and parameters; Finish opens the formula editor after one of
// these is made.
bool IsMeasurement(const TmyObject& o) {
    return o.Kind == Kind::Calculation && o.SubKind != CalculationSub::Calculator &&
           o.SubKind != CalculationSub::Parameter;
}

// A locked view with no rotation about x. Points made there get z = 0.
bool OnLockedTopView(const ViewState& view) { return view.viewLocked && view.viewRotX == 0; }

// The default range, 0 to 1, serves any carrier other than a line or a full circle.
struct ParameterRange {
    float Lower = 0, Upper = 1;
};

// A line's parameter runs from its first defining point (0) to its second (1); the drawn
// extent may reach beyond them, as the axes, rays and centred lines do.
ParameterRange DrawnExtent(const TmyObject& line) {
    // Each drawn end (Pos and RuleX) is projected on PlaneEq from Param1 and divided by the
    // Param1–RuleZ distance. With dot products of -2 and 6 and a distance of 4, the range is -0.5
    // to 1.5. A distance of 0 or NaN keeps 0 to 1.
    const double reach = VecDist(line.Param1, line.RuleZ);
    if (!(reach > 0)) return {};
    auto at = [&](const TPos& p) {
        return float(VecDot(VecSub(p, line.Param1), line.PlaneEq) / reach);
    };
    const float a = at(line.Pos), b = at(line.RuleX);
    // The ends may come in either order, so the smaller one is taken as the lower bound.
    return {std::min(a, b), std::max(a, b)};
}

// A new bound point takes its parameter from the click and runs over its whole carrier as
// it is drawn: 0 to 2π round a full circle, the drawn extent of a line, 0 to 1 along
// anything else.
void BindTo(ObjectTable& table, TmyObject& point, int carrier, const BoundParameters& at) {
    point.SubKind = PointSub::Bound;
    // Parents[1] names the carrier by row and Links[1] names it by Id. The click's Size and Angle
    // become the point's parameters.
    point.Parents[1] = carrier;
    point.Links[1] = table[carrier].Id;
    point.Size = at.Size;
    point.Angle = at.Angle.value_or(0);
    const TmyObject& host = table[carrier];
    ParameterRange range;
    if (host.Kind == Kind::Line) range = DrawnExtent(host);
    // Only a full circle widens the range to 2π; a line has already replaced the default with its
    // drawn extent. The bounds go into RuleY.x and RuleY.z.
    if (host.Kind == Kind::Circle && IsFullCircle(table, host))
        range.Upper = float(2 * std::numbers::pi);
    point.RuleY.x = range.Lower;
    point.RuleY.z = range.Upper;
}

}  // namespace

const ToolRule* ToolMachine::Rule() const {
    // The object being built is kept in LastRow (CreatePoint swaps rows to keep it there), so its
    // rule is read from it. Picks that change its kind or subkind also change the rule.
    return state_.constructing ? FindToolRule(ctx_.Table[ctx_.Table.LastRow]) : nullptr;
}

const StepRule* ToolMachine::Step() const {
    const ToolRule* rule = Rule();
    // Each click moves on to the next step of the rule.
    return rule ? StepAt(*rule, state_.clickCount) : nullptr;
}

int ToolMachine::NextSlot() const {
    const ToolRule* rule = Rule();
    if (rule == nullptr) return state_.clickCount;
    // A rule with FixedSlot fills that one slot on every pick. Otherwise picks fill consecutive
    // slots from FirstSlot, so FirstSlot 1 after two clicks gives slot 3.
    return rule->FixedSlot >= 0 ? rule->FixedSlot : rule->FirstSlot + state_.clickCount;
}

void ToolMachine::SetSlot(int slot, int row) {
    // Slots outside 0..kSlotCount-1 are ignored.
    if (slot < 0 || slot >= kSlotCount) return;
    TmyObject& o = ctx_.Table[ctx_.Table.LastRow];
    o.Parents[size_t(slot)] = row;
    // A row of 0 or less clears the link to 0; otherwise the Id is kept beside the row.
    o.Links[size_t(slot)] = row > 0 ? ctx_.Table[row].Id : 0;
}

void ToolMachine::MoveSlot(int from, int to) {
    // Copies the parent into `to`, then empties `from`.
    SetSlot(to, ctx_.Table[ctx_.Table.LastRow].Parents[size_t(from)]);
    SetSlot(from, 0);
}

bool ToolMachine::StartTool(int tag, int value, bool fromMenu) {
    // A tool in progress is cancelled first; a polygon with three or more vertices is finished
    // there instead of discarded.
    if (state_.constructing) CancelTool();
    // On a restart from Finish, toolButtonDown is still set, so the object just finished stays
    // selected.
    if (!state_.toolButtonDown) ClearSelection();
    if (fromMenu) {
        for (int row = 1; row <= ctx_.Table.LastRow; ++row) ctx_.Table[row].Selected = false;
    }
    const std::optional<DecodedTool> decoded = DecodeToolTag(tag, value);
    // Nothing is appended unless the tag decodes and a rule builds the object; otherwise the tool
    // ends and false is returned.
    const ToolRule* rule = decoded ? RuleOfTool(*decoded) : nullptr;
    const std::optional<int> row =
        rule ? AppendObject(ctx_.Table, decoded->Kind, decoded->SubKind, ctx_.Messages)
             : std::nullopt;
    if (!row) {
        EndTool();
        return false;
    }
    ApplyToolInitials(ctx_.Table[*row], *decoded);
    if (decoded->Kind == Kind::Calculation) StartValueObject(ctx_.Table, *row);
    // Row 0 is the cursor point, reset here for the new tool.
    ctx_.Table[0].Pos = TPos{};
    // The whole state is replaced: no clicks, no first kind, and createdCount 1 for the object row
    // itself.
    state_ = ToolState{.toolKind = decoded->Kind,
                       .toolSubtype = decoded->SubKind,
                       .toolTag = tag,
                       .toolValue = value,
                       .toolButtonDown = true,
                       .constructing = true,
                       .createdCount = 1};
    if (rule->ShowsHint) ShowPrompt();
    ctx_.Host.Refresh(false);
    return true;
}

void ToolMachine::ChooseSelectionArrow() {
    // CancelTool drops the object in progress, and EndTool then resets the state and releases the
    // tool button.
    CancelTool();
    EndTool();
}

bool ToolMachine::Accepts(int row) const {
    const StepRule* step = Step();
    const ObjectTable& table = ctx_.Table;
    // A pickable row lies below LastRow, which holds the object being built, and no higher than
    // kMaxObjectId.
    if (step == nullptr || row < 1 || row >= table.LastRow || row > kMaxObjectId) return false;
    if (row >= kFirstScratchRow && row <= kLastScratchRow) return false;
    const TmyObject& o = table[row];
    // Which kinds a step accepts may depend on the kind of the first pick.
    const Acceptance* accept = AcceptanceAt(*step, state_.firstKind);
    return o.Alive() && !o.NoSel && accept != nullptr && InMask(accept->Kinds, o.Kind) &&
           (accept->Also == nullptr || accept->Also(o));
}

bool ToolMachine::StepTakesPoints() const {
    const StepRule* step = Step();
    const Acceptance* accept = step ? AcceptanceAt(*step, state_.firstKind) : nullptr;
    // True when the step's mask takes kind 1, the kind CreatePoint appends.
    return accept != nullptr && InMask(accept->Kinds, 1);
}

// The cursor point follows the mouse on the view plane through its previous depth.
TPos ToolMachine::CursorPointAt(const PointerEvent& event) {
    TPos& cursor = ctx_.Table[0].Pos;
    WindowPoint mouse = MouseToWindow(ctx_.Services, event.X, event.Y);
    // The current depth of the cursor point is kept, and the unprojected result is written back
    // into row 0 as well as returned.
    mouse.Depth = ctx_.Services.ProjectPoint(cursor).Depth;
    cursor = ctx_.Services.Unproject(0, cursor, mouse, event.Mods);
    return cursor;
}

void ToolMachine::ClearPreviewSlot() {
    // A previewSlot of -1 means no slot is borrowed for a hovered point.
    if (state_.previewSlot >= 0) SetSlot(state_.previewSlot, 0);
    state_.previewSlot = -1;
}

// Empty parent slots of the object being built read row 0, the cursor point, so the
// preview follows the mouse. Kind routines may reorder the parents they are given (a
// plane puts its point first); the picks keep their slots until the object is finished.
void ToolMachine::RecomputePreview() {
    TmyObject& o = ctx_.Table[ctx_.Table.LastRow];
    // Parents and Links are copied here and written back after the recompute. Previewing is set
    // only for this one recompute and then returns to its earlier value.
    const auto parents = o.Parents;
    const auto links = o.Links;
    const bool before = std::exchange(ctx_.Compute.Previewing, true);
    RecomputeRange(ctx_.Compute, ctx_.Table.LastRow, ctx_.Table.LastRow);
    ctx_.Compute.Previewing = before;
    o.Parents = parents;
    o.Links = links;
}

void ToolMachine::SetHoverRow(int row) {
    ObjectTable& table = ctx_.Table;
    const int previous = std::exchange(state_.hoverRow, row);
    // The row hovered before loses its mark unless it is selected, so selected objects stay
    // marked.
    if (previous >= 1 && previous <= table.LastRow && !table[previous].Selected) {
        table[previous].Marked = false;
    }
}

void ToolMachine::Hover(const PointerEvent& event) {
    ObjectTable& table = ctx_.Table;
    SetHoverRow(event.PickedRow);
    const bool onObject = event.PickedRow >= 1 && event.PickedRow <= table.LastRow;
    if (!state_.constructing) {
        if (onObject) table[event.PickedRow].Marked = true;
        // With no tool running, hovering only marks the object and sets the cursor.
        ctx_.Host.SetCursor(onObject ? CursorForObject(table[event.PickedRow]) : CursorId::Default);
        return;
    }
    ClearPreviewSlot();
    // Tools placed on screen, such as texts, follow the mouse and skip picking.
    if (Rule() != nullptr && Rule()->PlacedOnScreen) return FollowOnScreen(event);
    CursorPointAt(event);
    state_.candidateHovered = Accepts(event.PickedRow);
    if (state_.candidateHovered) {
        table[event.PickedRow].Marked = true;
        if (table[event.PickedRow].Kind == Kind::Point) {
            // An acceptable point is tried in the slot the next pick would fill, so the preview
            // shows the object as if the point were picked. ClearPreviewSlot takes it out again on
            // the next move.
            state_.previewSlot = NextSlot();
            SetSlot(state_.previewSlot, event.PickedRow);
        }
    }
    // The Append cursor shows that a click here creates a new point.
    ctx_.Host.SetCursor(state_.candidateHovered ? CursorForObject(table[event.PickedRow])
                                                : CursorId::Append);
    RecomputePreview();
}

void ToolMachine::Unhover() {
    // -1 means nothing is hovered.
    SetHoverRow(-1);
    if (!state_.constructing) return;
    ClearPreviewSlot();
    state_.candidateHovered = false;
    RecomputePreview();
}

std::optional<BoundParameters> ToolMachine::ParameterAt(int carrier, const PointerEvent& event) {
    return ParameterFromScreen(ctx_.Table, ctx_.Services, carrier,
                               MouseToWindow(ctx_.Services, event.X, event.Y));
}

// Lines, circles and planes carry a new point only where the tool says so or at the
// first pick; other curves always do.
int ToolMachine::CarrierUnder(int row) const {
    const ObjectTable& table = ctx_.Table;
    // Row 0 (the cursor point), the object being built and dead rows carry nothing.
    if (row < 1 || row >= table.LastRow || !table[row].Alive()) return 0;
    const ToolRule* rule = Rule();
    const bool linesCarry = state_.clickCount == 0 || (rule && rule->BindsOnLines);
    // On the second click of a tool without BindsOnLines, a line under the mouse gives 0 and the
    // new point stays free; other curves carry it on any click.
    const KindMask carriers = kOtherCurves | (linesCarry ? kLines | kCircles | kPlanes : 0);
    return InMask(carriers, table[row].Kind) ? row : 0;
}

std::optional<int> ToolMachine::CreatePoint(int carrier, const PointerEvent& event,
                                            const TPos& at) {
    ObjectTable& table = ctx_.Table;
    // The point is appended after the object being built, and the rows are then swapped. The point
    // takes the object's row and the object stays last, where Rule() reads it.
    const int building = table.LastRow;
    const std::optional<int> appended = AppendObject(table, 1, 1, ctx_.Messages);
    if (!appended) return std::nullopt;
    SwapRows(table, building, *appended);
    const int row = building;
    // The current row is the object being built, which stays last.
    table.CurrentRow = table.LastRow;
    TmyObject& p = table[row];
    p.Pos = at;
    if (OnLockedTopView(ctx_.View)) p.Pos.z = 0;
    // The point is bound only when the click maps to a parameter on the carrier; otherwise it
    // stays free at `at`.
    if (const auto parameter = carrier > 0 ? ParameterAt(carrier, event) : std::nullopt) {
        BindTo(table, p, carrier, *parameter);
    }
    // Counted so that Finish, RemoveCreatedRows and CancelTool reach this point through
    // createdCount.
    ++state_.createdCount;
    RecomputeRange(ctx_.Compute, row, row);
    return row;
}

void ToolMachine::LeftClick(const PointerEvent& event) {
    if (!state_.constructing) return;
    // Any hover preview is removed before the click is handled.
    ClearPreviewSlot();
    if (Rule() != nullptr && Rule()->PlacedOnScreen) return PlaceOnScreen(event);
    const TPos at = CursorPointAt(event);
    const ToolRule* rule = Rule();
    const StepRule* step = Step();
    if (rule == nullptr || step == nullptr) return;
    const int picked = event.PickedRow;
    const bool acceptable = Accepts(picked);
    // An acceptable point is always picked. An acceptable curve is picked only when the step does
    // not want a point on it (OnCurve); otherwise a point bound to it is made below.
    if (acceptable && (ctx_.Table[picked].Kind == Kind::Point || !step->OnCurve)) {
        Pick(picked, event);
    } else if (rule->MakesItself) {
        // The object being built turns into a free point at the click and is finished.
        BecomeFreePoint(at);
    } else if (StepTakesPoints()) {
        // Otherwise a new point is made at the click, bound to the curve under it when
        // CarrierUnder allows, and picked like any other.
        if (const auto row = CreatePoint(CarrierUnder(picked), event, at)) Pick(*row, event);
    }
}

void ToolMachine::Pick(int row, const PointerEvent& event) {
    const StepRule* step = Step();
    // The slot is chosen before clickCount grows, so the first pick fills FirstSlot.
    SetSlot(NextSlot(), row);
    ctx_.Table[row].Marked = true;
    // The first pick's kind is kept for the acceptance and prompt of later steps.
    if (state_.clickCount == 0) state_.firstKind = ctx_.Table[row].Kind;
    ++state_.clickCount;
    if (Apply(*step, row, event) == Next::Finish) {
        Finish(true);
        return;
    }
    // The picked object is marked selected only while the tool goes on; Finish sets the selection
    // itself.
    ctx_.Table[row].Selected = true;
    ShowPrompt();
    RecomputePreview();
    ctx_.Host.Refresh(false);
}

// `step` is the rule of the pick just made; clickCount already counts it.
ToolMachine::Next ToolMachine::Apply(const StepRule& step, int picked, const PointerEvent& event) {
    ObjectTable& table = ctx_.Table;
    TmyObject& o = table[table.LastRow];
    auto kindAt = [&](int slot) { return table[o.Parents[size_t(slot)]].Kind; };
    auto finishIf = [](bool done) { return done ? Next::Finish : Next::Continue; };
    switch (step.Effect) {
        case Then::Continue:
            return Next::Continue;
        case Then::Done:
            return Next::Finish;
        case Then::DoneIfPicked:
            // Finishes only when the picked object's kind is among EffectKinds.
            return finishIf(InMask(step.EffectKinds, table[picked].Kind));
        case Then::ContinueIfBothPoints:
            // Two points so far need a third pick; any other pair finishes.
            return finishIf(!(kindAt(0) == Kind::Point && kindAt(1) == Kind::Point));
        case Then::ContinueIfSameCarrier: {
            const TmyObject& a = table[o.Parents[0]];
            const TmyObject& b = table[o.Parents[1]];
            const bool bound = a.Kind == Kind::Point && a.SubKind == PointSub::Bound &&
                               b.Kind == Kind::Point && b.SubKind == PointSub::Bound;
            // Two points bound to the same carrier need a further pick; any other pair finishes.
            return finishIf(!(bound && a.Parents[1] == b.Parents[1]));
        }
        case Then::ContinueWithCtrl:
            // Holding Ctrl keeps the tool picking.
            return finishIf(!event.Mods.Ctrl);
        case Then::Bind:
            // The object being built binds to the picked carrier, with default parameters when the
            // click maps to none.
            BindTo(table, o, picked, ParameterAt(picked, event).value_or(BoundParameters{}));
            return Next::Finish;
        case Then::OrderByKind:
            // The smaller kind number goes first: kinds 3 and 1 are swapped into 1 and 3.
            if (kindAt(0) > kindAt(1)) {
                const int first = o.Parents[0];
                SetSlot(0, o.Parents[1]);
                SetSlot(1, first);
            }
            return Next::Finish;
        case Then::TwoVectors:
            // The second line moves to slot 4 and the first is named in slot 3 too: the
            // vector sum, difference and product read their vectors there.
            MoveSlot(1, 4);
            SetSlot(3, o.Parents[0]);
            return Next::Finish;
        case Then::ThirdToSlot3:
            MoveSlot(2, 3);  // slot 2 gives a line its length
            return Next::Finish;
        case Then::ThirdToSlot4:
            MoveSlot(2, 4);  // a sphere through three points reads its third in slot 4
            return Next::Finish;
        case Then::ThirdAsReference:
            MoveSlot(2, 3);
            o.Angle = 5;
            return Next::Finish;
        case Then::CurveIfBody:
            if (InMask(kSolids | kSurfaces | kFunctionSurfaces, kindAt(0)) ||
                InMask(kSolids | kSurfaces | kFunctionSurfaces, kindAt(1))) {
                o.Kind = Kind::IntersectionCurve;
                o.SubKind = 1;
            }
            return Next::Finish;
        case Then::NormalOnTopView:
            // Off the locked top view, the tool waits for the normal to be picked.
            if (!OnLockedTopView(ctx_.View)) return Next::Continue;
            SetSlot(1, kZAxisRow);
            return Next::Finish;
        case Then::PlanePair:
            // Two points make a three-point plane, which waits for one more pick.
            if (kindAt(0) == Kind::Point && kindAt(1) == Kind::Point) {
                o.SubKind = PlaneSub::ThreePoint;
                return Next::Continue;
            }
            // The plane reads its line from slot 1.
            if (kindAt(0) == Kind::Line && kindAt(1) == Kind::Point) {
                const int line = o.Parents[0];
                SetSlot(0, o.Parents[1]);
                SetSlot(1, line);
            }
            return Next::Finish;
        case Then::Vertex:
            return AddVertex();
        case Then::Member:
            // A member tool finishes once MaxPicks is reached; until then, a right click may
            // finish it.
            return state_.clickCount >= Rule()->MaxPicks ? Next::Finish : Next::Continue;
    }
    return Next::Continue;
}

ToolMachine::Next ToolMachine::AddVertex() {
    const ToolRule* rule = Rule();
    const int picks = state_.clickCount;
    // Width encodes the vertex count: VertexCodeBase plus the picks, plus VertexLead from the
    // second pick on while more may come. With a base of 100, a lead of 1 and at most 6 picks, the
    // third pick gives 104 and the sixth gives 106 and finishes.
    const int lead = picks >= 2 ? rule->VertexLead : 0;
    const bool full = picks >= rule->MaxPicks;
    ctx_.Table[ctx_.Table.LastRow].Width = float(rule->VertexCodeBase + picks + (full ? 0 : lead));
    return full ? Next::Finish : Next::Continue;
}

bool ToolMachine::StartsWithPlane(const ToolRule& rule) const {
    // A member tool may be finished by a right click after one pick, when that pick is a plane.
    if (rule.Right != RightButton::FinishMembers || state_.clickCount < 1) return false;
    const int first = ctx_.Table[ctx_.Table.LastRow].Parents[0];
    return ctx_.Table.IsObjectRow(first) && ctx_.Table[first].Kind == Kind::Plane;
}

void ToolMachine::BecomeFreePoint(const TPos& at) {
    TmyObject& o = ctx_.Table[ctx_.Table.LastRow];
    o.SubKind = PointSub::Free;
    // Slot 1 is emptied, so the free point has no carrier.
    SetSlot(1, 0);
    o.Pos = at;
    if (OnLockedTopView(ctx_.View)) o.Pos.z = 0;
    Finish(true);
}

// Until it is placed, the object being built stands at the mouse.
void ToolMachine::FollowOnScreen(const PointerEvent& event) {
    ctx_.Host.SetCursor(CursorForObject(ctx_.Table[ctx_.Table.LastRow]));
    // Once it is placed, the object no longer follows the mouse; only the cursor is set.
    if (state_.clickCount > 0) return;
    TPos& at = ctx_.Table[ctx_.Table.LastRow].Pos;
    at.x = float(event.X);
    at.y = float(event.Y);
    RecomputePreview();
}

void ToolMachine::PlaceOnScreen(const PointerEvent& event) {
    if (state_.clickCount > 0) return;  // its editor is open already
    FollowOnScreen(event);
    // A clickCount of 1 marks the object as placed, and CompleteText requires this.
    state_.clickCount = 1;
    ctx_.Host.EditText(ctx_.Table.LastRow);
}

bool ToolMachine::CompleteText(const TextEdit& edit) {
    const ToolRule* rule = Rule();
    if (rule == nullptr || !rule->PlacedOnScreen || state_.clickCount == 0) return false;
    // An empty text changes nothing and the editor's tool stays open.
    if (!ApplyTextEdit(ctx_.Table[ctx_.Table.LastRow], edit)) return false;
    // A text is finished without restarting the tool.
    Finish(false);
    return true;
}

void ToolMachine::ShowPrompt() {
    // Hints show only while row 1 has the Hint switch on.
    if (!SwitchOn(ctx_.Table[1], SceneSwitch::Hint)) return;
    ctx_.Host.ShowHint(
        ToolPrompt(ctx_.Lang, ctx_.Table[ctx_.Table.LastRow], state_.clickCount, state_.firstKind));
}

void ToolMachine::Finish(bool restart) {
    ObjectTable& table = ctx_.Table;
    ctx_.Host.HideHint();
    const int object = table.LastRow;
    if (table[object].Kind == Kind::Transformation) {
        // Without marks, the transformation becomes an image with empty TransformMarks.
        BecomeImage(table, marks_ ? *marks_ : TransformMarks{}, object);
    }
    const std::optional<int> members = AddMemberRows(table, object, ctx_.Messages);
    // If the member rows cannot be added, everything this tool created is removed.
    if (!members) {
        RemoveCreatedRows();
        ClearSelection();
        EndTool();
        return;
    }
    // Marker tools never restart, and neither do finishes that pass restart = false.
    const bool again = restart && state_.toolButtonDown && state_.toolKind != Kind::Marker;
    // The first created row: an object in row 20 with createdCount 3 gives rows 18 to 20.
    const int first = object - state_.createdCount + 1;
    // The entry names the new points and the object; members go and come back with their
    // owner, however many there are beyond what an entry holds.
    RecordHistory(table, ctx_.History, HistCreate, object, {.Count = state_.createdCount});
    // The tool stops constructing before the recompute, so the rows are computed as finished
    // objects.
    state_.constructing = false;
    RecomputeRange(ctx_.Compute, first, table.LastRow);
    ctx_.Host.ObjectsChanged();
    ClearSelection();
    ToggleSelect(object);
    table.CurrentRow = object;
    if (again) {
        // The tool restarts with the same tag and value. toolButtonDown is still set, so the
        // selection made just above survives.
        StartTool(state_.toolTag, state_.toolValue);
    } else {
        EndTool();
    }
    ctx_.Host.Refresh(false);
    // A new value is usually wanted in a formula next.
    if (IsMeasurement(table[object])) ctx_.Host.EditCalculation(0);
}

void ToolMachine::SetAside(const std::function<void()>& work) {
    // The tool in progress is cancelled for `work` and started afresh with the same tag and value
    // afterwards; picks made so far are not carried into the restarted tool.
    const ToolState before = state_;
    if (before.constructing) CancelTool();
    work();
    if (before.constructing) StartTool(before.toolTag, before.toolValue);
}

void ToolMachine::RemoveCreatedRows() {
    ObjectTable& table = ctx_.Table;
    const int last = table.LastRow;
    // Never below kFirstObjectRow, even when createdCount exceeds the rows.
    const int first = std::max(last - state_.createdCount + 1, kFirstObjectRow);
    for (int row = first; row <= last; ++row) {
        const int id = table[row].Id;
        // The Ids of the removed rows are freed for reuse.
        if (id > 0 && id < kIdSlots) table.IdInUse[size_t(id)] = false;
        BlankRow(table, row);
    }
    // LastRow drops to the row before the first removed one.
    table.LastRow = first - 1;
    state_.createdCount = 0;
    state_.constructing = false;
    // The host is told only when at least one row went.
    if (first <= last) ctx_.Host.RowsRemoved(first, last);
}

bool ToolMachine::FinishOrCancelTool() {
    if (!state_.constructing) return false;
    ClearPreviewSlot();
    const ToolRule* rule = Rule();
    // A right click finishes when the rule does not cancel on it and has MinFinishPicks picks, or
    // when a member tool's first pick is a plane.
    const bool enough = rule && rule->Right != RightButton::Cancel &&
                        (state_.clickCount >= rule->MinFinishPicks || StartsWithPlane(*rule));
    if (enough) {
        TmyObject& o = ctx_.Table[ctx_.Table.LastRow];
        // A chain's Width is its line width, not a count.
        if (rule->Right != RightButton::FinishMembers)
            o.Width = float(rule->VertexCodeBase + state_.clickCount);
        // A polygon right-clicked after three vertices becomes a three-point plane, with Width 0.
        if (rule->Right == RightButton::FinishPolygon && state_.clickCount == 3) {
            o.SubKind = PlaneSub::ThreePoint;
            o.Width = 0;
        }
        Finish(true);
        return true;
    }
    // Too few picks: everything created is discarded and the current row goes back to the last
    // row.
    RemoveCreatedRows();
    ClearSelection();
    EndTool();
    ctx_.Table.CurrentRow = ctx_.Table.LastRow;
    ctx_.Host.Refresh(true);
    return true;
}

void ToolMachine::CancelTool() {
    if (!state_.constructing) return;
    ClearPreviewSlot();
    const ToolRule* rule = Rule();
    ObjectTable& table = ctx_.Table;
    // A polygon with three or more vertices is kept rather than discarded. Its created vertices
    // become shown, unlabelled points in the polygon's colour, and the polygon finishes without
    // restarting.
    if (rule && rule->Right == RightButton::FinishPolygon && state_.clickCount >= 3) {
        TmyObject& polygon = table[table.LastRow];
        for (int row = table.LastRow - state_.createdCount + 1; row < table.LastRow; ++row) {
            TmyObject& p = table[row];
            p.Width = kOrdinaryPointWidth;
            p.Color = polygon.Color;
            p.ObjShow.fill(true);
            p.TagShow.fill(false);
        }
        polygon.Width = float(rule->VertexCodeBase + state_.clickCount);
        Finish(false);
        return;
    }
    RemoveCreatedRows();
    ClearSelection();
    // Only the kind and subtype are reset here; the tag and value stay in the state.
    state_.toolKind = state_.toolSubtype = 0;
    state_.hoverRow = -1;
    ctx_.Host.SetCursor(CursorId::Default);
    ctx_.Host.HideHint();
}

void ToolMachine::EndTool() {
    // The selection survives the reset of the state.
    const Selection kept = selection_;
    state_ = ToolState{};
    selection_ = kept;
    ctx_.Host.SetCursor(CursorId::Default);
    ctx_.Host.HideHint();
    ctx_.Host.ToolReleased();
}

void ToolMachine::ClearSelection() {
    varn3d::ClearSelection(ctx_.Table, selection_);
    // Clearing the selection also resets the picks and stops construction, so StartTool always
    // begins from zero clicks.
    state_.constructing = false;
    state_.candidateHovered = false;
    state_.clickCount = 0;
    state_.toolKind = state_.toolSubtype = 0;
}

}  // namespace varn3d

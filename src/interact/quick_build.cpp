// Building from the quick buttons' rules: the tool each builds with, the parents in their
// slots, and one history step for all it builds.
#include "interact/quick_build.h"

#include <algorithm>
#include <numbers>

#include "computed/value_placement.h"
#include "document/append.h"
#include "geometry/recompute.h"
#include "interact/member_rows.h"
#include "interact/quick_rules.h"
#include "interact/tool_initials.h"
#include "interact/tool_tags.h"

namespace varn3d {
namespace {

using Rows = std::vector<int>;

// The label offset written into TagPos of every object a quick build makes.
constexpr float kLabelDx = -0.6f, kLabelDy = 0.1f;
constexpr int kSphereTag = 61, kThreePointSphereTag = 66;
constexpr int kIntersectionLineTag = 26, kIntersectionCurveTag = 151;

// An empty selection passes; Fits rejects it separately through its count check.
bool PlanesOrCircles(const QuickSelection& q) {
    return std::all_of(q.Sel.begin(), q.Sel.end(), [&](int r) {
        return q.KindOf(r) == Kind::Plane || q.KindOf(r) == Kind::Circle;
    });
}

// The tool a rule builds with, given what is selected.
std::optional<DecodedTool> ToolFor(const QuickRule& rule, const QuickSelection& q) {
    // The sphere button builds a three-point sphere instead when N.N and N.P both exceed 2. The
    // intersection-line button builds an intersection curve when any selected object is neither a
    // plane nor a circle.
    if (rule.Tag == kSphereTag && q.N.N > 2 && q.N.P > 2) {
        return DecodeToolTag(kThreePointSphereTag);
    }
    if (rule.Tag == kIntersectionLineTag && !PlanesOrCircles(q)) {
        return DecodeToolTag(kIntersectionCurveTag);
    }
    return DecodeToolTag(rule.Tag, rule.Value);
}

// A rule fits only for a non-empty selection that passes its own visibility test and decodes to a
// tool that has a rule.
bool Fits(const QuickRule& rule, const QuickSelection& q) {
    if (q.N.N == 0 || !rule.Visible(q)) return false;
    const auto tool = ToolFor(rule, q);
    return tool && RuleOfTool(*tool) != nullptr;
}

// The 3-point sphere takes its four points in slots 0, 1, 4 and 2.
Rows SlotsOf(const DecodedTool& tool, const Rows& parents) {
    if (tool.Kind != Kind::Solid || tool.SubKind != SolidSub::ThreePointSphere) return parents;
    static constexpr int kSlots[] = {0, 1, 4, 2};
    Rows slots(5, 0);
    for (size_t i = 0; i < parents.size() && i < 4; ++i) slots[size_t(kSlots[i])] = parents[i];
    return slots;
}

bool TakesVertices(const DecodedTool& tool) {
    return (tool.Kind == Kind::Plane && tool.SubKind == PlaneSub::Polygon && !tool.Invert) ||
           (tool.Kind == Kind::Solid && tool.SubKind == SolidSub::Convex);
}

// What the quick build sets beyond the tool's starting values.
void QuickInitials(ObjectTable& table, TmyObject& o, const DecodedTool& tool, const Rows& slots) {
    // A vertex-taking polygon or convex solid stores its slot count as its vertex count.
    if (TakesVertices(tool)) o.Width = float(slots.size());
    if (tool.Kind == Kind::Solid && tool.SubKind == SolidSub::Convex) {
        o.Shadow = o.Mask = true;
        o.Return = false;
    }
    // A point bound to a full circle, made from a point and normal or from three points, gets a 2π
    // parameter range; any other carrier gets 1.
    if (tool.Kind == Kind::Point && tool.SubKind == PointSub::Bound) {
        const TmyObject& carrier = table[slots[1]];
        const bool full =
            carrier.Kind == Kind::Circle &&
            (carrier.SubKind == CircleSub::PointNormal || carrier.SubKind == CircleSub::ThreePoint);
        o.RuleY.z = full ? float(2 * std::numbers::pi) : 1.0f;
    }
    o.TagPos[0] = kLabelDx;
    o.TagPos[1] = kLabelDy;
}

std::optional<int> BuildOne(InteractContext& ctx, const DecodedTool& tool, const Rows& parents) {
    ObjectTable& table = ctx.Table;
    const Rows slots = SlotsOf(tool, parents);
    // Too many slots rejects the build before anything is appended.
    if (slots.size() > size_t(kSlotCount)) return std::nullopt;
    const std::optional<int> row = AppendObject(table, tool.Kind, tool.SubKind, ctx.Messages);
    if (!row) return std::nullopt;
    TmyObject& o = table[*row];
    ApplyToolInitials(o, tool);
    if (tool.Kind == Kind::Calculation) StartValueObject(table, *row);
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        o.Parents[slot] = slots[slot];
        // Each link stores the parent's Id beside its row; an empty slot links to 0.
        o.Links[slot] = slots[slot] > 0 ? table[slots[slot]].Id : 0;
    }
    QuickInitials(table, o, tool, slots);
    // The history entry covers the object and its member rows. An object at row 50 with 4 members
    // records 5 rows ending at row 54.
    const std::optional<int> members = AddMemberRows(table, *row, ctx.Messages);
    const int count = 1 + members.value_or(0);
    RecordHistory(table, ctx.History, HistCreate, *row + count - 1, {.Count = count});
    return *row;
}

}  // namespace

// Rules are tried in order, and a button is listed once, by the first rule that fits for it.
std::vector<int> QuickButtons(const ObjectTable& table, const std::vector<int>& selected) {
    const Rows order = SelectionOrder(table, selected);
    const QuickSelection q{table, order, CountSelection(table, order)};
    std::vector<int> buttons;
    for (const QuickRule& rule : QuickRules()) {
        if (std::find(buttons.begin(), buttons.end(), rule.Button) == buttons.end() &&
            Fits(rule, q)) {
            buttons.push_back(rule.Button);
        }
    }
    return buttons;
}

bool QuickItemFits(const ObjectTable& table, const std::vector<int>& selected, int tag, int value) {
    const QuickRule* rule = QuickRuleOf(tag, value);
    const Rows order = SelectionOrder(table, selected);
    return rule != nullptr && Fits(*rule, {table, order, CountSelection(table, order)});
}

// The tool is chosen once from the whole selection. The HistoryGroup scope makes every object
// built here a single undo step. A failed build stops the loop but keeps what was already built.
std::vector<int> QuickBuild(InteractContext& ctx, Selection& selection, int tag, int value) {
    const QuickRule* rule = QuickRuleOf(tag, value);
    const Rows order = SelectionOrder(ctx.Table, selection.Rows);
    const QuickSelection q{ctx.Table, order, CountSelection(ctx.Table, order)};
    if (rule == nullptr || !Fits(*rule, q)) return {};
    const DecodedTool tool = *ToolFor(*rule, q);
    std::vector<int> built;
    {
        HistoryGroup group(ctx.History);
        for (const Rows& parents : rule->Take(q)) {
            const std::optional<int> row = BuildOne(ctx, tool, parents);
            if (!row) break;
            built.push_back(*row);
        }
    }
    if (built.empty()) return built;
    // Marks everything from the first built row to LastRow dirty, member rows included, before
    // recomputing that range.
    for (int row = built.front(); row <= ctx.Table.LastRow; ++row) ctx.Table[row].Dirty = true;
    RecomputeRange(ctx.Compute, built.front(), ctx.Table.LastRow);
    // The selection and the current row move to the last object built.
    ClearSelection(ctx.Table, selection);
    ToggleSelect(ctx.Table, selection, built.back());
    ctx.Table.CurrentRow = built.back();
    ctx.Host.ObjectsChanged();
    return built;
}

}  // namespace varn3d

// The quick buttons: when each shows for the selection, and how each takes its parents
// from it (in order, in pairs, in a ring, paired with one point or partner).
#include "interact/quick_build.h"

#include <algorithm>
#include <functional>
#include <numbers>

#include "document/append.h"
#include "geometry/recompute.h"
#include "interact/kind_classes.h"
#include "interact/member_rows.h"
#include "interact/relations.h"
#include "interact/selection_counts.h"
#include "interact/tool_initials.h"
#include "interact/tool_tags.h"

namespace varn3d {
namespace {

using Rows = std::vector<int>;
using Parents = std::vector<Rows>;  // one list of parent rows per object to build

constexpr float kLabelDx = -0.6f, kLabelDy = 0.1f;
constexpr int kSphereTag = 61, kThreePointSphereTag = 66;

struct Ctx {
    const ObjectTable& Table;
    const Rows& Sel;
    SelectionCounts N;

    int Kind(int row) const { return Table[row].Kind; }
    bool Only(KindMask mask) const {
        return std::all_of(Sel.begin(), Sel.end(), [&](int r) { return InMask(mask, Kind(r)); });
    }
};

// ---- parent strategies ----

Rows OfKinds(const Ctx& c, KindMask mask) {
    Rows rows;
    std::copy_if(c.Sel.begin(), c.Sel.end(), std::back_inserter(rows),
                 [&](int r) { return InMask(mask, c.Kind(r)); });
    return rows;
}

Parents InOrder(const Ctx& c) { return {c.Sel}; }

// Points first, then lines, then circles and planes, then the rest.
Parents PointsFirst(const Ctx& c) {
    Rows rows = OfKinds(c, kPoints);
    for (KindMask m : {kLines, kCircles | kPlanes, ~(kPoints | kLines | kCircles | kPlanes)}) {
        const Rows more = OfKinds(c, m);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return {rows};
}

Parents LowerKindFirst(const Ctx& c) {
    Rows rows = c.Sel;
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return c.Kind(a) < c.Kind(b); });
    return {rows};
}

// The points as consecutive pairs, the last joined back to the first from three on.
Parents Ring(const Ctx& c) {
    const Rows points = OfKinds(c, kPoints);
    Parents built;
    const size_t k = points.size();
    for (size_t i = 0; i + 1 < k; ++i) built.push_back({points[i], points[i + 1]});
    if (k >= 3) built.push_back({points[k - 1], points[0]});
    return built;
}

// Two points: one object; one point: it with each other object; one partner: each other
// object with it; anything else builds nothing.
Parents Pairing(const Ctx& c, KindMask partners) {
    if (c.N.N == 2 && c.N.P == 2) return {c.Sel};
    Parents built;
    const Rows points = OfKinds(c, kPoints);
    const Rows others = OfKinds(c, ~kPoints);
    if (points.size() == 1) {
        for (const int o : others) built.push_back({points[0], o});
        return built;
    }
    const Rows partner = OfKinds(c, partners);
    if (partner.size() != 1) return {};
    for (const int o : c.Sel) {
        if (o != partner[0]) built.push_back({o, partner[0]});
    }
    return built;
}

Parents EachWithPoint(const Ctx& c) {
    const Rows points = OfKinds(c, kPoints);
    if (points.size() != 1) return LowerKindFirst(c);
    return {{points[0], OfKinds(c, ~kPoints).front()}};
}

// One bound point per selected curve, the curve in slot 1.
Parents OnEachCurve(const Ctx& c) {
    Parents built;
    for (const int r : c.Sel) built.push_back({0, r});
    return built;
}

Parents LineFirst(const Ctx& c) {
    Rows rows = c.Sel;
    auto rank = [&](int r) {
        return c.Kind(r) == Kind::Line ? 0 : InMask(kBodies, c.Kind(r)) ? 2 : 1;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return rank(a) < rank(b); });
    return {rows};
}

// ---- when each button shows ----

bool NotThrough(const Ctx& c) {  // a point and one line that is not built on it
    return c.N.N == 2 && c.N.P == 1 && c.N.L == 1 && !Dependent(c.Table, c.Sel[0], c.Sel[1]);
}

struct QuickButton {
    int Tag;
    std::function<bool(const Ctx&)> Visible;
    std::function<Parents(const Ctx&)> Take;
};

const std::vector<QuickButton>& Buttons() {
    static const std::vector<QuickButton> buttons = {
        {12, [](const Ctx& c) { return c.N.N >= 1 && c.Only(kCurves); }, OnEachCurve},
        {13, [](const Ctx& c) { return c.N.N == 2 && c.N.P == 1 && c.N.Cu - c.N.F == 1; },
         EachWithPoint},
        {14,
         [](const Ctx& c) { return c.N.N == 2 && (c.N.Cu == 2 || (c.N.Cu == 1 && c.N.Fa == 1)); },
         LineFirst},
        {15,
         [](const Ctx& c) {
             return (c.N.N == 2 && (c.N.P == 2 || NotThrough(c))) || (c.N.N == 1 && c.N.Cu == 1);
         },
         PointsFirst},
        {21, [](const Ctx& c) { return c.Only(kPoints) && c.N.P >= 2; }, Ring},
        {27, [](const Ctx& c) { return c.Only(kPoints) && c.N.P >= 2; }, Ring},
        {28, [](const Ctx& c) { return c.Only(kPoints) && c.N.P >= 2; }, Ring},
        {23, [](const Ctx& c) { return c.N.N == 2 && c.N.P == 1 && c.N.L + c.N.C + c.N.F == 1; },
         [](const Ctx& c) { return Pairing(c, kLines); }},
        {24,
         [](const Ctx& c) {
             return c.N.N == 2 && (c.N.P == 2 || (c.N.L + c.N.C + c.N.F == 2 && c.N.L >= 1) ||
                                   (c.N.P == 1 && c.N.L + c.N.F == 1));
         },
         [](const Ctx& c) { return c.N.P > 0 ? Pairing(c, kLines) : LowerKindFirst(c); }},
        {25,
         [](const Ctx& c) {
             return (c.N.N == 3 && c.N.P == 3) || (c.N.N == 2 && (c.N.P == 2 || c.N.L == 2)) ||
                    (c.N.N == 3 && c.N.P == 2 && c.N.F == 1) || NotThrough(c) ||
                    (c.N.N == 2 && c.N.L == 1 && c.N.F == 1);
         },
         LowerKindFirst},
        {31,
         [](const Ctx& c) {
             const bool pointsOnly = c.Only(kPoints) && c.N.P >= 2;
             const bool withAxes = c.Only(kPoints | kLines | kPlanes);
             return pointsOnly || (withAxes && c.N.P == 1 && c.N.L + c.N.F >= 1) ||
                    (withAxes && c.N.P >= 2 && (c.N.L == 1) != (c.N.F == 1));
         },
         [](const Ctx& c) { return c.N.L + c.N.F > 0 ? Pairing(c, kLines | kPlanes) : Ring(c); }},
        {32, [](const Ctx& c) { return c.N.N == 3 && c.N.P == 3; }, InOrder},
        {34, [](const Ctx& c) { return c.N.N == 3 && c.N.P == 3; }, InOrder},
        {33,
         [](const Ctx& c) {
             return (c.N.N == 2 && c.N.P == 2) ||
                    (c.N.N == 3 && (c.N.P == 3 || (c.N.P == 2 && c.N.L + c.N.C + c.N.F == 1)));
         },
         PointsFirst},
        {41, [](const Ctx& c) { return c.N.N == 3 && c.N.P == 3; }, InOrder},
        {42, [](const Ctx& c) { return NotThrough(c) || (c.N.N == 2 && c.N.L == 2); },
         [](const Ctx& c) { return c.N.L == 2 ? InOrder(c) : Pairing(c, kLines); }},
        {43,
         [](const Ctx& c) {
             return (c.N.N == 2 && c.N.P == 1 && c.N.L + c.N.C + c.N.F == 1) ||
                    (c.N.N == 3 && ((c.N.P == 1 && c.N.L == 2) || (c.N.P == 2 && c.N.L == 1)));
         },
         PointsFirst},
        {45,
         [](const Ctx& c) {
             return c.N.N == 2 && (c.N.P == 2 || c.N.L == 2 || NotThrough(c) ||
                                   (c.N.L == 1 && c.N.C + c.N.F == 1) || c.N.C + c.N.F == 2);
         },
         [](const Ctx& c) { return c.N.P == 2 ? Ring(c) : LowerKindFirst(c); }},
        {61,
         [](const Ctx& c) {
             return (c.N.N == 2 && (c.N.P == 2 || (c.N.P == 1 && (c.N.L == 1 || c.N.F == 1)))) ||
                    (c.N.N == 3 && c.N.P == 3) || (c.N.N == 4 && c.N.P == 4);
         },
         PointsFirst},
        {62,
         [](const Ctx& c) {
             return c.N.N == 2 && (c.N.P == 2 || (c.N.P == 1 && (c.N.L == 1 || c.N.F == 1)));
         },
         PointsFirst},
    };
    return buttons;
}

const QuickButton* ButtonOf(int tag) {
    const auto& all = Buttons();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const QuickButton& b) { return b.Tag == tag; });
    return it == all.end() ? nullptr : &*it;
}

// The tool a button builds with, given what is selected.
std::optional<DecodedTool> ToolFor(int tag, const SelectionCounts& n) {
    if (tag == kSphereTag && n.N > 2 && n.P > 2) return DecodeToolTag(kThreePointSphereTag);
    return DecodeToolTag(tag);
}

bool Buildable(int tag, const SelectionCounts& n) {
    const auto tool = ToolFor(tag, n);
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

std::optional<int> BuildOne(InteractContext& ctx, const DecodedTool& tool, const Rows& parents) {
    ObjectTable& table = ctx.Table;
    const std::optional<int> row = AppendObject(table, tool.Kind, tool.SubKind, ctx.Messages);
    if (!row) return std::nullopt;
    TmyObject& o = table[*row];
    ApplyToolInitials(o, tool);
    const Rows slots = SlotsOf(tool, parents);
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        o.Parents[slot] = slots[slot];
        o.Links[slot] = slots[slot] > 0 ? table[slots[slot]].Id : 0;
    }
    if (tool.Kind == Kind::Point && tool.SubKind == PointSub::Bound) {
        const TmyObject& carrier = table[slots[1]];
        const bool full =
            carrier.Kind == Kind::Circle &&
            (carrier.SubKind == CircleSub::PointNormal || carrier.SubKind == CircleSub::ThreePoint);
        o.RuleY.z = full ? float(2 * std::numbers::pi) : 1.0f;
    }
    o.TagPos[0] = kLabelDx;
    o.TagPos[1] = kLabelDy;
    const std::optional<int> members = AddMemberRows(table, *row, ctx.Messages);
    const int count = 1 + members.value_or(0);
    RecordHistory(table, ctx.History, HistCreate, *row + count - 1, {.Count = count});
    return *row;
}

}  // namespace

std::vector<int> QuickButtons(const ObjectTable& table, const std::vector<int>& selected) {
    const Rows order = SelectionOrder(table, selected);
    const Ctx c{table, order, CountSelection(table, order)};
    std::vector<int> tags;
    if (c.N.N == 0) return tags;
    for (const QuickButton& b : Buttons()) {
        if (b.Visible(c) && Buildable(b.Tag, c.N)) tags.push_back(b.Tag);
    }
    return tags;
}

std::vector<int> QuickBuild(InteractContext& ctx, Selection& selection, int tag) {
    const QuickButton* button = ButtonOf(tag);
    const Rows order = SelectionOrder(ctx.Table, selection.Rows);
    const Ctx c{ctx.Table, order, CountSelection(ctx.Table, order)};
    const auto tool = ToolFor(tag, c.N);
    if (button == nullptr || c.N.N == 0 || !button->Visible(c) || !Buildable(tag, c.N)) return {};
    std::vector<int> built;
    {
        HistoryGroup group(ctx.History);
        for (const Rows& parents : button->Take(c)) {
            const std::optional<int> row = BuildOne(ctx, *tool, parents);
            if (!row) break;
            built.push_back(*row);
        }
    }
    if (built.empty()) return built;
    for (int row = built.front(); row <= ctx.Table.LastRow; ++row) ctx.Table[row].Dirty = true;
    RecomputeRange(ctx.Compute, built.front(), ctx.Table.LastRow);
    ClearSelection(ctx.Table, selection);
    ToggleSelect(ctx.Table, selection, built.back());
    ctx.Table.CurrentRow = built.back();
    ctx.Host.ObjectsChanged();
    return built;
}

}  // namespace varn3d

// The cutter list's edits: the record's six cutter entries, passed on to the members of a
// regular polyhedron or pyramid, recorded with them as one step.
#include "interact/property_cutters.h"

#include <algorithm>
#include <vector>

#include "interact/property_rows.h"
#include "interact/property_steps.h"

namespace varn3d {
namespace {

// Solids whose members are clipped with them.
std::vector<int> CutterMembers(const ObjectTable& table, int row) {
    // Only a solid of subtype Polyhedron or Frustum passes its cutters on; for any other object
    // the list is empty, so EditCutters records and changes the object's row alone.
    const TmyObject& o = table[row];
    if (o.Kind != Kind::Solid ||
        (o.SubKind != SolidSub::Polyhedron && o.SubKind != SolidSub::Frustum)) {
        return {};
    }
    return GeneratedMemberRows(table, row);
}

// Runs `change` on the current object's cutters when it shows the cutter button.
template <typename Change>
bool EditCutters(InteractContext& ctx, Change change) {
    const int row = PanelCurrent(ctx);
    if (row < kFirstObjectRow || !PanelLayoutOf(ctx.Table, row).Cutters) return false;
    // The change works on a copy, so a change that returns false leaves both the table and the
    // history untouched.
    TmyObject after = ctx.Table[row];
    if (!change(row, after)) return false;
    const std::vector<int> members = CutterMembers(ctx.Table, row);
    std::vector<int> rows = {row};
    rows.insert(rows.end(), members.begin(), members.end());
    // Recording happens before the copy is written back, so the history holds the rows as they
    // were; the member rows go into the same step, so one undo restores them with the object.
    RecordRows(ctx.Table, ctx.History, rows);
    ctx.Table[row] = std::move(after);
    for (const int m : members) {
        // Each member takes the object's whole cutter array and Sected flag, replacing whatever
        // cutters it held.
        ctx.Table[m].Cutters = ctx.Table[row].Cutters;
        ctx.Table[m].Sected = ctx.Table[row].Sected;
    }
    RecomputePanelEdit(ctx, row);
    return true;
}

bool ValidIndex(const TmyObject& o, int index) {
    // A slot counts only when its Id is positive; free slots hold an Id of zero or less.
    return index >= 0 && index < kCutterCount && o.Cutters[size_t(index)].Id > 0;
}

}  // namespace

bool AddCutter(InteractContext& ctx, int plane) {
    return EditCutters(ctx, [&](int row, TmyObject& o) {
        // The picked row must be an object row within the page, must not be the object itself, and
        // must be an alive plane.
        if (plane < kFirstObjectRow || plane == row || plane > ctx.Table.LastRow ||
            !ctx.Table[plane].Alive() || ctx.Table[plane].Kind != Kind::Plane) {
            return false;
        }
        const int32_t id = ctx.Table[plane].Id;
        auto& cutters = o.Cutters;
        if (std::any_of(cutters.begin(), cutters.end(),
                        [&](const TCutter& c) { return c.Id == id; }))
            return false;
        const auto free = std::find_if(cutters.begin(), cutters.end(),
                                       [](const TCutter& c) { return c.Id <= 0; });
        if (free == cutters.end()) return false;
        *free = TCutter{id, plane, 1};
        o.Sected = true;
        return true;
    });
}

bool RemoveCutter(InteractContext& ctx, int index) {
    return EditCutters(ctx, [&](int, TmyObject& o) {
        if (!ValidIndex(o, index)) return false;
        auto& cutters = o.Cutters;
        // Shifting left closes the gap: removing index 1 from [a, b, c, free, …] gives [a, c,
        // free, …], and the last slot is then cleared.
        std::move(cutters.begin() + index + 1, cutters.end(), cutters.begin() + index);
        cutters.back() = TCutter{};
        // Sected follows whether any positive Id remains.
        o.Sected =
            std::any_of(cutters.begin(), cutters.end(), [](const TCutter& c) { return c.Id > 0; });
        return true;
    });
}

bool SetCutterSide(InteractContext& ctx, int index, int side) {
    return EditCutters(ctx, [&](int, TmyObject& o) {
        if (!ValidIndex(o, index) || side < 0 || side > 2) return false;
        TCutter& c = o.Cutters[size_t(index)];
        // Choosing the side already kept is no change, so no undo step is recorded.
        if (c.Side == side) return false;
        c.Side = side;
        return true;
    });
}

}  // namespace varn3d

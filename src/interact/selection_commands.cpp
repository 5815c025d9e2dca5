// Selecting by relation and by kind, and hiding or showing the selection or its labels
// in the current layer.
#include "interact/selection_commands.h"

#include <algorithm>

namespace varn3d {
namespace {

void Select(ObjectTable& table, Selection& selection, int row) {
    // Skipping already selected rows keeps ToggleSelect from deselecting a row that two starting
    // rows both reach.
    if (table[row].Selected) return;
    ToggleSelect(table, selection, row);
    // The current row ends up as the last row selected.
    table.CurrentRow = row;
}

// The selected rows in row order; the relation commands start from this set, so what
// they select is never taken as a starting point in turn.
std::vector<int> TakeSelected(ObjectTable& table, Selection& selection) {
    std::vector<int> rows;
    for (int row = 1; row <= table.LastRow; ++row) {
        if (table[row].Selected && table[row].Alive()) rows.push_back(row);
    }
    // The selection is cleared before the new rows are selected, so a starting row only stays
    // selected if the relation reaches it again.
    ClearSelection(table, selection);
    return rows;
}

bool Names(const TmyObject& o, int row) {
    // Any slot of Parents naming the row counts.
    return std::find(o.Parents.begin(), o.Parents.end(), row) != o.Parents.end();
}

std::vector<int> SelectedObjects(const ObjectTable& table) {
    std::vector<int> rows;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (table[row].Selected && table[row].Alive()) rows.push_back(row);
    }
    return rows;
}

}  // namespace

bool SelectParents(ObjectTable& table, Selection& selection) {
    for (const int row : TakeSelected(table, selection)) {
        for (const int parent : table[row].Parents) {
            // Parent slots outside 1..LastRow, such as 0, are skipped.
            if (parent > 0 && parent <= table.LastRow) Select(table, selection, parent);
        }
    }
    return !selection.Rows.empty();
}

bool SelectChildren(ObjectTable& table, Selection& selection) {
    for (const int row : TakeSelected(table, selection)) {
        // Only rows after the starting row are searched for children.
        for (int child = row + 1; child <= table.LastRow; ++child) {
            const TmyObject& o = table[child];
            if (o.Alive() && Names(o, row)) Select(table, selection, child);
        }
    }
    return !selection.Rows.empty();
}

void SelectMatching(ObjectTable& table, Selection& selection, bool byKind, bool byKindAndSubtype,
                    int layer, bool showAll) {
    // Without a valid current row the kind and subtype compared are 0.
    const bool current = table.CurrentRow > 0 && table.CurrentRow <= table.LastRow;
    const int kind = current ? table[table.CurrentRow].Kind : 0;
    const int subKind = current ? table[table.CurrentRow].SubKind : 0;
    ClearSelection(table, selection);
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        // Dead, undefined and hidden rows are never selected; showAll ignores the layer flags.
        if (!o.Alive() || o.Undefined || !(showAll || o.ObjShow[size_t(layer)])) continue;
        // With byKind and no current row every visible object matches; byKindAndSubtype needs both
        // kind and subtype equal.
        const bool match = (byKind && (!current || o.Kind == kind)) ||
                           (byKindAndSubtype && o.Kind == kind && o.SubKind == subKind);
        if (match) Select(table, selection, row);
    }
}

bool HideOrShow(ObjectTable& table, TBackObj& history, Selection& selection, int layer,
                ShowWhat what) {
    const std::vector<int> rows = SelectedObjects(table);
    if (rows.empty()) return false;
    auto flags = [&](int row) -> std::array<bool, kLayerCount>& {
        return what == ShowWhat::Objects ? table[row].ObjShow : table[row].TagShow;
    };
    const size_t at = size_t(layer);
    const bool first = flags(rows.front())[at];
    const bool agree =
        std::all_of(rows.begin(), rows.end(), [&](int row) { return flags(row)[at] == first; });
    // For example, three selected rows all shown become hidden, and all hidden become shown; a mix
    // is shown.
    const bool value = agree ? !first : true;
    // Objects change only in this layer, while labels change from this layer through the last one.
    const size_t last = what == ShowWhat::Objects ? at : kLayerCount - 1;
    // The rows are recorded before any flag changes, so one undo restores them all.
    RecordRows(table, history, rows);
    for (const int row : rows) {
        for (size_t l = at; l <= last; ++l) flags(row)[l] = value;
        // Each row here is selected, so ToggleSelect takes a newly hidden object out of the
        // selection.
        if (what == ShowWhat::Objects && !value) ToggleSelect(table, selection, row);
    }
    return true;
}

}  // namespace varn3d

// Selecting and deselecting rows.
#include "interact/selection.h"

#include <algorithm>
#include <utility>

namespace varn3d {
namespace {

// A kind read from a file may lie outside the counters.
void Count(Selection& selection, int kind, int step) {
    // The counters hold kKindCount + 1 slots, so any kind outside 0..kKindCount is skipped rather
    // than indexed.
    if (kind < 0 || kind > kKindCount) return;
    int& counter = selection.KindCounts[size_t(kind)];
    // A counter never drops below 0, even when removals outnumber additions.
    counter = std::max(counter + step, 0);
}

void Flip(ObjectTable& table, Selection& selection, int row) {
    TmyObject& o = table[row];
    if (o.Selected) {
        std::erase(selection.Rows, row);
    } else {
        selection.Rows.push_back(row);
    }
    // The step is chosen before the flag flips, so a selected row counts down and an unselected
    // one counts up.
    Count(selection, o.Kind, o.Selected ? -1 : 1);
    o.Selected = !o.Selected;
    o.Marked = false;
}

}  // namespace

void ToggleSelect(ObjectTable& table, Selection& selection, int row) {
    if (row < 1 || row > table.LastRow) return;
    // The pending row is taken and reset on every call, even when it is no longer valid or
    // selected.
    const int pending = std::exchange(selection.PendingReplace, 0);
    // The pending row is only deselected when it differs from the toggled row, which would
    // otherwise flip twice and stay as it was.
    if (pending != row && pending >= 1 && pending <= table.LastRow && table[pending].Selected) {
        Flip(table, selection, pending);
    }
    Flip(table, selection, row);
}

void MarkSelection(ObjectTable& table, const Selection& selection) {
    for (const int row : selection.Rows) {
        if (row >= 1 && row <= table.LastRow) table[row].Marked = true;
    }
}

void AdoptBoxSelection(ObjectTable& table, Selection& selection) {
    // Rows before kFirstObjectRow are never adopted.
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        TmyObject& o = table[row];
        const bool listed =
            std::find(selection.Rows.begin(), selection.Rows.end(), row) != selection.Rows.end();
        // The listed check keeps rows already in the selection from being added or counted twice.
        if (o.Selected && !o.Marked && !listed) {
            selection.Rows.push_back(row);
            Count(selection, o.Kind, 1);
        }
    }
    // Only listed rows lose their marks, which include every row MarkSelection marked.
    for (const int row : selection.Rows) table[row].Marked = false;
}

void ClearSelection(ObjectTable& table, Selection& selection) {
    for (int row = 1; row <= table.LastRow; ++row) {
        table[row].Selected = false;
        table[row].Marked = false;
    }
    // Resetting to a fresh Selection also zeroes the kind counters and the pending replacement.
    selection = Selection{};
}

}  // namespace varn3d

// The multi-selection: the selected rows in the order they were selected, with a counter
// per kind that the selection-driven commands read.
#pragma once

#include <array>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

struct Selection {
    std::vector<int> Rows;
    std::array<int, kKindCount + 1> KindCounts{};
    int PendingReplace = 0;  // a row the next selection replaces, 0 = none
};

// Adds the row to the selection or removes it; a pending replacement row is deselected
// first. Rows outside 1..LastRow are ignored.
void ToggleSelect(ObjectTable& table, Selection& selection, int row);

// A rubber band starts: the selected rows are marked, so the band only adds to them.
void MarkSelection(ObjectTable& table, const Selection& selection);

// The rubber band ends: the rows it selected (selected, not marked) join the selection in
// row order, and the marks go.
void AdoptBoxSelection(ObjectTable& table, Selection& selection);

// Clears every row's Selected and Marked flags and empties the selection.
void ClearSelection(ObjectTable& table, Selection& selection);

}  // namespace varn3d

// Copying objects with everything they are built on, and pasting such a set on any page
// with fresh numbers, its links redirected to the pasted copies.
#pragma once

#include <optional>
#include <vector>

#include "document/history.h"
#include "document/messenger.h"
#include "document/object_table.h"

namespace varn3d {

// The records of the selected rows and of every row they are built on (parents, the
// owners and members of member blocks), in row order. Reserved rows stay behind: a
// pasted object keeps naming the axes and planes of the page it is pasted on.
TObjType CopyObjects(const ObjectTable& table, const std::vector<int>& selectedRows);

struct PastedRows {
    int First = 0, Last = 0;
};

// Appends the records after LastRow with fresh numbers and default names; links among
// them follow the copies, other links keep their numbers. Free points move by (1, 1) so
// the copy is seen beside the original. Only the pasted rows stay selected, and the
// whole paste is one undo step. With too few rows or numbers left the over-limit
// message is shown and the table is unchanged. Nothing happens for an empty buffer.
std::optional<PastedRows> PasteObjects(ObjectTable& table, TBackObj& history,
                                       const TObjType& buffer, Messenger& messenger);

}  // namespace varn3d

// Deleting objects with everything built on them, and reviving a deletion. Deleted rows
// keep their place and contents; only DelTag marks them until a save removes them.
#pragma once

#include <functional>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

struct DeletionResult {
    bool Accepted = false;       // false: the row was out of range or a running button
    int Tag = 0;                 // the DelTag this deletion gave, 0 when nothing was deleted
    std::vector<int> Deleted;    // rows now carrying the tag, ascending
    std::vector<int> TracesOff;  // traced rows whose trace was switched off instead
};

// Deletes the selected and marked objects (a member stands for its owner) and every
// object that depends on them; a traced object only loses its trace. `recordHistory`,
// when given, is called once the selection is settled and before anything is marked.
// Each deletion gets a tag no other deletion in the table carries, so undoing it
// revives exactly its rows. The caller frees the lists and controls of the rows
// reported and rebuilds the object list.
DeletionResult DeleteObjects(ObjectTable& table, int row,
                             const std::function<void()>& recordHistory = {});

// Revives every row carrying `tag`; the lowest such row, or 1000 when there is none.
int Undelete(ObjectTable& table, int tag);

}  // namespace varn3d

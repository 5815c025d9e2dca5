// The object list: one line per listed object or member group, in table order, and the
// row behind each line. The window shows it in its combo box.
#pragma once

#include <string>
#include <vector>

#include "document/language.h"
#include "document/object_table.h"

namespace varn3d {

struct ObjectList {
    std::vector<std::string> Lines;  // Lines[0] is the header "Objects List[0/N]"
    std::vector<int> EntryRows;      // EntryRows[N] is the row of line N; EntryRows[0] = 0
    int Count = 0;                   // N, the number of entries
    int Selected = 0;                // index into Lines
    bool Enabled = false;            // only with more than one line
};

// The list line of a row: the reserved name of rows 1..7, else "N.Kind name Tag".
std::string ObjectCaption(const ObjectTable& table, int row, Language language);

// Renumbers ListNo of rows 11..LastRow and rebuilds the list. With `bySelection` the
// line of row `select` is selected, otherwise the line with index `select`.
ObjectList RebuildObjectList(ObjectTable& table, int select, bool bySelection, Language language);

}  // namespace varn3d

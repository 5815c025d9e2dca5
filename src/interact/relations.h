// How objects relate through their parents: who uses a row, and whether one row is built
// on another.
#pragma once

#include <vector>

#include "document/object_table.h"

namespace varn3d {

// The alive rows after `row` that name it in a parent slot, in row order.
std::vector<int> UsersOf(const ObjectTable& table, int row);

// Whether one of the two rows is an ancestor of the other; rows 0 and 1 and a row with
// itself never count.
bool Dependent(const ObjectTable& table, int a, int b);

}  // namespace varn3d

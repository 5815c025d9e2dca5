// Object numbers: handing out free runs of numbers and finding the row of a number.
#pragma once

#include <optional>

#include "document/messenger.h"
#include "document/object_table.h"

namespace varn3d {

// Reserves `count` consecutive free numbers from 11 up and returns the first. A count
// of 0 or less yields 10. With no such run at or below 999 the over-limit message is
// shown and nothing is reserved.
std::optional<int> AllocateIds(ObjectTable& table, int count, Messenger& messenger);

// The row of an object number: numbers 0..10 are the reserved rows of the same
// number; otherwise the first row from 11 to LastRow holding it; 0 when none does.
int RowOfId(const ObjectTable& table, int id);

}  // namespace varn3d

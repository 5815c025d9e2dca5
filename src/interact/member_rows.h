// The rows a finished construction generates directly after itself: the further points
// of an intersection group, the edges and vertices of solids and polygons.
#pragma once

#include <optional>

#include "document/messenger.h"
#include "document/object_table.h"

namespace varn3d {

// Appends the member rows of `owner` (the last row) and returns how many were added.
// Members are numbered owner Id + k and named owner Tag + "_" + k, so the owner may be
// renumbered. When rows or numbers run out the over-limit message is shown and nothing
// is added.
std::optional<int> AddMemberRows(ObjectTable& table, int owner, Messenger& messenger);

}  // namespace varn3d

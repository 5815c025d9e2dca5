// Default names of new objects and the name an object is shown by.
#pragma once

#include <string>

#include "document/object_table.h"

namespace varn3d {

// The first default name for the kind of `row` that no row from 1 to `row` carries:
// points A..Z, A_1..; circles O_1, O_2..; planes and markers α..ω, α_1..; the rest
// a..z, a_1... Stores it in the row's Tag, with row 1's label style.
std::string AssignDefaultName(ObjectTable& table, int row);

// The Tag, or "#" and the list number for an unnamed object.
std::string DisplayName(const TmyObject& object);

}  // namespace varn3d

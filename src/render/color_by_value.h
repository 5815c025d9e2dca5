// Colours taken from values: the hue ramp and an object's colour by value, worked out
// each time its lists are compiled.
#pragma once

#include <optional>

#include "computed/hue_ramp.h"
#include "document/object_table.h"

namespace varn3d {

// The colour of `row` when its Parents[6] names a value object (a row above 10); the
// alpha stays that of its Color. Nothing when the object takes no colour from values.
std::optional<TColor> ColorByValue(const ObjectTable& table, int row);

// Stores the colour by value of `row` in its Color, when it has one.
void ApplyColorByValue(ObjectTable& table, int row);

}  // namespace varn3d

// Colours taken from values: the hue ramp and an object's colour by value, worked out
// each time its lists are compiled.
#pragma once

#include <optional>

#include "document/object_table.h"

namespace varn3d {

// The hue ramp at value v over the range, alpha `alpha`: red, yellow, green, cyan,
// blue, magenta and back. A range of 0 gives red.
TColor HueRamp(double v, double range, float alpha);

// The colour of `row` when its Parents[6] names a value object (a row above 10); the
// alpha stays that of its Color. Nothing when the object takes no colour from values.
std::optional<TColor> ColorByValue(const ObjectTable& table, int row);

// Stores the colour by value of `row` in its Color, when it has one.
void ApplyColorByValue(ObjectTable& table, int row);

}  // namespace varn3d

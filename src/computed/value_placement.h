// New value objects on the screen: the document's decimals and calculation colour, the
// label font, and a place below the value objects and buttons already shown.
#pragma once

#include "document/object_table.h"

namespace varn3d {

// The height a label is given a place for before it has been drawn.
inline constexpr int kNewLabelHeight = 20;

// The screen position (left, top) of a new value object at `row`: from (40, 100), each
// live value object or button above it that stands at or below the place found so far
// pushes the place under itself, by the new object's height and 10 pixels. A height of 0
// stands for the label's.
void PlaceValueObject(ObjectTable& table, int row, float height = 0);

// A new measurement or calculation: the default decimals, the label colour of values (red
// for a calculation), the font "Arial", no fault shown yet, and its place on the screen.
void StartValueObject(ObjectTable& table, int row);

}  // namespace varn3d

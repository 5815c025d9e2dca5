// Appending a new object after the last row, as construction tools, paste and the
// reader do.
#pragma once

#include <optional>

#include "document/messenger.h"
#include "document/object_table.h"

namespace varn3d {

// New function curves keep segments up to this long joined (Shape3), so that only the
// jumps of a formula break a default curve.
inline constexpr float kDefaultCurveJump = 10;

// Takes row LastRow + 1 for a new object of `kind`/`subKind`: a blank record given a
// fresh number, a default name and the defaults of row 1 for its kind; it becomes the
// current row. Its label shows when it is a parameter, or a point while row 1's label
// switch is on. With no number or no row left, the over-limit message is shown and
// nothing is created.
std::optional<int> AppendObject(ObjectTable& table, int kind, int subKind, Messenger& messenger);

}  // namespace varn3d

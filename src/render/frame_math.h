// Small transforms shared by the list compilers: turning the +Z axis onto a direction.
#pragma once

#include "document/pos.h"

namespace varn3d {

// Multiplies the current matrix by the rotation that takes +Z onto direction d.
void RotateZOnto(const TPos& d);

}  // namespace varn3d

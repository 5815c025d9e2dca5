// Packed colour integers (R + 256 G + 65536 B) as kept in files and the scene row.
#pragma once

#include <cstdint>

#include "document/object.h"

namespace varn3d {

// The colour of a packed integer, alpha 1.
TColor ColorFromInt(int32_t packed);

// Each channel rounded and clamped to 0..255 before packing, so no channel spills
// into the next one.
int32_t ColorToInt(const TColor& color);

}  // namespace varn3d

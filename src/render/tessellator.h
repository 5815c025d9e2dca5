// Filled polygons through the GLU tessellator, for faces that may be concave or cross
// themselves.
#pragma once

#include <span>

#include "document/pos.h"

namespace varn3d {

// Emits the polygon through `vertices` (without a closing repeat) as GL triangles at
// once, or into the list being compiled. New vertices where edges cross are made by the
// combine callback; false when the tessellator reported an error, in which case what it
// emitted so far stays and nothing else is drawn.
bool TessellatePolygon(std::span<const TPos> vertices, const TPos& normal);

}  // namespace varn3d

// Cumulative lengths of a curve's vertex list: the w of each vertex, the breaks at jumps
// longer than Shape3, and the closing vertex of closed function curves.
#pragma once

#include "document/object_table.h"

namespace varn3d {

// The smallest segment length that may still count as a jump.
inline constexpr float kMinJump = 0.1f;

// Writes the running length over joined segments into the w of every vertex of the row's
// RowVerts; a joined segment longer than Shape3 (raised to 0.1) becomes a break, except for
// planes and paths. RowJoin is sized to the vertex list, vertex 0 never joined.
void PolylineLengths(ObjectTable& table, int row);

}  // namespace varn3d

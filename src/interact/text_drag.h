// Texts and pictures dragged with the mouse: their screen position, or their offsets from
// the point they hang on, follow the mouse.
#pragma once

#include "document/object_table.h"
#include "render/projection.h"

namespace varn3d {

// What a drag of the text changes, as it is at the press: its position (x right, y down),
// or, hanging on a point, its offsets from it (x right, y up).
WindowPoint TextDragStart(const ObjectTable& table, int row);

// Moves the text by the mouse offset (dx right, dy down) since the press from `start`; a
// text of its own stays on screen (x ≥ 0, y ≥ the top margin).
void MoveText(ObjectTable& table, int row, const WindowPoint& start, int dx, int dy);

}  // namespace varn3d

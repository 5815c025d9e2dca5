// The lists of line and angle markers: their strokes, corners and arcs as line strips,
// the first one filled on request.
#pragma once

#include "render/list_context.h"

namespace varn3d {

void CompileMarkerLists(ListContext& c, int row);
void EmitMarkerMain(const ListContext& c, int row);

}  // namespace varn3d

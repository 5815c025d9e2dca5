// Paths: points, lines and curves chained in slot order into one polyline, each vertex
// remembering the member it came from.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

void ComputePath(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

// Paths: points, lines and curves chained in slot order into one polyline, each vertex
// remembering the member it came from.
#pragma once

#include <vector>

#include "geometry/compute_context.h"

namespace varn3d {

void ComputePath(ComputeContext& context, int row, bool listsOnly);

// The member row each vertex of a path came from, one per vertex of its RowVerts (whose w
// holds lengths). Empty for a path that is undefined.
std::vector<int> PathSourceRows(const ObjectTable& table, int row);

}  // namespace varn3d

// Planes and polygons: three-point, point-line, parallel, perpendicular and middle planes,
// polygons, regular polygons and rectangles, each kept as a patch and its equation.
#pragma once

#include <span>

#include "geometry/compute_context.h"

namespace varn3d {

void ComputePlane(ComputeContext& context, int row, bool listsOnly);

// The mean of the distinct vertices of the row's boundary (the closing vertex and repeated
// corners counted once).
TPos PolygonCentroid(const ObjectTable& table, int row);

// Reorders `points` into a convex polygon in boundary order, dropping the points inside it;
// returns how many remain at the front.
int ConvexHull(std::span<TPos> points);

}  // namespace varn3d

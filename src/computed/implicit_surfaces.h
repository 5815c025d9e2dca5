// Implicit function surfaces (kind 9, subtype 13): F = 0 sampled over a box in rectangular,
// spherical or cylindrical coordinates and triangulated by marching cubes.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// At most this many triangles are kept; the cells after that add nothing.
inline constexpr int kMaxImplicitTriangles = 655349;
// Each triangle is one entry of the row's polylines: three corners, then their normals.
inline constexpr int kTriangleEntry = 6;

// The dispatcher's routine for implicit surfaces.
void ComputeImplicitSurface(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

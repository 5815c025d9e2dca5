// Images of function curves and surfaces: the source's vertex list, grid or triangles
// mapped point by point under a standard transformation or the custom one.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// Subtypes 7 to 15 of function objects: images of the function object in Parents[0].
bool IsFunctionImage(int subKind);

// The row's vertex list and joins from its source curve's; false when undefined.
bool MapFunctionCurveImage(ComputeContext& context, int row);

// The row's grid, or triangles, and colours from its source surface's; false when
// undefined. Samples that have no value stay without one.
bool MapFunctionSurfaceImage(ComputeContext& context, int row);

}  // namespace varn3d

// Function curves (kind 16): explicit, parametric and polar curves sampled into a vertex
// list, implicit curves contoured; closing, clipping to the axes and the label's vertex.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// The dispatcher's routine for kind 16.
void ComputeFunctionCurve(ComputeContext& context, int row, bool listsOnly);

// A bound point on a function curve: at fraction Size of its length.
bool PlaceOnFunctionCurve(ComputeContext& context, int point, int host);

}  // namespace varn3d

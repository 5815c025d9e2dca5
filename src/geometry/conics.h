// Conics: parabolas from a directrix and a focus, ellipses and hyperbolas from two foci and
// a point, sampled into polylines that bound points, crossings and tangents walk.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

inline constexpr int kMaxConicSamples = 1024;

void ComputeConic(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

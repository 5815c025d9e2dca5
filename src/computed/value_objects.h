// The routine of value objects: measurements, calculations and parameters (kind 11) and
// the value marks (kind 8) keep their current number in Size; texts and pictures (kind 10)
// share it without a value of their own.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

void ComputeValueObject(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

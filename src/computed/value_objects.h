// The routine of value objects: measurements, calculations and parameters (kind 11) and
// the value marks (kind 8) keep their current number in Size.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

void ComputeValueObject(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

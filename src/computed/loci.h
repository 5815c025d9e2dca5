// Loci: the path a traced object's point runs while its driver runs over its range, and
// the transformed images of loci.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

void ComputeLocus(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

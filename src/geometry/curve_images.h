// Images of the polyline kinds (intersection curves, paths, conics): the source's vertices
// mapped one by one, its breaks kept.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// The transformed subtypes a polyline kind maps from its source in slot 0.
bool IsCurveImage(int subKind);

// Maps the polyline of the source in slot 0 into `row` (standard or custom map) and
// copies its breaks; lengths are left to the caller. False when a vertex has no image.
bool BuildCurveImage(ComputeContext& context, int row);

}  // namespace varn3d

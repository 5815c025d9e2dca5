// Three-view drawings: every chosen object projected onto the coordinate planes the view
// mask selects, drawn through the object's own drawing into the drawing's list.
#pragma once

#include <vector>

#include "geometry/compute_context.h"

namespace varn3d {

// The coordinate-plane rows (5 YOZ, 6 XOZ, 7 XOY) of view mask Round(Size) clamped to 0..3:
// 0 all three, 1 the yOz view, 2 the xOy view, 3 the xOz view.
std::vector<int> ThreeViewPlanes(float mask);

// The routine of kind 17 subtype 2: the projection ratio (parent 0's value when it names a
// calculation, else Angle) clamped to -1..1 and kept in Angle; then, for each projected
// object and plane, the row briefly holds the object's three-view copy, which its kind's
// routine computes and the context's GenerationSink draws, with a projection line from
// each point to its image. The row's record and arrays are put back afterwards.
void ComputeThreeView(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

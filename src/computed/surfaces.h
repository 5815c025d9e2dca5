// Surfaces: of revolution, ruled between two guides, swept by a traced curve (locus
// surfaces), and their transformed images; each is a list of polylines in RowCurves.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

inline constexpr int kMaxRevolvedPieces = 128;  // a revolved line is cut into 1..128 pieces
inline constexpr int kMaxTurnSteps = 360;       // steps of one full turn
inline constexpr int kMaxRulings = 1024;        // lines of a ruled surface
inline constexpr int kMaxLocusSurfaceVerts = 1 << 20;

void ComputeSurface(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

// Line and angle markers: the stroke marks on a line or curve and the arcs or square
// corners of an angle, kept as polylines for the renderer.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

inline constexpr int kMinMarkCorners = 3, kMaxMarkCorners = 64;
inline constexpr int kMaxMarkStrokes = 64;

// Fills RowCurves with one polyline per stroke (a closed polygon, a square corner or an
// arc); the label point goes to RuleY, an angle marker's vertex to Pos and RuleX.
void ComputeMarker(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

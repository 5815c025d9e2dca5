// Explicit and parametric function surfaces (kind 9, subtypes 1 to 6): the sampled grid in
// the row's polylines, undefined samples marked, the hue colours of rows or columns.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// The dispatcher's routine for kind 9 other than the implicit form.
void ComputeFunctionSurface(ComputeContext& context, int row, bool listsOnly);

// Texture coordinates of grid vertex (i, j) of an nu by nv grid, for a picture whose used
// part is s by t of its texture: always inside the picture whatever the step counts.
std::pair<float, float> GridTextureCoord(int i, int j, int nu, int nv, float s, float t);

}  // namespace varn3d

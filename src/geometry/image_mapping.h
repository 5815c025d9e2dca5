// The one way a kind maps its geometry onto its image: a vertex list or a curve list
// through the image row's transformation, standard or custom alike.
#pragma once

#include <span>

#include "geometry/images.h"

namespace varn3d {

// Maps `in` through image row `row`: its standard transformation, or for a custom image
// the chain of its marked points (those rows put back afterwards). `in` may be a list of
// the table itself. False, leaving `out` as it was, when any vertex maps nowhere or a custom
// image has no usable chain.
// Every kind whose geometry is points, polylines or meshes maps vertex by vertex.
bool MapsVertexByVertex(int kind);

bool MapImageVertices(ComputeContext& context, int row, std::span<const TPos> in, TPosType& out);

// The same for every polyline (or grid row) of a curve list.
bool MapImageCurves(ComputeContext& context, int row, const TLocaType& in, TLocaType& out);

}  // namespace varn3d

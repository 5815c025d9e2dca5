// A solid's surface as triangles: what its faces are intersected with, what a mesh file
// holds and what the triangle count reports.
#pragma once

#include <array>
#include <vector>

#include "geometry/compute_context.h"

namespace varn3d {

using Triangle = std::array<TPos, 3>;

// The closed surface of a solid row, every triangle counter-clockwise seen from outside;
// empty for an undefined row, a row that is no solid, or a flat inversion image.
std::vector<Triangle> SolidTriangles(const ObjectTable& table, int row);

// The enclosed volume of a closed, outward-facing triangle mesh.
// The triangles as faces to intersect with.
void SolidFaces(const ObjectTable& table, int row, std::vector<MeshFace>& faces);

double MeshVolume(const std::vector<Triangle>& triangles);

}  // namespace varn3d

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

// The flat pieces that close a sphere cut by its gaps (caps and rims), counter-clockwise
// seen from outside; none for a whole sphere.
std::vector<Triangle> SphereCutTriangles(const ObjectTable& table, int row);

// The triangles as faces to intersect with.
void SolidFaces(const ObjectTable& table, int row, std::vector<MeshFace>& faces);

// The enclosed volume of a closed, outward-facing triangle mesh.
double MeshVolume(const std::vector<Triangle>& triangles);

}  // namespace varn3d

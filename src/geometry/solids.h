// Solids: spheres, cones and frustums of cones, the regular polyhedra and the cuboid,
// n-gonal frustums and pyramids, convex polyhedra, three-point and inversion spheres.
#pragma once

#include <vector>

#include "geometry/compute_context.h"

namespace varn3d {

void ComputeSolid(ComputeContext& context, int row, bool listsOnly);

// The point of a sphere at longitude u and latitude v (radians), squashed and turned as
// the sphere is: what its mesh and the points bound to it share.
TPos SpherePoint(const TmyObject& sphere, double u, double v);

// The Style a sphere or cone is meshed and gridded by: 2 to 15; any other value counts as 2.
int MeshStyle(int style);

// Latitude and longitude steps of a sphere's mesh for its Style.
struct SphereGrid {
    int Latitudes = 16, Longitudes = 32;
};
SphereGrid SphereGridOf(int style);

// The side count of an n-gonal frustum: Style, or Style − 100 when a value drives it,
// always within 3..99.
int FrustumSides(const TmyObject& frustum);

}  // namespace varn3d

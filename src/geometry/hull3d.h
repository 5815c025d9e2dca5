// The convex hull of points in space as its faces, each a convex polygon in boundary order
// turning counter-clockwise seen from outside.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "document/pos.h"

namespace varn3d {

using HullFace = std::vector<TPos>;

// The faces of the hull of `points`, duplicates ignored and points inside a face or an edge
// left out. Empty when fewer than four points span space. Never more than 2n − 4 faces.
std::vector<HullFace> HullFaces(std::span<const TPos> points);

}  // namespace varn3d

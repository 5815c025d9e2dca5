// The standard transformations of one point: projection, symmetry, rotation, scaling,
// translation, vector transformation and inversion, as an image row defines them.
#pragma once

#include <optional>

#include "document/object_table.h"

namespace varn3d {

// Images that map their source point by point through TransformPoint.
constexpr bool IsPointMappedImage(int subKind) {
    return SubKind::IsAffineImage(subKind) || subKind == SubKind::Inversion;
}

// The image of p under the transformation of image row `row`, whose Parents[1..5] name the
// defining objects. The number the transformation uses is stored in the row's Angle (a
// translation's vector in TransVec). Empty when the transformation is undefined for p.
std::optional<TPos> TransformPoint(ObjectTable& table, int row, const TPos& p);

}  // namespace varn3d

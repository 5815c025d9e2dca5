// Mouse positions in eye space just beyond the near plane.
#include "camera/eye_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varn3d {

TPos EyePointAt(const ViewState& view, double x, double y) {
    const double depth = kNearPlane * 1.001;
    // FieldOfView is the full vertical angle in degrees; dividing by 360 turns half of it into
    // radians.
    const double halfHeight = depth * std::tan(FieldOfView(view) * std::numbers::pi / 360);
    const double halfWidth = halfHeight * AspectRatio(view);
    // The + 0.5 aims at the pixel's centre: x = 0 on a width of 800 gives −0.99875.
    const double ndcX = 2.0 * (x + 0.5) / std::max(view.Width, 1) - 1;
    const double ndcY = 1 - 2.0 * (y + 0.5) / std::max(view.Height, 1);
    return TPos{float(ndcX * halfWidth), float(ndcY * halfHeight), float(-depth), 0, 0};
}

}  // namespace varn3d

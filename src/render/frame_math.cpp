// The rotation of +Z onto a direction, as the arrow heads and tubes use it.
#include "render/frame_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/gl.h"

namespace varn3d {

void RotateZOnto(const TPos& d) {
    const double len = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    if (len == 0) return;
    const double cz = std::clamp(d.z / len, -1.0, 1.0);
    const double angle = std::acos(cz) * 180 / std::numbers::pi;
    // Axis z × d; when d lies along ±z any axis in the XY plane serves.
    double ax = -d.y, ay = d.x;
    if (ax == 0 && ay == 0) ax = 1;
    glRotated(angle, ax, ay, 0);
}

}  // namespace varn3d

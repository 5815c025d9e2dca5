// The hue ramp.
#include "computed/hue_ramp.h"

#include <algorithm>
#include <cmath>

namespace varn3d {

TColor HueRamp(double v, double range, float alpha) {
    // Each sixth of the range is one colour step: v = R/4 gives e = 1.5, so r = 0.5 and g = 1.
    const double e = range > 0 && std::isfinite(v) ? 6 * std::abs(v) / range : 0;
    double r = 1, g = 0, b = 0;
    if (e <= 1) {
        g = e;
    } else if (e <= 2) {
        r = 2 - e, g = 1;
    } else if (e <= 3) {
        r = 0, g = 1, b = e - 2;
    } else if (e <= 4) {
        r = 0, g = 4 - e, b = 1;
    } else if (e <= 5) {
        r = e - 4, b = 1;
    } else {
        b = 6 - e;
    }
    // The clamp also turns |v| beyond the range, where b falls below 0, into red.
    const auto unit = [](double c) { return static_cast<float>(std::clamp(c, 0.0, 1.0)); };
    return {unit(r), unit(g), unit(b), alpha};
}

}  // namespace varn3d

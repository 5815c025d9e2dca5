// Packed colour integers.
#include "document/colors.h"

#include <algorithm>
#include <cmath>

namespace varn3d {

TColor ColorFromInt(int32_t packed) {
    // Red is in the low byte, so 0x0000FF gives (1, 0, 0); bits above 23 are ignored.
    const auto channel = [packed](int shift) { return float((packed >> shift) & 0xFF) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1.0f};
}

int32_t ColorToInt(const TColor& color) {
    const auto channel = [](float v) {
        // Zero, negative values and NaN give 0, and values above 1 give 255.
        if (!(v > 0)) return 0;  // also NaN
        return int(std::min(std::lround(double(v) * 255.0), 255L));
    };
    return channel(color.r) + 256 * channel(color.g) + 65536 * channel(color.b);
}

}  // namespace varn3d

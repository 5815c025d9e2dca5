// The hue ramp and the grey and RGB colours by value.
#include "render/color_by_value.h"

#include <algorithm>
#include <cmath>

namespace varn3d {
namespace {

// Parents slots that hold 0, a row below kFirstObjectRow or a row past the capacity name no value
// object.
bool IsValueRow(const ObjectTable& table, int row) {
    return row >= kFirstObjectRow && row < table.Capacity();
}

float Clamp01(double v) { return float(std::clamp(v, 0.0, 1.0)); }

// The grey level of modes 3 to 5. Equal bounds give t = 0 rather than a division by zero.
float GreyLevel(int mode, double v, double lo, double hi) {
    const double span = hi - lo;
    // Distance from lo counted in spans. With lo 0, hi 10 and v 12.5, t = 1.25, so k = 1 and f =
    // 0.25.
    const double t = span == 0 ? 0 : std::fabs(v - lo) / span;
    const double k = std::trunc(t);
    const double f = t - k;
    switch (mode) {
        case 3:
            return v < lo ? 0.f : (v > hi ? 1.f : Clamp01(f));
        case 4:
            return Clamp01(v < lo ? 1 - f : f);
        default:
            // Modes 5 and above fold the level back on every span. v 12.5 gives k 1 (odd) and
            // 0.25; v 22.5 gives k 2 and 1 - 0.25 = 0.75.
            return Clamp01(std::fmod(std::fabs(k), 2.0) == 1 ? f : 1 - f);
    }
}

}  // namespace

std::optional<TColor> ColorByValue(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    if (!IsValueRow(table, o.Parents[6])) return std::nullopt;
    const double v = table[o.Parents[6]].Size;
    const float alpha = o.Color.a;
    // Modes above 2 are grey; modes up to 2 take the hue ramp or RGB.
    if (o.ColorVMode > 2) {
        const float g = GreyLevel(o.ColorVMode, v, o.ColorVMin, o.ColorVMax);
        return TColor{g, g, g, alpha};
    }
    if (!IsValueRow(table, o.Parents[7])) {
        // Only the fractional part of the value picks the hue: v 2.5 gives trunc(0.5 × 255) = 127
        // of 255.
        return HueRamp(std::trunc((v - std::trunc(v)) * 255), 255, alpha);
    }
    const int blueRow = IsValueRow(table, o.Parents[8]) ? o.Parents[8] : o.Parents[7];
    // Red is the value itself and green the value of Parents[7]. Blue is the value of Parents[8],
    // or of Parents[7] again when slot 8 names no value row.
    return TColor{float(v), table[o.Parents[7]].Size, table[blueRow].Size, alpha};
}

void ApplyColorByValue(ObjectTable& table, int row) {
    if (const auto c = ColorByValue(table, row)) table[row].Color = *c;
}

}  // namespace varn3d

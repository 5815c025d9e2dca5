// Numeric helpers: arc sine and cosine safe at the ends of their domain, and the short
// locale-free text of a shown number.
#include "geometry/numeric.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace varn3d {

namespace {

constexpr double kShownAsZero = 1e-7;

std::string Format(double x, std::chars_format format, int precision) {
    std::array<char, 400> text;  // the widest double in fixed form with 9 decimals fits
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), x, format, precision);
    return error == std::errc{} ? std::string(text.data(), end) : std::string{};
}

// "-0.00" reads as a negative number where there is none.
void DropSignOfZero(std::string& text) {
    if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
}

}  // namespace

double ArcSin(double x) {
    x = std::clamp(x, -1.0, 1.0);
    return std::atan2(x, std::sqrt(1 - x * x));
}

double ArcCos(double x) {
    x = std::clamp(x, -1.0, 1.0);
    return std::atan2(std::sqrt(1 - x * x), x);
}

std::string FloatText(double x, int digits) {
    if (std::abs(x) < kShownAsZero) x = 0;
    const int width = static_cast<int>(kFloatTextWidth);
    for (int decimals = std::clamp(digits, 0, width); decimals >= 0; --decimals) {
        std::string text = Format(x, std::chars_format::fixed, decimals);
        DropSignOfZero(text);
        if (text.size() <= kFloatTextWidth) return text;
    }
    for (int decimals = width; decimals > 0; --decimals) {
        std::string text = Format(x, std::chars_format::scientific, decimals);
        if (text.size() <= kFloatTextWidth) return text;
    }
    return Format(x, std::chars_format::scientific, 0);
}

}  // namespace varn3d

// Fixed-width numeric fields.
#include "io/fixed_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace varn3d {
namespace {

constexpr float kF9Limit = 9999999;
constexpr int kI4Low = -999, kI4High = 9999;
constexpr int kColorHigh = 0xFFFFFF;
constexpr double kLargestFormatted = 1e15;  // beyond this a double has no decimals left

std::string_view StripPlus(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    return text;
}

}  // namespace

int RoundToInt(double value, int low, int high) {
    if (std::isnan(value)) return low;
    const double rounded = std::round(value);  // halfway cases away from zero
    if (rounded <= low) return low;
    if (rounded >= high) return high;
    return static_cast<int>(rounded);
}

std::string FormatDecimals(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(value, -kLargestFormatted, kLargestFormatted);
    // Floats times a power of ten up to 10^4 are exact in long double, so the tie test
    // inside roundl sees the value the file will hold.
    long double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long double scaled = std::roundl(static_cast<long double>(value) * scale);
    const auto magnitude = static_cast<uint64_t>(std::fabs(scaled));
    const std::string sign = scaled < 0 ? "-" : "";
    std::string digits = std::to_string(magnitude);
    const size_t d = size_t(std::max(decimals, 0));
    if (d == 0) return sign + digits;
    if (digits.size() <= d) digits = std::string(d + 1 - digits.size(), '0') + digits;
    const size_t point = digits.size() - d;
    return sign + digits.substr(0, point) + "." + digits.substr(point);
}

std::string RightAlign(std::string text, size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string F9(float value) {
    const float clamped = std::isnan(value) ? 0 : std::clamp(value, -kF9Limit, kF9Limit);
    // Cutting four decimals down to nine characters would drop a digit on every save of a
    // large number (12345.509 reads as 12345.5088); rounding to fewer decimals keeps it.
    std::string text;
    for (int decimals = 4; decimals >= 0; --decimals) {
        text = FormatDecimals(clamped, decimals);
        if (text.size() <= 9) break;
    }
    return RightAlign(text, 9);
}

std::string I4(int value) {
    return RightAlign(std::to_string(std::clamp(value, kI4Low, kI4High)), 4);
}

std::string C9(int color) {
    return RightAlign(std::to_string(std::clamp(color, 0, kColorHigh)), 9);
}

std::string FixedField(double value, size_t width, int decimals) {
    for (int d = decimals; d >= 0; --d) {
        std::string text = FormatDecimals(value, d);
        if (text.size() <= width) return RightAlign(std::move(text), width);
    }
    const double largest = std::pow(10.0, double(width)) - 1;
    const double smallest = -(std::pow(10.0, double(width) - 1) - 1);
    return RightAlign(FormatDecimals(std::clamp(value, smallest, largest), 0), width);
}

std::string_view Column(std::string_view line, size_t first, size_t width) {
    if (first == 0 || first > line.size()) return {};
    return line.substr(first - 1, width);
}

std::string_view ColumnsFrom(std::string_view line, size_t first) {
    if (first == 0 || first > line.size()) return {};
    return line.substr(first - 1);
}

std::string_view Trim(std::string_view text) {
    // A stray CR or LF inside a line counts as space: the writer turns it into one.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<float> ParseNumber(std::string_view text) {
    std::string number(StripPlus(Trim(text)));
    if (number.empty()) return 0.0f;
    // A file written where the decimal separator is a comma.
    if (number.find('.') == std::string::npos) std::replace(number.begin(), number.end(), ',', '.');
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInteger(std::string_view text) {
    const std::string_view number = StripPlus(Trim(text));
    if (number.empty()) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return value;
}

}  // namespace varn3d

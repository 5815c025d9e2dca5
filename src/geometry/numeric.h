// Numeric helpers: arc sine and cosine safe at the ends of their domain, a two-sided
// replacement clamp, and the short text of a shown number.
#pragma once

#include <cstddef>
#include <string>

namespace varn3d {

// The argument is clamped to [−1, 1] first: a value rounded just past ±1 is still ±1.
double ArcSin(double x);
double ArcCos(double x);

// Below lo becomes loValue; then above hi becomes hiValue (also when loValue is above hi).
template <typename T>
constexpr T ClampValue(T v, T lo, T loValue, T hi, T hiValue) {
    if (v < lo) v = loValue;
    return v > hi ? hiValue : v;
}

inline constexpr std::size_t kFloatTextWidth = 9;

// x with `digits` decimals in at most kFloatTextWidth characters, locale-free. Decimals are
// dropped while the text is too wide, then exponent form keeps as many digits as fit; no
// digit of the integer part is ever cut. Below 1e-7 in size, and any value that rounds to
// zero, shows as an unsigned zero.
std::string FloatText(double x, int digits);

}  // namespace varn3d

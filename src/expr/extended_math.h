// Sine, cosine and powers of two in 80-bit extended precision, table-driven: a few times
// faster than the x87 instructions and far more exact (within a few ulps). Inline, because
// passing an extended value to a function goes through memory.
//
// Sine and cosine: x = n*pi/256 + r with |r| <= pi/512 (pi/256 split in three parts, so the
// first two products are exact), then sin x = S*cos r + C*sin r with S, C the sine and cosine
// of n*pi/256 from a table and short series for r. 2^t: t = m + j/256 + f with |f| <= 1/512,
// 2^t = 2^m * 2^(j/256) * 2^f with 2^f from a short series and the rest from tables.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace varn3d {
namespace extended_math {

inline constexpr long double kRoundingShift = 0x1.8p63L;  // adding it rounds to an integer
inline constexpr int kTurnSteps = 512;                    // sine table steps per full turn

// pi/256 = kStep1 + kStep2 + kStep3; kStep1 and kStep2 have 35 significant bits, so their
// products with an n below 2^29 are exact.
inline constexpr long double kStep1 = 0xC90FDAA220000000p-70L;
inline constexpr long double kStep2 = 0xB4611A6260000000p-109L;
inline constexpr long double kStep3 = 0xCC51701B839A2520p-147L;
inline constexpr double kStepsPerRadian = 81.48733086305041;  // 256/pi: it only picks n
inline constexpr long double kSinLimit = 0x1p22L;
inline constexpr long double kExpLimit = 16000;

struct SineTable {
    std::array<long double, kTurnSteps> Sin;
    SineTable();
};

struct PowerTable {
    static constexpr int kFractions = 256;
    static constexpr int kLowBits = 64;
    static constexpr int kHighBias = 256;  // High[h] = 2^(64 (h - kHighBias))
    std::array<long double, kFractions> Fraction;
    std::array<long double, kLowBits> Low;
    std::array<long double, 2 * kHighBias> High;
    PowerTable();
};

inline const SineTable& Sines() {
    static const SineTable table;
    return table;
}

inline const PowerTable& Powers() {
    static const PowerTable table;
    return table;
}

inline long double RoundToInteger(long double t) { return (t + kRoundingShift) - kRoundingShift; }

// `integral` holds an integer well inside the 64-bit range.
inline int64_t ToInteger(long double integral) {
#if defined(__x86_64__) || defined(__i386__)
    int64_t n;
    asm("fistpll %0" : "=m"(n) : "t"(integral) : "st");
    return n;
#else
    return static_cast<int64_t>(integral);
#endif
}

// The sine (or with `cosine` the cosine) of x = n*pi/256 + r from the table entries for n
// and the series of sin r and cos r - 1, whose next terms are below 2^-70 of the result.
// Coefficients whose rounding to double changes the result by less than 2^-70 are doubles:
// they load faster.
inline long double SinOrCos(long double x, bool cosine) {
    constexpr double s1 = -1.0 / 6, s2 = 1.0 / 120, s3 = -1.0 / 5040;
    constexpr double c1 = -0.5, c2 = 1.0 / 24, c3 = -1.0 / 720;
    const long double n = RoundToInteger(x * kStepsPerRadian);
    const long double r = ((x - n * kStep1) - n * kStep2) - n * kStep3;
    const long double r2 = r * r;
    const long double sinR = r + r * r2 * (s1 + r2 * (s2 + r2 * s3));
    const long double cosRMinusOne = r2 * (c1 + r2 * (c2 + r2 * c3));
    const auto j = static_cast<unsigned>(ToInteger(n)) + (cosine ? kTurnSteps / 4 : 0);
    const SineTable& table = Sines();
    const long double sinN = table.Sin[j & (kTurnSteps - 1)];
    const long double cosN = table.Sin[(j + kTurnSteps / 4) & (kTurnSteps - 1)];
    return sinN + (sinN * cosRMinusOne + cosN * sinR);
}

}  // namespace extended_math

// Beyond 2^22, and for NaN, they hand over to the library, slower but as exact.
inline long double ExtendedSin(long double x) {
    using namespace extended_math;
    return std::fabs(x) < kSinLimit ? SinOrCos(x, false) : sinl(x);
}

inline long double ExtendedCos(long double x) {
    using namespace extended_math;
    return std::fabs(x) < kSinLimit ? SinOrCos(x, true) : cosl(x);
}

// 2^t; outside +-16000 (and for NaN) it hands over to exp2l, which overflows and
// underflows as the library does.
inline long double PowerOfTwo(long double t) {
    using namespace extended_math;
    if (!(std::fabs(t) <= kExpLimit)) return exp2l(t);
    const long double scaled = t * PowerTable::kFractions;
    const long double n = RoundToInteger(scaled);
    const long double f = (scaled - n) / PowerTable::kFractions;
    // 2^f - 1 = f ln2 + (f ln2)^2/2 + ... up to the sixth power; all but the first
    // coefficient are needed only to double precision.
    constexpr long double q1 = 0.693147180559945309417232121458176568L;
    constexpr double q2 = 0.24022650695910071233, q3 = 0.055504108664821579953;
    constexpr double q4 = 0.0096181291076284771620, q5 = 0.0013333558146428443423;
    constexpr double q6 = 0.00015403530393381609954;
    const long double p = f * (q1 + f * (q2 + f * (q3 + f * (q4 + f * (q5 + f * q6)))));
    const int64_t whole = ToInteger(n);
    const PowerTable& table = Powers();
    const long double base = table.Fraction[whole & (PowerTable::kFractions - 1)];
    const int64_t m = whole >> 8;  // floor(n / 256)
    const long double scale =
        table.High[(m >> 6) + PowerTable::kHighBias] * table.Low[m & (PowerTable::kLowBits - 1)];
    return (base + base * p) * scale;
}

}  // namespace varn3d

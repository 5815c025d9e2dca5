// The table-driven extended sine, cosine and powers of two against the library's long
// double functions, over ranges, at the quadrant points and beyond the table range.
#include "expr/extended_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace varn3d {
namespace {

// Error in units of the last place of a 64-bit mantissa. frexpl gives reference = m·2^e with m in
// [0.5, 1), and long doubles in that binade are spaced 2^(e-64). Example: reference 1 gives e = 1
// and unit 2^-63, the spacing in [1, 2). A zero reference gives e = 0, so the error is measured in
// units of 2^-64.
long double Ulps(long double value, long double reference) {
    int exponent = 0;
    frexpl(reference, &exponent);
    return fabsl(value - reference) / ldexpl(1.0L, exponent - 64);
}

enum class Function { Sin, Cos, Exp2 };

// Every value other than Sin and Cos, not only Exp2, falls to the power of two.
long double Ours(Function f, long double x) {
    switch (f) {
        case Function::Sin:
            return ExtendedSin(x);
        case Function::Cos:
            return ExtendedCos(x);
        default:
            return PowerOfTwo(x);
    }
}

long double Library(Function f, long double x) {
    switch (f) {
        case Function::Sin:
            return sinl(x);
        case Function::Cos:
            return cosl(x);
        default:
            return exp2l(x);
    }
}

struct RangeCase {
    Function function;
    long double low, high;
    long double maxUlps;
};

// The fixed seed 12345 makes every run draw the same 20000 points per range, so a failure
// reproduces. Each point is a double in [0, 1) scaled into [low, high], and only the worst error
// of the range is checked.
TEST(ExtendedMath, AgreesWithTheLibraryWithinAFewUlps) {
    const RangeCase cases[] = {
        {Function::Sin, -10, 10, 4},        {Function::Sin, -1e-3L, 1e-3L, 2},
        {Function::Sin, -4e6L, 4e6L, 4},    {Function::Cos, -10, 10, 4},
        {Function::Cos, -4e6L, 4e6L, 4},    {Function::Exp2, -1, 1, 2},
        {Function::Exp2, -16000, 16000, 2},
    };
    std::mt19937_64 generator(12345);
    std::uniform_real_distribution<double> unit(0, 1);
    for (const RangeCase& c : cases) {
        long double worst = 0;
        for (int k = 0; k < 20000; ++k) {
            const long double x =
                c.low + (c.high - c.low) * static_cast<long double>(unit(generator));
            worst = std::max(worst, Ulps(Ours(c.function, x), Library(c.function, x)));
        }
        EXPECT_LE(worst, c.maxUlps) << static_cast<int>(c.function) << " on [" << double(c.low)
                                    << ", " << double(c.high) << "]";
    }
}

// Near the zeros the result is as exact relatively as anywhere else.
TEST(ExtendedMath, StaysExactNearTheZeros) {
    constexpr long double kPiL = 3.14159265358979323846264338327950288L;
    for (int k = -300; k <= 300; ++k) {
        // kπ is not exact in long double, so sinl(kπ) is a tiny nonzero value. Because Ulps scales
        // by that value's own binade, one unit demands full relative accuracy right at the zeros.
        EXPECT_LE(Ulps(ExtendedSin(k * kPiL), sinl(k * kPiL)), 1) << k;
        EXPECT_LE(Ulps(ExtendedCos((k + 0.5L) * kPiL), cosl((k + 0.5L) * kPiL)), 1) << k;
    }
}

struct ExactCase {
    Function function;
    long double x, expected;
};

TEST(ExtendedMath, ExactValuesAndFarRanges) {
    // Integral powers of two must be exact: 16383 is the largest finite exponent and -16382 the
    // smallest normal one. 20000 must give infinity and -20000 must give 0.
    const ExactCase cases[] = {
        {Function::Sin, 0, 0},
        {Function::Cos, 0, 1},
        {Function::Exp2, 0, 1},
        {Function::Exp2, 10, 1024},
        {Function::Exp2, -1, 0.5L},
        {Function::Exp2, 16383, ldexpl(1, 16383)},
        {Function::Exp2, -16382, ldexpl(1, -16382)},
        {Function::Exp2, 20000, HUGE_VALL},
        {Function::Exp2, -20000, 0},
        {Function::Sin, 1e7L, sinl(1e7L)},  // beyond the table: the library
    };
    for (const ExactCase& c : cases) EXPECT_EQ(Ours(c.function, c.x), c.expected) << double(c.x);
    // A NaN argument must come back as NaN.
    EXPECT_TRUE(std::isnan(PowerOfTwo(NAN)));
}

}  // namespace
}  // namespace varn3d

// Tests of the numeric helpers: arc sine and cosine at the ends of their domain, the
// replacement clamp, and the nine-character text of a number.
#include "geometry/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace varn3d {
namespace {

using std::numbers::pi;

TEST(ArcSinArcCos, ValuesJustOutsideTheDomainAreItsEnds) {
    struct Case {
        double x, asin, acos;
    };
    const Case cases[] = {
        {0, 0, pi / 2},
        {0.5, pi / 6, pi / 3},
        {-0.5, -pi / 6, 2 * pi / 3},
        {1, pi / 2, 0},
        {-1, -pi / 2, pi},
        {1 + 1e-7, pi / 2, 0},
        {static_cast<double>(std::nextafter(1.0f, 2.0f)), pi / 2, 0},
        {-1 - 2e-7, -pi / 2, pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(ArcSin(c.x), c.asin, 1e-12);
        EXPECT_NEAR(ArcCos(c.x), c.acos, 1e-12);
    }
}

TEST(ClampValue, ReplacesBelowThenAbove) {
    struct Case {
        double v, lo, loValue, hi, hiValue, expected;
    };
    const Case cases[] = {
        {5, 0, -1, 10, 11, 5},    // inside
        {-3, 0, -1, 10, 11, -1},  // below: loValue, not lo
        {12, 0, -1, 10, 11, 11},  // above: hiValue, not hi
        {-3, 0, 20, 10, 11, 11},  // loValue above hi is replaced in turn
        {0, 0, -1, 10, 11, 0},    // the bounds themselves stay
        {10, 0, -1, 10, 11, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampValue(c.v, c.lo, c.loValue, c.hi, c.hiValue), c.expected);
    }
    static_assert(ClampValue(7, 1, 1, 5, 0) == 0);
}

TEST(FloatText, FitsNineCharactersWithoutLosingDigits) {
    struct Case {
        double x;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {1.5, 2, "1.50"},
        {-2.375, 2, "-2.38"},
        {3.7, 0, "4"},
        {123456789.5, 2, "123456790"},
        {-1234567.891, 3, "-1234568"},
        {12345.6789, 6, "12345.679"},
        {99999999.96, 1, "100000000"},
        {-99999999.96, 1, "-1.00e+08"},
        {1e12, 2, "1.000e+12"},
        {-1e12, 2, "-1.00e+12"},
        {6.02214076e23, 3, "6.022e+23"},
        {1e100, 0, "1.00e+100"},
        {1e-5, 8, "0.0000100"},
        {1e-8, 2, "0.00"},
        {-1e-8, 3, "0.000"},
        {-0.0, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {0, 0, "0"},
        {2.7, -3, "3"},
        {1.5, 1000, "1.5000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " with " << c.digits);
        EXPECT_EQ(FloatText(c.x, c.digits), c.text);
    }
}

}  // namespace
}  // namespace varn3d

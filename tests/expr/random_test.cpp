// The random functions: their ranges, the empty and negative bounds, huge arguments that
// must not overflow a conversion, and a rough look at the distributions.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "expr/random_source.h"
#include "expr/texpress.h"

namespace varn3d {
namespace {

// Draws per random case; the rn and rm tests scale it by 4 and 5.
constexpr int kDraws = 2000;

struct RangeCase {
    std::string text;
    long double x;
    long double low, high;  // every draw lies in [low, high]
};

TEST(RandomFunctions, StayInTheirRanges) {
    // random(x) truncates the bound, so 10.9 draws from 0 to 9 like 10, and bounds of 1, 0 or
    // below give only 0. A bound of 1e30 must still give whole values without a failed conversion.
    // rn with a huge or negative-huge argument stays at 0 or 1. rm with deviation 0 gives its
    // mean, 5, every time.
    const RangeCase cases[] = {
        {"random(x)", 10, 0, 9},  {"random(x)", 10.9L, 0, 9}, {"random(x)", 1, 0, 0},
        {"random(x)", 0, 0, 0},   {"random(x)", -5, 0, 0},    {"random(x)", 1e30L, 0, 1e30L},
        {"rn(1,x)", 0, 1, 1},     {"rn(0,x)", 0, 1, 1},       {"rn(0,x)", 1, 0, 0},
        {"rn(65537,x)", 1, 0, 0}, {"rn(x,3)", 1e30L, 0, 1},   {"rn(x,x)", -1e4000L, 0, 1},
        {"rm(x,0)", 5, 5, 5},
    };
    for (const RangeCase& c : cases) {
        TExpress formula;
        formula.SetExpression(c.text);
        ASSERT_FALSE(formula.CompileFailed()) << c.text;
        for (int k = 0; k < kDraws; ++k) {
            const long double value = formula.Evaluate(c.x, 0, 0);
            ASSERT_GE(value, c.low) << c.text;
            ASSERT_LE(value, c.high) << c.text;
            // Every draw must be a whole number, fractional bounds included.
            ASSERT_EQ(value, std::trunc(value)) << c.text;
        }
    }
}

TEST(RandomFunctions, RandomCoversItsRange) {
    TExpress formula;
    formula.SetExpression("random(4)");
    std::set<long double> seen;
    // In 2000 draws of random(4), each of 0, 1, 2 and 3 must appear, and nothing else.
    for (int k = 0; k < kDraws; ++k) seen.insert(formula.Evaluate(0, 0, 0));
    EXPECT_EQ(seen, (std::set<long double>{0, 1, 2, 3}));
}

TEST(RandomFunctions, RnHitsAboutOnceInN) {
    TExpress formula;
    formula.SetExpression("rn(4,2)");
    int hits = 0;
    // 8000 draws of rn(4,2) at a one-in-four hit rate expect about 2000 ones; the allowed spread
    // is 400 either way.
    for (int k = 0; k < kDraws * 4; ++k) hits += formula.Evaluate(0, 0, 0) == 1;
    EXPECT_NEAR(hits, kDraws, kDraws / 5);
}

TEST(RandomFunctions, RmIsNormal) {
    TExpress formula;
    formula.SetExpression("rm(x,2)");
    long double sum = 0, squares = 0;
    const int n = kDraws * 5;
    for (int k = 0; k < n; ++k) {
        const long double v = formula.Evaluate(10, 0, 0);
        sum += v;
        squares += v * v;
    }
    // Mean and standard deviation of 10000 draws, the deviation taken as sqrt(E[v²] - mean²). They
    // must be near the arguments 10 and 2.
    const long double mean = sum / n, deviation = std::sqrt(squares / n - mean * mean);
    EXPECT_NEAR(static_cast<double>(mean), 10, 0.15);
    EXPECT_NEAR(static_cast<double>(deviation), 2, 0.15);
}

TEST(RandomSource, UniformStaysBelowOne) {
    RandomSource random;
    for (int k = 0; k < kDraws; ++k) {
        const long double u = random.Uniform();
        ASSERT_GE(u, 0);
        ASSERT_LT(u, 1);
        ASSERT_LT(random.Below(7), 7u);
    }
    // Below(0) gives 0 rather than failing.
    EXPECT_EQ(random.Below(0), 0u);
}

TEST(RandomSource, SeedingTwiceInOneTickStillDiffers) {
    RandomSource a;
    const uint64_t first = a.Next();
    a.SeedFromClock();
    a.SeedFromClock();
    // Two reseeds from the clock within one tick must still move the sequence away from the first
    // value drawn before them.
    EXPECT_NE(a.Next(), first);
}

}  // namespace
}  // namespace varn3d

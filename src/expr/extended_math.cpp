// The tables behind the extended sine, cosine and powers of two, built on first use from
// the library's long double functions.
#include "expr/extended_math.h"

namespace varn3d::extended_math {
namespace {

// pi/256 as a rounded extended value and the rest, for the table.
constexpr long double kStepHigh = 0xC90FDAA22168C235p-70L;
constexpr long double kStepLow = -0xECE675D1FC8F8CBBp-136L;

}  // namespace

// First quadrant from pi/256 split in two, the rest by symmetry, so that the quadrant
// points hold exact zeros and ones.
SineTable::SineTable() {
    for (int j = 0; j <= kTurnSteps / 4; ++j) {
        const long double a = j * kStepHigh, da = j * kStepLow;
        Sin[j] = sinl(a) + cosl(a) * da;
    }
    Sin[kTurnSteps / 4] = 1;
    for (int j = 1; j < kTurnSteps / 4; ++j) Sin[kTurnSteps / 2 - j] = Sin[j];
    Sin[kTurnSteps / 2] = 0;
    for (int j = 1; j < kTurnSteps / 2; ++j) Sin[kTurnSteps / 2 + j] = -Sin[j];
}

PowerTable::PowerTable() {
    for (int j = 0; j < kFractions; ++j) Fraction[j] = exp2l(j / 256.0L);
    for (int k = 0; k < kLowBits; ++k) Low[k] = ldexpl(1.0L, k);
    for (int h = 0; h < 2 * kHighBias; ++h) High[h] = ldexpl(1.0L, (h - kHighBias) * 64);
}

}  // namespace varn3d::extended_math

// The numeric meaning of every operation code, in 80-bit extended precision, with the
// division and domain faults; the one place both evaluation loops take it from.
#pragma once

#include <cmath>
#include <cstdint>

#include "expr/extended_math.h"
#include "expr/number_literal.h"
#include "expr/op_codes.h"
#include "expr/random_source.h"

namespace varn3d {

inline constexpr long double kLog2E = 1.44269504088896340735992468100189214L;
inline constexpr long double kTwoPi = 2 * kPi;
inline constexpr long double kHalfPi = kPi / 2;
inline constexpr long double kTrigLimit = 0x1p63L;  // beyond it sine and cosine give 0
inline constexpr long double kTanPoleCosine = 0.0001L;
inline constexpr long double kNearlyEqual = 0.00001L;
inline constexpr long double kRoundBias = 0.00001L;
inline constexpr long double kLog10Factor = 0.43429444L;  // eight digits: log 100 < 2
inline constexpr long double kSmallestNormalDraw = 1e-20L;
// Integral powers up to this exponent multiply step by step; larger ones use powl, so a
// huge exponent neither loops for ever nor overflows an integer.
inline constexpr long double kMultipliedPowerLimit = 32;

inline long double ExpE(long double a) { return PowerOfTwo(a * kLog2E); }

inline long double SinOf(long double a) { return std::fabs(a) >= kTrigLimit ? 0 : ExtendedSin(a); }
inline long double CosOf(long double a) { return std::fabs(a) >= kTrigLimit ? 0 : ExtendedCos(a); }

// a to the integral power trunc(abs(b)), reciprocal for negative b; 0 to any power but 0 is 0.
inline long double IntegerPower(long double a, long double b) {
    const long double n = std::trunc(std::fabs(b));
    if (n == 0) return 1;
    if (a == 0) return 0;
    if (!(n <= kMultipliedPowerLimit)) return std::pow(a, b < 0 ? -n : n);
    long double product = a;
    for (int factors = static_cast<int>(n); factors > 1; --factors) product *= a;
    return b < 0 ? 1 / product : product;
}

// The general power once a negative base with a fractional exponent has been ruled out.
inline long double GeneralPower(long double a, long double b) {
    if (a == 0) return 0;
    if (a > 0) return ExpE(b * std::log(a));
    return IntegerPower(a, b);
}

inline bool IsPowerDomainFault(long double a, long double b) { return a < 0 && b != std::trunc(b); }

inline long double PhaseAngle(long double a) {
    const long double turns = a / 2 / kPi;
    return (turns - std::rint(turns)) * kTwoPi;
}

inline long double ArgAngle(long double a, long double b) {
    if (a == 0) return kHalfPi;
    const long double angle = std::atan(b / a);
    if (a > 0) return angle;
    return b > 0 ? angle + kPi : angle - kPi;
}

inline long double SinhOf(long double a) { return (ExpE(a) - ExpE(-a)) / 2; }
inline long double CoshOf(long double a) { return (ExpE(a) + ExpE(-a)) / 2; }

// Beyond 64 the quotient rounds to +-1 exactly; stopping there keeps e^a from overflowing.
inline long double TanhOf(long double a) {
    if (std::fabs(a) > 64) return std::copysign(1.0L, a);
    const long double up = ExpE(a), down = ExpE(-a);
    return (up - down) / (up + down);
}

inline long double ArcsinOf(long double a) {
    if (a == 1) return kHalfPi;
    if (a == -1) return -kHalfPi;
    return std::atan(a / std::sqrt(1 - a * a));
}

inline long double ArccosOf(long double a) {
    if (a == 1) return 0;
    if (a == -1) return kPi;
    return std::acos(a);
}

inline long double SignOf(long double a) { return a < 0 ? -1 : (a > 0 ? 1 : 0); }
inline long double RoundOf(long double a) { return std::rint(a + kRoundBias); }

inline long double ParityOf(long double a) {
    const long double r = std::rint(a);
    return r - 2 * std::trunc(r / 2);
}

// Rounded to the nearest integer (ties to even) and taken modulo 65536 without ever
// converting an out-of-range value.
inline uint64_t Rounded16(long double a) {
    if (!std::isfinite(a)) return 0;
    long double m = std::fmod(std::rint(a), 65536.0L);
    if (m < 0) m += 65536;
    return static_cast<uint64_t>(m);
}

inline long double RnDraw(long double a, long double b, RandomSource& random) {
    return random.Below(Rounded16(a)) == Rounded16(b) ? 1 : 0;
}

inline long double NormalDraw(long double mean, long double deviation, RandomSource& random) {
    long double u = random.Uniform();
    const long double v = random.Uniform();
    if (u < kSmallestNormalDraw) u = kSmallestNormalDraw;
    return std::sqrt(-2 * std::log(u)) * CosOf(kTwoPi * v) * deviation + mean;
}

// A non-positive bound draws 0, like an empty range.
inline long double RandomBelow(long double a, RandomSource& random) {
    random.SeedFromClock();
    const long double bound = std::trunc(a);
    if (!(bound >= 1)) return 0;
    if (bound < 0x1p64L)
        return static_cast<long double>(random.Below(static_cast<uint64_t>(bound)));
    return std::floor(random.Uniform() * bound);
}

struct FaultFlags {
    bool Division = false;
    bool Domain = false;

    bool Any() const { return Division || Domain; }
};

constexpr bool CanFault(OpCode code) {
    switch (code) {
        case OpCode::Divide:
        case OpCode::Power:
        case OpCode::Ln:
        case OpCode::Sqrt:
        case OpCode::Tan:
        case OpCode::Arcsin:
        case OpCode::Arccos:
        case OpCode::Log:
            return true;
        default:
            return false;
    }
}

// Steps that read operand 1 only; the power codes 17 to 19 ignore their literal exponent.
constexpr bool IsUnaryCode(OpCode code) {
    switch (code) {
        case OpCode::Add:
        case OpCode::Subtract:
        case OpCode::Multiply:
        case OpCode::Divide:
        case OpCode::IntegerPower:
        case OpCode::Power:
        case OpCode::Max:
        case OpCode::Min:
        case OpCode::Rn:
        case OpCode::Arg:
        case OpCode::Rad:
        case OpCode::Rm:
        case OpCode::Less:
        case OpCode::Equal:
        case OpCode::LessE:
        case OpCode::NotE:
            return false;
        default:
            return true;
    }
}

// The power codes 17 to 19 multiply left to right: a * a * a is (a * a) * a.
inline long double SmallPower(long double a, unsigned exponent) {
    long double power = a * a;
    if (exponent >= 3) power *= a;
    if (exponent == 4) power *= a;
    return power;
}

constexpr unsigned SmallExponent(OpCode code) {
    switch (code) {
        case OpCode::Square:
        case OpCode::Sqr:
            return 2;
        case OpCode::Cube:
            return 3;
        case OpCode::Fourth:
            return 4;
        default:
            return 0;
    }
}

// A fault sets its flag and gives 0.
inline long double Fault(bool& flag) {
    flag = true;
    return 0;
}

// The result of one operation code on a and b (b unused by one-operand codes).
template <OpCode kCode>
inline long double Apply(long double a, long double b, FaultFlags& faults, RandomSource& random) {
    using C = OpCode;
    if constexpr (kCode == C::Negate) return -a;
    if constexpr (kCode == C::Add) return a + b;
    if constexpr (kCode == C::Subtract) return a - b;
    if constexpr (kCode == C::Multiply) return a * b;
    if constexpr (kCode == C::Divide) return b == 0 ? Fault(faults.Division) : a / b;
    if constexpr (kCode == C::IntegerPower) return IntegerPower(a, b);
    if constexpr (kCode == C::Power) {
        return IsPowerDomainFault(a, b) ? Fault(faults.Domain) : GeneralPower(a, b);
    }
    if constexpr (kCode == C::Cos) return CosOf(a);
    if constexpr (kCode == C::Sin) return SinOf(a);
    if constexpr (kCode == C::Exp) return ExpE(a);
    if constexpr (kCode == C::Ln) return a > 0 ? std::log(a) : Fault(faults.Domain);
    if constexpr (kCode == C::Sqrt) return a > 0 ? std::sqrt(a) : Fault(faults.Domain);
    if constexpr (kCode == C::Arctan) return std::atan(a);
    if constexpr (SmallExponent(kCode) != 0) return SmallPower(a, SmallExponent(kCode));
    if constexpr (kCode == C::Abs) return std::fabs(a);
    if constexpr (kCode == C::Max) return a <= b ? b : a;
    if constexpr (kCode == C::Min) return a <= b ? a : b;
    if constexpr (kCode == C::Heav) return a >= 0 ? 1 : 0;
    if constexpr (kCode == C::Ph) return PhaseAngle(a);
    if constexpr (kCode == C::Rn) return RnDraw(a, b, random);
    if constexpr (kCode == C::Arg) return ArgAngle(a, b);
    if constexpr (kCode == C::Sinh) return SinhOf(a);
    if constexpr (kCode == C::Cosh) return CoshOf(a);
    if constexpr (kCode == C::Rad) return std::sqrt(a * a + b * b);
    if constexpr (kCode == C::Rm) return NormalDraw(a, b, random);
    if constexpr (kCode == C::Fr) return a - std::trunc(a);
    if constexpr (kCode == C::Less) return a < b ? 1 : 0;
    if constexpr (kCode == C::Equal) return std::fabs(a - b) < kNearlyEqual ? 1 : 0;
    if constexpr (kCode == C::LessE) return a <= b ? 1 : 0;
    if constexpr (kCode == C::NotE) return std::fabs(a - b) < kNearlyEqual ? 0 : 1;
    if constexpr (kCode == C::Tan) {
        const long double cosine = CosOf(a);
        return std::fabs(cosine) <= kTanPoleCosine ? Fault(faults.Division) : SinOf(a) / cosine;
    }
    if constexpr (kCode == C::Tanh) return TanhOf(a);
    if constexpr (kCode == C::Arcsin) return std::fabs(a) <= 1 ? ArcsinOf(a) : Fault(faults.Domain);
    if constexpr (kCode == C::Arccos) return std::fabs(a) <= 1 ? ArccosOf(a) : Fault(faults.Domain);
    if constexpr (kCode == C::Int) return std::trunc(a);
    if constexpr (kCode == C::Sgn) return SignOf(a);
    if constexpr (kCode == C::Round) return RoundOf(a);
    if constexpr (kCode == C::Random) return RandomBelow(a, random);
    if constexpr (kCode == C::Log) return a > 0 ? std::log(a) * kLog10Factor : Fault(faults.Domain);
    if constexpr (kCode == C::Parity) return ParityOf(a);
}

}  // namespace varn3d

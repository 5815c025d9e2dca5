// The numeric meaning of every operation code, its faults, and the faults mended here:
// huge exponents, huge values converted to integers, overflow hidden by later steps.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "expr/texpress.h"

namespace varn3d {
namespace {

// Pi at long double precision. A double pi is off by about 1.2e-16, far beyond the 1e-18
// tolerances of the trigonometric cases built from it.
constexpr long double kPiL = 3.14159265358979323846264338327950288L;

// Which fault flag a case expects. None means both DivisionFault and DomainFault must read false,
// because Check tests each flag on its own.
enum class Flag { None, Division, Domain };

// One formula in x, the x it is evaluated at and the value expected there. Check always passes 0
// for y and z.
struct EvalCase {
    std::string text;
    long double x;
    long double expected;
    Flag flag = Flag::None;
    // A nonzero tolerance is compared after narrowing to double. So a tolerance far below the
    // double spacing of the value, such as 1e-18 near 1, in effect asks that both sides round to
    // the same double.
    long double tolerance = 0;  // 0: exact
};

// Compiles the text and evaluates it at (x, 0, 0). The ASSERT returns from this helper only, so a
// case that fails to compile is reported and the calling loop goes on with the next case.
void Check(const EvalCase& c) {
    TExpress formula;
    formula.SetExpression(c.text);
    ASSERT_FALSE(formula.CompileFailed()) << c.text;
    const long double value = formula.Evaluate(c.x, 0, 0);
    if (c.tolerance == 0) {
        EXPECT_EQ(value, c.expected) << c.text << " at " << static_cast<double>(c.x);
    } else {
        // EXPECT_NEAR takes doubles, so both long doubles and the tolerance are narrowed here.
        EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.expected),
                    static_cast<double>(c.tolerance))
            << c.text << " at " << static_cast<double>(c.x);
    }
    // Both flags are checked for every case, so a faulting case must raise its own flag and leave
    // the other one clear.
    EXPECT_EQ(formula.DivisionFault(), c.flag == Flag::Division) << c.text;
    EXPECT_EQ(formula.DomainFault(), c.flag == Flag::Domain) << c.text;
}

TEST(Evaluation, Arithmetic) {
    // A zero divisor faults whatever the numerator, 0/0 included. "1/0+5" expects 0, not 5: the
    // faulting formula returns 0 rather than the later step's sum. For 1+x-1 at 1e-18, double
    // addition would round 1+1e-18 to 1 and give 0. The 64-bit long double mantissa (spacing near
    // 1 about 1.08e-19) keeps the value within the 2e-19 tolerance.
    const EvalCase cases[] = {
        {"-x", 2, -2},
        {"x+1", 2, 3},
        {"x-5", 2, -3},
        {"x*3", 2, 6},
        {"x/4", 2, 0.5L},
        {"1/x", 0, 0, Flag::Division},
        {"1/0+5", 0, 0, Flag::Division},
        {"0/x", 0, 0, Flag::Division},
        {"1+x-1", 1e-18L, 1e-18L, Flag::None, 2e-19L},  // extended, not double
    };
    for (const EvalCase& c : cases) Check(c);
}

TEST(Evaluation, Powers) {
    // A negative base with an integral exponent gives the signed integer power even through the
    // general power: at x=2, (x-5)^(x-2) is (-3)^0 = 1 and (x-5)^(x+1) is (-3)^3 = -27. Only a
    // fractional exponent of a negative base, as in (-4)^0.5, is a domain fault. Huge exponents
    // give their limits: 0.5^1e15 and 2^-1e15 are 0, and (-1)^1e15 is 1 because 1e15 is even. 2^33
    // = 8589934592 is exact and checked without tolerance.
    const EvalCase cases[] = {
        {"x^2", -3, 9},
        {"x^3", -2, -8},
        {"x^4", -2, 16},
        {"x^5", 3, 243},
        {"x^0", 0, 1},
        {"x^-1", 4, 0.25L},
        {"x^-2", 0, 0},  // 0 to a negative power is 0, no fault
        {"x^0.5", 4, 2, Flag::None, 1e-18L},
        {"x^0.5", -4, 0, Flag::Domain},
        {"x^(0.5)", 0, 0},
        {"x^x", 0, 0},  // 0^0 of the general power
        {"(x-5)^(x-2)", 2, 1},
        {"(x-5)^(x+1)", 2, -27},
        {"2^x", 10, 1024, Flag::None, 1e-15L},
        {"x^1e15", 0.5L, 0},
        {"x^1e15", -1, 1},
        {"x^(-1e15)", 2, 0},
        {"x^1e300", 1, 1},
        {"x^33", 2, 8589934592.0L},
        {"x^(-33)", 2, 1 / 8589934592.0L},
    };
    for (const EvalCase& c : cases) Check(c);
}

TEST(Evaluation, Functions) {
    // Square root faults at 0 as well as below it, and ln(0) faults. The exact log(100) case pins
    // the common logarithm to the natural log times this particular constant. heav(0) is 1. fr and
    // int at -2.75 give -0.75 and -2, so both truncate toward zero and the fraction keeps the
    // sign. tan(1.5708), about 3.7e-6 from π/2, is a division fault while tan(1.57), about 8e-4
    // away, returns its value, so the fault covers more than the exact pole. rad(3,4) is
    // sqrt(9+16) = 5.
    const EvalCase cases[] = {
        {"cos(x)", 0, 1},
        {"sin(x)", kPiL / 2, 1, Flag::None, 1e-18L},
        {"cos(x)", 1e19L, 0},  // beyond the hardware range
        {"sin(x)", -1e19L, 0},
        {"exp(x)", 1, 2.71828182845904523536L, Flag::None, 1e-17L},
        {"ln(x)", 1, 0},
        {"ln(x)", 0, 0, Flag::Domain},
        {"sqrt(x)", 9, 3},
        {"sqrt(x)", 0, 0, Flag::Domain},
        {"sqrt(x)", -1, 0, Flag::Domain},
        {"log(x)", 100, logl(100) * 0.43429444L},
        {"log(x)", -1, 0, Flag::Domain},
        {"arctan(x)", 1, kPiL / 4, Flag::None, 1e-18L},
        {"abs(x)", -2.5L, 2.5L},
        {"heav(x)", 0, 1},
        {"heav(x)", -0.1L, 0},
        {"ph(x)", 4, 4 - 2 * kPiL, Flag::None, 1e-17L},
        {"ph(x)", kPiL, kPiL, Flag::None, 1e-17L},  // t = 0.5 rounds to 0
        {"sinh(x)", 1, 1.17520119364380145688L, Flag::None, 1e-17L},
        {"cosh(x)", 1, 1.54308063481524377848L, Flag::None, 1e-17L},
        {"tanh(x)", 1, 0.76159415595576488812L, Flag::None, 1e-17L},
        {"tanh(x)", 100000, 1},
        {"tanh(x)", -100000, -1},
        {"fr(x)", -2.75L, -0.75L},
        {"int(x)", -2.75L, -2},
        {"sqr(x)", -3, 9},
        {"sgn(x)", -0.5L, -1},
        {"sgn(x)", 0, 0},
        {"sgn(x)", 7, 1},
        {"tan(x)", 1.5708L, 0, Flag::Division},
        {"tan(x)", 1.57L, 1255.76559150078, Flag::None, 1e-6L},
        {"tan(x)", 1e19L, 0, Flag::Division},
        {"arcsin(x)", 1, kPiL / 2},
        {"arcsin(x)", -1, -kPiL / 2},
        {"arcsin(x)", 0.5L, kPiL / 6, Flag::None, 1e-18L},
        {"arcsin(x)", 1.0001L, 0, Flag::Domain},
        {"arccos(x)", -0.5L, 2 * kPiL / 3, Flag::None, 1e-18L},
        {"arccos(x)", 1, 0},
        {"arccos(x)", -1, kPiL},
        {"arccos(x)", 0, kPiL / 2, Flag::None, 1e-18L},
        {"arccos(x)", -1.5L, 0, Flag::Domain},
        {"rad(x,4)", 3, 5},
    };
    for (const EvalCase& c : cases) Check(c);
}

TEST(Evaluation, RoundingTiesAndParity) {
    // Halves round upward: 2.5 gives 3, -2.5 gives -2 and -0.5 gives 0. 2.499995, 5e-6 below the
    // half, still rounds to 3, while 2.49998, 2e-5 below, rounds to 2. parity gives 1 or -1 for
    // odd integers with the sign of x, and 0 for even values such as 1e30 and for the halves 2.5
    // and 3.5.
    const EvalCase cases[] = {
        {"round(x)", 2.5L, 3},      {"round(x)", -2.5L, -2},   {"round(x)", 0.5L, 1},
        {"round(x)", 2.499995L, 3}, {"round(x)", 2.49998L, 2}, {"round(x)", -0.5L, 0},
        {"parity(x)", 3, 1},        {"parity(x)", -3, -1},     {"parity(x)", 2.5L, 0},
        {"parity(x)", 3.5L, 0},     {"parity(x)", 1e30L, 0},   {"parity(x)+x", 2.6L, 3.6L},
    };
    for (const EvalCase& c : cases) Check(c);
}

TEST(Evaluation, ComparisonsAndArg) {
    // less is strict and lesse is not, as the cases at x=2 show. equal treats 1 and 1.000009 as
    // equal but not 1 and 1.00002, and note gives the opposite answer on the same pairs. The arg
    // cases on the axes are compared exactly, the diagonal ones within 1e-18.
    const EvalCase cases[] = {
        {"less(x,2)", 1, 1},
        {"less(x,2)", 2, 0},
        {"lesse(x,2)", 2, 1},
        {"lesse(x,2)", 3, 0},
        {"equal(x,1.000009)", 1, 1},
        {"equal(x,1.00002)", 1, 0},
        {"note(x,1.00002)", 1, 1},
        {"note(x,1.000009)", 1, 0},
        {"max(x,2)", 1, 2},
        {"max(x,2)", 3, 3},
        {"min(x,2)", 1, 1},
        {"min(x,2)", 3, 2},
        {"arg(x,-1)", 0, kPiL / 2},
        {"arg(x,0)", -1, -kPiL},
        {"arg(x,1)", 1, kPiL / 4, Flag::None, 1e-18L},
        {"arg(x,1)", -1, 3 * kPiL / 4, Flag::None, 1e-18L},
        {"arg(x,-1)", -1, -3 * kPiL / 4, Flag::None, 1e-18L},
    };
    for (const EvalCase& c : cases) Check(c);
}

// The compiled order decides which flag a formula with two faulting steps reports: the
// division sits a level deeper than the logarithm, so it runs, and faults, first.
TEST(Evaluation, FirstFaultingStepInCompiledOrderDecides) {
    // At x=2 the first formula has two faults, ln(0) and 1/0, and reports the division. The second
    // reports the square root's domain fault ahead of the division on its right. The third shows
    // the same shapes at x=3 add up normally with neither flag set.
    const EvalCase cases[] = {
        {"ln(0)+sin(1/(x-2))", 2, 0, Flag::Division},
        {"sqrt(-1)+1/(x-2)", 2, 0, Flag::Domain},
        {"ln(x)+sin(1/(x-2))", 3, logl(3) + sinl(1), Flag::None, 1e-18L},
    };
    for (const EvalCase& c : cases) Check(c);
}

TEST(Evaluation, FaultSetsCurrentStepAndFlagsClearOnTheNextRun) {
    TExpress formula;
    formula.SetExpression("5+1/x");
    // The division by zero in the second step makes the whole result 0, not 5 plus anything.
    EXPECT_EQ(formula.Evaluate(0, 0, 0), 0);
    EXPECT_TRUE(formula.DivisionFault());
    EXPECT_EQ(formula.CurrentStep(), 0);
    // A later run without a fault clears the flag by itself, so no reset call is needed between
    // evaluations.
    EXPECT_EQ(formula.Evaluate(2, 0, 0), 5.5L);
    EXPECT_FALSE(formula.DivisionFault());
    EXPECT_EQ(formula.CurrentStep(), 1);
}

TEST(Evaluation, FlagsBelongToEachFormula) {
    // Each TExpress keeps its own flags: the clean formula, evaluated after the faulting one, must
    // not see its domain fault.
    TExpress faulting, clean;
    faulting.SetExpression("sqrt(x)");
    clean.SetExpression("x+1");
    faulting.Evaluate(-1, 0, 0);
    clean.Evaluate(1, 0, 0);
    EXPECT_TRUE(faulting.DomainFault());
    EXPECT_FALSE(clean.DomainFault());
}

// Overflow is never handed back as a valid value, even when a later step hides it.
TEST(Evaluation, OverflowIsNotFinite) {
    // For each text, the first input drives an intermediate past the long double range, about
    // 1.19e4932. For example, x*x*x at 1e2000 needs 1e6000, and x*x inside heav at 1e3000 needs
    // 1e6000 even though heav of that would be 1. The second input must then give a finite value
    // on the same object, so a non-finite run leaves nothing behind.
    const struct {
        std::string text;
        long double overflowing, fine;
    } cases[] = {
        {"exp(x)", 100000, 2},       {"1/exp(x)", 100000, 2},     {"x^1e15", 2, 1},
        {"x^-1e15", 0.5L, 1},        {"sinh(x)", 20000, 2},       {"x*x*x", 1e2000L, 2},
        {"heav(x*x-1)", 1e3000L, 2}, {"less(x*x,1)", 1e3000L, 2}, {"x^-2", 1e-3000L, 2},
    };
    for (const auto& c : cases) {
        TExpress formula;
        formula.SetExpression(c.text);
        // isfinite is false for both infinity and NaN, so either form of overflow passes.
        EXPECT_FALSE(std::isfinite(formula.Evaluate(c.overflowing, 0, 0))) << c.text;
        // Overflow raises neither fault flag; it shows only in the value.
        EXPECT_FALSE(formula.DivisionFault() || formula.DomainFault()) << c.text;
        EXPECT_TRUE(std::isfinite(formula.Evaluate(c.fine, 0, 0))) << c.text;
    }
}

// Huge exponents are powers, not loops of multiplications: they give their limits.
TEST(Evaluation, HugeExponentsGiveTheirLimits) {
    TExpress formula;
    formula.SetExpression("x^1e18+x^(-1e18)+(x+1)^y");
    // At x = 0.999999 and y = 1e18, the term x^(-1e18) alone is beyond the long double range, so
    // every one of the thousand runs on one object must again end non-finite.
    for (int k = 0; k < 1000; ++k) {
        EXPECT_FALSE(std::isfinite(formula.Evaluate(0.999999L, 1e18L, 0)));
    }
}

TEST(Evaluation, ConstantStepsGiveTheSameBitsFolded) {
    TExpress folded, computed;
    folded.SetExpression("sqrt(2)*exp(1)/3");
    computed.SetExpression("sqrt(x)*exp(y)/z");
    // Exact equality: the constant folded at compile time must carry the same long double bits as
    // the same three steps computed from x, y and z at run time.
    EXPECT_EQ(folded.Evaluate(0, 0, 0), computed.Evaluate(2, 1, 3));
    EXPECT_EQ(folded.Evaluator().InstructionCount(), 2u);  // one load, then End
}

TEST(Evaluation, ConstantFaultsStillFaultAtRunTime) {
    TExpress formula;
    // ln(0) uses only constants, yet its domain fault and the result 0 must still appear when
    // evaluated, here at x=1.
    formula.SetExpression("x+ln(0)");
    EXPECT_EQ(formula.Evaluate(1, 0, 0), 0);
    EXPECT_TRUE(formula.DomainFault());
}

// The postfix walk reorders steps and fuses leaves and small powers into their parents; it
// must give the bits and flags of the steps run one by one in compiled order.
TEST(Evaluation, FastWalkMatchesTheCompiledOrder) {
    const char* const formulas[] = {
        "x^3-3*x*y^2",
        "sin(x)*cos(y)+x^2",
        "sqrt(x^2+y^2+1)-1",
        "exp(-(x^2+y^2))*cos(4*x)",
        "3*x^4-2*x^3*y+5*x^2*y^2-7*x*y^3+y^4+11",
        "x/y^2-y/x^3+(x-y)/(y-z)^4",
        "2^x-x^y+(y-x)^z",
        "max(x,y)-min(y^2,z)+arg(x-y,z)*rad(x,y)",
        "less(x,y)+lesse(y,x)*equal(x,z)-note(y,z)",
        "-x-(-y)*(-z)",
        "sqr(x)/sqr(y)-x^4/y^3",
        "ln(x)+sqrt(y)-arcsin(z)",
        "tan(x)*tanh(y)-sinh(z)/cosh(x)",
        "round(x*10)/10+int(y)-fr(z)+sgn(x-y)+heav(z)+parity(x*y)+ph(x*y*z)",
        "log(x^2+1)*abs(y)^0.5",
        "1-x*y+2/(x+y)-z^(x*y)+less(x,y*z)-arg(y,x*z)",
    };
    // The points include zeros, where divisions by x or y and the logarithm fault, and negative
    // values under square roots and arcsin, so flags as well as values are compared.
    const long double points[][3] = {
        {0, 0, 0}, {1, 2, 3}, {-1.5L, 0.25L, 2}, {2, -3, -0.5L}, {1e-3L, 1e3L, 0.5L}, {3, 3, 1},
    };
    for (const char* text : formulas) {
        TExpress formula;
        formula.SetExpression(text);
        ASSERT_FALSE(formula.CompileFailed()) << text;
        for (const auto& p : points) {
            const long double fast = formula.Evaluate(p[0], p[1], p[2]);
            const bool division = formula.DivisionFault(), domain = formula.DomainFault();
            const long double reference = formula.Evaluator().RunStepByStep(p[0], p[1], p[2]);
            // NaN never compares equal under EXPECT_EQ, so a NaN reference is matched only by the
            // fast result also being NaN.
            if (std::isnan(reference)) {
                EXPECT_TRUE(std::isnan(fast)) << text;
            } else {
                EXPECT_EQ(fast, reference)
                    << text << " at " << double(p[0]) << ", " << double(p[1]);
            }
            EXPECT_EQ(division, formula.DivisionFault()) << text;
            EXPECT_EQ(domain, formula.DomainFault()) << text;
        }
    }
}

}  // namespace
}  // namespace varn3d

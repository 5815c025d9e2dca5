// The formula compiler: which texts compile, how they are read, the codes chosen for
// powers, the step order and the nesting, per-level and length limits.
#include "expr/compiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "expr/texpress.h"
#include "expr_test_support.h"

namespace varn3d {
namespace {

using ::testing::ElementsAreArray;
using testing::Nested;
using testing::Repeat;
using testing::StepCodes;

// A formula text and whether it should compile.
struct AcceptCase {
    std::string text;
    bool compiles;
};

// Signs may precede literals ("a*-2", "--2", "+5") but not letters ("x*-y", "--x", "+x"). "1e" and
// "1e+" compile while "e5" does not. Juxtaposition such as "2x" or "(a)(b)" is refused, and so is
// the literal "1e5000".
TEST(Compiler, AcceptsOnlyTheLanguage) {
    const AcceptCase cases[] = {
        {"X+SIN(Y)", true},
        {"x * sin ( y )", true},
        {"a*-2", true},
        {"x^-1", true},
        {"--2", true},
        {"+5", true},
        {"1e", true},
        {"1e+", true},
        {".", true},
        {"5.", true},
        {"((x))", true},
        {"Pi*Ei", true},
        {"max(min(x,y),z)", true},
        {"", false},
        {"   ", false},
        {"2x", false},
        {"xy", false},
        {"x*-y", false},
        {"a^-b", false},
        {"--x", false},
        {"+x", false},
        {"max(x)", false},
        {"sin x", false},
        {")x(", false},
        {"(a)(b)", false},
        {"()", false},
        {"x+", false},
        {"sin()", false},
        {"sqrt(x", false},
        {"max(,x)", false},
        {"max(x,)", false},
        {"1.2.3", false},
        {"e5", false},
        {"w", false},
        {"1e5000", false},
        {"sinh (x)(", false},
        {"x,y", false},
    };
    // A fresh formula for each case; CompileFailed is the only signal checked.
    for (const AcceptCase& c : cases) {
        TExpress formula;
        formula.SetExpression(c.text);
        EXPECT_EQ(!formula.CompileFailed(), c.compiles) << '"' << c.text << '"';
    }
}

struct ValueCase {
    std::string text;
    long double x, y, z;
    long double expected;
};

// How borderline texts are read: precedence, associativity, signed literals.
TEST(Compiler, ReadsTextsInTheLanguagesOrder) {
    // "-2^2" gives 4 because the sign belongs to the literal, so it reads (-2)^2; "-x^2" gives -4
    // because negating a letter comes after the power. "2^3^2" gives 64, read as (2^3)^2. "1e-5*x"
    // at x = 2 reads 1e - 5*x = 1 - 10 = -9.
    const ValueCase cases[] = {
        {"-2^2", 0, 0, 0, 4},
        {"-x^2", 2, 0, 0, -4},
        {"2^3^2", 0, 0, 0, 64},
        {"x-y-z", 10, 3, 2, 5},
        {"x/y/z", 12, 3, 2, 2},
        {"x--2", 1, 0, 0, 3},
        {"1e-5*x", 2, 0, 0, -9},
        {"x*1e-5", 2, 0, 0, 0.00002L},
        {"1e-5", 0, 0, 0, 0.00001L},
        {"1e", 0, 0, 0, 1},
        {"-x*y", 2, 3, 0, -6},
        {"-(x+y)*z", 1, 2, 3, -9},
        {"x+y*z^2", 1, 2, 3, 19},
        {"x*(y+z)", 2, 3, 4, 14},
        {"max(min(x,y),z)", 1, 2, 3, 3},
        {"X+SIN(Y)", 1, 0, 0, 1},
        {"--2", 0, 0, 0, 2},
        {".", 0, 0, 0, 0},
        {"+5", 0, 0, 0, 5},
        {"ei", 0, 0, 0, 2.718282L},
        {"pi", 0, 0, 0, 3.14159265358979323846L},
        {"1e-5000", 0, 0, 0, 0},
    };
    for (const ValueCase& c : cases) {
        TExpress formula;
        formula.SetExpression(c.text);
        ASSERT_FALSE(formula.CompileFailed()) << c.text;
        // Exact long double equality, so each constant must match to the last bit.
        EXPECT_EQ(formula.Evaluate(c.x, c.y, c.z), c.expected) << c.text;
    }
}

// An exponent's sign is part of its literal only where no earlier split of the text
// works: at the start of a longer text "2e" is a whole number and the sign an operator.
TEST(Compiler, ExponentLiteralsInEveryPosition) {
    // Every expected value is taken at x = 2.
    const struct {
        const char* Text;
        long double Expected;  // at x = 2
    } cases[] = {
        {"2e-3", 0.002L},        {"-2e-3", -0.002L},
        {"2E3*x", 4000},         {"x*2e-3", 0.004L},
        {"x-2e-3", 1.998L},      {"x+2e-3", 2.002L},
        {"(2e-3)*x", 0.004L},    {"max(2e-3,x)", 2},
        {"min(2e-3,x)", 0.002L}, {"x^2e-1", 1.14869835499703500679L},
        {"2e-3*x", -4},  // 2e - (3*x)
        {"2e+3*x", 8},   // 2e + (3*x)
        {"2.5e-3*x", -3.5},
    };
    for (const auto& c : cases) {
        TExpress formula;
        formula.SetExpression(c.Text);
        ASSERT_FALSE(formula.CompileFailed()) << c.Text;
        // Compared as doubles within 1e-15. Example: "x^2e-1" is 2^0.2 ≈ 1.148698; "2.5e-3*x"
        // reads 2.5 - 3*2 = -3.5.
        EXPECT_NEAR(double(formula.Evaluate(2, 0, 0)), double(c.Expected), 1e-15) << c.Text;
    }
}

// Case and blanks change neither the compiled steps nor the stored text, which Expression returns
// as written.
TEST(Compiler, CaseAndBlanksDoNotMatter) {
    TExpress upper, lower;
    upper.SetExpression("X + SIN( Y )");
    lower.SetExpression("x+sin(y)");
    EXPECT_EQ(StepCodes(upper), StepCodes(lower));
    EXPECT_EQ(upper.Expression(), "X + SIN( Y )");
}

struct PowerCase {
    std::string text;
    OpCode code;
};

// The last step holds the power. Literal 2, 3 or 4 (also "2.0" or in parentheses) choose Square,
// Cube or Fourth; other whole literals, 0, negatives and 1e15 included, choose IntegerPower.
// Fractions, letters, constants and computed exponents such as "(1+1)" choose Power.
TEST(Compiler, ChoosesThePowerCodeFromALiteralExponent) {
    const PowerCase cases[] = {
        {"x^2", OpCode::Square},        {"x^(2)", OpCode::Square},
        {"x^((2))", OpCode::Square},    {"x^2.0", OpCode::Square},
        {"x^3", OpCode::Cube},          {"x^4", OpCode::Fourth},
        {"x^2.5", OpCode::Power},       {"x^0", OpCode::IntegerPower},
        {"x^-1", OpCode::IntegerPower}, {"x^(-2)", OpCode::IntegerPower},
        {"x^5", OpCode::IntegerPower},  {"x^1e15", OpCode::IntegerPower},
        {"x^y", OpCode::Power},         {"x^(1+1)", OpCode::Power},
        {"x^pi", OpCode::Power},
    };
    for (const PowerCase& c : cases) {
        TExpress formula;
        formula.SetExpression(c.text);
        ASSERT_FALSE(formula.CompileFailed()) << c.text;
        EXPECT_EQ(formula.Program()->Steps.back().Code, c.code) << c.text;
    }
}

// Deepest level first, each level in creation order; letters share one cell.
TEST(Compiler, OrdersStepsByLevel) {
    // Steps 0 and 3 both read cell 0, since x has a single cell, and step 1 reads y's cell 1. The
    // formula's value is the last step's result cell.
    TExpress formula;
    formula.SetExpression("sin(x)*cos(y)+x^2");
    EXPECT_THAT(StepCodes(formula), ElementsAreArray({12, 11, 7, 17, 5}));
    const ExprProgram& program = *formula.Program();
    EXPECT_EQ(program.Steps[0].Operand1, 0);  // x in sin(x)
    EXPECT_EQ(program.Steps[3].Operand1, 0);  // x in x^2
    EXPECT_EQ(program.Steps[1].Operand1, 1);  // y
    EXPECT_EQ(program.ValueCell(), program.Steps[4].Result);
}

// A leaf compiles to one step of code 0 whose result cell is its operand cell. At x = 7, "x" gives
// 7 and the parameter b gives 1 here.
TEST(Compiler, ALeafAloneIsOnePassThroughStep) {
    const struct {
        std::string text;
        long double value;
    } cases[] = {{"x", 7}, {"(5)", 5}, {"b", 1}, {"pi", 3.14159265358979323846L}};
    for (const auto& c : cases) {
        TExpress formula;
        formula.SetExpression(c.text);
        ASSERT_THAT(StepCodes(formula), ElementsAreArray({0})) << c.text;
        const ExprStep& step = formula.Program()->Steps[0];
        EXPECT_EQ(step.Result, step.Operand1) << c.text;
        EXPECT_EQ(formula.Evaluate(7, 0, 0), c.value) << c.text;
    }
}

// Compile takes the variable letters "xyz" and the parameter letters "abcdefghi" and returns
// nothing on refusal. Thirty nesting levels are accepted and thirty-one refused, for both nested
// calls and chained additions.
TEST(Compiler, AllowsThirtyNestedLevels) {
    const struct {
        std::string text;
        bool compiles;
    } cases[] = {
        {Nested("sin", 30), true},
        {Nested("sin", 31), false},
        {Repeat("x+", 30) + "x", true},  // 30 additions: levels 0 to 29
        {Repeat("x+", 31) + "x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compile(c.text, "xyz", "abcdefghi").has_value(), c.compiles) << c.text;
    }
}

// `wanted` steps on level 6 ("-x" on the left, "x^y" on the right) under "*" on level 5
// and "+" on levels 0 to 4, in as few characters as the language allows.
std::string WideTree(int level, int wanted, bool left = true) {
    // No steps wanted: a bare letter, which adds no step.
    if (wanted == 0) return "x";
    // Each leaf at level 6 is exactly one step, a negation on the left or a power on the right.
    if (level == 6) return left ? "-x" : "x^y";
    // Splits into the rounded-up and rounded-down halves; 51 becomes 26 and 25 at level 0.
    const int first = (wanted + 1) / 2, second = wanted / 2;
    const std::string a = WideTree(level + 1, first, true);
    const std::string b = WideTree(level + 1, second, false);
    // Example: WideTree(5, 2) is "-x*x^y".
    if (level == 5) return a + "*" + b;
    if (level == 4) return a + "+" + b;
    // Parentheses keep the right half from sharing its parent's level. Six binary splits allow up
    // to 64 leaves.
    return a + "+(" + b + ")";
}

// The two step codes WideTree places on level 6.
bool OnLevelSix(OpCode code) { return code == OpCode::Negate || code == OpCode::Power; }

TEST(Compiler, AllowsFiftyStepsOnALevel) {
    const std::string fifty = WideTree(0, 50), fiftyOne = WideTree(0, 51);
    // The 51-step text is within the length limit, so its refusal at 938 comes from the per-level
    // limit.
    ASSERT_LE(fiftyOne.size(), kMaxExpressionLength);
    const std::optional<ExprProgram> program = Compile(fifty, "xyz", "abcdefghi");
    ASSERT_TRUE(program.has_value());
    // The deepest level is emitted first, so steps 0 to 49 are the level-6 ones and step 50 opens
    // level 5.
    for (int k = 0; k < 50; ++k) EXPECT_TRUE(OnLevelSix(program->Steps[k].Code)) << k;
    EXPECT_EQ(program->Steps[50].Code, OpCode::Multiply);
    EXPECT_FALSE(Compile(fiftyOne, "xyz", "abcdefghi").has_value());
}

TEST(Compiler, RefusesTextsLongerThan255Characters) {
    // 127 + 1 + 127 = 255 characters, the longest accepted.
    const std::string longest = Repeat("(", 127) + "x" + Repeat(")", 127);
    ASSERT_EQ(longest.size(), 255u);
    TExpress formula;
    formula.SetExpression(longest);
    EXPECT_FALSE(formula.CompileFailed());
    // The blank makes 256 characters. A refused text leaves Expression holding the previous one.
    formula.SetExpression(longest + " ");  // blanks count before they are removed
    EXPECT_TRUE(formula.CompileFailed());
    EXPECT_EQ(formula.Expression(), longest);
    EXPECT_FALSE(Compile(Repeat("x", 256), "xyz", "abcdefghi").has_value());
}

// Every range is classified once: long sums no longer take exponential time.
// Grouped sums compile; chains too deep are refused rather than walked without end.
TEST(Compiler, LongSumsCompileOrAreRefusedByDepth) {
    // A parenthesised sum of ten x's.
    const std::string group = "(" + Repeat("x+", 9) + "x)";
    const struct {
        std::string text;
        bool compiles;
    } cases[] = {
        {Repeat(group + "+", 9) + group, true},  // 100 terms in ten groups
        {Repeat("x+", 99) + "x", false},         // 100 terms, 99 levels deep
        {Repeat("x-", 127) + "x", false},
        {Repeat("max(x,", 36) + "x" + Repeat(")", 36), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compile(c.text, "xyz", "abcdefghi").has_value(), c.compiles) << c.text;
    }
}

TEST(Compiler, SumOfAHundredTermsInGroupsAddsUp) {
    const std::string group = "(" + Repeat("x+", 9) + "x)";
    TExpress formula;
    formula.SetExpression(Repeat(group + "+", 9) + group);
    // One hundred terms of 0.5 give exactly 50.
    EXPECT_EQ(formula.Evaluate(0.5, 0, 0), 50);
}

TEST(Compiler, PrepareTextDropsBlanksAndLowersCase) {
    EXPECT_EQ(PrepareText(" Sin ( X ) "), "sin(x)");
    // Removes only spaces and lowers letters; a tab stays.
    EXPECT_EQ(PrepareText("\tX"), "\tx");  // only character 32 is a blank
}

}  // namespace
}  // namespace varn3d

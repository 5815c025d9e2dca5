// TExpress: variable-set prefixes, parameters, the constant 1 after a failed compile,
// the text kept on failure, and the compile error message.
#include "expr/texpress.h"

#include <gtest/gtest.h>

#include <string>

#include "expr/compile_message.h"

namespace varn3d {
namespace {

// A formula with an optional #n prefix, the three variable letters the prefix selects, and the
// text kept without the prefix.
struct PrefixCase {
    std::string text;
    std::string letters;
    std::string stored;
};

TEST(TExpress, PrefixSelectsTheVariableLetters) {
    const PrefixCase cases[] = {
        {"#1u*v*t", "uvt", "u*v*t"}, {"#2m*n*t", "mnt", "m*n*t"}, {"#3m*r*t", "mrt", "m*r*t"},
        {"#4t*u*v", "tuv", "t*u*v"}, {"#5t*r*z", "trz", "t*r*z"}, {"#6m*n*r", "mnr", "m*n*r"},
        {"#7m*r*z", "mrz", "m*r*z"}, {"x*y*z", "xyz", "x*y*z"},
    };
    for (const PrefixCase& c : cases) {
        TExpress formula;
        formula.SetExpression(c.text);
        ASSERT_FALSE(formula.CompileFailed()) << c.text;
        EXPECT_EQ(formula.VariableList(), c.letters) << c.text;
        EXPECT_EQ(formula.Expression(), c.stored) << c.text;
        // Evaluate's three arguments go to the letters in list order, so each product of the three
        // letters is 2·3·5 = 30.
        EXPECT_EQ(formula.Evaluate(2, 3, 5), 30) << c.text;
    }
}

TEST(TExpress, UnknownPrefixKeepsTheLetters) {
    TExpress formula;
    // An unknown prefix (#9 here) is stripped but leaves the letters of the previous formula, tuv.
    // u is the second letter, so Evaluate(1, 2, 3) gives 2.
    formula.SetExpression("#4t");
    formula.SetExpression("#9u");
    EXPECT_FALSE(formula.CompileFailed());
    EXPECT_EQ(formula.VariableList(), "tuv");
    EXPECT_EQ(formula.Expression(), "u");
    EXPECT_EQ(formula.Evaluate(1, 2, 3), 2);
    formula.SetExpression("x");  // no prefix: back to xyz
    EXPECT_EQ(formula.VariableList(), "xyz");
    // Under tuv, x is no variable and the compile fails, as does a bare "#".
    formula.SetExpression("#4x");  // x is no variable under #4
    EXPECT_TRUE(formula.CompileFailed());
    formula.SetExpression("#");
    EXPECT_TRUE(formula.CompileFailed());
}

TEST(TExpress, FailedCompileEvaluatesToOneAndKeepsTheText) {
    TExpress formula;
    formula.SetExpression("1/x");
    formula.Evaluate(0, 0, 0);
    ASSERT_TRUE(formula.DivisionFault());
    // The failed compile keeps the previous text "1/x" and drops the program. Evaluation then
    // returns the constant 1 for any arguments, without touching the flag left by the earlier run.
    formula.SetExpression("2x");
    EXPECT_TRUE(formula.CompileFailed());
    EXPECT_EQ(formula.Expression(), "1/x");
    EXPECT_EQ(formula.Program(), nullptr);
    EXPECT_EQ(formula.Evaluate(0, 0, 0), 1);
    EXPECT_EQ(formula.Evaluate(5, 6, 7), 1);
    EXPECT_TRUE(formula.DivisionFault());  // left as it was
}

TEST(TExpress, NewFormulaIsEmptyAndConstant) {
    // A fresh formula has empty text, is not a failed compile, and evaluates to 1 before any
    // expression is set.
    TExpress formula;
    EXPECT_EQ(formula.Expression(), "");
    EXPECT_FALSE(formula.CompileFailed());
    EXPECT_EQ(formula.Evaluate(3, 4, 5), 1);
    EXPECT_EQ(formula.ParameterList(), "abcdefghi");
}

TEST(TExpress, ParametersDefaultToOneAndLoadInOrder) {
    TExpress formula;
    formula.SetExpression("a+b+c+d+e+f+g+h+i");
    // All nine parameters start at 1, so their sum is 9. After setting 1..9 it is 45. The values
    // carry into a recompiled program: i*10+a = 9·10 + 1 = 91.
    EXPECT_EQ(formula.Evaluate(0, 0, 0), 9);
    formula.SetParameters({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(formula.Evaluate(0, 0, 0), 45);
    formula.SetExpression("i*10+a");  // stored values go into the new program
    EXPECT_EQ(formula.Evaluate(0, 0, 0), 91);
}

TEST(TExpress, SetParametersWithoutAProgramIsIgnored) {
    TExpress formula;
    // Before any expression is compiled, SetParameters has no effect: a-b-c uses the defaults and
    // gives 1-1-1 = -1. The same call after compiling gives 10-3-2 = 5.
    formula.SetParameters({10, 3, 2, 0, 0, 0, 0, 0, 0});
    formula.SetExpression("a-b-c");
    EXPECT_EQ(formula.Evaluate(0, 0, 0), -1);
    formula.SetParameters({10, 3, 2, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(formula.Evaluate(0, 0, 0), 5);
}

TEST(TExpress, ParametersAreNeverFoldedAway) {
    TExpress formula;
    formula.SetExpression("a*2+sqrt(b)");
    formula.SetParameters({3, 16, 0, 0, 0, 0, 0, 0, 0});
    // The parameters are set after compiling, and 3·2 + sqrt(16) = 10 shows that a and b were not
    // folded into constants when compiled.
    EXPECT_EQ(formula.Evaluate(0, 0, 0), 10);
}

TEST(CompileMessage, NamesTheTextInEachLanguage) {
    // Each language wraps the formula text in its own fixed words.
    EXPECT_EQ(CompileErrorMessage(Language::English, "2x"), "Expression 2x Error!");
    EXPECT_EQ(CompileErrorMessage(Language::Simplified, "2x"), "表达式 2x 有错！");
    EXPECT_EQ(CompileErrorMessage(Language::Traditional, "2x"), "表達式 2x 有错！");
}

}  // namespace
}  // namespace varn3d

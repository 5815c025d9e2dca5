// varn3d-cli eval as a black box: what it prints for formulas, faults and failed compiles,
// and how it refuses malformed letter assignments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using varn3d::testing::CliResult;
using varn3d::testing::RunCli;

// Pairs an argument list with the exact text expected. The compile test reuses it for stderr
// rather than stdout.
struct PrintCase {
    std::vector<std::string> arguments;
    std::string printed;
};

// Faults are reported in the flags and not refused, so the status stays 0. "1/x" with x left out
// gives a division fault and value 0, exp(100000) prints inf with no fault flag, and "X*Y" with
// "y=4" shows that a lower-case assignment feeds the upper-case letter: 2 × 4 = 8.
TEST(CliEval, PrintsValueAndFlags) {
    const PrintCase cases[] = {
        {{"eval", "x^2+1", "x=3"}, "value=10 compiled=yes division_fault=no domain_fault=no\n"},
        {{"eval", "x/3", "x=1"},
         "value=0.3333333333 compiled=yes division_fault=no domain_fault=no\n"},
        {{"eval", "1/x"}, "value=0 compiled=yes division_fault=yes domain_fault=no\n"},
        {{"eval", "sqrt(x)", "x=-1"}, "value=0 compiled=yes division_fault=no domain_fault=yes\n"},
        {{"eval", "#4t*u+v", "t=2", "u=3", "v=+1"},
         "value=7 compiled=yes division_fault=no domain_fault=no\n"},
        {{"eval", "a*b+i", "a=2", "i=-0.5"},
         "value=1.5 compiled=yes division_fault=no domain_fault=no\n"},
        {{"eval", "X*Y", "X=2", "y=4"}, "value=8 compiled=yes division_fault=no domain_fault=no\n"},
        {{"eval", "exp(x)", "x=100000"},
         "value=inf compiled=yes division_fault=no domain_fault=no\n"},
        {{"eval", "x*1e-5", "x=3"}, "value=3e-05 compiled=yes division_fault=no domain_fault=no\n"},
    };
    for (const PrintCase& c : cases) {
        const CliResult result = RunCli(c.arguments);
        // The formula (arguments[1]) is attached to each message so a failure names its case.
        EXPECT_EQ(result.Status, 0) << c.arguments[1];
        EXPECT_EQ(result.Out, c.printed) << c.arguments[1];
    }
}

// A formula that does not compile is invalid input: named on stderr, the result line
// printed all the same, exit status 2.
TEST(CliEval, AFormulaThatDoesNotCompileExitsWithTwo) {
    // The expected stderr names the formula without its "#4" prefix: "#4sin t" is reported as "sin
    // t".
    const PrintCase cases[] = {
        {{"eval", "#4sin t"}, "Expression sin t Error!\n"},
        {{"eval", "2x", "x=3"}, "Expression 2x Error!\n"},
    };
    for (const PrintCase& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.Status, 2) << c.arguments[1];
        EXPECT_EQ(result.Err, c.printed);
        EXPECT_TRUE(result.Out.starts_with("value=")) << result.Out;
        // The result line still says compiled=no, even though the run exits with 2.
        EXPECT_NE(result.Out.find(" compiled=no "), std::string::npos) << result.Out;
    }
}

// Every refusal exits with 1, prints nothing on stdout and shows the usage line on stderr. This
// includes an assignment with no '=', an empty value, an overflowing 1e99999 and nan, so only
// finite numeric values get through.
TEST(CliEval, RefusesMalformedArguments) {
    const std::vector<std::string> cases[] = {
        {"eval"},
        {"eval", "x", "x3"},
        {"eval", "x", "xy=3"},
        {"eval", "x", "w=1"},
        {"eval", "x", "x=abc"},
        {"eval", "x", "x="},
        {"eval", "x", "x=1e99999"},
        {"eval", "x", "x=nan"},
        {"eval", "#4t", "x=1"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const CliResult result = RunCli(arguments);
        // The third argument identifies the case. The bare "eval" has none, so "(none)" is shown.
        const std::string shown = arguments.size() > 2 ? arguments[2] : "(none)";
        EXPECT_EQ(result.Status, 1) << shown;
        EXPECT_EQ(result.Out, "") << shown;
        EXPECT_NE(result.Err.find("usage: varn3d-cli eval"), std::string::npos) << shown;
    }
}

}  // namespace

// Formulas kept for the formula fuzzer, its findings among them: each compiles or fails
// cleanly, and evaluates anywhere without a value beside a fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "expr/texpress.h"

namespace varn3d {
namespace {

constexpr long double kPoints[] = {0.0L, 1.0L, -2.5L, 1e-300L, 1e300L, 1e4000L};

std::string Text(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(FormulaFuzzRegressions, EveryFormulaCompilesOrFailsAndEvaluatesCleanly) {
    int files = 0;
    const std::string folder = std::string(VARN3D_FIXTURES) + "/fuzz/formulas";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++files;
        TExpress formula;
        formula.SetExpression(Text(entry.path()));
        if (formula.CompileFailed()) {
            EXPECT_EQ(formula.Evaluate(1, 2, 3), 1) << entry.path();
            continue;
        }
        formula.SetParameters({-1, 0, 2, 0.5L, 1e30L, -1e-30L, 3, 7, 1e4000L});
        for (const long double x : kPoints) {
            const long double value = formula.Evaluate(x, -x, x / 3);
            if (formula.DivisionFault() || formula.DomainFault()) {
                EXPECT_EQ(value, 0) << entry.path() << " at " << double(x);
            }
        }
    }
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace varn3d

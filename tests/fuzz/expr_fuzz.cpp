// libFuzzer target for the formula compiler and evaluator: any text either compiles or
// fails cleanly, and a compiled formula evaluates anywhere without crashing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "expr/texpress.h"

namespace {

constexpr long double kPoints[] = {0.0L, 1.0L, -2.5L, 1e-300L, 1e300L, 1e4000L};

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    varn3d::TExpress formula;
    formula.SetExpression(text);
    if (formula.CompileFailed()) {
        Require(formula.Evaluate(1, 2, 3) == 1);
        return 0;
    }
    formula.SetParameters({-1, 0, 2, 0.5L, 1e30L, -1e-30L, 3, 7, 1e4000L});
    for (const long double x : kPoints) {
        const long double value = formula.Evaluate(x, -x, x / 3);
        if (formula.DivisionFault() || formula.DomainFault()) Require(value == 0);
    }
    return 0;
}

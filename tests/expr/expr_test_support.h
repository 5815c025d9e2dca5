// Helpers shared by the formula tests: read back the step codes of a compiled formula and
// build long texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "expr/texpress.h"

namespace varn3d::testing {

inline std::vector<int> StepCodes(const TExpress& formula) {
    std::vector<int> codes;
    if (const ExprProgram* program = formula.Program()) {
        for (const ExprStep& step : program->Steps) codes.push_back(static_cast<int>(step.Code));
    }
    return codes;
}

inline std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += piece;
    return text;
}

// `depth` nested calls of a one-argument function around x.
inline std::string Nested(std::string_view function, int depth) {
    return Repeat(std::string(function) + "(", depth) + "x" + Repeat(")", depth);
}

}  // namespace varn3d::testing

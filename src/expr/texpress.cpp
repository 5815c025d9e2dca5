// Compiling into a TExpress and keeping its parameter values in step with the program: a
// failed compile leaves no program, the old text and the constant 1.
#include "expr/texpress.h"

#include <algorithm>

#include "expr/variable_prefix.h"

namespace varn3d {
namespace {

bool DrawsAtCompile(const ExprProgram& program) {
    return std::any_of(program.Steps.begin(), program.Steps.end(), [](const ExprStep& s) {
        return s.Code == OpCode::Rn || s.Code == OpCode::Rm;
    });
}

}  // namespace

TExpress::TExpress() { parameters_.fill(1.0L); }

void TExpress::SetExpression(std::string_view text) {
    program_.reset();
    evaluator_.Unload();
    compileFailed_ = true;
    // The text is at most 255 characters with its prefix; a longer one is refused whole
    // rather than cut into some other formula.
    if (text.size() > kMaxExpressionLength) return;
    const PrefixedText prefixed = ApplyVariableSetPrefix(text, variableList_);
    variableList_ = prefixed.Variables;
    program_ = Compile(prefixed.Body, variableList_, parameterList_);
    if (!program_) return;
    compileFailed_ = false;
    expression_ = program_->Text;
    if (DrawsAtCompile(*program_)) evaluator_.Random().SeedFromClock();
    evaluator_.Load(*program_);
    LoadParameters();
}

void TExpress::SetParameters(const ParameterValues& values) {
    if (!program_) return;
    parameters_ = values;
    LoadParameters();
}

void TExpress::LoadParameters() {
    for (int k = 0; k < kParameterCount; ++k) evaluator_.SetParameter(k, parameters_[k]);
}

}  // namespace varn3d

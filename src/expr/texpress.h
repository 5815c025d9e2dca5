// TExpress: the one object through which formulas are used: assign the text, load the
// parameters, evaluate for as many variable triples as needed, read the fault flags.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "expr/compiler.h"
#include "expr/evaluator.h"
#include "expr/expr_program.h"

namespace varn3d {

using ParameterValues = std::array<long double, kParameterCount>;

class TExpress {
  public:
    TExpress();

    // Assigns `Expression`: takes off the variable-set prefix and compiles. On failure
    // `CompileFailed` is set, no program is kept and `Expression` keeps its old text; on
    // success the stored parameter values are loaded into the new program.
    void SetExpression(std::string_view text);
    const std::string& Expression() const { return expression_; }
    bool CompileFailed() const { return compileFailed_; }
    const std::string& VariableList() const { return variableList_; }
    const std::string& ParameterList() const { return parameterList_; }

    // Only with a program: stores the values (the first for the first parameter letter)
    // and loads them. Without one it does nothing and remembers nothing.
    void SetParameters(const ParameterValues& values);

    // Runs the program, or gives 1 when there is none. Read the flags right after.
    long double Evaluate(long double v1, long double v2, long double v3) {
        return evaluator_.Loaded() ? evaluator_.Run(v1, v2, v3) : ConstantOne(v1, v2, v3);
    }
    long double ConstantOne(long double, long double, long double) const { return 1; }

    // A formula that reads none of its variables (or did not compile) is a constant.
    bool IsConstant() const { return !evaluator_.Loaded() || !evaluator_.ReadsAnyVariable(); }
    bool DivisionFault() const { return evaluator_.DivisionFault(); }
    bool DomainFault() const { return evaluator_.DomainFault(); }
    int CurrentStep() const { return evaluator_.CurrentStep(); }

    // The compiled steps, or nothing after a failed compile.
    const ExprProgram* Program() const { return program_ ? &*program_ : nullptr; }
    const ExprEvaluator& Evaluator() const { return evaluator_; }
    ExprEvaluator& Evaluator() { return evaluator_; }

  private:
    void LoadParameters();

    std::optional<ExprProgram> program_;
    std::string parameterList_{kDefaultParameters};
    std::string variableList_{kDefaultVariables};
    ParameterValues parameters_;
    std::string expression_;
    bool compileFailed_ = false;
    ExprEvaluator evaluator_;
};

}  // namespace varn3d

// varn3d-cli eval FORMULA [x=V ...]: the formula compiler and evaluator from the command
// line. Letter assignments are checked before anything is evaluated.
#include "cli/eval_command.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "document/language.h"
#include "expr/compile_message.h"
#include "expr/texpress.h"
#include "expr/variable_prefix.h"

namespace varn3d::cli {
namespace {

struct LetterValues {
    long double Variables[kVariableCount] = {0, 0, 0};
    ParameterValues Parameters;

    LetterValues() { Parameters.fill(1.0L); }
};

std::optional<long double> ParseValue(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    long double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Stores one "LETTER=VALUE" into `values`; the message when it is malformed.
std::optional<std::string> Assign(std::string_view argument, const TExpress& formula,
                                  LetterValues& values) {
    const size_t equals = argument.find('=');
    if (equals != 1) return "expected LETTER=VALUE, got '" + std::string(argument) + "'";
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(argument[0])));
    const std::optional<long double> value = ParseValue(argument.substr(2));
    if (!value) return "not a finite number in '" + std::string(argument) + "'";
    if (const size_t v = formula.VariableList().find(letter); v != std::string::npos) {
        values.Variables[v] = *value;
    } else if (const size_t p = formula.ParameterList().find(letter); p != std::string::npos) {
        values.Parameters[p] = *value;
    } else {
        return "'" + std::string(1, letter) + "' is neither a variable nor a parameter";
    }
    return std::nullopt;
}

// Up to ten significant digits; no negative zero or negative NaN.
std::string FormatValue(long double value) {
    if (std::isnan(value)) return "nan";
    if (value == 0) return "0";
    char text[48];
    std::snprintf(text, sizeof text, "%.10Lg", value);
    return text;
}

const char* YesNo(bool flag) { return flag ? "yes" : "no"; }

// A formula that does not compile is invalid input: its message goes to stderr, the
// result line is printed all the same, and the exit status is 2.
int RunEval(CommandArgs args) {
    if (args.empty()) return UsageError(kEvalCommand, "no FORMULA to evaluate");
    TExpress formula;
    formula.SetExpression(args[0]);
    LetterValues values;
    for (const std::string_view argument : args.subspan(1)) {
        if (const auto message = Assign(argument, formula, values)) {
            return UsageError(kEvalCommand, *message);
        }
    }
    formula.SetParameters(values.Parameters);
    const long double value =
        formula.Evaluate(values.Variables[0], values.Variables[1], values.Variables[2]);
    if (formula.CompileFailed()) {
        const std::string_view body = ApplyVariableSetPrefix(args[0], "xyz").Body;
        std::fprintf(stderr, "%s\n", CompileErrorMessage(Language::English, body).c_str());
    }
    std::printf("value=%s compiled=%s division_fault=%s domain_fault=%s\n",
                FormatValue(value).c_str(), YesNo(!formula.CompileFailed()),
                YesNo(formula.DivisionFault()), YesNo(formula.DomainFault()));
    return formula.CompileFailed() ? 2 : 0;
}

}  // namespace

const Command kEvalCommand{
    "eval", "eval FORMULA [x=V y=V z=V a=V ... i=V]",
    "compile a formula and evaluate it once; exit 2 when it does not compile", RunEval};

}  // namespace varn3d::cli

// The function-name table of the formula language. The order of each half is the order in
// which the compiler tries the names.
#include "expr/function_names.h"

#include <array>

namespace varn3d {
namespace {

using G = FunctionGroup;

// The one-argument names (Arguments 1) fill the first 23 entries and the two-argument names the
// last 10; "sqr" is the square (code Sqr, exponent 2 in SmallPower), while "sqrt" is the root.
constexpr std::array<FunctionName, 33> kFunctions{{
    {"cos", 1, OpCode::Cos, G::Trigonometric},
    {"sin", 1, OpCode::Sin, G::Trigonometric},
    {"exp", 1, OpCode::Exp, G::Standard},
    {"ln", 1, OpCode::Ln, G::Standard},
    {"log", 1, OpCode::Log, G::Standard},
    {"arctan", 1, OpCode::Arctan, G::Trigonometric},
    {"sqrt", 1, OpCode::Sqrt, G::Standard},
    {"abs", 1, OpCode::Abs, G::Standard},
    {"heav", 1, OpCode::Heav, G::Logic},
    {"ph", 1, OpCode::Ph, G::Hidden},
    {"sinh", 1, OpCode::Sinh, G::Trigonometric},
    {"cosh", 1, OpCode::Cosh, G::Trigonometric},
    {"fr", 1, OpCode::Fr, G::Standard},
    {"tan", 1, OpCode::Tan, G::Trigonometric},
    {"tanh", 1, OpCode::Tanh, G::Trigonometric},
    {"arcsin", 1, OpCode::Arcsin, G::Trigonometric},
    {"arccos", 1, OpCode::Arccos, G::Trigonometric},
    {"sqr", 1, OpCode::Sqr, G::Standard},
    {"int", 1, OpCode::Int, G::Standard},
    {"sgn", 1, OpCode::Sgn, G::Logic},
    {"round", 1, OpCode::Round, G::Standard},
    {"random", 1, OpCode::Random, G::Standard},
    {"parity", 1, OpCode::Parity, G::Logic},
    {"min", 2, OpCode::Min, G::Logic},
    {"max", 2, OpCode::Max, G::Logic},
    {"rn", 2, OpCode::Rn, G::Hidden},
    {"arg", 2, OpCode::Arg, G::Hidden},
    {"rad", 2, OpCode::Rad, G::Standard},
    {"rm", 2, OpCode::Rm, G::Hidden},
    {"equal", 2, OpCode::Equal, G::Logic},
    {"less", 2, OpCode::Less, G::Logic},
    {"lesse", 2, OpCode::LessE, G::Logic},
    {"note", 2, OpCode::NotE, G::Logic},
}};

// Where the table splits between the two arities: it must equal the number of leading entries with
// Arguments 1, so adding or moving a name means updating it.
constexpr size_t kOneArgumentCount = 23;

}  // namespace

// Views the first 23 entries, "cos" through "parity", without copying; the span refers to the
// static table, so it stays valid for the whole run.
std::span<const FunctionName> OneArgumentFunctions() {
    return std::span(kFunctions).first(kOneArgumentCount);
}

// The 10 entries after the split, "min" through "note", in trial order.
std::span<const FunctionName> TwoArgumentFunctions() {
    return std::span(kFunctions).subspan(kOneArgumentCount);
}

}  // namespace varn3d

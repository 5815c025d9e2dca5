// The function names of the formula language: arity, operation code and the group of the
// insertion menu that offers each, in the order the compiler tries them.
#pragma once

#include <span>
#include <string_view>

#include "expr/op_codes.h"

namespace varn3d {

enum class FunctionGroup { Standard, Trigonometric, Logic, Hidden };

struct FunctionName {
    std::string_view Name;
    int Arguments;
    OpCode Code;
    FunctionGroup Group;
};

// The one-argument names in trial order, then the two-argument names in trial order.
std::span<const FunctionName> OneArgumentFunctions();
std::span<const FunctionName> TwoArgumentFunctions();

}  // namespace varn3d

// The formula compiler: turns a text of at most 255 characters into a flat step list, or
// fails, with no position and no message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "expr/expr_program.h"

namespace varn3d {

inline constexpr size_t kMaxExpressionLength = 255;
inline constexpr int kMaxStepLevels = 30;  // nested levels of operations
inline constexpr int kMaxStepsPerLevel = 50;

inline constexpr std::string_view kDefaultVariables = "xyz";
inline constexpr std::string_view kDefaultParameters = "abcdefghi";

// The text as the compiler reads it: every blank removed, lower-cased.
std::string PrepareText(std::string_view text);

// Compiles `text` (its variable-set prefix already removed). The letters are cut to 3
// variable and 9 parameter letters.
std::optional<ExprProgram> Compile(std::string_view text, std::string_view variables,
                                   std::string_view parameters);

}  // namespace varn3d

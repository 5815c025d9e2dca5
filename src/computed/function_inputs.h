// What a function curve or surface samples with: the parameters a to f and the range
// bounds, each from its linked object when one is set, and the step counts, clamped.
#pragma once

#include <optional>

#include "document/object_table.h"
#include "expr/texpress.h"

namespace varn3d {

inline constexpr int kMaxGridSteps = 999;
inline constexpr int kMaxImplicitSteps = 127;
inline constexpr int kColorSourceSlot = 6;

// The whole part of a stored step count within 1..max; counts that are no number give 1.
int StepCount(float stored, int max);

// The nine parameter values (a..f, then a, b, c again) of the row, and the linked range
// bounds written into RuleX, RuleY and RuleZ. Nothing when a linked slot names a row that
// is not an earlier live row, or one that is Undefined.
std::optional<ParameterValues> ResolveFunctionInputs(ObjectTable& table, int row);

// Whether the range bound (0 x-min, 1 x-max, ... 5 z-max) comes from a linked object.
bool BoundLinked(const TmyObject& o, int bound);

// A formula with its variable-set prefix compiled, and the row's parameters loaded.
void CompileFormula(TExpress& expr, const char* prefix, const std::string& text,
                    const ParameterValues& parameters);

}  // namespace varn3d

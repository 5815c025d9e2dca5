// Sampling a function form over its grid of free-variable values: every formula the form
// uses, a whole grid line per call, into points marked undefined where a sample failed.
#pragma once

#include <optional>
#include <vector>

#include "computed/function_forms.h"
#include "document/object_table.h"
#include "expr/texpress.h"

namespace varn3d {

inline constexpr float kUndefinedSample = -1;  // the w of a point whose sample failed

struct SampledGrid {
    int Nu = 0, Nv = 0;
    // A surface's Nu + 1 lines, u_i's holding the Nv + 1 points along v; a curve's one line
    // of Nu + 1 points. w < 0 where undefined.
    TLocaType Lines;
    // A parametric form none of whose formulas reads a variable has only this point.
    std::optional<TPos> Constant;
};

// N + 1 values from lo to hi in N equal steps, the last exactly hi.
std::vector<long double> GridValues(double lo, double hi, int n);

// Samples the object's form over RuleX, and over RuleY for a surface (a curve has the one
// value RuleY min), with the step counts clamped. The lines of `reuse` are refilled where
// their sizes fit, so that a surface sampled again takes no new memory.
SampledGrid SampleGrid(const TmyObject& o, const FunctionForm& form,
                       const ParameterValues& parameters, bool surface, TLocaType reuse = {});

}  // namespace varn3d

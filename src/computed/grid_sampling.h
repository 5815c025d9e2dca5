// Sampling a function form over its grid of free-variable values: every formula the form
// uses, a whole grid row per call, into points marked undefined where a sample failed.
#pragma once

#include <optional>
#include <vector>

#include "computed/function_forms.h"
#include "expr/texpress.h"

namespace varn3d {

inline constexpr float kUndefinedSample = -1;  // the w of a point whose sample failed

struct SampledGrid {
    int Nu = 0, Nv = 0;
    std::vector<TPos> Points;  // (Nu + 1) x (Nv + 1), u_i's row first; w < 0 where undefined
    // A parametric form none of whose formulas reads a variable has only this point.
    std::optional<TPos> Constant;

    const TPos& At(int i, int j) const { return Points[size_t(i) * size_t(Nv + 1) + size_t(j)]; }
};

// N + 1 values from lo to hi in N equal steps, the last exactly hi.
std::vector<long double> GridValues(double lo, double hi, int n);

// Samples the object's form over RuleX, and over RuleY for a surface (a curve has the one
// value RuleY min), with the step counts clamped.
SampledGrid SampleGrid(const TmyObject& o, const FunctionForm& form,
                       const ParameterValues& parameters, bool surface);

}  // namespace varn3d

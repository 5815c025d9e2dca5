// The + and − keys on the current object: a parameter steps (or jumps at random within its
// bounds), an iteration changes its depth; a run of presses of one key is one undo step.
#include "interact/parameter_step.h"

#include <algorithm>
#include <cmath>

#include "computed/iteration.h"
#include "computed/parameters.h"
#include "document/history.h"
#include "expr/random_source.h"
#include "geometry/numeric.h"
#include "geometry/recompute.h"

namespace varn3d {

namespace {

// A random value with three decimals between the bounds.
double RandomWithin(double lo, double hi) {
    static RandomSource random;
    const double span = std::trunc((hi - lo) * 1000);
    if (!(span >= 1) || !std::isfinite(span)) return lo;
    return lo + static_cast<double>(random.Below(static_cast<uint64_t>(span))) / 1000;
}

// The text a stepped parameter keeps: its name (unless Return), " =" and the value.
std::string SteppedText(const TmyObject& p) {
    const int decimals = p.Style >= 0 && p.Style <= 8 ? p.Style : 4;
    return (p.Return ? std::string() : p.Tag) + " =" + FloatText(p.Size, decimals);
}

}  // namespace

bool ParameterStepper::Step(InteractContext& context, StepKey key) {
    ObjectTable& table = context.Table;
    const int row = table.CurrentRow;
    if (!table.IsObjectRow(row) || !table[row].Alive() || key == StepKey::None) return false;
    TmyObject& o = table[row];
    const double sign = key == StepKey::Plus ? 1 : -1;
    if (o.Kind == Kind::Iteration && o.Parents[0] <= 0) {
        o.Style = std::clamp(o.Style + static_cast<int>(sign), 0, kMaxIterationDepth);
    } else if (o.Kind == Kind::Calculation && o.SubKind == CalculationSub::Parameter) {
        const bool newRun = key != last_ || row != lastRow_;
        if (newRun) RecordHistory(table, context.History, HistSnapshot, row, {.Single = true});
        o.Size = static_cast<float>(o.Rand ? RandomWithin(ParamMin(o), ParamMax(o))
                                           : o.Size + sign * o.Shape3);
        o.Strs[2] = SteppedText(o);
        if (newRun) RecordHistory(table, context.History, HistSnapshot, row, {.Commit = true});
        last_ = key;
        lastRow_ = row;
    } else {
        return false;
    }
    o.Dirty = true;
    // A parameter showing its slider drives its control rules as the slider would.
    if (o.Kind == Kind::Calculation && o.Trace) {
        ApplyControlRules(context.Compute, row);
    } else {
        RecomputeRange(context.Compute, row, table.LastRow);
    }
    return true;
}

}  // namespace varn3d

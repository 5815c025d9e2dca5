// Sampling a function form over its grid.
#include "computed/grid_sampling.h"

#include <cmath>

#include "computed/function_inputs.h"
#include "computed/two_halves.h"
#include "expr/batch_evaluation.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

constexpr int kWorthTwoThreads = 32 * 1024;

bool FinitePoint(const TPos& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The grid's variable values and how a line runs through them: a surface's line i holds u_i
// with v running, a curve's one line runs through u at the one v.
struct GridAxes {
    std::vector<long double> Us, Vs;
    bool Surface = false;

    size_t LineCount() const { return Surface ? Us.size() : 1; }
    size_t LineLength() const { return Surface ? Vs.size() : Us.size(); }
    long double U(size_t line, size_t k) const { return Us[Surface ? line : k]; }
    long double V(size_t k) const { return Vs[Surface ? k : 0]; }
    SampleRow Row(size_t line) const {
        SampleRow row;
        row.Count = LineLength();
        if (Surface) {
            row.Fixed[0] = Us[line];
            row.Runs[1] = Vs;
        } else {
            row.Runs[0] = Us;
            row.Fixed[1] = Vs[0];
        }
        return row;
    }
};

// One thread's formulas and the values of one line of each.
class LineSampler {
  public:
    LineSampler(const FunctionForm& form, const TmyObject& o, const ParameterValues& parameters,
                size_t length)
        : form_(form), count_(form.Parametric ? 3 : 1) {
        const int first = form.Parametric ? 0 : form.Formula;
        for (size_t f = 0; f < count_; ++f) {
            CompileFormula(exprs_[f], form.Prefix, o.Strs[size_t(first) + f], parameters);
            values_[f].resize(length);
            valid_[f].resize(length);
        }
    }

    void Sample(const GridAxes& axes, size_t line, TPosType& out) {
        const SampleRow row = axes.Row(line);
        for (size_t f = 0; f < count_; ++f) EvaluateRow(exprs_[f], row, values_[f], valid_[f]);
        for (size_t k = 0; k < row.Count; ++k) {
            bool valid = true;
            for (size_t f = 0; f < count_; ++f) valid = valid && valid_[f][k];
            TPos p;
            if (valid && form_.Parametric) {
                p = ConvertParametric(form_.Mapping, double(values_[0][k]), double(values_[1][k]),
                                      double(values_[2][k]));
            } else if (valid) {
                p = ExplicitPoint(form_.Mapping, double(axes.U(line, k)), double(axes.V(k)),
                                  double(values_[0][k]));
            }
            // A value too large for a float fails here, not later in a drawing.
            if (!valid || !FinitePoint(p)) p = TPos{0, 0, 0, kUndefinedSample, 0};
            out[k] = p;
        }
    }

  private:
    const FunctionForm& form_;
    size_t count_;
    TExpress exprs_[3];
    std::vector<long double> values_[3];
    std::vector<uint8_t> valid_[3];
};

// The point of a parametric form whose formulas read no variable.
std::optional<TPos> ConstantPoint(const FunctionForm& form, const TmyObject& o,
                                  const ParameterValues& parameters) {
    if (!form.Parametric) return std::nullopt;
    long double at[3];
    for (size_t f = 0; f < 3; ++f) {
        TExpress expr;
        CompileFormula(expr, form.Prefix, o.Strs[f], parameters);
        if (!expr.IsConstant()) return std::nullopt;
        at[f] = expr.Evaluate(0, 0, 0);
    }
    return MakeVec(double(at[0]), double(at[1]), double(at[2]));
}

}  // namespace

std::vector<long double> GridValues(double lo, double hi, int n) {
    std::vector<long double> values(size_t(n) + 1);
    const long double step = (static_cast<long double>(hi) - lo) / n;
    for (int i = 0; i < n; ++i) values[size_t(i)] = lo + i * step;
    values[size_t(n)] = hi;
    return values;
}

// Large grids are sampled in two halves of lines on two threads, each with its own copy of
// the formulas; every point lands in its own place, so the result is that of one thread.
SampledGrid SampleGrid(const TmyObject& o, const FunctionForm& form,
                       const ParameterValues& parameters, bool surface, TLocaType reuse) {
    SampledGrid grid;
    grid.Constant = ConstantPoint(form, o, parameters);
    if (grid.Constant) return grid;
    grid.Nu = StepCount(o.RuleX.z, kMaxGridSteps);
    grid.Nv = surface ? StepCount(o.RuleY.z, kMaxGridSteps) : 0;
    GridAxes axes;
    axes.Surface = surface;
    axes.Us = GridValues(o.RuleX.x, o.RuleX.y, grid.Nu);
    axes.Vs =
        surface ? GridValues(o.RuleY.x, o.RuleY.y, grid.Nv) : std::vector<long double>{o.RuleY.x};

    grid.Lines = std::move(reuse);
    grid.Lines.resize(axes.LineCount());
    for (TPosType& line : grid.Lines) line.resize(axes.LineLength());
    const int lines = int(axes.LineCount());
    RunInTwoHalves(lines, kWorthTwoThreads / int(axes.LineLength()) + 1,
                   [&](int begin, int end, int) {
                       if (begin == end) return;
                       LineSampler sampler(form, o, parameters, axes.LineLength());
                       for (int i = begin; i < end; ++i) {
                           sampler.Sample(axes, size_t(i), grid.Lines[size_t(i)]);
                       }
                   });
    return grid;
}

}  // namespace varn3d

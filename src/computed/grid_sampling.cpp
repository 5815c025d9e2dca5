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

// The values of one formula, u running fastest: value (i, j) at j·(Nu + 1) + i.
struct FormulaSamples {
    std::vector<long double> Values;
    std::vector<uint8_t> Valid;
    bool Constant = false;
    long double AtOrigin = 0;
};

// Large grids are sampled in two halves of rows on two threads, each with its own copy of
// the formula; every value lands in its own place, so the result is that of one thread.
FormulaSamples SampleFormula(const char* prefix, const std::string& text,
                             const ParameterValues& parameters, const std::vector<long double>& us,
                             const std::vector<long double>& vs) {
    FormulaSamples s;
    const size_t rowLength = us.size();
    s.Values.resize(rowLength * vs.size());
    s.Valid.resize(s.Values.size());
    {
        TExpress expr;
        CompileFormula(expr, prefix, text, parameters);
        s.Constant = expr.IsConstant();
        s.AtOrigin = expr.Evaluate(0, 0, 0);
    }
    RunInTwoHalves(int(vs.size()), kWorthTwoThreads / int(rowLength) + 1,
                   [&](int begin, int end, int) {
                       if (begin == end) return;
                       TExpress expr;
                       CompileFormula(expr, prefix, text, parameters);
                       SampleRow row;
                       row.Count = rowLength;
                       row.Runs[0] = us;
                       for (size_t j = size_t(begin); j < size_t(end); ++j) {
                           row.Fixed[1] = vs[j];
                           EvaluateRow(expr, row, {s.Values.data() + j * rowLength, rowLength},
                                       {s.Valid.data() + j * rowLength, rowLength});
                       }
                   });
    return s;
}

}  // namespace

std::vector<long double> GridValues(double lo, double hi, int n) {
    std::vector<long double> values(size_t(n) + 1);
    const long double step = (static_cast<long double>(hi) - lo) / n;
    for (int i = 0; i < n; ++i) values[size_t(i)] = lo + i * step;
    values[size_t(n)] = hi;
    return values;
}

SampledGrid SampleGrid(const TmyObject& o, const FunctionForm& form,
                       const ParameterValues& parameters, bool surface) {
    SampledGrid grid;
    grid.Nu = StepCount(o.RuleX.z, kMaxGridSteps);
    grid.Nv = surface ? StepCount(o.RuleY.z, kMaxGridSteps) : 0;
    const std::vector<long double> us = GridValues(o.RuleX.x, o.RuleX.y, grid.Nu);
    const std::vector<long double> vs =
        surface ? GridValues(o.RuleY.x, o.RuleY.y, grid.Nv) : std::vector<long double>{o.RuleY.x};

    std::vector<FormulaSamples> formulas;
    for (int slot = form.Parametric ? 0 : form.Formula; slot <= form.Formula; ++slot) {
        formulas.push_back(SampleFormula(form.Prefix, o.Strs[size_t(slot)], parameters, us, vs));
    }
    if (form.Parametric && formulas[0].Constant && formulas[1].Constant && formulas[2].Constant) {
        grid.Constant = MakeVec(double(formulas[0].AtOrigin), double(formulas[1].AtOrigin),
                                double(formulas[2].AtOrigin));
        return grid;
    }

    grid.Points.resize(us.size() * vs.size());
    for (size_t i = 0; i < us.size(); ++i) {
        for (size_t j = 0; j < vs.size(); ++j) {
            const size_t k = j * us.size() + i;
            bool valid = true;
            for (const FormulaSamples& f : formulas) valid = valid && f.Valid[k];
            TPos p;
            if (valid && form.Parametric) {
                p = ConvertParametric(form.Mapping, double(formulas[0].Values[k]),
                                      double(formulas[1].Values[k]), double(formulas[2].Values[k]));
            } else if (valid) {
                p = ExplicitPoint(form.Mapping, double(us[i]), double(vs[j]),
                                  double(formulas[0].Values[k]));
            }
            // A value too large for a float fails here, not later in a drawing.
            if (!valid || !FinitePoint(p)) p = TPos{0, 0, 0, kUndefinedSample, 0};
            grid.Points[i * vs.size() + j] = p;
        }
    }
    return grid;
}

}  // namespace varn3d

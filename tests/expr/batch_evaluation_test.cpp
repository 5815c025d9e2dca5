// Rows of samples evaluated in one call give what one evaluation per sample gives, value
// for value and fault for fault.
#include "expr/batch_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace varn3d {
namespace {

// Bit for bit: NaN against NaN included.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(BatchEvaluation, MatchesOneEvaluationPerSample) {
    const char* formulas[] = {
        "sin(x)*cos(y)+x^2",
        "exp(-(x^2+y^2))*cos(4*x)",
        "1/x+y",
        "ln(x)*y",
        "sqrt(x)-tan(y)",
        "max(x,y)^3-min(x,2)",
        "x^2.5",
        "exp(x*20000)",
        "1/exp(x*20000)+x",
        "-x^-2+arcsin(y/9)",
        "7",
        "y",
        "#4t^2-t+a",
        "3*x^4-2*x^3*y+5*x^2*y^2-7*x*y^3+y^4+x",
        "x+",
    };
    std::vector<long double> xs, ys;
    for (int i = 0; i < 700; ++i) {
        xs.push_back(-3 + i * 0.01L);
        ys.push_back(2 - i * 0.013L);
    }
    for (const char* text : formulas) {
        TExpress batch, single;
        batch.SetExpression(text);
        single.SetExpression(text);
        // x runs, both run, or only y runs with x held where some formulas fault.
        for (const int runs : {1, 3, 2}) {
            SampleRow row;
            row.Count = xs.size();
            if (runs & 1) row.Runs[0] = xs;
            if (runs & 2) row.Runs[1] = ys;
            row.Fixed = {0, 0.5L, 0.25L};
            std::vector<long double> out(xs.size());
            std::vector<uint8_t> valid(xs.size());
            EvaluateRow(batch, row, out, valid);
            for (size_t i = 0; i < xs.size(); ++i) {
                const long double x = runs & 1 ? xs[i] : 0, y = runs & 2 ? ys[i] : 0.5L;
                const long double v = single.Evaluate(x, y, 0.25L);
                const bool ok =
                    !single.DivisionFault() && !single.DomainFault() && std::isfinite(v);
                ASSERT_TRUE(SameBits(out[i], v)) << text << " at " << i;
                ASSERT_EQ(valid[i] != 0, ok) << text << " at " << i;
            }
        }
    }
}

}  // namespace
}  // namespace varn3d

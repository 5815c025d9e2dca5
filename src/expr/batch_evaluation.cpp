// A formula evaluated over a row of samples.
#include "expr/batch_evaluation.h"

#include <cmath>

namespace varn3d {

void EvaluateRow(TExpress& expr, const SampleRow& row, std::span<long double> out,
                 std::span<uint8_t> valid) {
    std::array<long double, 3> v = row.Fixed;
    for (size_t i = 0; i < row.Count; ++i) {
        for (size_t k = 0; k < 3; ++k) {
            if (!row.Runs[k].empty()) v[k] = row.Runs[k][i];
        }
        const long double value = expr.Evaluate(v[0], v[1], v[2]);
        out[i] = value;
        valid[i] = !expr.DivisionFault() && !expr.DomainFault() && std::isfinite(value);
    }
}

}  // namespace varn3d

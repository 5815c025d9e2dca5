// A formula evaluated over a row of samples.
#include "expr/batch_evaluation.h"

#include <algorithm>

namespace varn3d {

void EvaluateRow(TExpress& expr, const SampleRow& row, std::span<long double> out,
                 std::span<uint8_t> valid) {
    if (!expr.Evaluator().Loaded()) {
        std::fill_n(out.begin(), row.Count, 1.0L);  // a formula that did not compile is 1
        std::fill_n(valid.begin(), row.Count, uint8_t{1});
        return;
    }
    constexpr size_t kBatch = ExprEvaluator::kBatchSize;
    for (size_t first = 0; first < row.Count; first += kBatch) {
        std::array<const long double*, 3> runs{};
        for (size_t k = 0; k < 3; ++k) {
            if (!row.Runs[k].empty()) runs[k] = row.Runs[k].data() + first;
        }
        expr.Evaluator().RunBatch(runs, row.Fixed, std::min(kBatch, row.Count - first),
                                  out.data() + first, valid.data() + first);
    }
}

}  // namespace varn3d

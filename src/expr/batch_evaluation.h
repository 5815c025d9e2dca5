// A formula evaluated over a row of samples in one call, as grids of curves and surfaces
// are sampled: each variable either runs through the row's values or stays.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "expr/texpress.h"

namespace varn3d {

struct SampleRow {
    size_t Count = 0;
    // A variable with values takes one per sample (at least Count of them); an empty one
    // stays at its Fixed value.
    std::array<std::span<const long double>, 3> Runs;
    std::array<long double, 3> Fixed = {};
};

// out[i] is the value at sample i and valid[i] says whether it is usable: no division or
// domain fault, and finite. The values are those of TExpress::Evaluate, bit for bit.
void EvaluateRow(TExpress& expr, const SampleRow& row, std::span<long double> out,
                 std::span<uint8_t> valid);

}  // namespace varn3d

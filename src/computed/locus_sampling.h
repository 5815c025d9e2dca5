// Sampling of a locus or locus surface: the driver is run over its range and the chain
// from the driver to the traced object is recomputed at every step, the table restored after.
#pragma once

#include <functional>

#include "geometry/compute_context.h"

namespace varn3d {

inline constexpr int kMaxLocusSamples = 2049;

// Called once per step while the table stands as that step put it.
using SampleRecorder = std::function<void(const ObjectTable& table, int traced)>;

// Samples the object at `row` (traced object in slot 0, driver in slot 1). False without
// sampling when the chain cannot run: the driver is not a bound point or a parameter, it
// stands after the traced object, or the traced object is not before `row`. The table is
// left exactly as it was; nested loci and locus surfaces are not resampled while it runs.
bool SampleLocus(ComputeContext& context, int row, const SampleRecorder& record);

}  // namespace varn3d

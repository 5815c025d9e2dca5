// The standard generator of random iterations: a splitmix64 stream started from the
// iteration's seed, so the same seed always gives the same picture.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

class SplitMixRandom : public SeededRandom {
  public:
    void Seed(int64_t seed) override { state_ = static_cast<uint64_t>(seed); }
    int Below(int bound) override;

  private:
    uint64_t state_ = 0;
};

}  // namespace varn3d

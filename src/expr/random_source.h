// The random generator behind rn, rm and random: a small splitmix64 stream, one per
// evaluator, reseeded from the clock where the language asks for it.
#pragma once

#include <cstdint>

namespace varn3d {

class RandomSource {
  public:
    RandomSource() { SeedFromClock(); }

    // Mixes the clock into the state, so two seedings in the same clock tick still differ.
    void SeedFromClock();
    uint64_t Next();
    // Uniform in [0, 1), with the full 64-bit mantissa of an extended value.
    long double Uniform() { return static_cast<long double>(Next()) * 0x1p-64L; }
    // Uniform integer in [0, bound); 0 when bound is 0.
    uint64_t Below(uint64_t bound) {
        return static_cast<uint64_t>((static_cast<unsigned __int128>(Next()) * bound) >> 64);
    }

  private:
    uint64_t state_ = 0;
};

}  // namespace varn3d

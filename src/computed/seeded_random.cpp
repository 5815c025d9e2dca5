// The standard generator of random iterations: a splitmix64 stream started from the
// iteration's seed, so the same seed always gives the same picture.
#include "computed/seeded_random.h"

namespace varn3d {

int SplitMixRandom::Below(int bound) {
    if (bound < 1) return 0;
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>((static_cast<unsigned __int128>(z) * static_cast<unsigned>(bound)) >>
                            64);
}

}  // namespace varn3d

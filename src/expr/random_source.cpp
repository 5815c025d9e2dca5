// Clock seeding and the splitmix64 step of the formula random generator. Seeding mixes the
// clock into the state instead of replacing it, so reseeding never repeats a stream.
#include "expr/random_source.h"

#include <chrono>

namespace varn3d {
namespace {

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomSource::SeedFromClock() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    state_ = Mix(state_ ^ Mix(static_cast<uint64_t>(now.count())));
}

uint64_t RandomSource::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    return Mix(state_);
}

}  // namespace varn3d

// Runs a job over a range of indices in two halves, the second on another thread, when
// the range is large enough for that to pay; the halves are kept apart for the caller.
#pragma once

#include <functional>

namespace varn3d {

// Calls job(begin, end, half) for [0, count): half 0 takes the lower part and half 1 the
// rest. With fewer than `worthwhile` indices half 0 takes everything and half 1 nothing.
void RunInTwoHalves(int count, int worthwhile, const std::function<void(int, int, int)>& job);

}  // namespace varn3d

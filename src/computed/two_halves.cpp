// Running a job in two halves.
#include "computed/two_halves.h"

#include <thread>

namespace varn3d {

void RunInTwoHalves(int count, int worthwhile, const std::function<void(int, int, int)>& job) {
    // Below the threshold or on one core, both halves run here, and half 1 gets the empty range
    // [count, count).
    if (count < worthwhile || std::thread::hardware_concurrency() < 2) {
        job(0, count, 0);
        job(count, count, 1);
        return;
    }
    const int middle = count / 2;
    std::thread other([&] { job(middle, count, 1); });
    job(0, middle, 0);
    // The thread captures by reference, so it is joined before returning.
    other.join();
}

}  // namespace varn3d

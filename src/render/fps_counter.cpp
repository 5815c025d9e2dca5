// The frame-rate read-out's counting window.
#include <cmath>

#include "render/frame_state.h"

namespace varn3d {

bool FpsCounter::Frame(int64_t nowMs) {
    ++frames_;
    // A clock that went backwards restarts the window there.
    if (windowStart_ < 0 || nowMs < windowStart_) windowStart_ = nowMs;
    const int64_t elapsed = nowMs - windowStart_;
    if (elapsed <= 1000) return false;
    fps_ = int(std::lround(frames_ * 1000.0 / double(elapsed)));
    frames_ = 0;
    windowStart_ = nowMs;
    return true;
}

}  // namespace varn3d

// The set-up of the drawing benchmarks: Qt's offscreen platform, and Mesa's llvmpipe
// rasterising on the calling thread.
#pragma once

#include <cstdlib>

namespace varn3d {

// Call before the application is made. The CPU time of the drawing thread is then the
// whole cost of a frame, which other work on the machine does not stretch the way it
// stretches the wall time of helper threads waiting for a core.
inline void UseOffscreenDrawing() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LP_NUM_THREADS", "0", 0);
}

}  // namespace varn3d

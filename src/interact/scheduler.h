// The timers of playback as the engine sees them: started and stopped by a key (a
// button's object number, or the scene motion's key), with an interval in milliseconds.
#pragma once

#include <cstdint>

namespace varn3d {

// Object numbers start at 1, so 0 is free for the scene motion's 10 ms timer.
inline constexpr int kMotionTimerKey = 0;
inline constexpr int kMotionIntervalMs = 10;
inline constexpr int kSeriesIntervalMs = 1000;

class Scheduler {
  public:
    virtual ~Scheduler() = default;
    // Starts (or restarts) the timer of `key`; its first tick comes one interval later.
    virtual void StartTimer(int key, int intervalMs) = 0;
    virtual void StopTimer(int key) = 0;
    virtual bool TimerRunning(int key) const = 0;
};

// Ticks per second to an interval: below 1 the fastest rate, never under 10 ms, so no
// division by zero and no busy loop.
inline int TickInterval(int32_t ticksPerSecond) {
    if (ticksPerSecond < 1) return 10;
    const int interval = 1000 / ticksPerSecond;
    return interval < 10 ? 10 : interval;
}

}  // namespace varn3d

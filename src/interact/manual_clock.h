// A scheduler on a clock that only moves when told: the tests' and the command line's
// time, firing due timers in time order, ties in the order they were started.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "interact/scheduler.h"

namespace varn3d {

class ManualClock : public Scheduler {
  public:
    using Fire = std::function<void(int key)>;
    void OnFire(Fire fire) { fire_ = std::move(fire); }

    void StartTimer(int key, int intervalMs) override;
    void StopTimer(int key) override;
    bool TimerRunning(int key) const override;

    // Fires every tick due up to and including `ms`; a tick may start or stop timers.
    void AdvanceTo(int64_t ms);
    int64_t Now() const { return now_; }

  private:
    struct Timer {
        int Key = 0;
        int Interval = 0;
        int64_t Due = 0;
        uint64_t Order = 0;  // when it was started, for ties
    };
    Timer* NextDue(int64_t limit);

    std::vector<Timer> timers_;
    Fire fire_;
    int64_t now_ = 0;
    uint64_t started_ = 0;
};

}  // namespace varn3d

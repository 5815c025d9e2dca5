// A scheduler on a clock that only moves when told: the tests' and the command line's
// time, firing due timers in time order, ties in the order they were started.
#include "interact/manual_clock.h"

#include <algorithm>

namespace varn3d {

void ManualClock::StartTimer(int key, int intervalMs) {
    StopTimer(key);
    const int interval = std::max(intervalMs, 1);
    timers_.push_back({key, interval, now_ + interval, started_++});
}

void ManualClock::StopTimer(int key) {
    std::erase_if(timers_, [key](const Timer& t) { return t.Key == key; });
}

bool ManualClock::TimerRunning(int key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [key](const Timer& t) { return t.Key == key; });
}

ManualClock::Timer* ManualClock::NextDue(int64_t limit) {
    Timer* next = nullptr;
    for (Timer& t : timers_) {
        if (t.Due > limit) continue;
        if (!next || t.Due < next->Due || (t.Due == next->Due && t.Order < next->Order)) next = &t;
    }
    return next;
}

void ManualClock::AdvanceTo(int64_t ms) {
    while (Timer* t = NextDue(ms)) {
        now_ = t->Due;
        t->Due += t->Interval;
        const int key = t->Key;  // the tick may stop or restart its own timer
        if (fire_) fire_(key);
    }
    now_ = std::max(now_, ms);
}

}  // namespace varn3d

// The window's scheduler: one QTimer per key, each tick handed to the playback engine.
// Qt's timers fire in time order on the main thread, so a tick never overlaps another.
#include "app/timer_scheduler.h"

#include <QTimer>

namespace varn3d {

TimerScheduler::TimerScheduler(QObject* parent, Fire fire)
    : QObject(parent), fire_(std::move(fire)) {}

void TimerScheduler::StartTimer(int key, int intervalMs) {
    QTimer*& timer = timers_[key];
    if (timer == nullptr) {
        timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, key] { fire_(key); });
    }
    timer->start(intervalMs);
}

void TimerScheduler::StopTimer(int key) {
    const auto it = timers_.find(key);
    if (it != timers_.end()) it->second->stop();
}

bool TimerScheduler::TimerRunning(int key) const {
    const auto it = timers_.find(key);
    return it != timers_.end() && it->second->isActive();
}

}  // namespace varn3d

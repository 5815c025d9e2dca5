// The window's scheduler: one QTimer per key, each tick handed to the playback engine.
// Qt's timers fire in time order on the main thread, so a tick never overlaps another.
#pragma once

#include <QObject>
#include <functional>
#include <map>

#include "interact/scheduler.h"

class QTimer;

namespace varn3d {

class TimerScheduler : public QObject, public Scheduler {
    Q_OBJECT
  public:
    using Fire = std::function<void(int key)>;
    TimerScheduler(QObject* parent, Fire fire);

    void StartTimer(int key, int intervalMs) override;
    void StopTimer(int key) override;
    bool TimerRunning(int key) const override;

  private:
    Fire fire_;
    std::map<int, QTimer*> timers_;
};

}  // namespace varn3d

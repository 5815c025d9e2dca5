// Keeps a window's unsaved work in its recovery file, once per interval and never during
// a drag: the window copies its pages, a worker thread writes them to the disk.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <future>
#include <string>

#include "app/recovery_store.h"

namespace varn3d {

class Autosaver : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<bool()> Modified;        // the document has unsaved changes
        std::function<bool()> Busy;            // a drag is under way: wait for its end
        std::function<SgfContent()> Snapshot;  // a copy of the pages as they are now
        std::function<std::string()> Path;     // the user's own file, empty for none
    };

    Autosaver(const QString& folder, int seconds, Hooks hooks, QObject* parent);
    ~Autosaver() override;  // waits for a write under way

    // The document was saved, replaced or discarded: its recovery file goes.
    void Settled();
    // The window closed: the file goes, and nothing is written any more.
    void Stop();
    // Restored work stays recoverable in the file it came from until it is saved.
    void Adopt(OrphanRecovery&& orphan);
    // The recovery file, empty while there is none.
    QString File() const { return slot_.File(); }

  signals:
    // The first autosave of this window that failed, with the reason; later failures
    // are quiet, and every tick tries again.
    void Failed(const QString& reason);

  private:
    void Tick();
    // On the worker thread: the pages written out, and the file replaced when they or
    // the path changed since the last write; the reason when that failed.
    std::string WriteIfChanged(const std::string& file, const RecoveryHeader& header,
                               const SgfContent& content);
    // On the window's thread once the worker is done: a failure is told.
    void Collect();
    void WaitForWriter();
    void Fail(const std::string& reason);

    Hooks hooks_;
    RecoverySlot slot_;
    QTimer timer_;                     // every interval
    QTimer retry_;                     // soon after a drag
    std::future<std::string> writer_;  // the reason when the write failed, else empty
    bool failed_ = false;
    // What the file holds, so an unchanged document is not written again. Only the
    // worker touches them while it runs.
    std::string writtenPages_, writtenPath_;
};

}  // namespace varn3d

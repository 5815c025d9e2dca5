// The recovery folder on disk: each window's own recovery file with the lock that says
// its window still runs, and the files whose window is gone, found at start-up.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "io/recovery_file.h"

namespace varn3d {

// A recovery file whose window is gone. This process holds its lock while the user
// decides, so no other window offers it at the same time; dropping it keeps the file
// for the next start.
class OrphanRecovery {
  public:
    OrphanRecovery(QString file, std::unique_ptr<QLockFile> lock, RecoveryRead read);

    const QString& File() const { return file_; }
    const RecoveryRead& Read() const { return read_; }
    RecoveryRead TakeRead() { return std::move(read_); }
    bool Readable() const { return read_.Content.has_value(); }

    // Deletes the file; the lock goes with it.
    void Discard();

  private:
    friend class RecoverySlot;
    QString file_;
    std::unique_ptr<QLockFile> lock_;
    RecoveryRead read_;
};

class RecoveryStore {
  public:
    explicit RecoveryStore(QString folder) : folder_(std::move(folder)) {}
    const QString& Folder() const { return folder_; }

    // Every recovery file whose window is gone, most recent first, damaged ones and those
    // of newer versions with their problem. Locks left without a file by a window that
    // is gone are removed.
    std::vector<OrphanRecovery> ClaimOrphans(const TmyObject& defaults) const;

  private:
    QString folder_;
};

// A window's own recovery file and its lock, claimed on the first write.
class RecoverySlot {
  public:
    explicit RecoverySlot(QString folder) : folder_(std::move(folder)) {}
    // The lock goes and the file stays: only a clean close or a save removes it.
    ~RecoverySlot() = default;

    // A file of its own, locked, in a folder made when missing; false with the reason.
    bool Claim(std::string& error);
    QString File() const { return file_; }
    bool Claimed() const { return lock_ != nullptr; }

    // Deletes the file and releases the lock; the next write claims a new one.
    void Remove();

    // Takes over a recovered file and its lock, so the work stays recoverable until it
    // is saved.
    void Adopt(OrphanRecovery&& orphan);

  private:
    QString folder_;
    QString file_;
    std::unique_ptr<QLockFile> lock_;
};

// The recovery folder of this user (see RecoveryFolder), as Qt names files.
QString DefaultRecoveryFolder();

// "file.lock", beside the recovery file.
QString LockFileOf(const QString& file);

}  // namespace varn3d

// Recovery files and their locks in the recovery folder: claiming a window's own file,
// finding the files of windows that are gone, discarding and adopting them.
#include "app/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <algorithm>
#include <utility>

#include "io/file_access.h"

namespace varn3d {
namespace {

const QString kSuffix = ".recovery";
const QString kLockSuffix = ".lock";

// Locks count as held only while their process runs: the age of a lock says nothing,
// since a window keeps its lock for hours.
std::unique_ptr<QLockFile> LockFor(const QString& file) {
    auto lock = std::make_unique<QLockFile>(LockFileOf(file));
    lock->setStaleLockTime(0);
    return lock;
}

std::string LockError(const QLockFile& lock) {
    switch (lock.error()) {
        case QLockFile::LockFailedError:
            return "locked by another window";
        case QLockFile::PermissionError:
            return "permission denied";
        default:
            return "cannot lock";
    }
}

RecoveryRead ReadOrphan(const QString& file, const TmyObject& defaults) {
    const std::string path = QFile::encodeName(file).toStdString();
    FileProblem problem{MessageId::RecoveryDamaged, path};
    if (const std::optional<std::string> bytes = ReadFileBytes(path, problem)) {
        return ReadRecovery(*bytes, path, defaults);
    }
    RecoveryRead unreadable;
    unreadable.Problem = problem;  // kept, and said like any file that cannot be read
    return unreadable;
}

// A lock without its file: a window that was gone before it wrote anything.
void RemoveStaleLocks(const QDir& dir) {
    for (const QString& name : dir.entryList({"*" + kSuffix + kLockSuffix}, QDir::Files)) {
        const QString file = dir.filePath(name.chopped(kLockSuffix.size()));
        if (QFile::exists(file)) continue;
        std::unique_ptr<QLockFile> lock = LockFor(file);
        lock->tryLock(0);  // taken only when stale; released (and deleted) at once
    }
}

}  // namespace

QString DefaultRecoveryFolder() {
    return QFile::decodeName(QByteArray::fromStdString(RecoveryFolderFromEnvironment()));
}

QString LockFileOf(const QString& file) { return file + kLockSuffix; }

OrphanRecovery::OrphanRecovery(QString file, std::unique_ptr<QLockFile> lock, RecoveryRead read)
    : file_(std::move(file)), lock_(std::move(lock)), read_(std::move(read)) {}

void OrphanRecovery::Discard() {
    QFile::remove(file_);
    lock_.reset();
}

std::vector<OrphanRecovery> RecoveryStore::ClaimOrphans(const TmyObject& defaults) const {
    std::vector<OrphanRecovery> orphans;
    const QDir dir(folder_);
    if (folder_.isEmpty() || !dir.exists()) return orphans;
    for (const QString& name : dir.entryList({"*" + kSuffix}, QDir::Files)) {
        const QString file = dir.filePath(name);
        std::unique_ptr<QLockFile> lock = LockFor(file);
        if (!lock->tryLock(0)) continue;  // its window still runs
        orphans.emplace_back(file, std::move(lock), ReadOrphan(file, defaults));
    }
    RemoveStaleLocks(dir);
    std::stable_sort(orphans.begin(), orphans.end(),
                     [](const OrphanRecovery& a, const OrphanRecovery& b) {
                         return a.Read().Header.SavedAt > b.Read().Header.SavedAt;
                     });
    return orphans;
}

bool RecoverySlot::Claim(std::string& error) {
    if (lock_) return true;
    if (folder_.isEmpty()) {
        error = "no state folder (HOME is not set)";
        return false;
    }
    if (!QDir().mkpath(folder_)) {
        error = "cannot make " + QFile::encodeName(folder_).toStdString();
        return false;
    }
    const QString file =
        QDir(folder_).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + kSuffix);
    std::unique_ptr<QLockFile> lock = LockFor(file);
    if (!lock->tryLock(0)) {
        error = LockError(*lock) + ": " + QFile::encodeName(LockFileOf(file)).toStdString();
        return false;
    }
    file_ = file;
    lock_ = std::move(lock);
    return true;
}

void RecoverySlot::Remove() {
    if (!file_.isEmpty()) QFile::remove(file_);
    lock_.reset();
    file_.clear();
}

void RecoverySlot::Adopt(OrphanRecovery&& orphan) {
    Remove();
    file_ = std::exchange(orphan.file_, QString());
    lock_ = std::move(orphan.lock_);
}

}  // namespace varn3d

// The autosave timer and its worker thread.
#include "app/autosaver.h"

#include <QDateTime>
#include <QFile>
#include <chrono>

#include "io/file_access.h"

namespace varn3d {
namespace {

constexpr int kRetryMs = 250;

}  // namespace

Autosaver::Autosaver(const QString& folder, int seconds, Hooks hooks, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks)), slot_(folder) {
    timer_.setInterval(seconds * 1000);
    retry_.setInterval(kRetryMs);
    retry_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Autosaver::Tick);
    connect(&retry_, &QTimer::timeout, this, &Autosaver::Tick);
    timer_.start();
}

Autosaver::~Autosaver() { WaitForWriter(); }

void Autosaver::Tick() {
    Collect();                    // the worker's notice may have come before its result
    if (writer_.valid()) return;  // the last write is still under way
    if (!hooks_.Modified()) {
        if (slot_.Claimed()) Settled();
        return;
    }
    if (hooks_.Busy()) {
        retry_.start();
        return;
    }
    std::string pages = hooks_.Pages();
    std::string path = hooks_.Path();
    if (pages == writtenPages_ && path == writtenPath_) return;
    std::string error;
    if (!slot_.Claim(error)) return Fail(error);
    const RecoveryHeader header{path, QDateTime::currentSecsSinceEpoch()};
    std::string bytes = RecoveryBytes(header, pages);
    pendingPages_ = std::move(pages);
    pendingPath_ = std::move(path);
    const std::string file = QFile::encodeName(slot_.File()).toStdString();
    // The flush to the disk can take long on a busy machine: the window goes on meanwhile.
    writer_ = std::async(std::launch::async, [this, file, bytes = std::move(bytes)] {
        std::string failure;
        if (!WriteFileAtomically(file, bytes, failure) && failure.empty()) failure = "write error";
        QMetaObject::invokeMethod(this, &Autosaver::Collect, Qt::QueuedConnection);
        return failure;
    });
}

void Autosaver::Collect() {
    using namespace std::chrono_literals;
    if (!writer_.valid() || writer_.wait_for(0s) != std::future_status::ready) return;
    const std::string failure = writer_.get();
    if (!failure.empty()) return Fail(failure);
    writtenPages_ = std::move(pendingPages_);
    writtenPath_ = std::move(pendingPath_);
}

void Autosaver::WaitForWriter() {
    if (writer_.valid()) writer_.get();
}

void Autosaver::Settled() {
    WaitForWriter();
    retry_.stop();
    slot_.Remove();
    writtenPages_.clear();
    writtenPath_.clear();
}

void Autosaver::Stop() {
    timer_.stop();
    Settled();
}

void Autosaver::Adopt(OrphanRecovery&& orphan) {
    Settled();
    slot_.Adopt(std::move(orphan));
}

void Autosaver::Fail(const std::string& reason) {
    if (std::exchange(failed_, true)) return;
    emit Failed(QString::fromStdString(reason));
}

}  // namespace varn3d

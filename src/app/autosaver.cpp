// The autosave timer on the window's thread and the writing of the recovery file on a
// worker thread.
#include "app/autosaver.h"

#include <QDateTime>
#include <QFile>
#include <chrono>
#include <utility>

#include "io/file_access.h"
#include "io/sgf_writer.h"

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
    SgfContent pages = hooks_.Snapshot();
    std::string path = hooks_.Path();
    std::string error;
    if (!slot_.Claim(error)) return Fail(error);
    const RecoveryHeader header{std::move(path), QDateTime::currentSecsSinceEpoch()};
    const std::string file = QFile::encodeName(slot_.File()).toStdString();
    // Writing out and flushing a large document takes long on a busy machine: the window
    // goes on meanwhile with the copy taken.
    writer_ = std::async(std::launch::async, [this, file, header, pages = std::move(pages)] {
        std::string failure = WriteIfChanged(file, header, pages);
        QMetaObject::invokeMethod(this, &Autosaver::Collect, Qt::QueuedConnection);
        return failure;
    });
}

std::string Autosaver::WriteIfChanged(const std::string& file, const RecoveryHeader& header,
                                      const SgfContent& content) {
    std::string pages = WriteSgf(content);
    if (pages == writtenPages_ && header.DocumentPath == writtenPath_) return {};
    std::string failure;
    if (!WriteFileAtomically(file, RecoveryBytes(header, pages), failure)) {
        return failure.empty() ? "write error" : failure;
    }
    writtenPages_ = std::move(pages);
    writtenPath_ = header.DocumentPath;
    return {};
}

void Autosaver::Collect() {
    using namespace std::chrono_literals;
    if (!writer_.valid() || writer_.wait_for(0s) != std::future_status::ready) return;
    const std::string failure = writer_.get();
    if (!failure.empty()) Fail(failure);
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

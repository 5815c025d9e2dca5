// Copied objects written to and read back from the system clipboard, range-checked by
// the document reader; clipboard pictures handed to the page.
#include "app/clipboard_bridge.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "app/picture_intake.h"
#include "interact/command_runner.h"
#include "io/clipboard_records.h"

namespace varn3d {
namespace {

// Place given to every picture pasted from the clipboard.
constexpr PicturePlace kPastedPicture{50, 50};

const QString kObjectsType =
    QString::fromLatin1(kObjectsMimeType.data(), int(kObjectsMimeType.size()));

const QMimeData* Offered() { return QApplication::clipboard()->mimeData(); }

}  // namespace

ClipboardBridge::ClipboardBridge(CommandRunner& runner, Messenger& messages, QObject* parent)
    : QObject(parent), runner_(runner), messages_(messages) {
    // Forwarding dataChanged lets the owner ask CanPaste again when another program changes the
    // clipboard.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardBridge::Changed);
}

void ClipboardBridge::Copy() {
    TObjType copied = runner_.CopySelection();
    // An empty selection leaves both the clipboard and the kept buffer as they were.
    if (copied.empty()) return;
    const std::string text = WriteClipboardRecords(runner_.Doc().Table, copied);
    // The text is written before the move, because the move empties `copied`.
    buffer_ = std::move(copied);
    auto* data = new QMimeData;
    data->setData(kObjectsType, QByteArray(text.data(), qsizetype(text.size())));
    QApplication::clipboard()->setMimeData(data);
    emit Changed();
}

void ClipboardBridge::Paste() {
    const QMimeData* offered = Offered();
    // Priority: objects under the private type first, then an image, and only then this window's
    // own buffer.
    if (offered != nullptr && offered->hasFormat(kObjectsType)) {
        const QByteArray text = offered->data(kObjectsType);
        const auto records =
            ReadClipboardRecords(std::string_view(text.data(), size_t(text.size())));
        // Damaged records give a message and paste nothing; they do not fall back to the buffer.
        if (!records) return messages_.Show(MessageId::ClipboardDamaged);
        runner_.Paste(*records);
        return;
    }
    if (offered != nullptr && offered->hasImage()) {
        const auto picture = PictureFromImage(qvariant_cast<QImage>(offered->imageData()));
        if (!picture) return messages_.Show(MessageId::PictureUnreadable);
        runner_.PastePicture(*picture, kPastedPicture);
        return;
    }
    // With nothing usable on the clipboard, the kept copy is pasted; the buffer may be empty here.
    runner_.Paste(buffer_);
}

bool ClipboardBridge::CanPaste() const {
    const QMimeData* offered = Offered();
    return !buffer_.empty() ||
           (offered != nullptr && (offered->hasFormat(kObjectsType) || offered->hasImage()));
}

}  // namespace varn3d

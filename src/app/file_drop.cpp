// Accepting dragged files and handing a dropped document to the window and a dropped
// picture to the page.
#include "app/file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <variant>

#include "app/main_window.h"
#include "app/picture_intake.h"
#include "app/scene_view.h"
#include "app/viewport_input.h"
#include "interact/command_runner.h"
#include "interact/dropped_files.h"

namespace varn3d {
namespace {

// The first dropped file, when it is a local file of a kind the window takes.
QString DroppedPath(const QMimeData* data) {
    // Only the first dropped URL is looked at. A non-local URL, or a file of a kind
    // `KindOfDroppedFile` marks as `Ignored`, gives an empty path, which every caller treats as
    // "not ours".
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty()) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return KindOfDroppedFile(path.toStdString()) == DroppedFile::Ignored ? QString() : path;
}

}  // namespace

FileDrop::FileDrop(MainWindow& window, CommandRunner& runner)
    : QObject(&window), window_(window), runner_(runner) {
    // The filter sits on the window itself, so drops anywhere on it arrive here. Events of other
    // objects are passed on untouched.
    window.installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // A drag is accepted only when the drop would be, so the cursor shows refusal over
        // unsupported files.
        if (DroppedPath(drag->mimeData()).isEmpty()) return false;
        drag->acceptProposedAction();
        return true;
    }
    if (event->type() != QEvent::Drop) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = DroppedPath(drop->mimeData());
    if (path.isEmpty()) return false;
    drop->acceptProposedAction();
    // The drop point arrives in window coordinates and is mapped into the viewport's, so a picture
    // lands where it was released on the scene.
    const QPoint at = window_.Viewport()->mapFrom(&window_, drop->position().toPoint());
    if (KindOfDroppedFile(path.toStdString()) == DroppedFile::Document) {
        window_.DropDocument(path);
    } else {
        PlacePictureFile(window_, runner_, path, {float(at.x()), float(at.y())});
    }
    return true;
}

// A file that cannot be read as a picture shows its message and nothing is pasted. Otherwise the
// paste runs with the viewport's context current, and the scene is then marked changed and
// redrawn.
void PlacePictureFile(MainWindow& window, CommandRunner& runner, const QString& path,
                      PicturePlace place) {
    const auto picture = PictureFromFile(path);
    if (const auto* problem = std::get_if<MessageId>(&picture)) return window.Show(*problem);
    window.Input()->RunInContext([&] { runner.PastePicture(std::get<TsImage>(picture), place); });
    window.Viewport()->SceneChanged();
    window.Viewport()->update();
}

}  // namespace varn3d

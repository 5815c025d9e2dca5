// Following a link button: a hyperlink opens on the desktop after the user agrees, a page
// link switches pages once the press that asked for it has returned.
#include "app/link_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>

#include "app/checked_url.h"

namespace varn3d {

namespace {

const TextTriple kAsk{"打开 %1 ？", "打開 %1 ？", "Open %1?"};

QString FolderOf(const Document& document) {
    if (document.Path.empty()) return {};
    return QFileInfo(QString::fromStdString(document.Path)).absolutePath();
}

bool OpenHyperlink(QWidget& window, const Document& document, const TmyObject& button,
                   Language language) {
    const QUrl url = CheckedUrl(QString::fromStdString(button.Strs[0]), FolderOf(document));
    if (!url.isValid()) return false;
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toString();
    const QString question = QString::fromStdString(PickText(language, kAsk)).arg(shown);
    if (QMessageBox::question(&window, "Varn3D", question) != QMessageBox::Yes) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace

bool FollowLinkButton(QWidget& window, const Document& document, int row, Language language,
                      const PageSwitcher& switchPage) {
    const ObjectTable& table = document.Table;
    if (!table.IsObjectRow(row)) return false;
    const TmyObject& o = table[row];
    if (!o.Alive() || o.Kind != Kind::Button || o.SubKind != ButtonSub::Link) return false;
    if (o.Shadow) return OpenHyperlink(window, document, o, language);
    const auto jump = PageLinkJump(document, row);
    if (!jump) return false;
    // The switch replaces the page's buttons, the pressed one among them.
    QMetaObject::invokeMethod(
        &window, [switchPage, jump = *jump] { switchPage(jump); }, Qt::QueuedConnection);
    return true;
}

}  // namespace varn3d

// URL checking before QDesktopServices.
#include "app/checked_url.h"

#include <QDesktopServices>

#include "interact/link_targets.h"

namespace varn3d {

QUrl CheckedUrl(const QString& target, const QString& folder) {
    const LinkTarget checked = CheckHyperlink(target.toStdString(), folder.toStdString());
    const QString address = QString::fromStdString(checked.Address);
    // A local file accepted by the check becomes a file URL at once; every kind other than Web is
    // refused with an empty URL.
    if (checked.Kind == LinkKind::LocalFile) return QUrl::fromLocalFile(address);
    if (checked.Kind != LinkKind::Web) return {};
    // Qt's own parse must agree before the desktop sees it.
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == "http" || scheme == "https";
    // A scheme Qt reads differently, or a missing host as in "http:foo", gives an invalid URL.
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

bool OpenCheckedUrl(const QString& target) {
    const QUrl url = CheckedUrl(target);
    // No folder is passed, so a relative path is resolved against the default one; an invalid URL
    // never reaches openUrl.
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace varn3d

// URL checking before QDesktopServices.
#include "app/checked_url.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace varn3d {

QUrl CheckedUrl(const QString& target) {
    const QString text = target.trimmed();
    if (text.isEmpty()) return {};
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty()) {
        return url;
    }
    if (url.isValid() && scheme == "mailto" && !url.path().isEmpty()) return url;
    const QFileInfo file(scheme == "file" ? url.toLocalFile() : text);
    if (file.exists() && file.isFile()) return QUrl::fromLocalFile(file.absoluteFilePath());
    return {};
}

bool OpenCheckedUrl(const QString& target) {
    const QUrl url = CheckedUrl(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace varn3d

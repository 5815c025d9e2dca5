// Opening the help file and hyperlinks: only through QDesktopServices, and only a URL
// that was checked first; nothing is passed to a shell.
#pragma once

#include <QString>
#include <QUrl>

namespace varn3d {

// The URL for a hyperlink text or a file path by the hyperlink rule: http and https
// addresses ("www." gains "http://"), or a regular, non-executable local file that is no
// desktop entry, a relative one resolved against `folder`. Invalid (empty) for anything
// else.
QUrl CheckedUrl(const QString& target, const QString& folder = {});

// Opens a checked URL; false when the target was refused or could not be opened.
bool OpenCheckedUrl(const QString& target);

}  // namespace varn3d

// Cursor names by number and language, and the cursors made from their pictures.
#include "app/tool_cursors.h"

#include <QIcon>
#include <QPixmap>
#include <array>
#include <string_view>

namespace varn3d {
namespace {

struct CursorName {
    std::string_view Name;
    bool Shared;  // the same picture in every language
};

constexpr std::array<CursorName, kToolCursorCount> kCursors = {{
    {"hDot", false},     {"hLine", false},  {"hCircle", false}, {"hPlane", false},
    {"hLoca", false},    {"hSolid", false}, {"hFace", false},   {"hBlock", false},
    {"hFunc", false},    {"hText", false},  {"hVar", false},    {"hSize", false},
    {"hIterate", false}, {"hTrace", false}, {"hCurve", false},  {"hPath", false},
    {"hMarker", false},  {"hImage", false}, {"hPen", true},     {"hPen2", true},
    {"hErase", true},    {"hPaint", false}, {"hLock", true},    {"hDefault", true},
    {"hAppend", true},   {"hView", false},
}};

}  // namespace

QString ToolCursorName(int number, Language language) {
    if (number < 1 || number > kToolCursorCount) return {};
    const CursorName& c = kCursors[size_t(number - 1)];
    QString name = QString::fromLatin1(c.Name.data(), qsizetype(c.Name.size()));
    if (language == Language::English && !c.Shared) name += "_E";
    return name;
}

QCursor ToolCursor(int number, Language language) {
    const QString name = ToolCursorName(number, language);
    if (name.isEmpty()) return QCursor(Qt::ArrowCursor);
    const QPixmap picture = QIcon(":/cursors/" + name + ".svg").pixmap(32, 32);
    if (picture.isNull()) return QCursor(Qt::ArrowCursor);
    // The view cursor is a cross hair; the others point with the arrow's tip.
    const int hot = name.startsWith("hView") ? 16 : 1;
    return QCursor(picture, hot, hot);
}

}  // namespace varn3d

// The 26 tool cursors, our own pictures, in the Chinese or the English set.
#pragma once

#include <QCursor>

#include "document/language.h"

namespace varn3d {

inline constexpr int kToolCursorCount = 26;
inline constexpr int kDefaultCursor = 24;

// The resource name of cursor 1..26 in `language` ("hDot", "hDot_E", …); empty outside.
QString ToolCursorName(int number, Language language);

// Cursor 1..26; the arrow for any other number.
QCursor ToolCursor(int number, Language language);

}  // namespace varn3d

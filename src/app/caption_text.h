// The captions of the window's controls from the caption table, as Qt strings in the
// interface language.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "document/language.h"

namespace varn3d {

// The caption of `component`, trimmed; the component's own name when the table has none,
// so a missing entry shows up on screen instead of as an empty control.
QString CaptionText(Language language, std::string_view component);

// A text of the model (UTF-8) as a Qt string.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace varn3d

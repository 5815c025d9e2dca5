// The font dialog over a label font: what the user picked, the colour kept.
#pragma once

#include <QWidget>
#include <optional>

#include "interact/format_commands.h"

namespace varn3d {

// Opens the font dialog at `initial`; nothing when the user cancels.
std::optional<LabelFont> AskLabelFont(QWidget& parent, const LabelFont& initial);

}  // namespace varn3d

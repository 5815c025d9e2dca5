// Asking for a label font.
#include "app/font_choice.h"

#include <QFontDialog>

namespace varn3d {

// Builds the dialog's starting font from `initial`, and maps the picked font back onto a copy of
// `initial`.
std::optional<LabelFont> AskLabelFont(QWidget& parent, const LabelFont& initial) {
    QFont start(QString::fromStdString(initial.Name), initial.Size);
    start.setBold(initial.Bold);
    start.setItalic(initial.Italic);
    start.setUnderline(initial.Underline);
    start.setStrikeOut(initial.StrikeOut);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, &parent);
    if (!ok) return std::nullopt;
    // Starts from `initial`, so fields the font dialog does not show, such as the colour, are kept
    // as they were.
    LabelFont font = initial;
    font.Name = chosen.family().toStdString();
    // A font sized in pixels reports a point size of -1; in that case the old size is kept.
    font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : initial.Size;
    font.Bold = chosen.bold();
    font.Italic = chosen.italic();
    font.Underline = chosen.underline();
    font.StrikeOut = chosen.strikeOut();
    return font;
}

}  // namespace varn3d

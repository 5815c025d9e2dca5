// The text editor's widgets over its model.
#include "app/text_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/caption_text.h"
#include "document/colors.h"
#include "document/text_tables.h"

namespace varn3d {
namespace {

// Edits a copy of a TextEdit. The constructor builds a memo for the text and buttons for font and
// colour, and keeps OK enabled only while TextAcceptable holds for the current Edit(). Font and
// colour choices change edit_ at once and restyle the memo through ShowFontAndColor. The text
// stays in the memo until Edit() copies it in. Style is a string of '0'/'1' switches in the order
// bold, italic, underline, strike-out; FontOf reads it and StyleOf writes it.
constexpr int kStyleSwitches = 4;

// The packed int goes through ColorFromInt to float channels for Qt.
QColor ColorOf(int32_t packed) {
    const TColor c = ColorFromInt(packed);
    return QColor::fromRgbF(c.r, c.g, c.b);
}

// Red sits in the low byte and blue in the third: red 255, green 0, blue 128 packs to 255 + 128 ×
// 65536 = 8388863.
int32_t Packed(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

QFont FontOf(const TextEdit& edit) {
    QFont font(QString::fromStdString(edit.Font));
    // The size is kept at least 1, even when the stored size is zero or negative.
    font.setPointSize(std::max(edit.Size, 1));
    // A style shorter than four characters leaves the missing switches off; "1" gives bold only.
    auto on = [&](int i) { return int(edit.Style.size()) > i && edit.Style[size_t(i)] == '1'; };
    font.setBold(on(0));
    font.setItalic(on(1));
    font.setUnderline(on(2));
    font.setStrikeOut(on(3));
    return font;
}

std::string StyleOf(const QFont& font) {
    const bool switches[kStyleSwitches] = {font.bold(), font.italic(), font.underline(),
                                           font.strikeOut()};
    std::string style;
    for (const bool on : switches) style += on ? '1' : '0';
    return style;
}

}  // namespace

TextDialog::TextDialog(const TextEdit& edit, Language language, QWidget* parent)
    : QDialog(parent), edit_(edit) {
    setObjectName("tabText");
    setWindowTitle(CaptionText(language, "tabText").trimmed());
    auto* layout = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(QString::fromStdString(edit.Text), this);
    memo_->setObjectName("memText");
    layout->addWidget(memo_);
    font_ = new QPushButton(CaptionText(language, "menFont"), this);
    font_->setObjectName("butFont");
    layout->addWidget(font_);
    color_ = new QPushButton(CaptionText(language, "labColor"), this);
    color_->setObjectName("butColor");
    layout->addWidget(color_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName("butOK");
    ok_->setText(CaptionText(language, "butOK"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(font_, &QPushButton::clicked, this, &TextDialog::ChooseFont);
    connect(color_, &QPushButton::clicked, this, &TextDialog::ChooseColor);
    connect(memo_, &QPlainTextEdit::textChanged, this,
            [this] { ok_->setEnabled(TextAcceptable(Edit())); });
    // The first check covers the stored text before any edit.
    ok_->setEnabled(TextAcceptable(edit_));
    ShowFontAndColor();
    // With all selected, the first keystroke replaces the old text.
    memo_->selectAll();
    memo_->setFocus();
}

TextEdit TextDialog::Edit() const {
    TextEdit edit = edit_;
    // Font and colour come from edit_; only the text is read back from the memo.
    edit.Text = memo_->toPlainText().toStdString();
    return edit;
}

void TextDialog::ChooseFont() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, FontOf(edit_), this);
    // A cancelled font dialog leaves font, size and style as they were.
    if (!chosen) return;
    edit_.Font = font.family().toStdString();
    // QFont::pointSize() is -1 for a font sized in pixels; the old size is kept then.
    edit_.Size = font.pointSize() > 0 ? font.pointSize() : edit_.Size;
    edit_.Style = StyleOf(font);
    ShowFontAndColor();
}

void TextDialog::ChooseColor() {
    const QColor color = QColorDialog::getColor(ColorOf(edit_.Color), this);
    // An invalid colour means the colour dialog was cancelled.
    if (!color.isValid()) return;
    edit_.Color = Packed(color);
    ShowFontAndColor();
}

// The memo shows the text in its own font and colour.
void TextDialog::ShowFontAndColor() {
    memo_->setFont(FontOf(edit_));
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Text, ColorOf(edit_.Color));
    memo_->setPalette(palette);
}

}  // namespace varn3d

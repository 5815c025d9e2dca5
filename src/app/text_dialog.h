// The text editor: the text of a text object, its font and its colour; OK only while the
// text is not empty.
#pragma once

#include <QDialog>

#include "document/language.h"
#include "interact/text_edit.h"

class QPlainTextEdit;
class QPushButton;

namespace varn3d {

class TextDialog : public QDialog {
    Q_OBJECT
  public:
    TextDialog(const TextEdit& edit, Language language, QWidget* parent = nullptr);

    // The text, font and colour as the dialog shows them now.
    TextEdit Edit() const;

  private:
    void ChooseFont();
    void ChooseColor();
    void ShowFontAndColor();

    TextEdit edit_;
    QPlainTextEdit* memo_;
    QPushButton* font_;
    QPushButton* color_;
    QPushButton* ok_;
};

}  // namespace varn3d

// The calculation dialog: the formula with the objects' names, the letters it compiles
// to, its value or why OK is refused, the object and function menus and the keypad.
#pragma once

#include <QDialog>

#include "interact/calculation_editor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace varn3d {

class CalculationDialog : public QDialog {
    Q_OBJECT
  public:
    // `closeAfterOk` is the first state of the close-after-OK box.
    CalculationDialog(CalculationEditor& editor, Language language, bool closeAfterOk,
                      QWidget* parent = nullptr);

    // Whether the dialog closes once OK has stored the formula.
    bool CloseAfterOk() const;

  signals:
    // OK was pressed on a formula that may be stored; the owner stores it and closes.
    void ConfirmRequested();

  private:
    QWidget* BuildPad();
    QPushButton* MenuButton(const char* name, const QString& tip);
    void FillObjectMenu(QPushButton* button);
    void FillFunctionMenu(QPushButton* button);
    // Puts `text` at the caret; the caret goes back by `caretBack` characters.
    void Insert(const QString& text, int caretBack = 0);
    void Backspace();
    void FormulaChanged(const QString& text);
    void Confirm();

    CalculationEditor& editor_;
    Language language_;
    QLineEdit* formula_;
    QLabel* letters_;
    QLabel* result_;
    QLabel* message_;
    QPushButton* ok_;
    QCheckBox* closeAfterOk_;
    QWidget* pad_;
};

}  // namespace varn3d

// The function dialog: form and coordinates, the formulas, parameters a..f, ranges and
// steps, the object menu that links a field to a value, and OK, which draws.
#pragma once

#include <QDialog>
#include <array>

#include "interact/function_editor.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace varn3d {

class FunctionDialog : public QDialog {
    Q_OBJECT
  public:
    FunctionDialog(FunctionEditor& editor, Language language, QWidget* parent = nullptr);

  signals:
    // OK was pressed: the owner runs Draw in its context and hands the result back.
    void DrawRequested();

  public:
    // Shows what drawing gave: the compile message with the focus on its formula, or the
    // report of samples with no value; closes when drawn and "close when OK" is ticked.
    void ShowDrawResult(const FunctionDrawResult& result);
    // Every field typed so far, as drawing reads it.
    void CommitAll(bool drawing);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* AddField(QGridLayout* grid, FunctionField f, const char* name, int row, int col);
    void FillObjectMenu(QPushButton* button);
    void FormChanged();
    void ShowForm();
    void ShowFields();
    // Digits, one ".", "-" toggling a leading minus; nothing typed into an unnamed link.
    bool NumberKey(QLineEdit* field, int key, const QString& text);

    FunctionEditor& editor_;
    Language language_;
    QComboBox* axis_;
    std::array<QRadioButton*, 3> shapes_{};
    std::array<QLineEdit*, 3> formulas_{};
    std::array<QLabel*, 3> formulaLabels_{};
    std::array<QLineEdit*, kFunctionFieldCount> fields_{};
    std::array<QLabel*, 3> rangeLabels_{};
    QCheckBox* closed_;
    QCheckBox* hide_;
    QLabel* message_;
    QPushButton* ok_;
    FunctionField linkTarget_ = ParA;
};

}  // namespace varn3d

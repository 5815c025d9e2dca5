// The labels page: a first label typed, the first five names previewed with their
// subscripts and superscripts, and OK to rename the selection.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace varn3d {

class LabelsPage : public QDialog {
    Q_OBJECT
  public:
    explicit LabelsPage(QWidget* parent);

  signals:
    void Rename(const QString& typed);

  private:
    void Preview();

    QLineEdit* edit_;
    QPushButton* ok_;
    QCheckBox* close_;  // "Close when OK"
    QList<QLabel*> previews_;
};

}  // namespace varn3d

// The iteration page: depth, layer, the three switches, a new seed and the table of
// pre-images and images chosen among the objects; OK is refused, the bad cell shown,
// while the table cannot be stored.
#pragma once

#include <QDialog>

#include "document/messenger.h"
#include "interact/iteration_editor.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace varn3d {

class IterationDialog : public QDialog {
    Q_OBJECT
  public:
    // `row` is the iteration edited, 0 for a new one.
    IterationDialog(QWidget* parent, const ObjectTable& table, int row, IterationDraft draft,
                    Language language, Messenger& messages);
    // The page as the user left it.
    IterationDraft Draft() const;
    void accept() override;

  private:
    void BuildGrid();
    // Reads the boxes into the draft, then gives the table a new shape.
    void Reshape(int rows, int columns);
    void StepDepth(int by);

    const ObjectTable& table_;
    int row_;
    Language language_;
    Messenger& messages_;
    IterationDraft draft_;
    std::vector<int> candidates_;
    QLineEdit* depth_;
    QSpinBox* layer_;
    QCheckBox *last_, *dots_, *random_;
    QTableWidget* grid_;
};

}  // namespace varn3d

// The object box: entry 0 counts the selection, the others list the page's objects;
// choosing one makes it the current, selected object.
#pragma once

#include <QComboBox>
#include <vector>

#include "document/object_list.h"

namespace varn3d {

class ObjectBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ObjectBox(QWidget* parent);

    // The list's lines with `header` as entry 0; shows the entry of `current` when it is
    // the only object selected, else entry 0.
    void Fill(const ObjectList& list, const QString& header, int current, bool single);
    // Ctrl+Up and Ctrl+Down: one entry back or on, never before entry 1 nor past the last.
    void Step(int delta);

  signals:
    void RowChosen(int row);  // 0 for entry 0

  private:
    std::vector<int> rows_;
};

}  // namespace varn3d

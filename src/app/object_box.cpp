// The object box's entries: the header, the listed objects and the row behind each,
// and stepping through them from the keyboard.
#include "app/object_box.h"

#include <QSignalBlocker>
#include <algorithm>

namespace varn3d {

ObjectBox::ObjectBox(QWidget* parent) : QComboBox(parent) {
    setObjectName("cmbTag");
    setFocusPolicy(Qt::ClickFocus);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < int(rows_.size())) emit RowChosen(rows_[size_t(index)]);
    });
}

void ObjectBox::Fill(const ObjectList& list, const QString& header, int current, bool single) {
    const QSignalBlocker block(this);
    clear();
    rows_ = list.EntryRows;
    rows_.resize(list.Lines.size());
    for (size_t i = 0; i < list.Lines.size(); ++i) {
        addItem(i == 0 ? header : QString::fromStdString(list.Lines[i]));
    }
    const auto at = std::find(rows_.begin() + 1, rows_.end(), current);
    setCurrentIndex(single && at != rows_.end() ? int(at - rows_.begin()) : 0);
}

void ObjectBox::Step(int delta) {
    if (count() < 2) return;
    const int index = std::clamp(currentIndex() + delta, 1, count() - 1);
    setCurrentIndex(index);
    emit RowChosen(rows_[size_t(index)]);
}

}  // namespace varn3d

// The order page: the places an object can move to in the creation order, by list
// number, and OK once one is chosen.
#pragma once

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace varn3d {

class OrderPage : public QDialog {
    Q_OBJECT
  public:
    explicit OrderPage(QWidget* parent);

    // `listNo` of the object, and the rows and list numbers of its places.
    void Offer(int listNo, const std::vector<int>& rows, const std::vector<int>& listNos);

  signals:
    void MoveTo(int row);

  private:
    QLabel* object_;
    QComboBox* places_;
    QPushButton* ok_;
    std::vector<int> rows_;
};

}  // namespace varn3d

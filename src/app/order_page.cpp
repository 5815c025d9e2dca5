// The order page's widgets: the object's number, the list numbers of its places, and
// an OK button enabled once a place is chosen.
#include "app/order_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace varn3d {

OrderPage::OrderPage(QWidget* parent)
    : QDialog(parent),
      object_(new QLabel(this)),
      places_(new QComboBox(this)),
      ok_(new QPushButton("OK", this)) {
    setObjectName("tabMove");
    object_->setObjectName("labMove");
    places_->setObjectName("cmbMove");
    ok_->setObjectName("butMoveOK");
    auto* column = new QVBoxLayout(this);
    auto* caption = new QLabel(this);
    caption->setObjectName("labMoveSt");
    column->addWidget(object_);
    column->addWidget(caption);
    column->addWidget(places_);
    column->addWidget(ok_);
    connect(places_, &QComboBox::activated, this, [this] { ok_->setEnabled(true); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        const int index = places_->currentIndex();
        if (index >= 0 && index < int(rows_.size())) emit MoveTo(rows_[size_t(index)]);
        accept();
    });
}

void OrderPage::Offer(int listNo, const std::vector<int>& rows, const std::vector<int>& listNos) {
    rows_ = rows;
    object_->setText(QString("#%1").arg(listNo));
    places_->clear();
    for (const int n : listNos) places_->addItem(QString::number(n));
    places_->setCurrentIndex(-1);
    ok_->setEnabled(false);  // until a place is chosen
}

}  // namespace varn3d

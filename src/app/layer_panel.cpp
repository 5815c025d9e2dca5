// The layer bar's widgets: the current layer, the layer spinner, and the toggles of
// the current object's flags, the current layer's in red.
#include "app/layer_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace varn3d {
namespace {

// Each flag toggle is a fixed 15-pixel square, so the two rows of layer toggles stay compact
// inside the bar.
constexpr int kToggleSize = 15;

// Builds one checkable layer toggle whose caption and object name use the 1-based layer number.
// For example, layer 0 with name "butShow" becomes "butShow1" with caption "1". It never takes
// keyboard focus.
QToolButton* Toggle(QWidget* parent, const QString& name, int layer) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name + QString::number(layer + 1));
    button->setText(QString::number(layer + 1));
    button->setCheckable(true);
    button->setFixedSize(kToggleSize, kToggleSize);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

// Lays out one row: the caption label, the current-layer spinner, the highest-layer spinner and
// the toggle grid. Grid row 0 holds the object toggles and row 1 the label toggles. The count
// spinner is limited to kLayerCount - 1 because it holds the highest layer index, not a count.
LayerPanel::LayerPanel(QWidget* parent)
    : QWidget(parent),
      bar_(new QSpinBox(this)),
      count_(new QSpinBox(this)),
      toggles_(new QWidget(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(this);
    label->setObjectName("labLayer");
    bar_->setObjectName("barPage");
    count_->setObjectName("UpDwPage");
    count_->setRange(0, kLayerCount - 1);
    toggles_->setObjectName("pnlShowFlags");
    auto* grid = new QGridLayout(toggles_);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        objects_[size_t(layer)] = Toggle(toggles_, "butShow", layer);
        labels_[size_t(layer)] = Toggle(toggles_, "butTag", layer);
        grid->addWidget(objects_[size_t(layer)], 0, layer);
        grid->addWidget(labels_[size_t(layer)], 1, layer);
        // A click only reports which flag was asked for: false for the object row, true for the
        // label row. The button's own checked state is overwritten by the next Show.
        connect(objects_[size_t(layer)], &QToolButton::clicked, this,
                [this, layer] { emit FlagFlipped(layer, false); });
        connect(labels_[size_t(layer)], &QToolButton::clicked, this,
                [this, layer] { emit FlagFlipped(layer, true); });
    }
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(bar_),
                       static_cast<QWidget*>(count_), toggles_}) {
        row->addWidget(w);
    }
    // Both spinners forward their values straight out as signals. Show blocks them so its own
    // updates are not echoed back.
    connect(bar_, &QSpinBox::valueChanged, this, &LayerPanel::LayerChosen);
    connect(count_, &QSpinBox::valueChanged, this, &LayerPanel::LayerCountWanted);
}

void LayerPanel::Show(LayerBar bar, const TmyObject* current) {
    const QSignalBlocker blockBar(bar_), blockCount(count_);
    // The range is set before the value so that Current is not clamped by an older, smaller range.
    bar_->setRange(0, bar.Max);
    bar_->setValue(bar.Current);
    count_->setValue(bar.Max);
    toggles_->setVisible(current != nullptr);
    for (size_t l = 0; l < kLayerCount; ++l) {
        // Only layers up to the page's highest show their toggles. For example, Max 2 shows the
        // toggles captioned 1, 2 and 3.
        const bool inUse = int(l) <= bar.Max;
        objects_[l]->setVisible(inUse);
        labels_[l]->setVisible(inUse);
        // With no current object, every toggle is unchecked as well as hidden.
        objects_[l]->setChecked(current && current->ObjShow[l]);
        labels_[l]->setChecked(current && current->TagShow[l]);
        // The current layer's captions are red.
        const QString style = int(l) == bar.Current ? "color: red" : "";
        objects_[l]->setStyleSheet(style);
        labels_[l]->setStyleSheet(style);
    }
}

}  // namespace varn3d

// The layer bar: the current layer (0 to the page's highest), the spinner that inserts or
// deletes layers, and the 2 x 24 toggles of the current object's visibility and label.
#pragma once

#include <QWidget>
#include <array>

#include "document/history.h"

class QSpinBox;
class QToolButton;

namespace varn3d {

class LayerPanel : public QWidget {
    Q_OBJECT
  public:
    explicit LayerPanel(QWidget* parent);

    // Shows the bar and the flags of `current` (none: the toggles are hidden).
    void Show(LayerBar bar, const TmyObject* current);

  signals:
    void LayerChosen(int layer);
    void LayerCountWanted(int highest);
    void FlagFlipped(int layer, bool label);

  private:
    QSpinBox* bar_;
    QSpinBox* count_;
    QWidget* toggles_;
    std::array<QToolButton*, kLayerCount> objects_{}, labels_{};
};

}  // namespace varn3d

// One parameter's slider over the scene: the yellow track and the red thumb, drawn from
// the record, with the mouse handed to the interaction layer's slider drag.
#pragma once

#include <QWidget>

#include "interact/slider_drag.h"

namespace varn3d {

class ViewportInput;

class SliderWidget : public QWidget {
    Q_OBJECT
  public:
    SliderWidget(QWidget* parent, ViewportInput& input, int row);
    int Row() const { return row_; }
    // Follows the record: place, length, visibility in the layer, the thumb.
    void Sync(const ObjectTable& table, const QColor& background);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Opens the control-rule editor.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    ViewportInput& input_;
    int row_;
    int thumb_ = 0;
    QPoint origin_;
    QColor background_;
    SliderDrag drag_;
};

}  // namespace varn3d

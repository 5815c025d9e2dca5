// One control button over the scene: a flat bordered panel with the caption in the
// record's font and colour, a small run button while it animates or moves, and the
// pressed look while it runs or is held.
#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace varn3d {

struct TmyObject;

class ButtonPanel : public QFrame {
    Q_OBJECT
  public:
    ButtonPanel(QWidget* parent, int row);
    int Row() const { return row_; }
    void Sync(const TmyObject& button, bool shown, bool paused);

  signals:
    void Pressed(int row);
    void Released(int row);
    void PauseClicked(int row);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SetPressedLook(bool pressed);

    int row_;
    QLabel* caption_;
    QToolButton* run_;
};

}  // namespace varn3d

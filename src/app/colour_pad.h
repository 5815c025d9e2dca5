// The colour pad: the 17 colours of the colour table, a cell for the colour dialog and a
// cell for colours taken from values, as a small pop-up.
#pragma once

#include <QFrame>

namespace varn3d {

class ColourPad : public QFrame {
    Q_OBJECT
  public:
    explicit ColourPad(QWidget* parent);

    // Opens at `at` (global), with `marked` (a table index) framed, or none when -1.
    void Open(const QPoint& at, int marked);

  signals:
    // 0..16 a table colour, 17 the colour dialog, 18 colours from values.
    void Chosen(int cell);
};

}  // namespace varn3d

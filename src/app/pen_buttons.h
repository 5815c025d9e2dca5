// The free-hand drawing buttons of the marker tool: ellipse, rectangle and eraser, shown
// while the tool is in progress, and the command that clears every pin.
#pragma once

#include <QObject>

class QActionGroup;
class QToolBar;

namespace varn3d {

class MainWindow;
class ViewportInput;

class PenButtons : public QObject {
    Q_OBJECT
  public:
    PenButtons(MainWindow& window, ViewportInput& input);

  private:
    // Shown with the pen, released and hidden without it.
    void Follow();
    void Choose();

    MainWindow& window_;
    ViewportInput& input_;
    QToolBar* bar_;
    QActionGroup* group_;
};

}  // namespace varn3d

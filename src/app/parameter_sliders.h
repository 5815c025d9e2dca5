// The page's parameters in the window: the new-parameter command, and one slider widget
// per parameter over the scene, made, placed and shown as the records say.
#pragma once

#include <QObject>
#include <map>

namespace varn3d {

class MainWindow;
class SliderWidget;
class ViewportInput;

class ParameterSliders : public QObject {
    Q_OBJECT
  public:
    ParameterSliders(MainWindow& window, ViewportInput& input);
    void Sync();

  private:
    MainWindow& window_;
    ViewportInput& input_;
    std::map<int, SliderWidget*> widgets_;  // by row
};

}  // namespace varn3d

// The sliders of the page's parameters over the scene: one widget per parameter, made,
// placed and shown as the records say after every change.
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

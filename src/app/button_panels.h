// The page's control buttons in the window: one panel per button, made, placed, shown
// and dropped as the records say, its presses handed on.
#pragma once

#include <QObject>
#include <functional>
#include <map>

namespace varn3d {

class ButtonPanel;
struct ObjectTable;

class ButtonPanels : public QObject {
    Q_OBJECT
  public:
    explicit ButtonPanels(QWidget* scene);
    // `paused` tells a running button that waits on its run button.
    void Sync(const ObjectTable& table, const std::function<bool(int row)>& paused);
    ButtonPanel* PanelOf(int row) const;

  signals:
    void Pressed(int row);
    void Released(int row);
    void PauseClicked(int row);

  private:
    QWidget* scene_;
    std::map<int, ButtonPanel*> panels_;  // by row
};

}  // namespace varn3d

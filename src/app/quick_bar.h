// The quick buttons of the short tool bar and the drop-down menus of the vector, polygon,
// frustum, polyhedron and measurement buttons, shown as the selection allows.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAction;

namespace varn3d {

class MainWindow;

class QuickBar : public QObject {
    Q_OBJECT
  public:
    explicit QuickBar(MainWindow& window);

    // Shows the buttons listed and, in the drop-downs, the items that `fits` accepts.
    void Show(const std::vector<int>& buttons, const std::function<bool(int, int)>& fits);

  signals:
    void Build(int tag, int value);

  private:
    struct Item {
        QAction* Action;
        int Button, Tag, Value;
    };
    QAction* ButtonAction(int button);

    MainWindow& window_;
    std::vector<std::pair<QAction*, int>> buttons_;
    std::vector<Item> items_;
};

}  // namespace varn3d

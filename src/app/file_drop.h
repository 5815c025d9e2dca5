// Files dropped on the main window: the first one is used, and only when it is a local
// document or picture file.
#pragma once

#include <QObject>

namespace varn3d {

class CommandRunner;
class MainWindow;
class Messenger;

class FileDrop : public QObject {
    Q_OBJECT
  public:
    // Watches `window`, which must accept drops.
    FileDrop(MainWindow& window, CommandRunner& runner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DropPicture(const QString& path, QPoint at);

    MainWindow& window_;
    CommandRunner& runner_;
};

}  // namespace varn3d

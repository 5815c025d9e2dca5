// Files dropped on the main window: the first one is used, and only when it is a local
// document or picture file.
#pragma once

#include <QObject>

#include "interact/picture_placement.h"

namespace varn3d {

class CommandRunner;
class MainWindow;
class Messenger;

// Reads the picture file at `path` and gives it to the page as a pasted picture is given
// (the current plane, solid or surface, or a new picture object at `place`); a file that
// is no picture gets its message.
void PlacePictureFile(MainWindow& window, CommandRunner& runner, const QString& path,
                      PicturePlace place);

class FileDrop : public QObject {
    Q_OBJECT
  public:
    // Watches `window`, which must accept drops.
    FileDrop(MainWindow& window, CommandRunner& runner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MainWindow& window_;
    CommandRunner& runner_;
};

}  // namespace varn3d

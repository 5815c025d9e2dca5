// The Transform menu in the window: the mark items, ticked while they hold objects, and
// the image items, over the interaction layer's marks and image commands.
#pragma once

#include <QObject>
#include <string>

#include "interact/transform_marks.h"

namespace varn3d {

class MainWindow;
class ViewportInput;

class TransformMenu : public QObject {
    Q_OBJECT
  public:
    TransformMenu(MainWindow& window, ViewportInput& input);

    // A new or opened document, or another page: the marks go and their items untick.
    void ClearMarks();

  private:
    void Mark(int tag);
    void Transform(int tag);
    // The iteration page: the current iteration, or a new one over the selection.
    void Iterate();
    // The custom transformation's item names its marked objects while they are marked.
    void ShowCustomCaption();

    MainWindow& window_;
    ViewportInput& input_;
    TransformMarks marks_;
    QString customCaption_;  // the item's own caption
};

}  // namespace varn3d

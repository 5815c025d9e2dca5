// The Action Buttons menu: each item makes a control button of its subtype from the
// selection, or opens the button editor; the editor also opens on an existing button.
#pragma once

#include <QObject>

namespace varn3d {

class MainWindow;
class ViewportInput;
struct ButtonDraft;

class ButtonMenu : public QObject {
    Q_OBJECT
  public:
    ButtonMenu(MainWindow& window, ViewportInput& input);

    // A new button of `subKind`: made at once from a selection that fills its list;
    // a link, or a button the selection gives no list, is made through the editor.
    void Create(int subKind);
    // Opens the editor on the button at `row`; its changes are one undo step.
    void Edit(int row);

  private:
    // The editor on `row` (0 for a new button); stores the draft when the user agrees.
    void OpenEditor(int row, const ButtonDraft& draft);

    MainWindow& window_;
    ViewportInput& input_;
};

}  // namespace varn3d

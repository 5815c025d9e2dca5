// The window's keys and commands: every key goes to the key handler whatever has the
// focus; menus, buttons, bars and dialogs run through the runner and show its state.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "interact/key_handler.h"

class QAction;
class QEvent;
class QLabel;

namespace varn3d {

class ClipboardBridge;
class ColourPad;
class LabelsPage;
class LayerPanel;
class MainWindow;
class ObjectBox;
class OrderPage;
class QuickBar;
class ViewportInput;

class CommandWiring : public QObject, private CommandHost {
    Q_OBJECT
  public:
    CommandWiring(MainWindow& window, ViewportInput& input, RunnerOptions options);

    CommandRunner& Runner() { return runner_; }
    // Menus, quick buttons, status text, the object box and the layer bar follow the page.
    void Refresh();
    // The font dialog for the labels of the selection, from the current object's font.
    void ChooseFont();

  signals:
    void DocumentChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WindowCommand(Command command, int value) override;
    void Changed() override;
    void SceneReplaced() override { rebuild_ = true; }
    void SwitchPage(int page) override;
    void StepObjectBox(int delta) override;
    bool SpinRunning() const override;
    void SpinSpeed(bool aroundX, int delta) override;
    void ViewPreset(char axis) override;
    void PanReset() override;
    void SceneSwitchKey(char key) override;
    void EscapeWindow() override;
    void StopPlayback() override;

    // Runs `work` with the viewport's context current; the scene is rebuilt afterwards
    // when the work asked for it.
    void Do(const std::function<void()>& work);
    bool Key(QEvent* event);
    void ConnectActions();
    void BuildBars();
    void ChooseRow(int row);
    void OpenColourPad();
    void ChooseColour(int cell);
    void OpenOrder();
    void FacePlane();
    QAction* ActionOf(Command command, int value) const;

    MainWindow& window_;
    ViewportInput& input_;
    CommandRunner runner_;
    KeyHandler keys_;
    LayerPanel* layers_ = nullptr;
    ObjectBox* box_ = nullptr;
    QLabel* status_ = nullptr;
    ColourPad* pad_ = nullptr;
    LabelsPage* labels_ = nullptr;
    OrderPage* order_ = nullptr;
    QuickBar* quick_ = nullptr;
    ClipboardBridge* clipboard_ = nullptr;
    bool rebuild_ = false;
    int faced_ = 0;                    // the plane the view last turned to face
    const QEvent* lastKey_ = nullptr;  // the last key event seen, and where it arrived
    QPointer<QWidget> lastTarget_;
};

}  // namespace varn3d

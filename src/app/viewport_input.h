// The viewport's mouse, wheel and key events handed to the interaction layer as plain
// events, with picks and projections from the renderer, and its cursors and hints shown.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "interact/tool_commands.h"
#include "interact/viewport_controller.h"
#include "render/projection.h"

class QLabel;
class QMouseEvent;

namespace varn3d {

class MainWindow;
class SceneView;
class ToolActionGroup;

class ViewportInput : public QObject, private ViewServices, private InteractHost {
    Q_OBJECT
  public:
    // Takes over the mouse and wheel of the window's viewport and the construction
    // commands of its menus.
    explicit ViewportInput(MainWindow& window);

    ViewportController& Controller() { return controller_; }
    InteractContext& Context() { return context_; }
    // Runs `work` with the viewport's context current, as the mouse handlers do.
    void RunInContext(const std::function<void()>& work);
    ToolActionGroup& ToolButtons() { return *toolButtons_; }
    // Cancels the construction in progress; the tool stays chosen.
    void CancelTool();
    // Ends any tool for good, as before the page's table is replaced.
    void EndTool();

  signals:
    // Objects were added or removed: the object list follows.
    void ObjectListChanged();
    // A gesture or tool command ran: the page, its history or the tool may have changed.
    void Changed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    WindowPoint ProjectPoint(const TPos& point) override;
    TPos Unproject(int row, const TPos& reference, const WindowPoint& mouse,
                   Modifiers mods) override;
    int ClientHeight() const override;

    void ShowHint(const std::string& text) override;
    void HideHint() override;
    void SetCursor(CursorId cursor) override;
    void RowsRemoved(int first, int last) override;
    void ObjectsChanged() override { emit ObjectListChanged(); }
    void Refresh(bool drawNow) override;
    void ViewChanged() override;
    void SceneRowsChanged() override;

    void ConnectToolCommands();
    // Starts the tool of `command` from the menu item `name`, once its kind exists.
    void ConnectTool(const std::string& name, ToolCommand command);
    // With the context current and the camera loaded: the projection cache, then `work`.
    template <typename Work>
    void InContext(Work work);
    PointerEvent Pointer(const QMouseEvent& event, MouseButton button, bool pick);
    bool Mouse(QEvent* event);
    void SyncFrame();

    MainWindow& window_;
    SceneView& view_;
    QLabel* hint_;
    ProjectionCache cache_;
    ComputeContext compute_;
    InteractContext context_;
    ViewportController controller_;
    ToolActionGroup* toolButtons_;
    QTimer spin_;
};

}  // namespace varn3d

// The viewport's mouse, wheel and key events handed to the interaction layer as plain
// events, with picks and projections from the renderer, and its cursors and hints shown.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/pen_lists.h"
#include "interact/calculation_editor.h"
#include "interact/function_editor.h"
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
    const InteractContext& Context() const { return context_; }
    ToolActionGroup& ToolButtons() { return *toolButtons_; }
    // The free-hand layer of the marker tool and the lists its pins are drawn with.
    PenLayer& Pen() { return pen_; }
    PenLists& PinDrawing() { return pinLists_; }
    // Cancels the construction in progress; the tool stays chosen.
    void CancelTool();
    // Ends any tool for good and forgets the free-hand strokes, as before the page's table
    // is replaced.
    void EndTool();
    // Runs a menu command on the page and the selection with the scene's context current,
    // so the rows it recomputes get their lists; then the window follows.
    void RunCommand(const std::function<void(InteractContext&, Selection&)>& command);
    // Opens the calculation dialog on the calculation at `row`, or on a new one for 0.
    void EditCalculation(int row) override;
    // Turns the view to face a plane with this normal, or its back; the spin stops.
    void FaceOn(const TPos& normal, bool otherSide);
    // Opens the function dialog on the function object at `row`, or on a new one of `kind`.
    void EditFunction(int kind, int row) override;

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
    void EditText(int row) override;
    std::optional<PixelSize> LabelTextSize(const TmyObject& object, const std::string& name,
                                           const std::string& tail) override;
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
    // The text editor for `row`: a text the tool placed is completed or cancelled, another
    // text edited as one undo step.
    void OpenTextEditor(int row);

    MainWindow& window_;
    SceneView& view_;
    QLabel* hint_;
    ProjectionCache cache_;
    ComputeContext compute_;
    InteractContext context_;
    PenLists pinLists_;
    PenLayer pen_{pinLists_};
    ViewportController controller_;
    ToolActionGroup* toolButtons_;
    QTimer spin_;
    std::unique_ptr<CalculationEditor> calculation_;  // the model of the open dialog
    QPointer<QDialog> calculationDialog_;
    bool closeCalculation_ = true;  // the close-after-OK box, kept from dialog to dialog
    std::unique_ptr<FunctionEditor> function_;  // the model of the open function dialog
    QPointer<QDialog> functionDialog_;
};

}  // namespace varn3d

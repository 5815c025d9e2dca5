// Adapting Qt's viewport events to the interaction layer.
#include "app/viewport_input.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "app/calculation_dialog.h"
#include "app/function_dialog.h"
#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/text_dialog.h"
#include "app/tool_action_group.h"
#include "app/tool_cursors.h"
#include "computed/kind_routines.h"
#include "interact/tool_initials.h"
#include "interact/tool_table.h"
#include "interact/tool_tags.h"
#include "interact/transform_commands.h"
#include "render/gl_setup.h"
#include "render/labels.h"

namespace varn3d {
namespace {

// Bridges the scene view and the window to the interaction controller. An event filter on the view
// turns mouse and wheel events into controller calls, and menu and tool actions start tools or
// open editors. The class also answers the context's callbacks for hints, cursors, projection, row
// removal and text editing. Each step that touches the scene runs through InContext, which makes
// the GL context current, loads both matrices, refreshes the projection cache and runs the work.
// Afterwards it copies tool and press state into the renderer's frame and emits Changed. A 10 ms
// timer drives spinning and face-on turns until the controller says they are over. The calculation
// and function editors each keep one dialog and one model, both replaced on every open.
constexpr int kSpinMs = 10;

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            // Extra buttons reach the controller as None.
            return MouseButton::None;
    }
}

// The button a move is dragging with, the way the press handler saw it.
MouseButton HeldButton(Qt::MouseButtons buttons) {
    // With several buttons held, left wins over right and right over middle.
    if (buttons & Qt::LeftButton) return MouseButton::Left;
    if (buttons & Qt::RightButton) return MouseButton::Right;
    if (buttons & Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::None;
}

Modifiers ModifiersOf(Qt::KeyboardModifiers mods) {
    return Modifiers{bool(mods & Qt::ControlModifier), bool(mods & Qt::ShiftModifier),
                     bool(mods & Qt::AltModifier)};
}

// Whether a construction tool of `tag` exists yet.
bool BuildsSomething(int tag, int value) {
    // A tag that does not decode, or decodes to a tool with no rule, counts as nothing built.
    const auto decoded = DecodeToolTag(tag, value);
    return decoded && RuleOfTool(*decoded) != nullptr;
}

}  // namespace

ViewportInput::ViewportInput(MainWindow& window)
    : QObject(&window),
      window_(window),
      view_(*window.Viewport()),
      hint_(window.findChild<QLabel*>("labHint")),
      compute_{window.Doc().Table, StandardKindRoutines(), &view_.Renderer()},
      context_{window.Doc().Table,
               window.Doc().History,
               compute_,
               view_.Renderer().View(),
               *this,
               window,
               *this},
      pinLists_(view_),
      controller_(context_),
      toolButtons_(new ToolActionGroup(this)) {
    // compute_ also gets the renderer as its Generations.
    compute_.Generations = &view_.Renderer();
    controller_.AttachPen(pen_);
    // The filter sees the view's mouse, wheel and leave events before the view does.
    view_.installEventFilter(this);
    // Tracking sends moves with no button held, so hovering can pick objects.
    view_.setMouseTracking(true);
    spin_.setInterval(kSpinMs);
    connect(&spin_, &QTimer::timeout, this, [this] {
        // The controller returns false once the motion is over, which stops the timer.
        if (controller_.SpinTimerTick()) {
            view_.update();
        } else {
            spin_.stop();
        }
    });
    ConnectToolCommands();
}

void ViewportInput::ConnectTool(const std::string& name, ToolCommand command) {
    QAction* action = window_.Action(name);
    // Actions that are missing or have no construction rule get no handler and are left as they
    // are.
    if (action == nullptr || !BuildsSomething(command.Tag, command.Value)) return;
    // The Transform menu images the selection first and starts these tools itself.
    if (ImageSubKindOfTag(command.Tag) != 0) return;
    action->setEnabled(true);  // the tool exists now
    toolButtons_->AddTool(action, command);
    connect(action, &QAction::triggered, this, [this, command] {
        context_.Lang = window_.CurrentLanguage();
        InContext([&] { controller_.Tools().StartTool(command.Tag, command.Value, true); });
    });
}

void ViewportInput::ConnectToolCommands() {
    // Menu items and tool buttons alike.
    for (QAction* action : window_.findChildren<QAction*>()) {
        const std::string name = action->objectName().toStdString();
        const auto command = ToolCommandOf(name);
        if (!command) continue;
        // Function tools start no tool: they switch to the selection arrow and open the function
        // editor with row 0.
        if (const int kind = FunctionToolKind(*command)) {
            action->setEnabled(true);
            connect(action, &QAction::triggered, this, [this, kind] {
                InContext([&] { controller_.Tools().ChooseSelectionArrow(); });
                EditFunction(kind, 0);
            });
            continue;
        }
        ConnectTool(name, *command);
    }
    if (QAction* action = window_.Action("men111")) {
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this] {
            InContext([&] { controller_.Tools().ChooseSelectionArrow(); });
            EditCalculation(0);
        });
    }
    for (const char* name : {"menSpin", "butSpin"}) {
        if (QAction* action = window_.Action(name)) {
            connect(action, &QAction::triggered, this, [this] {
                controller_.ToggleSpin();
                // The timer runs only while the controller's spin is on after the toggle.
                controller_.Spin().Running ? spin_.start() : spin_.stop();
            });
        }
    }
}

void ViewportInput::FaceOn(const TPos& normal, bool otherSide) {
    controller_.StartFaceOn(normal, otherSide);
    // A face-on turn unticks the spin items and drives its motion with the same timer.
    for (const char* name : {"menSpin", "butSpin"}) {
        if (QAction* action = window_.Action(name)) action->setChecked(false);
    }
    spin_.start();
}

void ViewportInput::EditCalculation(int row) {
    // The old dialog is deleted before calculation_ is replaced, because the dialog holds a
    // reference to the model; on a null pointer the delete does nothing.
    delete calculationDialog_.data();  // one dialog, one model
    context_.Lang = window_.CurrentLanguage();
    const ToolState& tool = controller_.Tools().State();
    // While a tool is constructing, its object is the table's last row, and that row goes to the
    // editor; otherwise 0.
    const int building = tool.constructing ? context_.Table.LastRow : 0;
    calculation_ = std::make_unique<CalculationEditor>(context_, row, building);
    // closeCalculation_ carries the user's close-after-OK choice from one dialog to the next.
    auto* dialog = new CalculationDialog(*calculation_, context_.Lang, closeCalculation_, &window_);
    calculationDialog_ = dialog;
    // The dialog deletes itself on close, and the QPointer member then reads null.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CalculationDialog::ConfirmRequested, this, [this, dialog] {
        // A measurement tool may still be building its next object in the last row.
        InContext([&] { controller_.Tools().SetAside([&] { calculation_->Confirm(); }); });
        MarkModified(window_.Doc());
        emit ObjectListChanged();
        // Remembered for the next dialog.
        closeCalculation_ = dialog->CloseAfterOk();
        if (closeCalculation_) dialog->accept();
    });
    dialog->show();
}

std::optional<PixelSize> ViewportInput::LabelTextSize(const TmyObject& object,
                                                      const std::string& name,
                                                      const std::string& tail) {
    // The size is measured by rendering the label's image.
    const QImage image = RenderScriptedImage(object, SplitScript(name), tail, 0);
    return PixelSize{image.width(), image.height()};
}

void ViewportInput::EditFunction(int kind, int row) {
    delete functionDialog_.data();  // one dialog, one model
    context_.Lang = window_.CurrentLanguage();
    function_ = std::make_unique<FunctionEditor>(context_, kind, row);
    auto* dialog = new FunctionDialog(*function_, context_.Lang, &window_);
    functionDialog_ = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &FunctionDialog::DrawRequested, this, [this, dialog] {
        FunctionDrawResult result;
        InContext([&] { result = function_->Draw(); });
        // Only a drawn result marks the document; the dialog shows the result either way.
        if (result.Drawn) {
            MarkModified(window_.Doc());
            emit ObjectListChanged();
        }
        dialog->ShowDrawResult(result);
    });
    dialog->show();
}

void ViewportInput::CancelTool() {
    InContext([&] { controller_.Tools().CancelTool(); });
}

void ViewportInput::EndTool() {
    InContext([&] {
        controller_.Tools().ChooseSelectionArrow();
        // Ending a tool also clears the pen's strokes.
        pen_.Clear();
    });
}

void ViewportInput::RunCommand(const std::function<void(InteractContext&, Selection&)>& command) {
    // The language is read again for each command, since the user may switch it at any time.
    context_.Lang = window_.CurrentLanguage();
    InContext([&] { command(context_, controller_.Tools().CurrentSelection()); });
}

template <typename Work>
void ViewportInput::InContext(Work work) {
    view_.makeCurrent();
    SceneRenderer& renderer = view_.Renderer();
    LoadProjection(renderer.View());
    LoadModelview(renderer.View());
    // The cache is refreshed after both matrices load, so ProjectPoint and Unproject use the
    // current view.
    cache_.Refresh();
    work();
    view_.doneCurrent();
    // SyncFrame runs after every piece of work, so the next paint shows the new tool and press
    // state.
    SyncFrame();
    emit Changed();
}

void ViewportInput::RunInContext(const std::function<void()>& work) { InContext(work); }

PointerEvent ViewportInput::Pointer(const QMouseEvent& event, MouseButton button, bool pick) {
    // Qt gives positions in device-independent units. They are scaled to device pixels for picking
    // and for the controller: x 100.4 at ratio 2 becomes lround(200.8) = 201.
    const qreal ratio = view_.devicePixelRatioF();
    PointerEvent e;
    e.Button = button;
    e.X = int(std::lround(event.position().x() * ratio));
    e.Y = int(std::lround(event.position().y() * ratio));
    e.Mods = ModifiersOf(event.modifiers());
    // Picking runs only when asked.
    if (pick) {
        const PickResult result = view_.Renderer().PickAt(e.X, e.Y);
        e.PickedRow = result.Row;
        e.Hits = result.Hits;
    }
    return e;
}

bool ViewportInput::Mouse(QEvent* event) {
    auto& mouse = static_cast<QMouseEvent&>(*event);
    context_.Lang = window_.CurrentLanguage();
    InContext([&] {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                controller_.Press(Pointer(mouse, ButtonOf(mouse.button()), true));
                break;
            case QEvent::MouseMove: {
                const MouseButton held = HeldButton(mouse.buttons());
                // Hover moves pick; moves during a drag do not.
                controller_.Move(Pointer(mouse, held, held == MouseButton::None));
                // A drag keeps its moves once the mouse is outside; the toolkit's leave
                // comes only with the release.
                if (!view_.rect().contains(mouse.position().toPoint())) controller_.Leave();
                break;
            }
            case QEvent::MouseButtonRelease:
                controller_.Release(Pointer(mouse, ButtonOf(mouse.button()), true));
                break;
            default:
                // Only a double click reaches here, since eventFilter passes just these four mouse
                // types.
                controller_.DoubleClick(Pointer(mouse, ButtonOf(mouse.button()), true));
        }
    });
    // Mouse events are consumed, so the view's own handlers never see them.
    return true;
}

bool ViewportInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return Mouse(event);
        case QEvent::Wheel: {
            auto& wheel = static_cast<QWheelEvent&>(*event);
            bool zoomed = false;
            InContext([&] {
                zoomed = controller_.Wheel(wheel.angleDelta().y(), ModifiersOf(wheel.modifiers()));
            });
            // ZoomChanged runs after InContext has released the context; it recompiles the lists
            // for the new zoom.
            if (zoomed) view_.ZoomChanged();
            return true;
        }
        case QEvent::Leave:
            InContext([&] { controller_.Leave(); });
            // Leave is not consumed and still reaches the view.
            return false;
        default:
            return false;
    }
}

WindowPoint ViewportInput::ProjectPoint(const TPos& point) {
    return varn3d::ProjectPoint(cache_, point);
}

TPos ViewportInput::Unproject(int row, const TPos& reference, const WindowPoint& mouse,
                              Modifiers mods) {
    // Only Ctrl and Shift reach the drag; Alt is dropped.
    return varn3d::Unproject(cache_, view_.Renderer().View(), context_.Table, row, reference, mouse,
                             DragModifiers{mods.Ctrl, mods.Shift}, false);
}

// The height comes from the renderer's view, not from the widget.
int ViewportInput::ClientHeight() const { return view_.Renderer().View().Height; }

void ViewportInput::ShowHint(const std::string& text) {
    if (hint_ != nullptr) hint_->setText(QString::fromStdString(text));
}

void ViewportInput::HideHint() {
    if (hint_ != nullptr) hint_->clear();
}

void ViewportInput::SetCursor(CursorId cursor) {
    // Cursor ids use ToolCursor's numbering; a number outside 1..26 gives the arrow.
    view_.setCursor(ToolCursor(int(cursor), window_.CurrentLanguage()));
}

// Runs inside InContext, so the lists can go at once.
void ViewportInput::RowsRemoved(int first, int last) {
    // Runs from first to last inclusive; nothing happens when first is greater than last.
    for (int row = first; row <= last; ++row) view_.Renderer().Gl().DeleteRow(row);
}

// The view is part of the document's scene, so turning it is a change to save.
void ViewportInput::ViewChanged() { MarkModified(window_.Doc()); }

void ViewportInput::Refresh(bool drawNow) {
    view_.update();
    // update only schedules a paint; repaint draws at once.
    if (drawNow) view_.repaint();
}

// The mouse event that asked is finished first: the editor waits for the user.
void ViewportInput::EditText(int row) {
    QTimer::singleShot(0, this, [this, row] { OpenTextEditor(row); });
}

void ViewportInput::OpenTextEditor(int row) {
    ToolMachine& tools = controller_.Tools();
    ObjectTable& table = context_.Table;
    // The text is being placed when a tool is constructing and this is the table's last row.
    const bool placing = tools.State().constructing && row == table.LastRow;
    const bool text = table.IsObjectRow(row) && table[row].Kind == Kind::Text &&
                      table[row].SubKind == TextSub::Text;
    // Rows that are not plain text objects open no editor.
    if (!text) return;
    TextDialog dialog(TextEditOf(table[row]), window_.CurrentLanguage(), &window_);
    // The modal dialog runs outside InContext, so the GL context is not held while it waits.
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    InContext([&] {
        // If the text is being placed and the dialog is confirmed, the text is completed; if it is
        // cancelled, the tool is dropped back to the arrow. An existing text object is edited only
        // when confirmed; cancelling it changes nothing.
        if (placing && confirmed) {
            tools.CompleteText(dialog.Edit());
        } else if (placing) {
            tools.ChooseSelectionArrow();
        } else if (confirmed) {
            EditTextObject(context_, row, dialog.Edit());
        }
    });
    view_.update();
}

// Runs inside InContext: the lists are rebuilt at once.
void ViewportInput::SceneRowsChanged() {
    view_.Renderer().RebuildSceneLists(&StandardKindRoutines());
}

void ViewportInput::SyncFrame() {
    const ToolState& tool = controller_.Tools().State();
    const PressState& press = controller_.CurrentPress();
    FrameState& frame = view_.Renderer().Frame();
    frame.constructing = tool.constructing;
    frame.candidateHovered = tool.candidateHovered;
    frame.hoverRow = tool.hoverRow;
    frame.clickCount = tool.clickCount;
    // A drag's coordinate read-out shows only while the mouse is over the view.
    frame.leftDrag = press.Button == MouseButton::Left && controller_.PointerInside();
    frame.rightDrag = press.Button == MouseButton::Right;
    frame.boxSelecting = press.BoxSelecting;
    // The selection box runs from the press point to the last pointer point.
    frame.boxX1 = press.StartX;
    frame.boxY1 = press.StartY;
    frame.boxX2 = press.LastX;
    frame.boxY2 = press.LastY;
    // The pen's strokes are pinned into the frame.
    pinLists_.Show(pen_, frame.pen);
    // The tool actions and kind buttons are checked to match the running tool.
    toolButtons_->Follow(ActiveToolCommand(tool));
}

}  // namespace varn3d

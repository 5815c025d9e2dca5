// Adapting the window's keys, actions and panels to the command runner, and showing
// the command state in menus, quick buttons, status text and bars.
#include "app/command_wiring.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QCursor>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

#include "app/button_menu.h"
#include "app/caption_text.h"
#include "app/clipboard_bridge.h"
#include "app/colour_pad.h"
#include "app/file_drop.h"
#include "app/font_choice.h"
#include "app/key_translation.h"
#include "app/labels_page.h"
#include "app/layer_panel.h"
#include "app/main_window.h"
#include "app/object_box.h"
#include "app/order_page.h"
#include "app/playback_wiring.h"
#include "app/quick_bar.h"
#include "app/scene_view.h"
#include "app/viewport_input.h"
#include "document/colors.h"
#include "document/object_list.h"
#include "document/text_tables.h"
#include "interact/object_order.h"
#include "interact/quick_build.h"

namespace varn3d {
namespace {

// Colour pad cell for the colour dialog; cells below it are indexes into the colour table.
constexpr int kDialogCell = 17;

// Text boxes and spinners keep the keys they type.
bool TakesText(const QWidget* focus) {
    // Widgets that accept input-method text are treated as text fields whose keys must not become
    // commands.
    return focus != nullptr && focus->testAttribute(Qt::WA_InputMethodEnabled);
}

// Red in the low byte, green in the next and blue in bits 16..23, the layout the colour pad
// unpacks; for example (255, 128, 0) packs to 255 + 128·256 = 33023.
int32_t Packed(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

// The runner gets this object as its window side, so it is built from references that outlive it;
// the colour pad, pages and quick bar are parented to the window.
CommandWiring::CommandWiring(MainWindow& window, ViewportInput& input, RunnerOptions options)
    : QObject(&window),
      window_(window),
      input_(input),
      runner_(window.Doc(), input.Context(), input.Controller().Tools(), *this, options),
      keys_(runner_),
      pad_(new ColourPad(&window)),
      labels_(new LabelsPage(&window)),
      order_(new OrderPage(&window)),
      quick_(new QuickBar(window)),
      clipboard_(new ClipboardBridge(runner_, window, this)) {
    // The runner's stroke pointer and the pin drawing's pen style are joined before any bar or
    // action can start a command.
    runner_.Strokes = &input.Pen();
    input.PinDrawing().UseStyle(runner_.Pen);
    new FileDrop(window, runner_);
    connect(clipboard_, &ClipboardBridge::Changed, this, &CommandWiring::Refresh);
    BuildBars();
    ConnectActions();
    connect(quick_, &QuickBar::Build, this,
            [this](int tag, int value) { Do([&] { runner_.QuickBuild(tag, value); }); });
    // An application-wide filter sees every key event before its widget does; eventFilter then
    // decides which ones to take.
    qApp->installEventFilter(this);
    connect(&input_, &ViewportInput::Changed, this, &CommandWiring::Refresh);
}

// The layer panel and the object box are added to the window's "pnlShow" toolbar, and the status
// label to the status bar; every panel signal that changes the document goes through Do.
void CommandWiring::BuildBars() {
    auto* bar = window_.findChild<QToolBar*>("pnlShow");
    layers_ = new LayerPanel(bar);
    box_ = new ObjectBox(bar);
    bar->addWidget(layers_);
    bar->addWidget(box_);
    status_ = new QLabel(&window_);
    status_->setObjectName("labStatus");
    window_.statusBar()->addPermanentWidget(status_);
    connect(layers_, &LayerPanel::LayerChosen, this,
            [this](int layer) { Do([&] { runner_.MoveLayer(layer); }); });
    connect(layers_, &LayerPanel::LayerCountWanted, this,
            [this](int highest) { Do([&] { runner_.SetLayerCount(highest); }); });
    connect(layers_, &LayerPanel::FlagFlipped, this,
            [this](int layer, bool label) { Do([&] { runner_.FlipLayer(layer, label); }); });
    connect(box_, &ObjectBox::RowChosen, this, &CommandWiring::ChooseRow);
    connect(pad_, &ColourPad::Chosen, this, &CommandWiring::ChooseColour);
    connect(labels_, &LabelsPage::Rename, this,
            [this](const QString& typed) { Do([&] { runner_.Rename(typed.toStdString()); }); });
    connect(order_, &OrderPage::MoveTo, this,
            [this](int row) { Do([&] { runner_.MoveTo(row); }); });
}

// Items of the commands run here go to the runner; the window's own items keep their
// handlers and are triggered by the keys.
void CommandWiring::ConnectActions() {
    // Window commands are skipped unless they are in the listed set, so their menu items keep the
    // window's handlers; the listed ones go to the runner like any other command.
    for (const CommandEntry& e : CommandTable()) {
        QAction* action = window_.Action(std::string(e.Component));
        if (action == nullptr ||
            (IsWindowCommand(e.Code) && e.Code != Command::Font && e.Code != Command::LabelPage &&
             e.Code != Command::Order && e.Code != Command::Properties &&
             e.Code != Command::FacePlane && e.Code != Command::Copy && e.Code != Command::Paste)) {
            continue;
        }
        const Command code = e.Code;
        const int value = e.Value;
        // The colour item only opens the pad; the colour is applied later, from ChooseColour.
        if (code == Command::Colour) {
            connect(action, &QAction::triggered, this, &CommandWiring::OpenColourPad);
            continue;
        }
        connect(action, &QAction::triggered, this,
                [this, code, value] { Do([&] { runner_.Run(code, value); }); });
    }
    window_.Action("menXYZ")->setCheckable(true);  // ticked while the view faces the plane
    connect(window_.Action("butJoin"), &QAction::triggered, this,
            [this] { Do([&] { runner_.Run(Command::Join); }); });
    for (const char* menu : {"menEdit", "menView"}) {
        // Refreshing just before the Edit and View menus open gives their items the current
        // enabled state and captions.
        connect(window_.Menu(menu), &QMenu::aboutToShow, this, &CommandWiring::Refresh);
    }
}

// Each command runs inside the input context; the scene is rebuilt only when rebuild_ was set
// during the work, and exchange clears the flag for the next call. A repaint is always asked for.
void CommandWiring::Do(const std::function<void()>& work) {
    input_.RunInContext(work);
    if (std::exchange(rebuild_, false)) window_.Viewport()->SceneChanged();
    window_.Viewport()->update();
}

QAction* CommandWiring::ActionOf(Command command, int value) const {
    for (const CommandEntry& e : CommandTable()) {
        if (e.Code == command && e.Value == value) return window_.Action(std::string(e.Component));
    }
    return nullptr;
}

// Language, pen state and paste availability are copied into the runner first, because State() is
// computed from them.
void CommandWiring::Refresh() {
    input_.Context().Lang = window_.CurrentLanguage();  // texts in the language shown now
    runner_.PenDown = input_.Controller().PenInUse();
    runner_.PasteAvailable = clipboard_->CanPaste();
    const CommandState state = runner_.State();
    for (const CommandEntry& e : CommandTable()) {
        if (QAction* action = window_.Action(std::string(e.Component))) {
            action->setEnabled(state.IsEnabled(e.Code));
        }
    }
    ObjectTable& table = window_.Doc().Table;
    const std::vector<int>& selected = runner_.CurrentSelection().Rows;
    quick_->Show(state.QuickButtons,
                 [&](int tag, int value) { return QuickItemFits(table, selected, tag, value); });
    QAction* join = window_.Action("butJoin");
    join->setVisible(state.JoinShown);
    join->setEnabled(state.JoinShown);
    join->setToolTip(Q(state.JoinHint));
    window_.Action("menJoin")->setText(Q(state.JoinCaption));
    QAction* face = window_.Action("menXYZ");
    face->setText(Q(state.FaceCaption));
    // The face item stays ticked only while the selection is exactly the faced row.
    if (selected != std::vector<int>{faced_}) face->setChecked(false);
    status_->setText(Q(state.Status));
    const ObjectList list =
        RebuildObjectList(table, table.CurrentRow, true, window_.CurrentLanguage());
    box_->Fill(list, Q(state.ListHeader), table.CurrentRow, selected.size() == 1);
    const int row = table.CurrentRow;
    // The layer panel gets null when the current row is not an object row.
    layers_->Show(runner_.Layers(), table.IsObjectRow(row) ? &table[row] : nullptr);
}

void CommandWiring::Changed() {
    Refresh();
    emit DocumentChanged();
}

// Only ShortcutOverride, KeyPress and KeyRelease are considered; every other event passes
// untouched.
bool CommandWiring::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress &&
        type != QEvent::KeyRelease) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // A key sent to a text field is its own, even while the window is not active.
    if (widget == nullptr || widget->window() != &window_ ||
        TakesText(QApplication::focusWidget()) || TakesText(widget)) {
        return false;
    }
    // An unhandled key travels up to the window; it is handled once, where it arrived.
    const bool travelling = event == lastKey_ && lastTarget_ && widget != lastTarget_ &&
                            widget->isAncestorOf(lastTarget_);
    if (travelling) return false;
    lastTarget_ = widget;
    return Key(event);
}

bool CommandWiring::Key(QEvent* event) {
    const auto input = TranslateKey(static_cast<const QKeyEvent&>(*event));
    if (!input) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The menu's own shortcuts stay quiet: the key handler runs the item.
            if (ShortcutOf(*input) == nullptr) return false;
            event->accept();
            return true;
        case QEvent::KeyRelease:
            lastKey_ = event;
            keys_.KeyUp(*input);
            // Control changes the join item's caption, so pressing or releasing it refreshes the
            // state.
            if (input->Code == Key::Control) Refresh();  // the join item's caption
            return false;
        default: {
            lastKey_ = event;
            bool handled = false;
            // A true result stops the key here; false lets Qt deliver it on.
            Do([&] { handled = keys_.KeyDown(*input); });
            if (input->Code == Key::Control) Refresh();
            return handled;
        }
    }
}

// The listed commands have their own dialogs or actions; any other command triggers the menu item
// registered for its code and value, if there is one.
void CommandWiring::WindowCommand(Command command, int value) {
    switch (command) {
        case Command::Font:
            return ChooseFont();
        case Command::LabelPage:
            labels_->show();
            labels_->raise();
            return;
        case Command::Order:
            return OpenOrder();
        case Command::Properties:
            window_.findChild<QDockWidget*>("pnlProp")->show();
            return;
        case Command::Colour:
            return ChooseColour(value);
        case Command::FacePlane:
            return FacePlane();
        case Command::Copy:
            return clipboard_->Copy();
        case Command::Paste:
            return clipboard_->Paste();
        default:
            if (QAction* action = ActionOf(command, value)) action->trigger();
    }
}

// Asked again for the same plane, the view turns to its back.
void CommandWiring::FacePlane() {
    const std::vector<int>& selected = runner_.CurrentSelection().Rows;
    // Without exactly one selected row nothing happens.
    if (selected.size() != 1) return;
    QAction* face = window_.Action("menXYZ");
    // Faced alternately: the first request faces the front and ticks the item, the next one for
    // the same row faces the back and unticks it, and the one after faces the front again.
    const bool back = face->isChecked() && faced_ == selected.front();
    faced_ = selected.front();
    face->setChecked(!back);
    input_.FaceOn(window_.Doc().Table[faced_].PlaneEq, back);
}

void CommandWiring::SwitchPage(int page) { window_.GoToPage(page); }

void CommandWiring::StepObjectBox(int delta) { box_->Step(delta); }

bool CommandWiring::SpinRunning() const { return input_.Controller().Spin().Running; }

void CommandWiring::SpinSpeed(bool aroundX, int delta) {
    input_.Controller().AdjustSpin(aroundX, delta);
}

void CommandWiring::ViewPreset(char axis) {
    if (QAction* action = window_.Action(std::string("men") + axis)) action->trigger();
}

void CommandWiring::PanReset() {
    ViewState& view = window_.Viewport()->Renderer().View();
    view.viewPanX = view.viewPanY = 0;
    // The pan is zeroed, then passed to ViewToSceneRow with the table's row 1, and the document is
    // marked modified.
    ViewToSceneRow(view, window_.Doc().Table[1]);
    MarkModified(window_.Doc());
}

void CommandWiring::SceneSwitchKey(char key) {
    // G toggles fog, O the origin, and any other key the smoothing box.
    const char* box = key == 'G' ? "cheFog" : key == 'O' ? "cheOrigin" : "cheSmooth";
    if (auto* check = window_.findChild<QCheckBox*>(box)) check->toggle();
}

void CommandWiring::StopPlayback() { window_.Player()->StopAll(); }

void CommandWiring::EscapeWindow() {
    pad_->hide();
    StopPlayback();
    // Spin stops through its own menu item, the same one that starts it.
    if (SpinRunning()) window_.Action("menSpin")->trigger();
    window_.findChild<QLabel*>("labHint")->clear();
}

void CommandWiring::ChooseRow(int row) {
    ObjectTable& table = window_.Doc().Table;
    ToolMachine& tools = input_.Controller().Tools();
    // The active tool is cancelled and the selection cleared, so the chosen row ends up as the
    // only selected one.
    tools.CancelTool();
    tools.ClearSelection();
    if (table.IsObjectRow(row)) {
        tools.ToggleSelect(row);
        table.CurrentRow = row;
        // Choosing a button opens its editor, unless Ctrl steps through the box.
        const bool ctrl = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
        if (table[row].Kind == Kind::Button && !ctrl) {
            ButtonMenu* buttons = window_.Buttons();
            // Queued, so the button editor opens after this handler and its refresh have finished.
            QMetaObject::invokeMethod(
                buttons, [buttons, row] { buttons->Edit(row); }, Qt::QueuedConnection);
        }
    } else {
        // A row that is not an object row clears the current row to 0 and leaves nothing selected.
        table.CurrentRow = 0;
    }
    Refresh();
    window_.Viewport()->update();
}

void CommandWiring::OpenColourPad() {
    const auto shared = SharedColour(window_.Doc().Table, runner_.CurrentSelection());
    // The marked cell is the index of the shared colour in the table; no shared colour, or one
    // outside the table, gives -1, so no cell is framed.
    const auto* at =
        shared ? std::find(kColourTable.begin(), kColourTable.end(), *shared) : kColourTable.end();
    pad_->Open(QCursor::pos(), at == kColourTable.end() ? -1 : int(at - kColourTable.begin()));
}

void CommandWiring::ChooseColour(int cell) {
    if (cell < kDialogCell) {
        Do([&] { runner_.Run(Command::Colour, cell); });
        return;
    }
    // The cell for colours from values is ignored here.
    if (cell != kDialogCell) return;
    const auto shared = SharedColour(window_.Doc().Table, runner_.CurrentSelection());
    // The dialog starts at the shared colour, or at packed 0 when the selection has none; a
    // cancelled dialog returns an invalid colour and changes nothing.
    const TColor start = ColorFromInt(shared.value_or(0));
    const QColor chosen =
        QColorDialog::getColor(QColor::fromRgbF(start.r, start.g, start.b), &window_);
    if (chosen.isValid()) Do([&] { runner_.ApplyColour(Packed(chosen)); });
}

void CommandWiring::ChooseFont() {
    const ObjectTable& table = window_.Doc().Table;
    const std::vector<int>& rows = runner_.CurrentSelection().Rows;
    if (rows.empty()) return;
    // The font shown first is the current row's if it is an object, otherwise the first selected
    // row's.
    const int row = table.IsObjectRow(table.CurrentRow) ? table.CurrentRow : rows.front();
    const std::optional<LabelFont> font = AskLabelFont(window_, FontOf(table[row]));
    if (font) Do([&] { runner_.ApplyFont(*font); });
}

void CommandWiring::OpenOrder() {
    const ObjectTable& table = window_.Doc().Table;
    const int row = table.CurrentRow;
    const OrderChoice choice = OrderTargets(table, row);
    const Language lang = window_.CurrentLanguage();
    if (choice.Problem == OrderProblem::NoObject) {
        QMessageBox::information(&window_, "Varn3D",
                                 Q(PickText(lang, MessageText(MessageId::ChooseToOrder))));
        return;
    }
    if (choice.Problem == OrderProblem::CannotMove) {
        QMessageBox::information(&window_, "Varn3D",
                                 QString("#%1").arg(table[row].ListNo) +
                                     Q(PickText(lang, MessageText(MessageId::CannotOrder))));
        return;
    }
    std::vector<int> listNos;
    // List numbers are collected in the same order as the targets, so the page pairs each list
    // number with the row at the same index.
    for (const int target : choice.Targets) listNos.push_back(table[target].ListNo);
    order_->Offer(table[row].ListNo, choice.Targets, listNos);
    order_->show();
    order_->raise();
}

}  // namespace varn3d

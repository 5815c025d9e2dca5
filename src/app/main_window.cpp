// The main window's construction, start-up and shut-down, commands and texts.
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <cstdlib>
#include <set>
#include <utility>

#include "app/about_text.h"
#include "app/action_tips.h"
#include "app/autosaver.h"
#include "app/button_menu.h"
#include "app/caption_text.h"
#include "app/checked_url.h"
#include "app/command_wiring.h"
#include "app/export_dialog.h"
#include "app/menu_layout.h"
#include "app/parameter_sliders.h"
#include "app/pen_buttons.h"
#include "app/playback_wiring.h"
#include "app/property_page.h"
#include "app/recovery_dialog.h"
#include "app/scene_page.h"
#include "app/scene_view.h"
#include "app/tool_action_group.h"
#include "app/tool_cursors.h"
#include "app/transform_menu.h"
#include "app/viewport_input.h"
#include "app/window_placement.h"
#include "document/history.h"
#include "document/reserved_rows.h"
#include "document/scene_switches.h"
#include "document/text_tables.h"
#include "interact/dropped_files.h"
#include "interact/scene_panel.h"
#include "io/document_file.h"
#include "io/recovery_file.h"
#include "render/pictures.h"

namespace varn3d {
namespace {

// A relative name, so whether help exists is checked against the working folder. The result
// enables menHelp and is passed to CommandWiring.
constexpr const char* kHelpFile = "Varn3D Help.chm";
// The file name proposed by the save dialog when the document has no path yet.
constexpr const char* kNewFileName = "New.sgf";
// How long, in milliseconds (30 s), an autosave failure stays in the status bar.
constexpr int kStatusMessageMs = 30000;

// A recent document's menu caption: the path, its own ampersands kept literal.
QString RecentCaption(const std::string& path) { return Q(path).replace('&', "&&") + "& "; }

// Pairs a component name with the file stem of its icon under the ":/icons/" resources.
struct IconOf {
    const char* Component;
    const char* Icon;
};

constexpr IconOf kIcons[] = {
    {"menNew", "new"},     {"menOpen", "open"},   {"menSave", "save"}, {"menUndo", "undo"},
    {"menRedo", "redo"},   {"butPoint", "point"}, {"butLine", "line"}, {"butCircle", "circle"},
    {"butPlane", "plane"}, {"butTxt", "text"},    {"butPen", "pen"},   {"butSize", "size"},
    {"butJoin", "join"},   {"butMax", "max"},     {"butSpin", "spin"}, {"butAll", "all"},
    {"butLock", "lock"},   {"butProp", "prop"},
};

// Searches kIcons linearly; an unlisted component gets a null icon, so its action shows text only.
// For example, "butTxt" loads ":/icons/text.svg".
QIcon IconFor(const std::string& component) {
    for (const IconOf& i : kIcons) {
        if (component == i.Component) return QIcon(QString(":/icons/") + i.Icon + ".svg");
    }
    return {};
}

// The display-panel check boxes and the scene switch each one sets.
struct SwitchBox {
    // The check box's object name, used to find it again when syncing and enabling.
    const char* Component;
    SceneSwitch Switch;
};

// Used in three places: building the scene tab (the boxes appear in this order), syncing the boxes
// in DocumentReplaced and enabling them in EnableSceneBoxes.
constexpr SwitchBox kSwitchBoxes[] = {
    {"cheAxis", SceneSwitch::Axes},     {"cheAxisZ", SceneSwitch::AxisZ},
    {"chePlane", SceneSwitch::Planes},  {"cheMark", SceneSwitch::Marks},
    {"cheAngle", SceneSwitch::Radians}, {"cheGrid", SceneSwitch::Grid},
    {"cheOrigin", SceneSwitch::Origin}, {"cheFog", SceneSwitch::Fog},
    {"cheSmooth", SceneSwitch::Smooth}, {"cheFlash", SceneSwitch::FrameRate},
    {"cheHint", SceneSwitch::Hint},     {"cheTag", SceneSwitch::Labels},
};

}  // namespace

// The order of steps matters. Settings come first because the language and defaults feed
// everything else. Menus are built before tool bars, which reuse their actions. The centre creates
// view_ before any helper needs it. The viewport-input helpers are created before the kind buttons
// and the property page that use input_. DocumentReplaced runs last because it calls transforms_,
// sliders_ and playback_.
MainWindow::MainWindow(const LaunchOptions& options, QWidget* parent)
    : QMainWindow(parent), options_(options) {
    setObjectName("frmMain");
    // Drops are refused in a read-only window; DropDocument checks the flag again.
    setAcceptDrops(!options_.ReadOnly);
    ReadStartupSettings();
    setWindowIcon(QIcon(":/icons/app.svg"));
    if (options_.Borderless) setWindowFlag(Qt::FramelessWindowHint);
    BuildMenus();
    BuildToolBars();
    BuildCentre();
    BuildLayerBar();
    BuildSidePanel();
    BuildStatusBar();
    ConnectCommands();
    input_ = new ViewportInput(*this);
    playback_ = new PlaybackWiring(*this, *input_);
    transforms_ = new TransformMenu(*this, *input_);
    buttons_ = new ButtonMenu(*this, *input_);
    sliders_ = new ParameterSliders(*this, *input_);
    new PenButtons(*this, *input_);
    // Every change made through the viewport refreshes Undo, Redo, the modified marker and the
    // property page.
    connect(input_, &ViewportInput::Changed, this, &MainWindow::RefreshDocumentState);
    // The command helper gets the read-only flag and whether the help file exists.
    commands_ =
        new CommandWiring(*this, *input_, {options_.ReadOnly, QFileInfo::exists(kHelpFile)});
    // A command may have undone a parameter's change: its slider follows.
    connect(commands_, &CommandWiring::DocumentChanged, this, [this] {
        sliders_->Sync();
        RefreshDocumentState();
    });
    // Must follow both BuildMenus and the creation of input_: it looks up the kind menus with
    // menus_.at and registers the buttons with input_.
    ConnectKindButtons();
    properties_ = new PropertyPage(*this, *input_, *pages_);
    // Page 0's layout is the empty QVBoxLayout made in BuildSidePanel.
    pages_->widget(0)->layout()->addWidget(properties_);
    auto* scene = new ScenePage(*this, *input_, *pages_->widget(1));
    // Under the kind selector and its size caption, which the page fills in.
    static_cast<QVBoxLayout*>(pages_->widget(1)->layout())->insertWidget(3, scene);
    // A read-only window gets no autosaver. autosaver_ stays null, and the shut-down,
    // DocumentSettled and recovery code all skip it.
    if (!options_.ReadOnly) StartAutosave();
    ApplyLanguage();
    RefreshRecentMenu();
    // There may be no primary screen; then the window keeps the toolkit's default geometry.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // An embedded window never restores a kept place; only its own window does.
        const TmyObject placement = options_.Embedded ? FactoryDefaults() : settings_.Defaults;
        setGeometry(StartupGeometry(placement, screen->availableGeometry()));
    }
    // Brings every panel, tab, title and check box in line with the empty document.
    DocumentReplaced();
}

MainWindow::~MainWindow() = default;

// The settings come after the factory defaults and before the language is applied; the
// empty document starts on the user's defaults.
void MainWindow::ReadStartupSettings() {
    // The path may be empty; WriteSettingsFile then writes nothing.
    settingsPath_ = SettingsPathFromEnvironment();
    // The problems are kept here and shown by FinishStartUp, once the window is visible.
    settingsProblems_ = ReadSettings(settingsPath_, settings_);
    language_ = settings_.InterfaceLanguage;
    ClearDocument(document_, settings_.Defaults);
}

// The current interface language is copied into the settings at each write, so a language change
// is kept without being saved separately.
void MainWindow::WriteSettingsFile() {
    if (settingsPath_.empty()) return;
    settings_.InterfaceLanguage = language_;
    if (const auto problem = WriteSettings(settingsPath_, settings_)) ShowProblems({*problem});
}

// Shows all problems in one modal box, one line each; an empty list shows nothing.
void MainWindow::ShowProblems(const std::vector<FileProblem>& problems) {
    if (problems.empty()) return;
    QStringList lines;
    for (const FileProblem& p : problems) lines << Q(ProblemText(p, language_));
    QMessageBox box(QMessageBox::Information, "Varn3D", lines.join('\n'), QMessageBox::Ok, this);
    box.setObjectName("messageBox");
    box.exec();
}

// Returns null for an unknown component. ApplyCaption and ApplyHint rely on this to fall back to a
// widget of that name.
QAction* MainWindow::Action(const std::string& component) const {
    const auto it = actions_.find(component);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::Menu(const std::string& component) const {
    const auto it = menus_.find(component);
    return it == menus_.end() ? nullptr : it->second;
}

// Works in two passes over MenuLayout. The first pass marks every name that appears as some
// entry's parent: those become menus. The second pass creates the menus and items. An entry with
// an empty parent goes on the menu bar. A parent must come before its children, since Menu(parent)
// has to find it. Captions start as the component names until ApplyLanguage replaces them.
void MainWindow::BuildMenus() {
    std::map<std::string, bool> isMenu;
    for (const MenuEntry& e : MenuLayout()) isMenu[std::string(e.Parent)] = true;
    for (const MenuEntry& e : MenuLayout()) {
        const std::string parent(e.Parent), name(e.Component);
        // A component of "-" stands for a separator in its parent menu.
        if (name == "-") {
            Menu(parent)->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (isMenu.count(name)) {
            QMenu* menu =
                parent.empty() ? menuBar()->addMenu(Q(name)) : Menu(parent)->addMenu(Q(name));
            menu->setObjectName(Q(name));
            menus_[name] = menu;
            action = menu->menuAction();
        } else {
            action = Menu(parent)->addAction(IconFor(name), Q(name));
            // Shown in the menu; the key itself reaches the item through the key handler.
            QList<QKeySequence> keys;
            for (const std::string_view key : {e.Shortcut, e.Shortcut2}) {
                if (!key.empty())
                    keys << QKeySequence(QString::fromLatin1(key.data(), qsizetype(key.size())));
            }
            action->setShortcuts(keys);
        }
        action->setObjectName(Q(name));
        // Each action's initial availability comes from MenuItemAvailable; the lines below adjust
        // a few.
        action->setEnabled(MenuItemAvailable(name));
        actions_[name] = action;
    }
    for (const char* checkable : {"menStatus", "menTools", "menPages", "menMax", "menLock"}) {
        Action(checkable)->setCheckable(true);
    }
    // The status bar, tool bars and page tabs start visible, so their items start checked.
    Action("menStatus")->setChecked(true);
    Action("menTools")->setChecked(true);
    Action("menPages")->setChecked(true);
    Action("menHelp")->setEnabled(QFileInfo::exists(kHelpFile));
    // A read-only window can neither create nor save documents.
    for (const char* edit : {"menNew", "menSave", "menSaveAs"}) {
        if (options_.ReadOnly) Action(edit)->setEnabled(false);
    }
}

// In each bar's list, nullptr stands for a separator. A tool-bar item with no menu action gets a
// disabled placeholder action, stored in actions_ so that Action() finds it later. butMax and
// butLock are then made usable and checkable to match menMax and menLock.
void MainWindow::BuildToolBars() {
    struct Bar {
        const char* Name;
        std::vector<const char*> Items;
    };
    const Bar bars[] = {
        {"tlbMain", {"menNew", "menOpen", "menSave", nullptr, "menUndo", "menRedo"}},
        {"tlbTools",
         {"butPoint", "butLine", "butCircle", "butPlane", "butTxt", "butPen", "butSize",
          "butJoin"}},
        {"tlbShort", {"butMax", "butSpin", "butAll", "butLock", "butProp"}},
    };
    for (const Bar& b : bars) {
        QToolBar* bar = addToolBar(b.Name);
        bar->setObjectName(b.Name);
        bar->setIconSize(QSize(22, 22));
        for (const char* item : b.Items) {
            if (item == nullptr) {
                bar->addSeparator();
                continue;
            }
            QAction* action = Action(item);
            if (action == nullptr) {
                action = new QAction(IconFor(item), item, this);
                action->setObjectName(item);
                action->setEnabled(false);  // construction tools arrive with their kinds
                actions_[item] = action;
            }
            bar->addAction(action);
        }
    }
    Action("butMax")->setEnabled(true);
    Action("butMax")->setCheckable(true);
    Action("butLock")->setEnabled(true);
    Action("butLock")->setCheckable(true);
    // Only option m of an embedded window hides the main and tool bars; tlbShort stays.
    if (options_.Embedded && options_.HideMainToolBars) {
        for (const char* name : {"tlbMain", "tlbTools"}) findChild<QToolBar*>(name)->hide();
    }
}

// The page tabs sit above the viewport. The viewport gets stretch 1, so it takes all the spare
// height.
void MainWindow::BuildCentre() {
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabs_ = new QTabBar(centre);
    tabs_->setObjectName("tabPage");
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    layout->addWidget(tabs_);
    view_ = new SceneView(document_.Table, centre);
    layout->addWidget(view_, 1);
    setCentralWidget(centre);
}

// The layer bar and the object box go in here (CommandWiring).
void MainWindow::BuildLayerBar() {
    // An empty bottom tool bar; other code finds it by its object name.
    QToolBar* bar = new QToolBar("pnlShow", this);
    bar->setObjectName("pnlShow");
    addToolBar(Qt::BottomToolBarArea, bar);
}

// Tab0 holds the object properties, added later by the constructor. Tab1 holds, in order: labObj,
// the kind combo, labObjSize, labScene, one check box per kSwitchBoxes entry, then a stretch.
void MainWindow::BuildSidePanel() {
    auto* dock = new QDockWidget(this);
    dock->setObjectName("pnlProp");
    // The panel can be closed and moved but not floated.
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    auto* pages = new QTabWidget(dock);
    pages->setObjectName("pgcProp");
    pages_ = pages;
    auto* object = new QWidget(pages);
    object->setObjectName("Tab0");
    new QVBoxLayout(object);  // the property page joins once the viewport's input exists
    auto* scene = new QWidget(pages);
    scene->setObjectName("Tab1");
    auto* sceneLayout = new QVBoxLayout(scene);
    // The kind combo is added straight after labObj, giving the index layout that the
    // constructor's insertWidget(3, ...) relies on.
    for (const char* name : {"labObj", "labObjSize"}) {
        auto* label = new QLabel(scene);
        label->setObjectName(name);
        sceneLayout->addWidget(label);
        if (std::string(name) == "labObj") {
            objectKinds_ = new QComboBox(scene);
            objectKinds_->setObjectName("cmbObjKind");
            sceneLayout->addWidget(objectKinds_);
        }
    }
    auto* sceneCaption = new QLabel(scene);
    sceneCaption->setObjectName("labScene");
    sceneLayout->addWidget(sceneCaption);
    for (const SwitchBox& s : kSwitchBoxes) {
        auto* box = new QCheckBox(scene);
        box->setObjectName(s.Component);
        sceneLayout->addWidget(box);
        const SceneSwitch sw = s.Switch;
        // Each box passes its switch as an int position. DocumentReplaced blocks these signals
        // while syncing, so loading a page never marks it changed.
        connect(box, &QCheckBox::toggled, this,
                [this, sw](bool on) { SceneSwitchChanged(int(sw), on); });
    }
    sceneLayout->addStretch();
    // The tabs start without text; ApplyCaption later fills them through the pages' names "Tab0"
    // and "Tab1".
    pages->addTab(object, QString());
    pages->addTab(scene, QString());
    // Scrolled, so the panel's many rows never set the window's least height.
    auto* scroll = new QScrollArea(dock);
    scroll->setWidgetResizable(true);
    scroll->setWidget(pages);
    dock->setWidget(scroll);
    addDockWidget(Qt::RightDockWidgetArea, dock);
}

// The hint label takes stretch 1, filling the status bar's width.
void MainWindow::BuildStatusBar() {
    hint_ = new QLabel(this);
    hint_->setObjectName("labHint");
    statusBar()->addWidget(hint_, 1);
}

// Needs BuildMenus, BuildToolBars and BuildCentre done first: every name looked up here must
// already be in actions_, and tabs_ and view_ must exist.
void MainWindow::ConnectCommands() {
    connect(Action("menNew"), &QAction::triggered, this, &MainWindow::NewDocument);
    connect(Action("menOpen"), &QAction::triggered, this, &MainWindow::OpenFromDialog);
    connect(Action("menExit"), &QAction::triggered, this, &QWidget::close);
    connect(Action("menSave"), &QAction::triggered, this, &MainWindow::Save);
    connect(Action("menSaveAs"), &QAction::triggered, this, &MainWindow::SaveAs);
    connect(Action("menLanguage"), &QAction::triggered, this, &MainWindow::CycleLanguage);
    connect(Action("menHelp"), &QAction::triggered, this, &MainWindow::OpenHelp);
    connect(Action("menAbout"), &QAction::triggered, this, &MainWindow::ShowAbout);
    // The export dialog is created on first use and reused afterwards; show and raise bring it
    // forward.
    connect(Action("menSaveImage"), &QAction::triggered, this, [this] {
        if (export_ == nullptr) export_ = new ExportDialog(*this);
        export_->show();
        export_->raise();
    });
    // menX, menY and menZ call ViewPreset with 'X', 'Y' or 'Z'.
    for (const char code : {'X', 'Y', 'Z'}) {
        connect(Action(std::string("men") + code), &QAction::triggered, this,
                [this, code] { ViewPreset(code); });
    }
    // Both actions run the same toggle, which then sets the checked state of both so they stay in
    // step.
    for (const char* name : {"menMax", "butMax"}) {
        connect(Action(name), &QAction::triggered, this, &MainWindow::ToggleFullScreen);
    }
    // Both lock actions set the same scene switch, ViewLocked, from their checked state.
    for (const char* name : {"menLock", "butLock"}) {
        connect(Action(name), &QAction::toggled, this,
                [this](bool on) { SceneSwitchChanged(int(SceneSwitch::ViewLocked), on); });
    }
    connect(Action("menStatus"), &QAction::toggled, statusBar(), &QWidget::setVisible);
    connect(Action("menPages"), &QAction::toggled, tabs_, &QWidget::setVisible);
    connect(Action("menTools"), &QAction::toggled, this, [this](bool on) {
        for (const char* name : {"tlbMain", "tlbTools", "tlbShort"}) {
            findChild<QToolBar*>(name)->setVisible(on);
        }
    });
    for (const char* name : {"menPageNew", "menPageClone", "menPageDelete"}) {
        const std::string component = name;
        connect(Action(name), &QAction::triggered, this,
                [this, component] { PageCommand(component); });
    }
    // tabBarClicked gives -1 for a click outside any tab; GoToPage ignores negative indexes.
    connect(tabs_, &QTabBar::tabBarClicked, this, &MainWindow::GoToPage);
    // The panel title is refreshed after each frame, so the frame-rate read-out stays current.
    connect(view_, &SceneView::FrameDrawn, this, &MainWindow::RefreshPanelTitle);
}

// The tool bar's kind buttons start the first tool of their kind's menu and drop the
// menu down for the others.
void MainWindow::ConnectKindButtons() {
    const std::pair<const char*, const char*> buttons[] = {{"butPoint", "menDot"},
                                                           {"butLine", "menLine"},
                                                           {"butCircle", "menCircle"},
                                                           {"butPlane", "menPlane"}};
    for (const auto& [button, menuName] : buttons) {
        QAction* action = Action(button);
        // menus_.at throws std::out_of_range if the layout has no such menu.
        input_->ToolButtons().AddKindButton(action, menus_.at(menuName));
        // MenuButtonPopup splits the tool button: its main part triggers the action and its arrow
        // drops the kind's menu down.
        if (auto* tool = qobject_cast<QToolButton*>(
                findChild<QToolBar*>("tlbTools")->widgetForAction(action))) {
            tool->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
}

// A negative index or the current page changes nothing. Playback stops before the switch. If
// SwitchPage declines, nothing is refreshed. Otherwise the panels are refreshed, a missing picture
// is reported, and the new page's auto-start buttons start running last.
void MainWindow::GoToPage(int page) {
    if (page < 0 || page == document_.CurrentPage) return;
    input_->EndTool();  // the object being built stays on its own page otherwise
    playback_->StopAll();
    const std::optional<PageActivation> activation = SwitchPage(document_, page);
    if (!activation) return;
    DocumentReplaced();
    ReportMissingPicture();
    playback_->AutoStart(activation->AutoStart);
}

// When DropReplacesDocument holds, the drop acts as an open, after confirming discard. Otherwise
// the file goes through LoadDocument with its final flag set. Unlike OpenPath, this branch neither
// adds to the recent list nor calls DocumentSettled.
void MainWindow::DropDocument(const QString& path) {
    if (options_.ReadOnly) return;
    playback_->StopAll();
    if (DropReplacesDocument(document_)) {
        if (ConfirmDiscard(document_, *this)) OpenPath(path);
        return;
    }
    input_->EndTool();
    const FileOutcome outcome = LoadDocument(
        document_, QFileInfo(path).absoluteFilePath().toStdString(), settings_.Defaults, true);
    if (outcome.Done) {
        DocumentReplaced();
        ReportMissingPicture();
        if (outcome.Activation) playback_->AutoStart(outcome.Activation->AutoStart);
    }
    // Problems are shown whether or not the load succeeded.
    ShowProblems(outcome.Problems);
}

// Looks the component up in order: as an action, then as the special pnlFPS caption, then as a
// widget by object name. A widget can be a label, a button, or a tab page.
void MainWindow::ApplyCaption(const std::string& component, const QString& text) {
    if (QAction* action = Action(component)) {
        action->setText(text);
        return;
    }
    // The panel's caption is kept, because RefreshPanelTitle shows it only while the frame-rate
    // switch is off.
    if (component == "pnlFPS") {
        panelCaption_ = text;
        RefreshPanelTitle();
        return;
    }
    QWidget* widget = findChild<QWidget*>(Q(component));
    if (widget == nullptr) return;
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* tabs = qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget())) {
        tabs->setTabText(tabs->indexOf(widget), text);
    }
}

// Splits the hint into a tool tip and a status tip. They are set as properties because QAction and
// QWidget both have toolTip and statusTip properties.
void MainWindow::ApplyHint(const std::string& component, const QString& hint) {
    const ActionTips tips = TipsOfHint(hint.toStdString());
    QObject* target = Action(component);
    if (target == nullptr) target = findChild<QWidget*>(Q(component));
    if (target == nullptr) return;
    target->setProperty("toolTip", Q(tips.ToolTip));
    target->setProperty("statusTip", Q(tips.StatusTip));
}

// Actions without a hint take their caption as tool tip.
void MainWindow::ApplyLanguage() {
    // The kind combo is cleared because each Item entry adds its text again; the items follow the
    // caption table's order.
    objectKinds_->clear();
    std::set<std::string> hinted;
    for (const CaptionEntry& e : CaptionTable()) {
        const QString text = Q(PickText(language_, e.Text));
        switch (e.Property) {
            case CaptionProperty::Caption:
                ApplyCaption(e.Component, text);
                break;
            case CaptionProperty::Hint:
                ApplyHint(e.Component, text);
                hinted.insert(e.Component);
                break;
            case CaptionProperty::Item:
                objectKinds_->addItem(text);
                break;
        }
    }
    // Runs after the captions are applied, so action->text() is already in the new language.
    for (const auto& [component, action] : actions_) {
        if (!hinted.count(component))
            action->setToolTip(Q(TipOfCaption(action->text().toStdString())));
    }
    view_->setCursor(ToolCursor(kDefaultCursor, language_));
    view_->Renderer().SetLanguage(language_);
    if (export_ != nullptr) export_->ApplyLanguage();
}

void MainWindow::SetLanguage(Language language) {
    language_ = language;
    ApplyLanguage();
    // properties_ is null until the constructor creates it.
    if (properties_ != nullptr) properties_->Refresh();
}

void MainWindow::CycleLanguage() {
    // Treats the languages as values 0, 1 and 2 and steps through them: 2 wraps to 0.
    SetLanguage(static_cast<Language>((int(language_) + 1) % 3));
    // Redraws the viewport, so the renderer's text appears in the new language.
    view_->update();
}

void MainWindow::Show(MessageId message) { ShowWithDetail(message, {}); }

// A modal box whose text ProblemText builds from the message and the optional detail.
void MainWindow::ShowWithDetail(MessageId message, const QString& detail) {
    QMessageBox box(QMessageBox::Information, "Varn3D",
                    Q(ProblemText({message, detail.toStdString()}, language_)), QMessageBox::Ok,
                    this);
    box.setObjectName("messageBox");
    box.exec();
}

// Any answer other than Yes or No, including closing the box, counts as Cancel.
SaveAnswer MainWindow::AskToSave() {
    QMessageBox box(QMessageBox::Question, "Varn3D",
                    Q(PickText(language_, MessageText(MessageId::AskSave))),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName("askSave");
    switch (box.exec()) {
        case QMessageBox::Yes:
            return SaveAnswer::Yes;
        case QMessageBox::No:
            return SaveAnswer::No;
        default:
            return SaveAnswer::Cancel;
    }
}

// A document without a path makes SaveTo ask for one, as Save As does.
bool MainWindow::Save() { return SaveTo(document_.Path); }

bool MainWindow::SaveAs() { return SaveTo(""); }

// Saves to `path`, asking for one when it is empty; false when cancelled or failed, and
// then the document, its history and its modified state are as they were.
bool MainWindow::SaveTo(std::string path) {
    if (path.empty()) {
        // Proposes the current path, or "New.sgf" in DialogFolder for an untitled document.
        const QString proposed = document_.Path.empty()
                                     ? QDir(DialogFolder()).filePath(kNewFileName)
                                     : Q(document_.Path);
        const QString chosen =
            QFileDialog::getSaveFileName(this, QString(), proposed, "Solid geometry files (*.sgf)");
        if (chosen.isEmpty()) return false;
        // Adds the extension only when it is missing, ignoring case: "a.SGF" is kept, while "a"
        // becomes "a.sgf".
        path = chosen.endsWith(".sgf", Qt::CaseInsensitive) ? chosen.toStdString()
                                                            : (chosen + ".sgf").toStdString();
    }
    const FileOutcome saved = SaveDocument(document_, path);
    if (!saved.Done) {
        ShowProblems(saved.Problems);
        return false;
    }
    // Saving passes skipIfFirst true to the recent list, where opening passes false.
    RememberRecent(path, true);
    DocumentReplaced();  // saving removed the deleted rows
    // Tells the autosaver that the document settled, as after opening or a new document.
    DocumentSettled();
    return true;
}

// A read-only window closes without asking. Otherwise ConfirmDiscard can cancel the close by
// ignoring the event. The autosave stops and the settings are written only once the close is
// accepted.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!options_.ReadOnly && !ConfirmDiscard(document_, *this)) {
        event->ignore();
        return;
    }
    event->accept();
    if (autosaver_) autosaver_->Stop();
    WriteSettingsFile();
}

// Called by main after show, so its messages appear over a visible window. std::exchange empties
// the stored problems, so they are shown once. The document then opens before any recovered work
// is offered.
void MainWindow::FinishStartUp() {
    ShowProblems(std::exchange(settingsProblems_, {}));
    OpenStartupDocument();
    OfferRecoveredWork();
}

// If the named file is missing, the empty document takes its path as its name, so a later Save
// writes there without asking.
void MainWindow::OpenStartupDocument() {
    if (options_.Path.empty()) return;
    const QString path = Q(options_.Path);
    if (!QFileInfo::exists(path)) {  // a folder or worse is named by the reader
        ShowWithDetail(MessageId::DocumentNotFound, path);
        document_.Path = options_.Path;  // the empty document is named after it
        RefreshTitle();
        return;
    }
    OpenPath(path);
}

bool MainWindow::OpenPath(const QString& path) {
    input_->EndTool();
    playback_->StopAll();
    // The path is made absolute before loading, so the recent list and the document hold full
    // paths.
    const std::string file = QFileInfo(path).absoluteFilePath().toStdString();
    const FileOutcome outcome = LoadDocument(document_, file, settings_.Defaults, false);
    if (outcome.Done) {
        RememberRecent(file, false);
        DocumentReplaced();
        DocumentSettled();
        if (outcome.Activation) playback_->AutoStart(outcome.Activation->AutoStart);
        ReportMissingPicture();
    }
    // Problems are shown even after a failed load; the return value says whether the document was
    // replaced.
    ShowProblems(outcome.Problems);
    return outcome.Done;
}

void MainWindow::OpenRecent(const QString& path) {
    // A read-only window opens without asking to discard.
    if (!options_.ReadOnly && !ConfirmDiscard(document_, *this)) return;
    OpenPath(path);
}

void MainWindow::OpenFromDialog() {
    if (!options_.ReadOnly && !ConfirmDiscard(document_, *this)) return;
    const QString path = QFileDialog::getOpenFileName(this, QString(), DialogFolder(),
                                                      "Solid geometry files (*.sgf)");
    if (!path.isEmpty()) OpenPath(path);
}

void MainWindow::RememberRecent(const std::string& path, bool skipIfFirst) {
    AddRecent(settings_.Recent, path, skipIfFirst);
    RefreshRecentMenu();
}

// The recent documents are the last items of the File menu.
void MainWindow::RefreshRecentMenu() {
    QMenu* file = Menu("menFile");
    for (QAction* action : recentActions_) {
        file->removeAction(action);
        action->deleteLater();  // one of them may be the item being chosen
    }
    recentActions_.clear();
    if (settings_.Recent.empty()) return;
    recentActions_.push_back(file->addSeparator());
    for (size_t i = 0; i < settings_.Recent.size(); ++i) {
        const QString path = Q(settings_.Recent[i]);
        // RecentCaption doubles the path's own ampersands so the menu shows them literally:
        // "R&D.sgf" becomes "R&&D.sgf" before "& " is appended.
        QAction* action = file->addAction(RecentCaption(settings_.Recent[i]));
        action->setObjectName(QString("menRecent%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
        recentActions_.push_back(action);
    }
}

// The document's folder, else that of the most recent document, else the working folder.
QString MainWindow::DialogFolder() const {
    std::string known = document_.Path;
    if (known.empty() && !settings_.Recent.empty()) known = settings_.Recent.front();
    return known.empty() ? QDir::currentPath() : QFileInfo(Q(known)).absolutePath();
}

void MainWindow::NewDocument() {
    if (options_.ReadOnly) return;
    input_->EndTool();
    playback_->StopAll();
    // When ResetDocument declines, the document and panels are left untouched.
    if (!ResetDocument(document_, settings_.Defaults, *this)) return;
    DocumentReplaced();
    DocumentSettled();
}

// Deleting asks first and stops on No or when DeletePage fails. A new page or a clone failing
// reports the page limit. Only delete and new give an activation, so a cloned page starts nothing.
void MainWindow::PageCommand(const std::string& component) {
    input_->EndTool();
    playback_->StopAll();
    std::optional<PageActivation> activation;
    if (component == "menPageDelete") {
        const auto answer = QMessageBox::question(
            this, "Varn3D", Q(PickText(language_, MessageText(MessageId::AskDeletePage))),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes || !(activation = DeletePage(document_))) return;
    } else if (component == "menPageNew") {
        if (!(activation = NewPage(document_))) return Show(MessageId::PageLimit);
    } else if (!ClonePage(document_)) {
        return Show(MessageId::PageLimit);
    }
    DocumentReplaced();
    // The page now current starts the buttons it saved running, as any page switched to.
    if (activation) playback_->AutoStart(activation->AutoStart);
}

// An unknown preset code changes nothing. Otherwise the new view is stored in the scene row (row
// 1) and drawn.
void MainWindow::ViewPreset(char code) {
    ViewState& view = view_->Renderer().View();
    if (!ApplyViewPreset(view, code)) return;
    ViewToSceneRow(view, document_.Table[1]);
    MarkChanged();  // the view is saved with the page, and no history holds it
    view_->update();
}

void MainWindow::ToggleFullScreen() {
    // A borderless window never toggles full screen.
    if (options_.Borderless) return;
    const bool full = !isFullScreen();
    // Full screen hides all four tool bars, including the layer bar; leaving it shows them again.
    // The status bar and the page tabs are left alone.
    for (const char* name : {"tlbMain", "tlbTools", "tlbShort", "pnlShow"}) {
        findChild<QToolBar*>(name)->setVisible(!full);
    }
    full ? showFullScreen() : showNormal();
    Action("menMax")->setChecked(full);
    Action("butMax")->setChecked(full);
}

// The defaults are written to the settings file at once, not only at shut-down.
void MainWindow::SaveUserDefaults() {
    SaveDefaults(document_.Table, settings_.Defaults);
    WriteSettingsFile();
}

void MainWindow::RestoreUserDefaults() {
    RestoreDefaults(document_.Table, settings_.Defaults);
    MarkChanged();  // no history holds the scene
    DocumentReplaced();
}

// position is a SceneSwitch value as an int. The boxes are re-enabled because one switch can
// govern whether others apply. The title is refreshed because the frame-rate switch changes it.
void MainWindow::SceneSwitchChanged(int position, bool on) {
    SetSceneFlag(document_.Table[1], position, on);
    EnableSceneBoxes();
    MarkChanged();  // scene settings are saved with the page, and no history holds them
    view_->SceneChanged();
    RefreshPanelTitle();
}

// Brings everything in line with the document after it has been replaced. The scene boxes are
// synced with their signals blocked, so syncing never marks the document changed. commands_ is
// checked because it may not exist yet.
void MainWindow::DocumentReplaced() {
    transforms_->ClearMarks();
    sliders_->Sync();
    playback_->SyncPanels();
    for (const SwitchBox& s : kSwitchBoxes) {
        auto* box = findChild<QCheckBox*>(s.Component);
        const QSignalBlocker block(box);
        box->setChecked(SwitchOn(document_.Table[1], s.Switch));
    }
    EnableSceneBoxes();
    if (commands_ != nullptr) commands_->Refresh();
    // Pictures resolve against the document's folder, which is empty for an untitled document.
    view_->Renderer().SetPictureSource({PictureFolder(), this});
    view_->SceneChanged();
    RefreshTabs();
    RefreshTitle();
    RefreshPanelTitle();
    RefreshDocumentState();
}

void MainWindow::EnableSceneBoxes() {
    for (const SwitchBox& s : kSwitchBoxes) {
        findChild<QCheckBox*>(s.Component)
            ->setEnabled(SceneBoxEnabled(document_.Table[1], s.Switch));
    }
}

std::string MainWindow::PictureFolder() const {
    return document_.Path.empty() ? std::string()
                                  : QFileInfo(Q(document_.Path)).absolutePath().toStdString();
}

void MainWindow::ReportMissingPicture() {
    if (const auto name = MissingPictureFile(document_.Table, PictureFolder())) {
        ShowWithDetail(MessageId::PictureMissing, Q(*name));
    }
}

void MainWindow::RefreshTabs() {
    // Blocked so that rebuilding the tabs emits no signals. The tabs are removed and re-added in
    // full each time, and the page actions follow the limits TabBar reports.
    const QSignalBlocker block(tabs_);
    const TabBarState state = TabBar(document_);
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (const std::string& caption : state.Captions) tabs_->addTab(Q(caption));
    tabs_->setCurrentIndex(state.Current);
    Action("menPageNew")->setEnabled(state.CanAdd);
    Action("menPageClone")->setEnabled(state.CanAdd);
    Action("menPageDelete")->setEnabled(state.CanDelete);
}

// The title carries the toolkit's modified marker "[*]"; one inside a file name is doubled
// to stay literal.
void MainWindow::RefreshTitle() {
    // For example, "a[*]b.sgf" becomes "a[*][*]b.sgf[*]", and only the final marker stands for the
    // modified state.
    setWindowTitle(Q(WindowTitle(document_)).replace("[*]", "[*][*]") + "[*]");
}

// For changes that no history holds: marks the document modified and refreshes the state it
// drives.
void MainWindow::MarkChanged() {
    MarkModified(document_);
    RefreshDocumentState();
}

// Undo, Redo and the title's modified marker follow the document.
void MainWindow::RefreshDocumentState() {
    if (properties_ != nullptr) properties_->Refresh();
    Action("menUndo")->setEnabled(CanUndo(document_.History));
    Action("menRedo")->setEnabled(CanRedo(document_.History));
    setWindowModified(IsModified(document_));
}

// The side panel's title is the frame-rate read-out while that is switched on, else the
// panel's caption.
void MainWindow::RefreshPanelTitle() {
    // The read-out has a leading space, for example " 60 fps".
    const bool fps = SwitchOn(document_.Table[1], SceneSwitch::FrameRate);
    findChild<QDockWidget*>("pnlProp")->setWindowTitle(
        fps ? QString(" %1 fps").arg(view_->Renderer().Fps()) : panelCaption_);
}

void MainWindow::ShowAbout() {
    // The about text is given the toolkit's runtime version from qVersion.
    QMessageBox box(QMessageBox::Information, "Varn3D", Q(AboutText(language_, qVersion())),
                    QMessageBox::Ok, this);
    box.setObjectName("aboutBox");
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.exec();
}

// The help file is resolved against the working folder and opened through OpenCheckedUrl.
void MainWindow::OpenHelp() { OpenCheckedUrl(QFileInfo(kHelpFile).absoluteFilePath()); }

// The autosave keeps the document as the user sees it: an object still being built is
// left out.
void MainWindow::StartAutosave() {
    Autosaver::Hooks hooks;
    hooks.Modified = [this] { return IsModified(document_); };
    // Busy while a mouse button is held in the viewport.
    hooks.Busy = [this] { return input_->Controller().CurrentPress().Button != MouseButton::None; };
    hooks.Snapshot = [this] {
        const ToolState& tool = input_->Controller().Tools().State();
        // Passes 0 when no tool is constructing.
        return ContentSnapshot(document_, tool.constructing ? tool.createdCount : 0);
    };
    hooks.Path = [this] { return document_.Path; };
    // The environment variable and the setting both go to AutosaveSeconds, which settles the
    // interval.
    const int seconds =
        AutosaveSeconds(std::getenv("VARN3D_AUTOSAVE_SECONDS"), settings_.AutosaveSeconds);
    autosaver_ = new Autosaver(DefaultRecoveryFolder(), seconds, std::move(hooks), this);
    // A failed autosave only shows a timed status-bar message, never a dialog.
    connect(autosaver_, &Autosaver::Failed, this, [this](const QString& reason) {
        const FileProblem problem{MessageId::AutosaveFailed, reason.toStdString()};
        statusBar()->showMessage(Q(ProblemText(problem, language_)), kStatusMessageMs);
    });
}

void MainWindow::DocumentSettled() {
    if (autosaver_) autosaver_->Settled();
}

// A window that presents inside another program, or only shows, keeps no work to offer.
void MainWindow::OfferRecoveredWork() {
    // A read-only window has no autosaver, so it offers nothing either.
    if (autosaver_ == nullptr || options_.Embedded) return;
    RecoveryHandlers handlers;
    // Each orphan restores into this window when it is untitled and unmodified, otherwise into a
    // new window.
    handlers.Restore = [this](OrphanRecovery&& orphan) {
        WindowForRestore()->Restore(std::move(orphan));
    };
    handlers.Report = [this](const std::vector<FileProblem>& problems) { ShowProblems(problems); };
    const RecoveryStore store(DefaultRecoveryFolder());
    OfferRecovery(store.ClaimOrphans(settings_.Defaults), language_, this, handlers);
}

// Reuses this window only when it holds an untitled, unmodified document. Otherwise it opens a
// window with default options that deletes itself when closed. FinishStartUp is never called on
// the new window, so it makes no recovery offer of its own.
MainWindow* MainWindow::WindowForRestore() {
    if (document_.Path.empty() && !IsModified(document_)) return this;
    auto* window = new MainWindow(LaunchOptions{});
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void MainWindow::Restore(OrphanRecovery&& orphan) {
    playback_->StopAll();
    const FileOutcome outcome = RestoreRecovered(document_, orphan.TakeRead(), settings_.Defaults);
    if (outcome.Done) {
        // The autosaver adopts the orphan only when the restore succeeded.
        if (autosaver_) autosaver_->Adopt(std::move(orphan));
        DocumentReplaced();
    }
    ShowProblems(outcome.Problems);
}

}  // namespace varn3d

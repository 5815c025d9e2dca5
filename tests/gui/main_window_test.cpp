// The real window under Xvfb: start-up with a document and with a settings file, the
// first frame against the headless renderer, the texts in each language, the recent
// documents, the settings written on close, and the save question on close.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <optional>

#include "app/command_wiring.h"
#include "app/scene_view.h"
#include "computed/kind_routines.h"
#include "document/scene_switches.h"
#include "document/text_tables.h"
#include "gui/gui_support.h"
#include "io/document_file.h"
#include "render/offscreen.h"
#include "render/reference_compare.h"

namespace varn3d {
namespace {

// No window of this binary reads or writes the user's own settings file.
const QTemporaryDir kPrivateConfig;
const bool kPrivateConfigSet = setenv("XDG_CONFIG_HOME", qPrintable(kPrivateConfig.path()), 1) == 0;

const std::string kFixtures = VARN3D_FIXTURES;

using testing::App;

// Answers the next modal box named `name` with `button`; records whether it came.
class ModalAnswer {
  public:
    ModalAnswer(const char* name, QMessageBox::StandardButton button) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, name, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || box->objectName() != name) return;
            seen_ = true;
            text_ = box->text();
            box->button(button)->click();
        });
        timer_.start();
    }
    bool Seen() const { return seen_; }
    QString Text() const { return text_; }

  private:
    QTimer timer_;
    bool seen_ = false;
    QString text_;
};

class Window : public ::testing::Test {
  protected:
    // Every window starts with a settings folder of its own, empty unless a test writes
    // the file first.
    void SetUp() override {
        ASSERT_TRUE(kPrivateConfigSet && config_.isValid());
        setenv("XDG_CONFIG_HOME", qPrintable(config_.path()), 1);
    }
    void Start(const LaunchOptions& options = {}) {
        App();
        window_ = std::make_unique<MainWindow>(options);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void StartWith(const std::string& fixture) {
        LaunchOptions options;
        options.Path = kFixtures + "/" + fixture;
        Start(options);
        window_->FinishStartUp();
    }
    void TearDown() override {
        if (window_) {
            ModalAnswer no("askSave", QMessageBox::No);
            window_->close();
            window_.reset();
        }
        setenv("XDG_CONFIG_HOME", qPrintable(kPrivateConfig.path()), 1);
    }

    QString SettingsFile() const { return config_.filePath("varn3d/Varn3D.ini"); }
    void WriteSettingsFile(const QByteArray& text) const {
        ASSERT_TRUE(QDir(config_.path()).mkpath("varn3d"));
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray ReadSettingsFile() const {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QAction* RecentItem(int number) const {
        return window_->findChild<QAction*>(QString("menRecent%1").arg(number));
    }

    QTemporaryDir config_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(Window, DrawsTheSceneOnStartAndShowsIt) {
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Viewport()->FramesDrawn() > 0; }, 5000));
    const QImage shot = window_->Viewport()->grabFramebuffer();
    ASSERT_FALSE(shot.isNull());
    // Axes and grid on the black background: some pixels are lit.
    int lit = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) lit += qGray(shot.pixel(x, y)) > 40 ? 1 : 0;
    }
    EXPECT_GT(lit, 50);
    const QString saved = QDir::temp().filePath("varn3d_gui_first_frame.png");
    EXPECT_TRUE(window_->grab().save(saved));
}

// What the toolkit composes (a grab reads the picture with its alpha, as a translucent
// window would) looks like the command line's headless rendering of the same document.
TEST_F(Window, ComposedFrameMatchesTheHeadlessRendering) {
    StartWith("three_objects.sgf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Viewport()->FramesDrawn() > 0; }, 5000));
    const QImage shot = window_->Viewport()->grab().toImage();
    Document document;
    ASSERT_TRUE(LoadDocument(document, kFixtures + "/three_objects.sgf",
                             window_->Settings().Defaults, false)
                    .Done);
    window_->Viewport()->doneCurrent();  // EGL refuses a thread that holds a GLX context
    const OffscreenImage headless =
        RenderOffscreen(document.Table, &StandardKindRoutines(), shot.width(), shot.height());
    ASSERT_FALSE(headless.Image.isNull()) << headless.Error;
    const long drawn = testing::DrawnPixels(headless.Image);
    ASSERT_GT(drawn, 500);
    EXPECT_LT(testing::DifferentPixels(shot, headless.Image), drawn / 50)
        << "of " << drawn << " drawn pixels";
}

TEST_F(Window, MenuCaptionsFollowTheLanguage) {
    Start();
    struct Case {
        const char* Edit;
        const char* Language;
    };
    const Case cases[] = {{" 编辑(&E)", "中文(繁)/&English "},
                          {" 編輯(&E)", "&English/中文(简) "},
                          {"&Edit", "中文(简/繁) (&E) "},
                          {" 编辑(&E)", "中文(繁)/&English "}};  // three switches: back again
    for (const Case& c : cases) {
        EXPECT_EQ(window_->Action("menEdit")->text(), QString::fromUtf8(c.Edit));
        EXPECT_EQ(window_->Action("menLanguage")->text(), QString::fromUtf8(c.Language));
        window_->Action("menLanguage")->trigger();
    }
    window_->SetLanguage(Language::English);
    EXPECT_EQ(window_->Action("butPoint")->toolTip(), "Point");
    EXPECT_EQ(window_->Action("butPoint")->statusTip(), "Construct Points");
    EXPECT_TRUE(window_->Action("men21")->isEnabled());   // the segment tool exists
    EXPECT_TRUE(window_->Action("men71")->isEnabled());   // the surface tools exist
    EXPECT_TRUE(window_->Action("men172")->isEnabled());  // and the three-view tool
}

// The caption of `component` in `language` as the caption table has it.
QString CaptionOf(const std::string& component, Language language) {
    for (const CaptionEntry& e : CaptionTable()) {
        if (e.Component == component && e.Property == CaptionProperty::Caption) {
            return QString::fromStdString(PickText(language, e.Text));
        }
    }
    return {};
}

// The side panel's title reads " N fps" exactly while the frame-rate box is ticked, and
// the box shows the page's switch from the start.
TEST_F(Window, FrameRateReadOutOnlyWhileSwitchedOn) {
    Start();
    auto* box = window_->findChild<QCheckBox*>("cheFlash");
    auto* panel = window_->findChild<QDockWidget*>("pnlProp");
    const QRegularExpression readOut("^ \\d+ fps$");
    ASSERT_TRUE(SwitchOn(window_->Doc().Table[1], SceneSwitch::FrameRate));  // factory default
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(readOut.match(panel->windowTitle()).hasMatch())
        << panel->windowTitle().toStdString();

    box->setChecked(false);
    EXPECT_EQ(panel->windowTitle(), CaptionOf("pnlFPS", Language::Simplified));
    window_->Viewport()->repaint();  // a frame drawn while off leaves the caption alone
    EXPECT_EQ(panel->windowTitle(), CaptionOf("pnlFPS", Language::Simplified));
    window_->SetLanguage(Language::English);
    EXPECT_EQ(panel->windowTitle(), CaptionOf("pnlFPS", Language::English));

    box->setChecked(true);
    EXPECT_TRUE(readOut.match(panel->windowTitle()).hasMatch())
        << panel->windowTitle().toStdString();
    window_->SetLanguage(Language::Traditional);  // the read-out stays through a language switch
    EXPECT_TRUE(readOut.match(panel->windowTitle()).hasMatch())
        << panel->windowTitle().toStdString();
}

// Every action explains itself in the interface language: the tool bars' buttons by a
// tool tip and a status text, the menu items by their caption without its accelerator.
TEST_F(Window, ActionsHaveToolTipsInTheLanguage) {
    Start();
    struct Case {
        Language Lang;
        const char* Component;
        const char* ToolTip;
        const char* StatusTip;  // "" where not checked
    };
    const Case cases[] = {
        {Language::Simplified, "menNew", "新建", "新建一个空白文档"},
        {Language::Traditional, "menUndo", "撤銷", "撤銷上一步操作"},
        {Language::English, "menRedo", "Redo", "Redo the change undone"},
        {Language::English, "menOpen", "Open", "Open a document"},
        {Language::English, "butLine", "Line", "Construct Lines"},
        {Language::English, "men21", "Segment", ""},
        {Language::English, "menSaveAs", "Save as", ""},
        {Language::Simplified, "menOpen", "打开", "打开一个文档"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Component);
        window_->SetLanguage(c.Lang);
        QAction* action = window_->Action(c.Component);
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(c.ToolTip));
        if (c.StatusTip[0] != '\0') {
            EXPECT_EQ(action->statusTip(), QString::fromUtf8(c.StatusTip));
        }
    }
    for (const Language language :
         {Language::Simplified, Language::Traditional, Language::English}) {
        window_->SetLanguage(language);
        for (const char* bar : {"tlbMain", "tlbTools", "tlbShort"}) {
            for (QAction* action : window_->findChild<QToolBar*>(bar)->actions()) {
                if (action->isSeparator()) continue;
                SCOPED_TRACE(action->objectName().toStdString());
                EXPECT_FALSE(action->toolTip().isEmpty());
                EXPECT_FALSE(action->statusTip().isEmpty());
            }
        }
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (action->objectName().isEmpty()) continue;
            SCOPED_TRACE(action->objectName().toStdString());
            EXPECT_FALSE(action->toolTip().isEmpty());
            EXPECT_FALSE(action->toolTip().contains('&'));
        }
    }
}

// The language comes from the settings file before any text is shown, and the one in use
// when the window closes is written back with the recent documents.
TEST_F(Window, SettingsFileGivesTheLanguageAndIsWrittenOnClose) {
    struct Case {
        const char* LanguageLine;  // in the file read; "" for none
        const char* Edit;          // the caption at start
        int Switches;
        const char* Written;  // the language line written; "" for none
    };
    const Case cases[] = {{"English", "&Edit", 0, "English"},
                          {"Taiwan ", " 編輯(&E)", 1, "English"},
                          {"", " 编辑(&E)", 1, "Taiwan "},
                          {"English", "&Edit", 1, ""}};
    const std::string recent = kFixtures + "/three_objects.sgf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LanguageLine);
        QByteArray file = QByteArray::fromStdString(recent) + "\r\nEnd\r\n";
        if (c.LanguageLine[0] != '\0') file += QByteArray(c.LanguageLine) + "\r\n";
        WriteSettingsFile(file + "Finish\r\n");
        Start();
        EXPECT_EQ(window_->Action("menEdit")->text(), QString::fromUtf8(c.Edit));
        for (int i = 0; i < c.Switches; ++i) window_->Action("menLanguage")->trigger();
        EXPECT_TRUE(window_->close());
        window_.reset();
        const QByteArray written = ReadSettingsFile();
        EXPECT_TRUE(written.startsWith(QByteArray::fromStdString(recent) + "\r\nEnd\r\n"));
        const std::string expected = c.Written;
        EXPECT_EQ(written.contains("\r\nEnglish\r\n"), expected == "English");
        EXPECT_EQ(written.contains("\r\nTaiwan \r\n"), expected == "Taiwan ");
        EXPECT_TRUE(written.endsWith("Finish\r\n"));
    }
}

// What is wrong with the settings file is said once the window shows, and a settings
// file that cannot be written is named when the window closes; neither stops the window.
TEST_F(Window, SettingsFaultsAreNamed) {
    WriteSettingsFile("End\r\nPoint 500.00       255  1\r\nEnglish\r\nFinish\r\n");
    Start();
    EXPECT_EQ(window_->Action("menEdit")->text(), "&Edit");  // the rest was read
    {
        ModalAnswer ok("messageBox", QMessageBox::Ok);
        window_->FinishStartUp();
        EXPECT_TRUE(ok.Seen());
        EXPECT_TRUE(ok.Text().contains("Point 500.00")) << ok.Text().toStdString();
    }
    ASSERT_TRUE(QFile::remove(SettingsFile()));
    ASSERT_TRUE(QDir(config_.path()).mkpath("varn3d/Varn3D.ini"));  // a folder in its place
    ModalAnswer ok("messageBox", QMessageBox::Ok);
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(ok.Seen());
    EXPECT_TRUE(ok.Text().startsWith("Can't open file " + SettingsFile()));
}

TEST_F(Window, RecentDocumentsEndTheFileMenuAndOpen) {
    const std::string first = kFixtures + "/three_objects.sgf";
    const std::string second = kFixtures + "/two_pages.sgf";
    WriteSettingsFile(QByteArray::fromStdString(first + "\r\n" + second + "\r\nEnd\r\nFinish\r\n"));
    Start();
    const QList<QAction*> items = window_->Menu("menFile")->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.back(), RecentItem(2));
    EXPECT_EQ(RecentItem(1)->text(), QString::fromStdString(first) + "& ");
    EXPECT_EQ(RecentItem(2)->text(), QString::fromStdString(second) + "& ");
    EXPECT_EQ(RecentItem(3), nullptr);

    RecentItem(2)->trigger();
    EXPECT_EQ(window_->Doc().Path, second);
    EXPECT_EQ(window_->Doc().Pages.size(), 2u);
    // The opened document moves to the top, once.
    QTest::qWait(0);
    EXPECT_EQ(window_->Settings().Recent, (std::vector<std::string>{second, first}));
    EXPECT_EQ(RecentItem(1)->text(), QString::fromStdString(second) + "& ");
    EXPECT_EQ(RecentItem(3), nullptr);
}

TEST_F(Window, SavingAddsTheDocumentToTheRecentList) {
    Start();
    window_->Action("menPageNew")->trigger();
    const std::string path = config_.filePath("Saved.sgf").toStdString();
    window_->Doc().Path = path;
    window_->Action("menSave")->trigger();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(window_->Settings().Recent, std::vector<std::string>{path});
    EXPECT_EQ(RecentItem(1)->text(), QString::fromStdString(path) + "& ");
}

// A loaded document starts with nothing to undo or redo.
TEST_F(Window, LoadedDocumentHasNothingToUndo) {
    StartWith("two_pages.sgf");
    EXPECT_FALSE(window_->Action("menUndo")->isEnabled());
    EXPECT_FALSE(window_->Action("menRedo")->isEnabled());
}

TEST_F(Window, ClosingUnchangedAsksNothing) {
    for (const char* fixture : {"", "three_objects.sgf", "two_pages.sgf"}) {
        SCOPED_TRACE(fixture);
        if (fixture[0] == '\0') {
            Start();
        } else {
            StartWith(fixture);  // opening sets the check boxes without changing anything
        }
        ModalAnswer cancel("askSave", QMessageBox::Cancel);
        EXPECT_TRUE(window_->close());
        EXPECT_FALSE(cancel.Seen());
        window_.reset();
    }
}

// Unticking the axes disables the boxes that draw on them; ticking them back enables them.
TEST_F(Window, SceneBoxesFollowTheAxes) {
    Start();
    const auto box = [&](const char* name) { return window_->findChild<QCheckBox*>(name); };
    box("cheAxis")->setChecked(true);
    box("cheMark")->setChecked(true);
    EXPECT_TRUE(box("chePlane")->isEnabled());
    EXPECT_TRUE(box("cheAngle")->isEnabled());
    box("cheMark")->setChecked(false);
    EXPECT_FALSE(box("cheAngle")->isEnabled());
    box("cheAxis")->setChecked(false);
    for (const char* name : {"chePlane", "cheGrid", "cheAxisZ", "cheMark", "cheAngle"}) {
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(box("cheFog")->isEnabled());
    box("cheAxis")->setChecked(true);
    EXPECT_TRUE(box("chePlane")->isEnabled());
}

// Changes no history records still make closing ask to save.
TEST_F(Window, ChangesWithoutHistoryAskOnClose) {
    struct Case {
        const char* Name;
        std::function<void(MainWindow&)> Change;
    };
    const Case cases[] = {
        {"scene check box", [](MainWindow& w) { w.findChild<QCheckBox*>("cheGrid")->toggle(); }},
        {"layer bar",
         [](MainWindow& w) {
             w.Doc().LayerMax = 3;
             w.Commands()->Refresh();
             w.findChild<QSpinBox*>("barPage")->setValue(3);
         }},
        {"view preset", [](MainWindow& w) { w.Action("menX")->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Start();
        c.Change(*window_);
        ModalAnswer no("askSave", QMessageBox::No);
        EXPECT_TRUE(window_->close());
        EXPECT_TRUE(no.Seen());
        window_.reset();
    }
}

TEST_F(Window, ClosingChangedAsksAndCancelKeepsTheWindow) {
    Start();
    window_->Action("menPageNew")->trigger();
    {
        ModalAnswer cancel("askSave", QMessageBox::Cancel);
        EXPECT_FALSE(window_->close());
        EXPECT_TRUE(cancel.Seen());
        EXPECT_TRUE(window_->isVisible());
    }
    EXPECT_FALSE(QFile::exists(SettingsFile()));  // a cancelled close writes nothing
    window_->SetLanguage(Language::English);
    ModalAnswer no("askSave", QMessageBox::No);
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(no.Seen());
    EXPECT_EQ(no.Text(), "Current model has been edited, do you save?");
    EXPECT_TRUE(QFile::exists(SettingsFile()));
}

TEST_F(Window, MissingStartupDocumentSaysSo) {
    LaunchOptions options;
    options.Path = "/nonexistent/Lesson.sgf";
    Start(options);
    ModalAnswer ok("messageBox", QMessageBox::Ok);
    window_->FinishStartUp();
    EXPECT_TRUE(ok.Seen());
    EXPECT_TRUE(ok.Text().contains("/nonexistent/Lesson.sgf"));
    EXPECT_TRUE(window_->windowTitle().contains("Lesson.sgf"));
    EXPECT_TRUE(window_->Settings().Recent.empty());
}

// The title marks a modified document the toolkit's way and drops the mark once the
// document is saved or replaced; a "[*]" in a file name stays as written.
TEST_F(Window, TitleShowsTheModifiedMarker) {
    LaunchOptions options;
    options.Path = "/nonexistent/Lesson[*].sgf";
    Start(options);
    {
        ModalAnswer ok("messageBox", QMessageBox::Ok);
        window_->FinishStartUp();
    }
    const auto shown = [&] { return window_->windowHandle()->title(); };
    EXPECT_EQ(shown(), "Varn3D v" VARN3D_VERSION " [ Lesson[*].sgf ]");
    struct Step {
        const char* Name;
        std::function<void()> Do;
        const char* Document;  // as the title names it
        bool Modified;
    };
    const Step steps[] = {
        {"scene box", [&] { window_->findChild<QCheckBox*>("cheGrid")->toggle(); }, "Lesson[*].sgf",
         true},
        {"saved",
         [&] {
             window_->Doc().Path = config_.filePath("Saved.sgf").toStdString();
             window_->Action("menSave")->trigger();
         },
         "Saved.sgf", false},
        {"layer",
         [&] {
             window_->Doc().LayerMax = 3;
             window_->Commands()->Refresh();
             window_->findChild<QSpinBox*>("barPage")->setValue(3);
         },
         "Saved.sgf", true},
        {"new document",
         [&] {
             ModalAnswer no("askSave", QMessageBox::No);
             window_->Action("menNew")->trigger();
         },
         "New File", false},
        {"view preset", [&] { window_->Action("menX")->trigger(); }, "New File", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Do();
        EXPECT_EQ(window_->isWindowModified(), step.Modified);
        EXPECT_EQ(shown(), QString("Varn3D v" VARN3D_VERSION " [ %1 ]%2")
                               .arg(step.Document, step.Modified ? "*" : ""));
    }
}

// Without a rectangle kept in the settings file the window takes four fifths of the
// screen each way, centred; a kept rectangle wins.
TEST_F(Window, OpensOnMostOfTheScreenUnlessAPlaceWasKept) {
    // The second start reads the settings file the first one wrote with the factory's
    // rectangle in it.
    for (int start = 0; start < 2; ++start) {
        Start();
        const QRect screen = window_->screen()->availableGeometry();
        const QRect shown = window_->geometry();
        EXPECT_EQ(shown.size(), QSize(int(screen.width() * 0.8), int(screen.height() * 0.8)));
        EXPECT_LE((shown.center() - screen.center()).manhattanLength(), 1);
        EXPECT_TRUE(window_->close());
        window_.reset();
    }
    EXPECT_TRUE(ReadSettingsFile().contains("\r\nWindow   0   0 800 600\r\n"));
    WriteSettingsFile("End\r\nWindow 100  50 900 700\r\nFinish\r\n");
    Start();
    EXPECT_EQ(window_->geometry(), QRect(100, 50, 900, 700));
}

// The About box says what the program is, its version, licence and the libraries the
// window stands on, with the toolkit's version as it runs.
TEST_F(Window, AboutBoxNamesTheProgramItsLicenceAndLibraries) {
    Start();
    struct Case {
        Language Lang;
        const char* What;
    };
    const Case cases[] = {{Language::Simplified, "动态立体几何画板"},
                          {Language::Traditional, "動態立體幾何畫板"},
                          {Language::English, "A dynamic solid-geometry sketchpad"}};
    for (const Case& c : cases) {
        window_->SetLanguage(c.Lang);
        ModalAnswer ok("aboutBox", QMessageBox::Ok);
        window_->Action("menAbout")->trigger();
        ASSERT_TRUE(ok.Seen());
        const QString text = ok.Text();
        SCOPED_TRACE(text.toStdString());
        for (const QString& part : {QString("Varn3D " VARN3D_VERSION), QString::fromUtf8(c.What),
                                    QString("GPL-3.0-or-later"), QString("Qt ") + qVersion(),
                                    QString("OpenGL and GLU")}) {
            EXPECT_TRUE(text.contains(part)) << part.toStdString();
        }
        EXPECT_FALSE(text.contains("gif", Qt::CaseInsensitive));  // not linked
        EXPECT_FALSE(text.contains("gl2ps"));
    }
}

// A folder named like a document is not taken for a missing or an empty document.
TEST_F(Window, StartupFolderSaysItIsAFolder) {
    const QString folder = config_.filePath("Lesson.sgf");
    ASSERT_TRUE(QDir().mkpath(folder));
    LaunchOptions options;
    options.Path = folder.toStdString();
    Start(options);
    ModalAnswer ok("messageBox", QMessageBox::Ok);
    window_->FinishStartUp();
    EXPECT_TRUE(ok.Seen());
    const std::string& said = MessageText(MessageId::IsFolder).Simplified;
    EXPECT_TRUE(ok.Text().startsWith(QString::fromStdString(said))) << ok.Text().toStdString();
    EXPECT_TRUE(ok.Text().contains(folder));
    EXPECT_FALSE(window_->windowTitle().contains("Lesson.sgf"));
    EXPECT_TRUE(window_->Settings().Recent.empty());
}

TEST_F(Window, ReadOnlyNeverAsksToSave) {
    LaunchOptions options;
    options.ReadOnly = true;
    Start(options);
    EXPECT_FALSE(window_->Action("menNew")->isEnabled());
    EXPECT_FALSE(window_->Action("menSave")->isEnabled());
    window_->Action("menPageNew")->trigger();
    ModalAnswer cancel("askSave", QMessageBox::Cancel);
    EXPECT_TRUE(window_->close());
    EXPECT_FALSE(cancel.Seen());
}

}  // namespace
}  // namespace varn3d

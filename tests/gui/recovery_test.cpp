// Autosave and recovery with the real window: the program killed after a drag and restored,
// several files in turn, removal on save, close and discard, drags, failing disks.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>

#include "app/autosaver.h"
#include "app/main_window.h"
#include "gui/gui_support.h"
#include "io/document_file.h"
#include "io/file_access.h"
#include "io/recovery_file.h"
#include "io/sgf_writer.h"

namespace varn3d {
namespace {

using testing::ModalAnswers;

// No window of this binary looks at the user's own recovery folder.
const QTemporaryDir kPrivateState;
// Runs at namespace scope, before any test, so every window of this binary, including the one in
// RecoveryHelp, uses a temporary state folder; SetUp fails if the setenv did.
const bool kPrivateStateSet = setenv("XDG_STATE_HOME", qPrintable(kPrivateState.path()), 1) == 0;

// VARN3D_FIXTURES is a macro holding the folder of the .sgf fixtures.
const QString kFixtures = VARN3D_FIXTURES;
constexpr int kPointA = 11;  // A = (1, 2, 3) in three_objects.sgf

using testing::App;

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the message box named `name` with `button`; Choose instead names a button of the
// recovery dialog to press.
ModalAnswers::Answer Box(QMessageBox::StandardButton button, const char* name = "messageBox") {
    return {name, {}, button};
}
ModalAnswers::Answer Choose(const char* button) { return {"dlgRecovery", button}; }

// Each test has its own state and settings folders and autosaves every second.
class Recovery : public ::testing::Test {
  protected:
    // Each test gets its own state and config folders under scratch_, a one-second autosave, and a
    // copy of the fixture so a Save never alters it.
    void SetUp() override {
        ASSERT_TRUE(kPrivateStateSet && scratch_.isValid());
        App();
        QDir(scratch_.path()).mkpath("state");
        QDir(scratch_.path()).mkpath("config");
        setenv("XDG_STATE_HOME", qPrintable(scratch_.filePath("state")), 1);
        setenv("XDG_CONFIG_HOME", qPrintable(scratch_.filePath("config")), 1);
        setenv("VARN3D_AUTOSAVE_SECONDS", "1", 1);
        lesson_ = scratch_.filePath("lesson.sgf");
        ASSERT_TRUE(QFile::copy(kFixtures + "/three_objects.sgf", lesson_));
    }
    // Every visible MainWindow is closed, also those opened for restored files that are not in
    // windows_, with the save question answered No.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<MainWindow*>(w); window && window->isVisible()) {
                ModalAnswers no({Box(QMessageBox::No, "askSave")});
                window->close();
            }
        }
        windows_.clear();
        QTest::qWait(0);  // windows restored into new windows delete themselves
        // State goes back to the binary's private folder, not the user's.
        setenv("XDG_STATE_HOME", qPrintable(kPrivateState.path()), 1);
        unsetenv("VARN3D_AUTOSAVE_SECONDS");
    }

    QString Folder() const { return scratch_.filePath("state/varn3d/recovery"); }
    QStringList RecoveryFiles() const {
        QStringList files;
        // Only *.recovery files count, so lock files beside them are left out.
        for (const QString& name : QDir(Folder()).entryList({"*.recovery"}, QDir::Files)) {
            files << QDir(Folder()).filePath(name);
        }
        return files;
    }
    // The one recovery file, read; nothing while there is none.
    std::optional<RecoveryRead> ReadOnlyFile() const {
        const QStringList files = RecoveryFiles();
        if (files.size() != 1) return std::nullopt;
        FileProblem problem{};
        const auto bytes = ReadFileBytes(files[0].toStdString(), problem);
        if (!bytes) return std::nullopt;
        return ReadRecovery(*bytes, files[0].toStdString(), FactoryDefaults());
    }
    // A recovery file left by a window that is gone (no lock), for `document` under `path`.
    void LeaveRecoveryFile(const char* name, const std::string& bytes) {
        QDir().mkpath(Folder());
        std::string error;
        // No lock file is written beside it, so a starting window treats it as left behind.
        ASSERT_TRUE(WriteFileAtomically(QDir(Folder()).filePath(name).toStdString(), bytes, error));
    }
    std::string BytesOf(const QString& fixture, const std::string& path, std::int64_t savedAt) {
        Document document;
        EXPECT_TRUE(LoadDocument(document, (kFixtures + "/" + fixture).toStdString(),
                                 FactoryDefaults(), false)
                        .Done);
        // The fixture is loaded and wrapped with a stored path and savedAt time; the times set the
        // order in which files are offered.
        return RecoveryBytes({path, savedAt}, WriteSgf(SavedContent(document)));
    }

    MainWindow& Start(const QString& path = {}) {
        LaunchOptions options;
        options.Path = path.toStdString();
        windows_.push_back(std::make_unique<MainWindow>(options));
        MainWindow& window = *windows_.back();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // FinishStartUp is where the recovery offers come up, so a test sets its ModalAnswers
        // before calling Start.
        window.FinishStartUp();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.Viewport()->FramesDrawn() > 0; }, 5000));
        return window;
    }

    void Send(SceneView& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
              Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(view.mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    // Presses on `from` and moves by `by`; the button stays down.
    void Hold(SceneView& view, QPoint from, QPoint by) {
        // Leaves the button down, so the drag is still running when this returns.
        Send(view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 6; ++i) {
            Send(view, QEvent::MouseMove, from + by * i / 6, Qt::NoButton, Qt::LeftButton);
        }
    }
    void Release(SceneView& view, QPoint at) {
        Send(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void Drag(MainWindow& window, int row, QPoint by) {
        SceneView& view = *window.Viewport();
        const QPoint from = testing::ViewportPoint(view, window.Doc().Table[row].Pos);
        Hold(view, from, by);
        Release(view, from + by);
    }

    QTemporaryDir scratch_;
    QString lesson_;
    std::vector<std::unique_ptr<MainWindow>> windows_;
};

// Runs a program and waits for it; its standard output, or nothing when it failed.
std::optional<QString> RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // A process that runs over 30 seconds or exits non-zero gives nullopt.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The real program, driven through the X server as a user would, killed after the
// autosave; the next start (this process, the same window class) restores its work.
TEST_F(Recovery, KilledProgramsWorkComesBackAtTheNextStart) {
    // Kept so the end of the test can show that the file was not written before a Save.
    const QByteArray original = FileBytes(lesson_);
    // Where A shows in a window of the same size on the same document.
    QPoint grip;
    {
        // A window in this process on the same file gives A's position in window coordinates,
        // which xdotool needs; it is closed before the real program starts.
        MainWindow& twin = Start(lesson_);
        grip = twin.Viewport()->mapTo(
            &twin, testing::ViewportPoint(*twin.Viewport(), twin.Doc().Table[kPointA].Pos));
        twin.close();
        windows_.clear();
    }
    QProcess program;
    // The child gets this process's environment, so it autosaves into Folder() every second.
    program.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    program.start(VARN3D_WINDOW, {lesson_});
    ASSERT_TRUE(program.waitForStarted());
    std::optional<QString> id;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Searches visible windows whose name matches lesson.sgf, with the dot escaped; the
            // first id in the output is used.
            id = RunTool("xdotool", {"search", "--onlyvisible", "--name", "lesson\\.sgf"});
            return id && !id->isEmpty();
        },
        20000));
    QTest::qWait(500);  // the first frame
    const QString w = id->section('\n', 0, 0);
    const auto at = [&](QPoint p) {
        return QStringList{
            "mousemove", "--window", w, QString::number(p.x()), QString::number(p.y()),
            "sleep",     "0.05"};
    };
    // Press on A, six moves of 15 pixels up with a 0.05 s pause before each, then release.
    QStringList drag = at(grip) + QStringList{"mousedown", "1"};
    for (int i = 1; i <= 6; ++i) drag += at(grip + QPoint(0, -15 * i));
    drag += QStringList{"mouseup", "1"};
    ASSERT_TRUE(RunTool("xdotool", drag));

    // The autosave of the moved point, and its window still holds the file.
    std::optional<RecoveryRead> saved;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            saved = ReadOnlyFile();
            // A still at (1, 2, 3) would mean the autosave came before the drag.
            return saved && saved->Content &&
                   saved->Content->Pages[0].Rows[kPointA].Pos != TPos{1, 2, 3, 0, 0};
        },
        15000));
    const TPos moved = saved->Content->Pages[0].Rows[kPointA].Pos;
    // The running program holds its file, so claiming orphans must find none.
    EXPECT_TRUE(RecoveryStore(Folder()).ClaimOrphans(FactoryDefaults()).empty());
    // A killed program cannot remove its recovery file or lock, as after a crash.
    program.kill();  // SIGKILL
    ASSERT_TRUE(program.waitForFinished());

    ModalAnswers restore({Choose("butRestore")});
    MainWindow& window = Start();
    EXPECT_TRUE(restore.AllGiven());
    const Document& document = window.Doc();
    EXPECT_EQ(document.Table[kPointA].Pos, moved);
    EXPECT_TRUE(IsModified(document));
    EXPECT_EQ(document.Path, lesson_.toStdString());
    // The title keeps the file name and ends in * for a modified document.
    EXPECT_EQ(window.windowHandle()->title(), "Varn3D v" VARN3D_VERSION " [ lesson.sgf ]*");
    EXPECT_EQ(FileBytes(lesson_), original);  // nothing written without a Save
    EXPECT_EQ(window.AutosaveOf()->File(), RecoveryFiles().value(0));

    window.Action("menSave")->trigger();
    Document reread;
    ASSERT_TRUE(LoadDocument(reread, lesson_.toStdString(), FactoryDefaults(), false).Done);
    EXPECT_EQ(reread.Table[kPointA].Pos, moved);
    EXPECT_FALSE(IsModified(window.Doc()));
    // After Save the folder holds no files at all, lock included.
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(Recovery, SeveralFilesOneAfterAnotherUnreadableOnesKept) {
    LeaveRecoveryFile("untitled.recovery", BytesOf("three_objects.sgf", "", 300));
    LeaveRecoveryFile("titled.recovery", BytesOf("two_pages.sgf", "/home/t/cube.sgf", 200));
    // One file cut to 150 bytes and one with a format-9 header are unreadable; one box lists both
    // with their reasons, and both stay on disk.
    LeaveRecoveryFile("damaged.recovery", BytesOf("texts.sgf", "/t/x.sgf", 100).substr(0, 150));
    LeaveRecoveryFile("newer.recovery", "Varn3D recovery 9\r\n\r\n\r\n\r\n");
    ModalAnswers answers({Box(QMessageBox::Ok), Choose("butRestore"), Choose("butRestore")});
    MainWindow& window = Start();
    ASSERT_TRUE(answers.AllGiven());
    ASSERT_EQ(answers.BoxTexts().size(), 1);
    EXPECT_TRUE(answers.BoxTexts()[0].contains("damaged.recovery (cut short)"));
    EXPECT_TRUE(answers.BoxTexts()[0].contains("newer.recovery (format 9)"));

    // The most recent first, into this window: a document never saved stays untitled.
    EXPECT_EQ(window.Doc().Path, "");
    EXPECT_EQ(window.windowHandle()->title(), "Varn3D v" VARN3D_VERSION " [ New File ]*");
    EXPECT_TRUE(IsModified(window.Doc()));
    EXPECT_EQ(window.Doc().Table[kPointA].Tag, "A");
    // The next into a window of its own.
    MainWindow* second = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* m = qobject_cast<MainWindow*>(w); m && m != &window && m->isVisible()) second = m;
    }
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Doc().Path, "/home/t/cube.sgf");
    EXPECT_EQ(second->Doc().Pages.size(), 2u);
    EXPECT_TRUE(IsModified(second->Doc()));
    EXPECT_TRUE(QFile::exists(QDir(Folder()).filePath("damaged.recovery")));
    EXPECT_TRUE(QFile::exists(QDir(Folder()).filePath("newer.recovery")));
}

TEST_F(Recovery, DiscardGoesLaterStays) {
    // savedAt 20 is offered before 10, which is the order the answers are given in.
    LeaveRecoveryFile("discard.recovery", BytesOf("three_objects.sgf", "/t/a.sgf", 20));
    LeaveRecoveryFile("later.recovery", BytesOf("three_objects.sgf", "/t/b.sgf", 10));
    {
        ModalAnswers answers({Choose("butDiscard"), Choose("butLater")});
        MainWindow& window = Start();
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_FALSE(IsModified(window.Doc()));
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{"later.recovery"});
        window.close();
        windows_.clear();
    }
    // The file kept by Later is offered again at the next start.
    ModalAnswers again({Choose("butLater")});
    Start();
    EXPECT_TRUE(again.AllGiven());  // offered at the next start
}

// Saving, closing without saving and discarding changes for a new document each remove
// the window's recovery file, and only its own.
TEST_F(Recovery, SaveCloseAndDiscardRemoveOnlyTheirOwnFile) {
    // This window's recovery file must survive every case below.
    MainWindow& other = Start(lesson_);
    Drag(other, kPointA, QPoint(0, -40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecoveryFiles().size() == 1; }, 5000));
    const QString othersFile = RecoveryFiles()[0];

    const struct {
        const char* Name;
        std::function<void(MainWindow&)> Act;
    } cases[] = {
        {"save", [](MainWindow& w) { w.Action("menSave")->trigger(); }},
        {"close, not saved",
         [](MainWindow& w) {
             ModalAnswers no({Box(QMessageBox::No, "askSave")});
             w.close();
         }},
        {"new, not saved",
         [](MainWindow& w) {
             ModalAnswers no({Box(QMessageBox::No, "askSave")});
             w.Action("menNew")->trigger();
         }},
    };
    for (const auto& c : cases) {
        MainWindow& window = Start(lesson_);
        Drag(window, kPointA, QPoint(30, 0));
        // Two files: the other window's and this one's.
        ASSERT_TRUE(QTest::qWaitFor([&] { return RecoveryFiles().size() == 2; }, 5000)) << c.Name;
        const QString own = window.AutosaveOf()->File();
        c.Act(window);
        EXPECT_FALSE(QFile::exists(own)) << c.Name;
        EXPECT_FALSE(QFile::exists(LockFileOf(own))) << c.Name;
        // Longer than the one-second autosave interval, so a write after closing would show.
        QTest::qWait(1500);  // a closed window writes nothing more either
        EXPECT_EQ(RecoveryFiles().join(' ').toStdString(), othersFile.toStdString()) << c.Name;
        // Save and New leave the window open; it is closed before the next case.
        if (window.isVisible()) window.close();
    }
}

TEST_F(Recovery, NothingIsWrittenDuringADrag) {
    MainWindow& window = Start(lesson_);
    // The first drag gives a file to compare against.
    Drag(window, kPointA, QPoint(0, -40));
    std::optional<RecoveryRead> read;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (read = ReadOnlyFile()) && read->Content; }, 5000));
    const TPos first = read->Content->Pages[0].Rows[kPointA].Pos;

    SceneView& view = *window.Viewport();
    const QPoint from = testing::ViewportPoint(view, window.Doc().Table[kPointA].Pos);
    Hold(view, from, QPoint(50, 0));
    ASSERT_NE(window.Doc().Table[kPointA].Pos, first);
    // More than two autosave intervals pass with the button held, yet the file keeps the first
    // position.
    QTest::qWait(2500);
    read = ReadOnlyFile();
    ASSERT_TRUE(read && read->Content);
    EXPECT_EQ(read->Content->Pages[0].Rows[kPointA].Pos, first);

    Release(view, from + QPoint(50, 0));
    const TPos dropped = window.Doc().Table[kPointA].Pos;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            read = ReadOnlyFile();
            if (!read || !read->Content) return false;
            // Files keep four decimals.
            const TPos kept = read->Content->Pages[0].Rows[kPointA].Pos;
            // The stored position is within 1e-3, summed over x, y and z, of the dropped one.
            return std::abs(kept.x - dropped.x) + std::abs(kept.y - dropped.y) +
                       std::abs(kept.z - dropped.z) <
                   1e-3;
        },
        5000));
}

// A state folder that cannot be made, and a disk that takes no more bytes (a file size
// limit stands in for the full disk): one quiet message, editing goes on.
TEST_F(Recovery, FailedAutosaveSaysSoOnceAndEditingGoesOn) {
    // An empty plain file; with the state variable pointing at it, no folder can be made beneath
    // it.
    QFile blocker(scratch_.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rlimit unlimited{};
    // The current limit is kept to restore the full-disk case.
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const struct {
        const char* Name;
        std::function<void()> Break, Mend;
    } cases[] = {
        {"unwritable state folder",
         [&] { setenv("XDG_STATE_HOME", qPrintable(scratch_.filePath("blocker")), 1); },
         [&] { setenv("XDG_STATE_HOME", qPrintable(scratch_.filePath("state")), 1); }},
        {"full disk",
         [&] {
             // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending
             // the test process.
             signal(SIGXFSZ, SIG_IGN);
             rlimit tiny = unlimited;
             // 256 bytes is the most any file may grow to while the limit holds.
             tiny.rlim_cur = 256;
             setrlimit(RLIMIT_FSIZE, &tiny);
         },
         [&] { setrlimit(RLIMIT_FSIZE, &unlimited); }},
    };
    for (const auto& c : cases) {
        c.Break();
        MainWindow& window = Start(lesson_);
        const QString expected = QString::fromStdString(
            PickText(window.CurrentLanguage(), MessageText(MessageId::AutosaveFailed)));
        Drag(window, kPointA, QPoint(0, -40));
        // The first failure must show the autosave-failed text in the status bar within five
        // seconds.
        const bool said = QTest::qWaitFor(
            [&] { return window.statusBar()->currentMessage().startsWith(expected); }, 5000);
        window.statusBar()->clearMessage();
        Drag(window, kPointA, QPoint(40, 0));
        // After clearing, a second drag and 2.5 s must leave the status bar empty: the message is
        // given only once.
        QTest::qWait(2500);
        const QString later = window.statusBar()->currentMessage();
        // Mended before the checks run, so the next case and later tests write normally.
        c.Mend();
        EXPECT_TRUE(said) << c.Name;
        EXPECT_TRUE(later.isEmpty()) << c.Name << ": " << later.toStdString();
        // Both drags were recorded as two history steps, so editing went on.
        EXPECT_EQ(window.Doc().History.HistTop, 2) << c.Name;
        EXPECT_TRUE(RecoveryFiles().isEmpty()) << c.Name;
        ModalAnswers no({Box(QMessageBox::No, "askSave")});
        window.close();
    }
}

// The help text names the recovery folder under XDG_STATE_HOME: /s gives /s/varn3d/recovery.
TEST(RecoveryHelp, NamesTheFolder) {
    App();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", "/s");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(VARN3D_WINDOW, {"--help"});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(program.readAllStandardOutput().contains("/s/varn3d/recovery"));
}

}  // namespace
}  // namespace varn3d

// The real window under Xvfb: start-up with a document, the first frame, the texts in
// each language, and the save question on close.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/scene_view.h"

namespace varn3d {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        UseViewportFormat();
        return new QApplication(argc, argv);
    }();
    return *app;
}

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
    void Start(const LaunchOptions& options = {}) {
        App();
        window_ = std::make_unique<MainWindow>(options);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        if (!window_) return;
        ModalAnswer no("askSave", QMessageBox::No);
        window_->close();
        window_.reset();
    }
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

TEST_F(Window, MenuCaptionsFollowTheLanguage) {
    Start();
    struct Case {
        const char* Edit;
        const char* Language;
    };
    const Case cases[] = {{" 编辑(&E)", "中文(繁)/&English "},
                          {" 編輯(&E)", "&EngLish/中文(简) "},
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
    EXPECT_TRUE(window_->Action("men21")->isEnabled());    // the segment tool exists
    EXPECT_FALSE(window_->Action("men71")->isEnabled());  // surfaces come later
}

TEST_F(Window, ClosingUnchangedAsksNothing) {
    Start();
    ModalAnswer cancel("askSave", QMessageBox::Cancel);
    EXPECT_TRUE(window_->close());
    EXPECT_FALSE(cancel.Seen());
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
    window_->SetLanguage(Language::English);
    ModalAnswer no("askSave", QMessageBox::No);
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(no.Seen());
    EXPECT_EQ(no.Text(), "Current model has been edited, do you save?");
}

TEST_F(Window, MissingStartupDocumentSaysSo) {
    LaunchOptions options;
    options.Path = "/nonexistent/Lesson.sgf";
    Start(options);
    ModalAnswer ok("messageBox", QMessageBox::Ok);
    window_->OpenStartupDocument();
    EXPECT_TRUE(ok.Seen());
    EXPECT_TRUE(ok.Text().contains("/nonexistent/Lesson.sgf"));
    EXPECT_TRUE(window_->windowTitle().contains("Lesson.sgf"));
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

// The real window under Xvfb playing a document: an animation button pressed on screen
// moves its point and stops when pressed again; M sets the scene moving; Esc stops all.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <memory>
#include <string>

#include "app/button_panel.h"
#include "app/main_window.h"
#include "app/playback_wiring.h"
#include "app/scene_view.h"
#include "document/pages.h"
#include "geometry/vectors.h"
#include "gui/gui_support.h"
#include "io/document_file.h"
#include "support/scratch_folder.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::App;
using testing::ModalAnswers;

// Row numbers that AddObject hands out in SaveLesson for the bound point and the button;
// SaveLesson checks them with EXPECT_EQ, and the tests read the loaded window's table by these
// rows.
constexpr int kPoint = 14, kButton = 15;

// A segment 10 long on x, a point on it stepping 0.05, and the button "Run" animating it.
std::string SaveLesson() {
    // The document is built in memory and saved to the scratch folder, and its path goes to the
    // window through LaunchOptions::Path, so the tests also run through reading the file.
    Document doc;
    ObjectTable& t = doc.Table;
    const int a = AddObject(t, Kind::Point, PointSub::Free);
    const int b = AddObject(t, Kind::Point, PointSub::Free);
    t[b].Pos = MakeVec(10, 0, 0);
    const int segment = AddObject(t, Kind::Line, LineSub::TwoPoint, {a, b});
    const int point = AddObject(t, Kind::Point, PointSub::Bound, {0, segment});
    // Shape3 holds the point's 0.05 step; the tests only check that Size changes while running and
    // that Pos.x stays 10 times Size along the segment from x 0 to x 10, e.g. Size 0.3 gives x =
    // 3.
    t[point].Shape3 = 0.05f;
    t[point].RuleY = MakeVec(0, 0, 1);
    const int button = AddObject(t, Kind::Button, ButtonSub::Animation, {point});
    TmyObject& run = t[button];
    run.Tag = "Run";
    run.Pos = MakeVec(40, 100, 0);
    // With Pos.y 100 and Shape3 24 the first test expects the panel at QRect(40, 76, 70, 24): the
    // top sits 24 above Pos.y (100 − 24 = 76), Width gives the panel's width and Shape3 its
    // height.
    run.Width = 70;
    run.Shape3 = 24;
    run.Style = 50;
    run.TagFont = "Arial";
    run.TagSize = 9;
    run.TagStyle = "0000";
    EXPECT_EQ(point, kPoint);
    EXPECT_EQ(button, kButton);
    const std::string path = testing::ScratchFolder() + "/playback_window.sgf";
    EXPECT_TRUE(SaveDocument(doc, path).Done);
    return path;
}

class PlaybackWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        LaunchOptions options;
        options.Path = SaveLesson();
        window_ = std::make_unique<MainWindow>(options);
        window_->resize(1000, 760);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->FinishStartUp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Viewport()->FramesDrawn() > 0; }, 5000));
        // The panel is found by the object name "butID" plus the button's row, 15 here; if the
        // button landed in another row the lookup would give null and the ASSERT stops the test.
        panel_ = window_->Viewport()->findChild<ButtonPanel*>("butID15");
        ASSERT_NE(panel_, nullptr);
    }
    void TearDown() override {
        ModalAnswers no({{"askSave", "", QMessageBox::No}});
        window_->close();
        window_.reset();
    }

    TmyObject& Row(int row) { return window_->Doc().Table[row]; }
    // Samples Size at the call and waits up to two seconds for any change, so it is true only once
    // the animation has advanced the point.
    bool Moves() {
        const float before = Row(kPoint).Size;
        return QTest::qWaitFor([&] { return Row(kPoint).Size != before; }, 2000);
    }
    // The converse of Moves: samples Size, waits 150 ms and is true only if Size is still the
    // same.
    bool StandsStill() {
        const float before = Row(kPoint).Size;
        QTest::qWait(150);
        return Row(kPoint).Size == before;
    }

    std::unique_ptr<MainWindow> window_;
    ButtonPanel* panel_ = nullptr;
};

TEST_F(PlaybackWindow, TheButtonStartsAndStopsItsAnimation) {
    EXPECT_TRUE(panel_->isVisible());
    EXPECT_EQ(panel_->geometry(), QRect(40, 76, 70, 24));
    EXPECT_EQ(panel_->frameShadow(), QFrame::Raised);
    // A click on a stopped button sets its row's Return and sinks the frame; the second click
    // below clears Return and raises it again.
    QTest::mouseClick(panel_, Qt::LeftButton);
    EXPECT_TRUE(Row(kButton).Return);
    EXPECT_EQ(panel_->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(Moves());
    // Pos is rebuilt from Size while the animation runs, not only Size stepped.
    EXPECT_NEAR(Row(kPoint).Pos.x, 10 * Row(kPoint).Size, 1e-4);  // recomputed as it goes
    QTest::mouseClick(panel_, Qt::LeftButton);
    EXPECT_FALSE(Row(kButton).Return);
    EXPECT_EQ(panel_->frameShadow(), QFrame::Raised);
    EXPECT_TRUE(StandsStill());
}

TEST_F(PlaybackWindow, EscStopsTheButtonsAndTheSceneMotion) {
    QTest::mouseClick(panel_, Qt::LeftButton);
    ASSERT_TRUE(Moves());
    // Esc ends the button's animation as a second click would, clearing Return.
    QTest::keyClick(window_->Viewport(), Qt::Key_Escape);
    EXPECT_FALSE(Row(kButton).Return);
    EXPECT_TRUE(StandsStill());
    // M starts the scene's own motion, apart from the button, which stays stopped; the point is
    // still expected to move, and Esc ends this motion too.
    QTest::keyClick(window_->Viewport(), Qt::Key_M);
    EXPECT_TRUE(window_->Player()->Engine().Motion().Running());
    EXPECT_TRUE(Moves());
    QTest::keyClick(window_->Viewport(), Qt::Key_Escape);
    EXPECT_FALSE(window_->Player()->Engine().Motion().Running());
    EXPECT_TRUE(StandsStill());
}

}  // namespace
}  // namespace varn3d

// The real window under Xvfb building a locus with its tool and then dragging a point the
// driver's circle goes through: the locus follows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/scene_view.h"
#include "document/kinds.h"
#include "geometry/vectors.h"
#include "gui/gui_support.h"

namespace varn3d {
namespace {

using testing::App;
using testing::ModalAnswers;
using testing::ViewportPoint;

// Rows of the fixture: 11, 12, 13 the points (-3,0,0), (0,3,0), (3,0,0); 14 the circle
// through them; 15 a point on it; 16 (6,-2,0); 17 the midpoint of 15 and 16.
constexpr int kTop = 12, kCircle = 14, kDriver = 15, kFixed = 16, kMidpoint = 17;

// Each test opens the locus fixture in a 1000 by 760 window and waits for a first drawn frame
// before any viewport point is computed, so At() maps rows through a laid-out view.
class LocusWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        LaunchOptions options;
        options.Path = std::string(VARN3D_FIXTURES) + "/locus_drag.sgf";
        window_ = std::make_unique<MainWindow>(options);
        window_->resize(1000, 760);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->FinishStartUp();
        view_ = window_->Viewport();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view_->FramesDrawn() > 0; }, 5000));
        window_->Action("menZ")->trigger();  // look down the Z axis
        // The fixture must end at the midpoint row, so the locus the tool adds takes a row after
        // every listed one.
        ASSERT_EQ(Table().LastRow, kMidpoint);
    }
    void TearDown() override {
        // A drag leaves the document changed, so the save question on close is answered No instead
        // of blocking teardown.
        ModalAnswers no({{"askSave", "", QMessageBox::No}});
        window_->close();
        window_.reset();
    }

    ObjectTable& Table() { return window_->Doc().Table; }
    QPoint At(int row) { return ViewportPoint(*view_, Table()[row].Pos); }

    // sendEvent delivers each event before returning, so the checks after Click or Drag see it
    // already handled.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(view_->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(view_, &event);
    }
    // The move comes first so the press lands where the pointer already hovers.
    void Click(QPoint at) {
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void Drag(QPoint from, QPoint by) {
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // With by = (0,-40), step i moves by by*i/8 = (0,-5i), so the held pointer goes up in
        // eight 5-pixel steps.
        for (int i = 1; i <= 8; ++i) {
            Send(QEvent::MouseMove, from + by * i / 8, Qt::NoButton, Qt::LeftButton);
        }
        Send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    }

    // Every vertex of the locus is the midpoint of the fixed point and a point of the circle.
    void ExpectOnTheCircle(int locus) {
        const TmyObject& circle = Table()[kCircle];
        const TPos fixed = Table()[kFixed].Pos;
        for (const TPos& v : Table().RowVerts[locus]) {
            // A vertex v is the midpoint of fixed and a circle point c, so c = 2v - fixed.
            // Example: v = (4.5,-1,0) and fixed (6,-2,0) give c = (3,0,0), at distance 3 from the
            // centre (0,0,0).
            const TPos onCircle = VecSub(VecScale(v, 2), fixed);
            EXPECT_NEAR(VecDist(onCircle, circle.Pos), circle.Size, 1e-3);
        }
    }

    std::unique_ptr<MainWindow> window_;
    SceneView* view_ = nullptr;
};

TEST_F(LocusWindow, BuiltWithTheToolAndFollowsADrag) {
    window_->Action("men51")->trigger();
    // LastRow is read right after the tool starts, so the tool has already added the locus row;
    // the two clicks then give its parents in click order.
    const int locus = Table().LastRow;
    Click(At(kMidpoint));
    Click(At(kDriver));
    QTest::keyClick(view_, Qt::Key_Escape);
    ASSERT_EQ(Table()[locus].Kind, Kind::Locus);
    EXPECT_EQ(Table()[locus].Parents[0], kMidpoint);
    EXPECT_EQ(Table()[locus].Parents[1], kDriver);
    ASSERT_FALSE(Table()[locus].Undefined);
    ASSERT_GT(Table().RowVerts[locus].size(), 40u);
    ExpectOnTheCircle(locus);
    // The first vertex and the radius are kept so the drag's effect can be measured against them.
    const TPos first = Table().RowVerts[locus].front();
    const float radius = Table()[kCircle].Size;

    // Moving the top point changes the circle through the three fixture points, so the locus must
    // be rebuilt on the new circle.
    Drag(At(kTop), QPoint(0, -40));
    EXPECT_GT(Table()[kCircle].Size, radius + 0.1f) << "the circle grew";
    ASSERT_FALSE(Table()[locus].Undefined);
    EXPECT_GT(VecDist(Table().RowVerts[locus].front(), first), 0.05) << "the locus moved";
    ExpectOnTheCircle(locus);
}

}  // namespace
}  // namespace varn3d

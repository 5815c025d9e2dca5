// The real window under Xvfb with the marker tool's pen: a stroke dragged on empty space
// shows in the scene, the right button makes it a pin, undo takes it away, and a new
// document forgets the pins.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/viewport_input.h"
#include "document/kinds.h"
#include "gui/gui_support.h"

namespace varn3d {
namespace {

using testing::App;
using testing::ModalAnswers;

class PenWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        window_ = std::make_unique<MainWindow>(LaunchOptions{});
        window_->resize(1000, 760);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        view_ = window_->Viewport();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view_->FramesDrawn() > 0; }, 5000));
        window_->Action("menZ")->trigger();  // look down the Z axis
    }
    void TearDown() override {
        ModalAnswers no({{"askSave", "", QMessageBox::No}});
        window_->close();
        window_.reset();
    }

    PenLayer& Pen() { return window_->Input()->Pen(); }
    QPoint Centre() const { return QPoint(view_->width() / 2, view_->height() / 2); }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(view_->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(view_, &event);
    }
    void Drag(QPoint from, QPoint by) {
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 8; ++i) {
            Send(QEvent::MouseMove, from + by * i / 8, Qt::NoButton, Qt::LeftButton);
        }
        Send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    }
    void RightClick(QPoint at) {
        Send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    }
    QImage Shot() {
        view_->update();
        QTest::qWait(30);
        return view_->grabFramebuffer();
    }

    std::unique_ptr<MainWindow> window_;
    SceneView* view_ = nullptr;
};

// Pixels of a horizontal band of rows y - 1 .. y + 1 from x1 to x2 that differ from `base`.
int ChangedAlong(const QImage& shot, const QImage& base, int x1, int x2, int y) {
    int changed = 0;
    for (int x = x1; x <= x2; ++x) {
        bool differs = false;
        for (int dy = -1; dy <= 1; ++dy) differs |= shot.pixel(x, y + dy) != base.pixel(x, y + dy);
        changed += differs ? 1 : 0;
    }
    return changed;
}

TEST_F(PenWindow, AStrokeIsDrawnBecomesAPinAndUndoTakesItAway) {
    // Off the axes, which run through the centre.
    const QPoint from = Centre() + QPoint(-300, -200);
    const QPoint by(200, 0);
    const QImage empty = Shot();
    const ViewState before = view_->Renderer().View();

    window_->Action("butPen")->trigger();
    ASSERT_TRUE(window_->Input()->Controller().PenInUse());
    Drag(from, by);
    ASSERT_EQ(Pen().Stroke().size(), 9u);  // the press and eight moves
    EXPECT_EQ(view_->Renderer().View().viewRotZ, before.viewRotZ) << "the view stayed";
    const qreal ratio = view_->devicePixelRatioF();
    const int x1 = int((from.x() + 10) * ratio), x2 = int((from.x() + by.x() - 10) * ratio);
    const int y = int(from.y() * ratio);
    EXPECT_GT(ChangedAlong(Shot(), empty, x1, x2, y), (x2 - x1) * 9 / 10) << "the stroke shows";

    RightClick(from + QPoint(0, 80));
    EXPECT_FALSE(Pen().HasStroke());
    ASSERT_EQ(Pen().PinCount(), 1);
    EXPECT_TRUE(Pen().PinAt(1).Used);
    EXPECT_TRUE(window_->Input()->Controller().PenInUse()) << "the tool goes on";
    EXPECT_GT(ChangedAlong(Shot(), empty, x1, x2, y), (x2 - x1) * 9 / 10) << "the pin shows";

    // Strokes are no part of the history, yet undo takes them first.
    EXPECT_EQ(window_->Doc().History.HistTop, 0);
    ASSERT_TRUE(window_->Action("menUndo")->isEnabled());
    window_->Action("menUndo")->trigger();
    EXPECT_FALSE(Pen().HasStrokes());
    EXPECT_EQ(ChangedAlong(Shot(), empty, x1, x2, y), 0) << "the pin is gone";
}

TEST_F(PenWindow, ANewDocumentForgetsThePins) {
    window_->Action("butPen")->trigger();
    Drag(Centre() + QPoint(-300, -200), QPoint(100, 30));
    RightClick(Centre() + QPoint(-300, -100));
    ASSERT_EQ(Pen().PinCount(), 1);
    ModalAnswers no({{"askSave", "", QMessageBox::No}});
    window_->Action("menNew")->trigger();
    EXPECT_FALSE(Pen().HasStrokes());
    EXPECT_FALSE(window_->Action("menUndo")->isEnabled());
}

}  // namespace
}  // namespace varn3d

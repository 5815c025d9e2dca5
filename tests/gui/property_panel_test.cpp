// The property panel in the real window: typing into a value, undo and redo, refused text,
// Ctrl-drags, binding a value by picking, colours and check boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/viewport_input.h"
#include "camera/view_state.h"
#include "document/colors.h"
#include "geometry/numeric.h"
#include "geometry/recompute.h"
#include "gui/gui_support.h"
#include "interact/format_commands.h"
#include "interact/selection.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::App;

// Each test gets a fresh 1100 by 800 window with an empty document; the helpers send mouse events
// straight to the scene view and reach the panel's labels, editors and buttons by object name.
class PanelWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        window_ = std::make_unique<MainWindow>(LaunchOptions{});
        window_->resize(1100, 800);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        view_ = window_->Viewport();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view_->FramesDrawn() > 0; }, 5000));
        // The tests place and pick points by screen position, so the camera is fixed before any of
        // them runs.
        window_->Action("menZ")->trigger();  // look down the Z axis
    }
    void TearDown() override {
        // Tests leave the document edited, so the save question is answered while the window
        // closes.
        testing::DeclineSave no;
        window_->close();
        window_.reset();
    }

    ObjectTable& Table() { return window_->Doc().Table; }
    QPoint Centre() const { return QPoint(view_->width() / 2, view_->height() / 2); }
    // Maps a document position to a pixel of the view through ViewportPoint, so a click hits an
    // object wherever the camera draws it.
    QPoint At(const TPos& p) { return testing::ViewportPoint(*view_, p); }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(view_->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(view_, &event);
    }
    // The move before the press gives the view a hover position at the click point first, as a
    // real mouse would.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, button, button);
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    // Eight moves at from + by * i / 8; the last is by * 8 / 8 = by, so the final move and the
    // release both land exactly on from + by.
    void DragFrom(QPoint from, QPoint by) {
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 8; ++i) {
            Send(QEvent::MouseMove, from + by * i / 8, Qt::NoButton, Qt::LeftButton);
        }
        Send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    }
    // A free point placed with the point tool where the mouse clicks.
    int PlacePoint(QPoint at) {
        // men11 picks the point tool; Escape leaves it after one click, and LastRow then names the
        // row the click added.
        window_->Action("men11")->trigger();
        Click(at);
        QTest::keyClick(view_, Qt::Key_Escape);
        return Table().LastRow;
    }
    template <typename W>
    W* Find(const char* name) {
        // A missing widget is recorded as a failure carrying its name.
        W* w = window_->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clicks a value label and types `text` into the editor laid over it, then Enter.
    void Type(const char* label, const QString& text) {
        QTest::mouseClick(Find<QLabel>(label), Qt::LeftButton);
        auto* editor = Find<QLineEdit>("posEdit");
        ASSERT_TRUE(editor->isVisible());
        // Selecting all first makes the typed text replace the shown value instead of adding to
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    void Undo() { window_->Action("menUndo")->trigger(); }
    void Redo() { window_->Action("menRedo")->trigger(); }

    std::unique_ptr<MainWindow> window_;
    SceneView* view_ = nullptr;
};

TEST_F(PanelWindow, TypedValueMovesThePointAndUndoes) {
    const int point = PlacePoint(Centre() + QPoint(-120, -60));
    const TPos placed = Table()[point].Pos;
    // A right click on the point makes it the current row and shows pnl3.
    Click(At(placed), Qt::RightButton);
    ASSERT_EQ(Table().CurrentRow, point);
    EXPECT_TRUE(Find<QWidget>("pnl3")->isVisible());

    Type("posX", "-3");
    EXPECT_FLOAT_EQ(Table()[point].Pos.x, -3);
    // The label shows four decimals, so -3 reads "-3.0000".
    EXPECT_EQ(Find<QLabel>("posX")->text(), "-3.0000");
    // Undo ends the editing of the object: the panel goes to the scene page until the
    // point is chosen again, and then shows it as it is now.
    Undo();
    EXPECT_FLOAT_EQ(Table()[point].Pos.x, placed.x);
    Click(At(placed), Qt::RightButton);
    // The label after undo must read the undone x in the same four-decimal format, not the typed
    // -3.
    EXPECT_EQ(Find<QLabel>("posX")->text().toStdString(), FloatText(placed.x, 4));
    Redo();
    EXPECT_FLOAT_EQ(Table()[point].Pos.x, -3);
    Click(At(Table()[point].Pos), Qt::RightButton);
    ASSERT_EQ(Table().CurrentRow, point);

    // Text that is not a number keeps the value, and records nothing. Keys cannot make
    // "1-2" (the minus sign toggles a leading sign), a paste can.
    const int top = window_->Doc().History.HistTop;
    QTest::mouseClick(Find<QLabel>("posX"), Qt::LeftButton);
    auto* editor = Find<QLineEdit>("posEdit");
    // setText skips key handling, as a paste does, so "1-2" reaches the editor as written.
    editor->setText("1-2");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FLOAT_EQ(Table()[point].Pos.x, -3);
    EXPECT_EQ(window_->Doc().History.HistTop, top);
    // Typed as keys, 1 then minus then 2 yields -12: the minus toggles the leading sign instead of
    // entering the text.
    Type("posX", "1-2");
    EXPECT_FLOAT_EQ(Table()[point].Pos.x, -12);
}

TEST_F(PanelWindow, CtrlDragChangesAValueByItsStep) {
    const int point = PlacePoint(Centre() + QPoint(-120, -60));
    Click(At(Table()[point].Pos), Qt::RightButton);
    const float y = Table()[point].Pos.y;
    auto* label = Find<QLabel>("posY");
    const QPoint from = label->rect().center();
    // Ctrl held on the press drags the value instead of opening the editor, which the check below
    // shows stays hidden.
    QTest::mousePress(label, Qt::LeftButton, Qt::ControlModifier, from);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + QPoint(5 * step, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(label->mapToGlobal(at)),
                         Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(label, &move);
    }
    // Four moves of 5 pixels and the release at +20 make the 20-pixel drag.
    QTest::mouseRelease(label, Qt::LeftButton, Qt::ControlModifier, from + QPoint(20, 0));
    EXPECT_NEAR(Table()[point].Pos.y, y + 0.02, 1e-5);  // 20 pixels at 0.001 each
    EXPECT_FALSE(Find<QLineEdit>("posEdit")->isVisible());
    // One undo returns y to its start, so the whole drag is a single history step.
    Undo();
    EXPECT_FLOAT_EQ(Table()[point].Pos.y, y);
}

TEST_F(PanelWindow, RadiusBoundToASegmentFollowsItsEnd) {
    const QPoint c = Centre();
    // men21 with two clicks on a row 100 pixels above the centre makes a segment; in a fresh
    // document its row is expected to be 13.
    window_->Action("men21")->trigger();
    Click(c + QPoint(-150, -100));
    Click(c + QPoint(-30, -100));
    QTest::keyClick(view_, Qt::Key_Escape);
    ASSERT_EQ(Table().LastRow, 13);
    const int segment = 13;
    // A circle in the view plane about a point far from the segment.
    int circle = 0;
    // RunCommand hands the lambda the context and selection; RecomputeRange from the centre to
    // LastRow gives the new rows their positions, and CurrentRow = circle shows the circle in the
    // panel.
    window_->Input()->RunCommand([&](InteractContext& ctx, Selection&) {
        ObjectTable& t = ctx.Table;
        const int centre = testing::AddObject(t, Kind::Point, PointSub::Free);
        t[centre].Pos = TPos{2, -2, 0, 0, 0};
        const int axis = testing::AddObject(t, Kind::Point, PointSub::Free);
        t[axis].Pos = TPos{2, -2, 1, 0, 0};
        circle = testing::AddObject(t, Kind::Circle, CircleSub::PointNormal, {centre, axis});
        t[circle].Size = 1;
        RecomputeRange(ctx.Compute, centre, t.LastRow);
        t.CurrentRow = circle;
    });
    ASSERT_EQ(Table().CurrentRow, circle);
    // With the editor of varL open, the next click in the scene picks what the value is bound to
    // rather than choosing an object.
    QTest::mouseClick(Find<QLabel>("varL"), Qt::LeftButton);
    ASSERT_TRUE(Find<QLineEdit>("posEdit")->isVisible());
    Click(c + QPoint(-90, -100));  // on the segment
    // The binding stores the segment in Parents[2], copies its Size and shows the segment's Tag in
    // place of a number.
    EXPECT_EQ(Table()[circle].Parents[2], segment);
    EXPECT_FLOAT_EQ(Table()[circle].Size, Table()[segment].Size);
    EXPECT_EQ(Find<QLabel>("varL")->text().toStdString(), Table()[segment].Tag);

    const float before = Table()[segment].Size;
    // Dragging the segment's right end 60 pixels further right lengthens it; the circle's Size
    // then equals the new length, so the binding holds across recompute.
    DragFrom(c + QPoint(-30, -100), QPoint(60, 0));
    EXPECT_GT(Table()[segment].Size, before + 0.5);
    EXPECT_FLOAT_EQ(Table()[circle].Size, Table()[segment].Size);
}

TEST_F(PanelWindow, ColourAndCheckBoxAreUndoneOneStepEach) {
    const int point = PlacePoint(Centre() + QPoint(-120, -60));
    Click(At(Table()[point].Pos), Qt::RightButton);
    const TColor colour = Table()[point].Color;
    QTest::mouseClick(Find<QPushButton>("varC"), Qt::LeftButton);
    auto* pad = Find<QWidget>("propertyPage")->findChild<QWidget*>("pnlColorPad");
    ASSERT_NE(pad, nullptr);
    // The colour pad is waited for, as it may not show at once after the button press.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pad->isVisible(); }, 2000));
    QTest::mouseClick(pad->findChild<QToolButton*>("colorCell6"), Qt::LeftButton);
    // The cell's colour comes from kColourTable[6] through ColorFromInt; only the blue and red
    // parts are compared.
    const TColor chosen = ColorFromInt(kColourTable[6]);
    EXPECT_FLOAT_EQ(Table()[point].Color.b, chosen.b);
    EXPECT_FLOAT_EQ(Table()[point].Color.r, chosen.r);
    Undo();
    EXPECT_EQ(Table()[point].Color, colour);
    // Undo ends the editing of the object, so the point is chosen again before the check box is
    // used.
    Click(At(Table()[point].Pos), Qt::RightButton);

    auto* selectable = Find<QCheckBox>("cheSel");
    ASSERT_TRUE(selectable->isChecked());
    // The click at x 6 lands on the box near the left edge instead of the middle of the widget.
    QTest::mouseClick(selectable, Qt::LeftButton, {}, QPoint(6, selectable->height() / 2));
    // A checked cheSel stands for NoSel false, so clearing it sets NoSel.
    EXPECT_TRUE(Table()[point].NoSel);
    Undo();
    EXPECT_FALSE(Table()[point].NoSel);
}

TEST_F(PanelWindow, ScenePageValuesAreTypedAndDragged) {
    // Index 1 of pgcProp is the scene page, shown while no object is chosen.
    ASSERT_EQ(Find<QTabWidget>("pgcProp")->currentIndex(), 1);  // nothing chosen: the scene
    // A reference, so later reads see each change the panel makes to the live view.
    const ViewState& view = window_->Input()->Context().View;
    QTest::mouseClick(Find<QLabel>("varDeep"), Qt::LeftButton);
    auto* editor = Find<QLineEdit>("sceneEdit");
    ASSERT_TRUE(editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "12a");  // the letter never enters
    EXPECT_EQ(editor->text(), "12");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FLOAT_EQ(view.viewZoom, 12);
    EXPECT_EQ(Find<QLabel>("varDeep")->text(), "12.00");
    ViewState stored;
    // The scene's values are also written to table row 1, where ViewFromSceneRow reads them back,
    // and so travel with the document.
    ViewFromSceneRow(stored, Table()[1]);
    EXPECT_FLOAT_EQ(stored.viewZoom, 12);

    const float perspective = view.viewPerspective;
    auto* label = Find<QLabel>("varPers");
    const QPoint from = label->rect().center();
    // Shift on the press drags the value as Ctrl does on object values, without opening the
    // editor.
    QTest::mousePress(label, Qt::LeftButton, Qt::ShiftModifier, from);
    const QPoint to = from + QPoint(10, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(label->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(label, &move);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::ShiftModifier, to);
    // 10 pixels at 0.1 each adds 1, capped at 64: from 63.5 it would stop at 64.
    EXPECT_NEAR(view.viewPerspective, std::min(perspective + 1.f, 64.f), 1e-4);  // 0.1 a pixel
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(PanelWindow, LabelFontGoesToTheSelection) {
    const int point = PlacePoint(Centre() + QPoint(-120, -60));
    Click(At(Table()[point].Pos), Qt::RightButton);
    // The right click may already have selected the point; it is only toggled in when the
    // selection is empty, so it ends up selected either way.
    window_->Input()->RunCommand([&](InteractContext& ctx, Selection& selection) {
        if (selection.Rows.empty()) ToggleSelect(ctx.Table, selection, point);
    });
    QFont wanted("Liberation Serif", 17);
    // The font dialog is modal, so mouseClick does not return until it closes; this timer, polling
    // every 20 ms inside that modal loop, sets the font and accepts.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            dialog->setCurrentFont(wanted);
            dialog->accept();
        }
    });
    answer.start();
    QTest::mouseClick(Find<QPushButton>("varColor"), Qt::LeftButton);
    // Stopped once the click returns so it cannot answer a later dialog.
    answer.stop();
    EXPECT_EQ(Table()[point].TagSize, 17);
    EXPECT_EQ(Table()[point].TagFont, wanted.family().toStdString());
    Undo();
    // After undo only a size other than 17 is required, not a particular earlier size.
    EXPECT_NE(Table()[point].TagSize, 17);
}

TEST_F(PanelWindow, CutterEntriesKeepASideAndGoWithAMiss) {
    int sphere = 0;
    window_->Input()->RunCommand([&](InteractContext& ctx, Selection&) {
        ObjectTable& t = ctx.Table;
        int corners[3] = {};
        const TPos at[3] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}};
        for (int k = 0; k < 3; ++k) {
            corners[k] = testing::AddObject(t, Kind::Point, PointSub::Free);
            t[corners[k]].Pos = at[k];
        }
        const int plane = testing::AddObject(t, Kind::Plane, PlaneSub::ThreePoint,
                                             {corners[0], corners[1], corners[2]});
        t[plane].Tag = "cut";
        sphere = testing::AddObject(t, Kind::Solid, SolidSub::Sphere, {corners[0], corners[1]});
        t[sphere].Size = 1;
        // The cutter refers to the plane by both its Id and its row, with side 1; Sected marks the
        // sphere as cut.
        t[sphere].Cutters[0] = TCutter{t[plane].Id, plane, 1};
        t[sphere].Sected = true;
        RecomputeRange(ctx.Compute, corners[0], t.LastRow);
        t.CurrentRow = sphere;
    });
    // An empty command runs one more command cycle before the cutter button is looked up.
    window_->Input()->RunCommand([](InteractContext&, Selection&) {});
    auto* button = Find<QToolButton>("butCutter");
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    auto* list = Find<QListWidget>("cheCutter");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "cut");
    // Side 1 shows as Checked, and the PartiallyChecked state set next stores Side 2.
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);

    list->item(0)->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(Table()[sphere].Cutters[0].Side, 2);

    // A click on nothing in the scene with the entry chosen removes it.
    list->setCurrentRow(0);
    // The corner at (8, 8) is expected to hit no object.
    Click(QPoint(8, 8));
    // A removed entry is left with Id 0, and with none left the sphere is no longer Sected.
    EXPECT_EQ(Table()[sphere].Cutters[0].Id, 0);
    EXPECT_FALSE(Table()[sphere].Sected);
    Undo();
    // One undo brings back the entry with Side 2, so removal and side change are separate steps.
    EXPECT_EQ(Table()[sphere].Cutters[0].Side, 2);
}

// A window with a settings folder of its own, so the defaults it saves reach no other.
class DefaultsWindow : public PanelWindow {
  protected:
    // The old value is kept and the variable pointed at the temporary folder before the window is
    // built, so the window's settings are read and written there.
    void SetUp() override {
        if (const char* before = std::getenv("XDG_CONFIG_HOME")) before_ = before;
        setenv("XDG_CONFIG_HOME", qPrintable(config_.path()), 1);
        PanelWindow::SetUp();
    }
    // Restored only after the window is gone; the optional tells an unset variable apart from one
    // that was set, which is unset again.
    void TearDown() override {
        PanelWindow::TearDown();
        if (before_) {
            setenv("XDG_CONFIG_HOME", before_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }
    // Like Type but for the scene page's editor, and without checking that it shows.
    void TypeScene(const char* label, const QString& text) {
        QTest::mouseClick(Find<QLabel>(label), Qt::LeftButton);
        auto* editor = Find<QLineEdit>("sceneEdit");
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    QTemporaryDir config_;
    std::optional<std::string> before_;
};

TEST_F(DefaultsWindow, SavedDefaultsComeBack) {
    const ViewState& view = window_->Input()->Context().View;
    TypeScene("varDeep", "12");
    // Saving defaults writes varn3d/Varn3D.ini inside the private config folder.
    QTest::mouseClick(Find<QPushButton>("butSaveDefault"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(config_.filePath("varn3d/Varn3D.ini")));
    TypeScene("varDeep", "40");
    ASSERT_FLOAT_EQ(view.viewZoom, 40);
    // Getting defaults brings back the saved zoom of 12 over the later 40, both in the view and in
    // the label.
    QTest::mouseClick(Find<QPushButton>("butGetDefault"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(view.viewZoom, 12);
    EXPECT_EQ(Find<QLabel>("varDeep")->text(), "12.00");
}

}  // namespace
}  // namespace varn3d

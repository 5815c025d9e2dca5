// The real window under Xvfb driven by real key presses with the focus in the scene or
// elsewhere: layers, hiding, delete, nudges, quick buttons, the colour pad, undo.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "app/command_wiring.h"
#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/viewport_input.h"
#include "geometry/recompute.h"
#include "gui/gui_support.h"
#include "render/gl_setup.h"
#include "render/scene_renderer.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::App;

// Each test opens a fresh window, waits for its first frame, and builds objects directly in the
// table. Changed recomputes and refreshes the window after each build. Select sets the tool
// selection and leaves CurrentRow on the last row given. Keys go through QTest either to the
// viewport or, via Outside, to the page tab bar, and Button reaches toolbar buttons by toolbar and
// action name. Results are read from table rows, layer state, view angles and action states, often
// after an undo.
class KeysWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        window_ = std::make_unique<MainWindow>(LaunchOptions{});
        window_->resize(1000, 760);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->Viewport()->FramesDrawn() > 0; }, 5000));
    }
    void TearDown() override {
        testing::DeclineSave no;
        window_->close();
        window_.reset();
    }

    ObjectTable& Table() { return window_->Doc().Table; }
    CommandRunner& Runner() { return window_->Commands()->Runner(); }

    int Point(float x, float y) {
        const int row = testing::AddObject(Table(), Kind::Point, PointSub::Free);
        Table()[row].Pos = TPos{x, y, 0, 0, 0};
        // Id is set equal to the row, so Ids and rows match for points made here.
        Table()[row].Id = row;
        Changed();
        return row;
    }
    void Changed() {
        // Only the last row is marked dirty, but the recompute spans every object row from
        // kFirstObjectRow to LastRow.
        Table()[Table().LastRow].Dirty = true;
        window_->Input()->RunInContext([&] {
            RecomputeRange(window_->Input()->Context().Compute, kFirstObjectRow, Table().LastRow);
        });
        window_->Viewport()->SceneChanged();
        // Refreshing the commands lets toolbar buttons and action states follow the new table.
        window_->Commands()->Refresh();
    }
    void Select(std::initializer_list<int> rows) {
        ToolMachine& tools = window_->Input()->Controller().Tools();
        tools.ClearSelection();
        for (const int row : rows) {
            tools.ToggleSelect(row);
            // CurrentRow ends on the last row of the list.
            Table().CurrentRow = row;
        }
        window_->Commands()->Refresh();
    }
    // Focus on the page tabs: the keys must work outside the scene too.
    QWidget* Outside() {
        QWidget* tabs = window_->findChild<QTabBar*>("tabPage");
        // The tab bar gets StrongFocus so it accepts focus.
        tabs->setFocusPolicy(Qt::StrongFocus);
        tabs->setFocus();
        return tabs;
    }
    void Key(QWidget* to, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(to, key, mods);
    }
    QToolButton* Button(const char* toolBar, const char* action) {
        auto* bar = window_->findChild<QToolBar*>(toolBar);
        QAction* item = window_->Action(action);
        // Quick buttons are not found through Action, so the window's children are searched by
        // name. The result is null when the bar has no tool button for the action.
        if (item == nullptr) item = window_->findChild<QAction*>(action);  // quick buttons
        return qobject_cast<QToolButton*>(bar->widgetForAction(item));
    }

    std::unique_ptr<MainWindow> window_;
};

TEST_F(KeysWindow, LayerDigitsFromTheMainKeysOnly) {
    window_->findChild<QSpinBox*>("UpDwPage")->setValue(23);
    ASSERT_EQ(window_->Doc().LayerMax, 23);
    const int a = Point(1, 1);
    Select({a});
    QWidget* to = Outside();
    // The digit 3 on the main keys makes layer index 2 current.
    Key(to, Qt::Key_3);
    EXPECT_EQ(Table().CurrentLayer, 2);
    // A keypad digit is ignored, and the layer stays at 2.
    Key(to, Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(Table().CurrentLayer, 2);
    // With Control held, 0 is expected to move the current layer to 19, which barPage then shows.
    Key(to, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Table().CurrentLayer, 19);
    Key(to, Qt::Key_Exclam, Qt::ShiftModifier);  // Shift+1 as X delivers it
    // Shift+1 hides the selected point in ObjShow[0] and leaves ObjShow[1] shown.
    EXPECT_FALSE(Table()[a].ObjShow[0]);
    EXPECT_TRUE(Table()[a].ObjShow[1]);
    EXPECT_EQ(window_->findChild<QSpinBox*>("barPage")->value(), 19);
}

TEST_F(KeysWindow, HHidesInTheCurrentLayerAndUndoShows) {
    window_->findChild<QSpinBox*>("UpDwPage")->setValue(2);
    const int a = Point(1, 1), b = Point(2, 2);
    Select({a, b});
    QWidget* to = window_->Viewport();
    to->setFocus();
    // With LayerMax at 2, the digit 2 picks the layer H hides in: ObjShow[1] of both points turns
    // false while ObjShow[0] stays true.
    Key(to, Qt::Key_2);
    Key(to, Qt::Key_H);
    EXPECT_FALSE(Table()[a].ObjShow[1]);
    EXPECT_FALSE(Table()[b].ObjShow[1]);
    EXPECT_TRUE(Table()[a].ObjShow[0]);
    // Undo is pressed with the focus outside the scene and must still restore both points.
    Key(Outside(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Table()[a].ObjShow[1]);
    EXPECT_TRUE(Table()[b].ObjShow[1]);
}

TEST_F(KeysWindow, SelectAllDeleteAndUndo) {
    const int a = Point(1, 1), b = Point(2, 2);
    QWidget* to = Outside();
    Key(to, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A is expected to select every point, in row order.
    EXPECT_EQ(window_->Input()->Controller().Tools().CurrentSelection().Rows,
              (std::vector<int>{a, b}));
    Key(to, Qt::Key_Delete);
    EXPECT_FALSE(Table()[a].Alive());
    EXPECT_FALSE(Table()[b].Alive());
    Key(to, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Table()[a].Alive());
    EXPECT_TRUE(Table()[b].Alive());
    Key(to, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo, the Linux way
    EXPECT_FALSE(Table()[a].Alive());
}

TEST_F(KeysWindow, ShiftArrowsNudgeTheCurrentPoint) {
    const int a = Point(1, 1);
    Select({a});
    QWidget* to = Outside();
    Key(to, Qt::Key_Right, Qt::ShiftModifier);
    Key(to, Qt::Key_Right, Qt::ShiftModifier);
    Key(to, Qt::Key_Up, Qt::ShiftModifier);
    // Each Shift+arrow moves the point by 0.01. Two right presses give x = 1 + 0.02 = 1.02, and
    // one up press gives y = 1.01.
    EXPECT_NEAR(Table()[a].Pos.x, 1.02, 1e-5);
    EXPECT_NEAR(Table()[a].Pos.y, 1.01, 1e-5);
    // Two undos are expected to bring both coordinates back after three nudges.
    Key(to, Qt::Key_Z, Qt::ControlModifier);
    Key(to, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(Table()[a].Pos.x, 1, 1e-6);
    EXPECT_NEAR(Table()[a].Pos.y, 1, 1e-6);
}

TEST_F(KeysWindow, QuickButtonBuildsTheSegmentsOfATriangle) {
    const int a = Point(0, 0), b = Point(4, 0), c = Point(0, 3);
    Select({a, b, c});
    QToolButton* segments = Button("tlbShort", "but21");
    ASSERT_NE(segments, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return segments->isVisible(); }, 2000));
    QTest::mouseClick(segments, Qt::LeftButton);
    // Three points give three sides, in rows c + 1 to c + 3.
    ASSERT_EQ(Table().LastRow, c + 3);
    for (int row = c + 1; row <= c + 3; ++row) EXPECT_EQ(Table()[row].Kind, Kind::Line);
    QToolButton* circle = Button("tlbShort", "but32");  // one segment is selected now
    EXPECT_TRUE(QTest::qWaitFor([&] { return !circle->isVisible(); }, 2000));
}

TEST_F(KeysWindow, ColourPadColoursAPlane) {
    const int a = Point(0, 0), b = Point(4, 0), c = Point(0, 3);
    Select({a, b, c});
    QTest::mouseClick(Button("tlbShort", "but41"), Qt::LeftButton);
    const int plane = Table().LastRow;
    ASSERT_EQ(Table()[plane].Kind, Kind::Plane);
    window_->Action("menColor")->trigger();
    auto* pad = window_->findChild<QWidget*>("pnlColorPad");
    ASSERT_TRUE(pad->isVisible());
    QTest::mouseClick(pad->findChild<QToolButton*>("colorCell1"), Qt::LeftButton);
    EXPECT_FALSE(pad->isVisible());
    EXPECT_EQ(Table()[plane].Color, (TColor{1, 0, 0, 1}));
    Key(Outside(), Qt::Key_Z, Qt::ControlModifier);
    // Undo must remove the picked colour.
    EXPECT_NE(Table()[plane].Color, (TColor{1, 0, 0, 1}));
}

TEST_F(KeysWindow, PolygonDropDownOffersOnlyWhatFourPointsBuild) {
    const int a = Point(0, 0), b = Point(4, 0), c = Point(4, 4), d = Point(0, 4);
    Select({a, b, c, d});
    QToolButton* polygon = Button("tlbShort", "but46");
    ASSERT_NE(polygon, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return polygon->isVisible(); }, 2000));
    auto* byVertices = window_->findChild<QAction*>("butPoly");
    auto* square = window_->findChild<QAction*>("butPoly04");
    ASSERT_TRUE(byVertices && square);
    // With four points selected, building by vertices is offered but butPoly04 is hidden.
    EXPECT_TRUE(byVertices->isVisible());
    EXPECT_FALSE(square->isVisible());
    // The plane is expected in row d + 1, with Width 4 and d as its fourth parent.
    byVertices->trigger();
    const TmyObject& built = Table()[d + 1];
    EXPECT_EQ(built.Kind, Kind::Plane);
    EXPECT_EQ(built.Width, 4);
    EXPECT_EQ(built.Parents[3], d);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !polygon->isVisible(); }, 2000));
}

TEST_F(KeysWindow, ShiftEnterStacksTexts) {
    const int first = testing::AddObject(Table(), Kind::Text, TextSub::Text);
    const int second = testing::AddObject(Table(), Kind::Text, TextSub::Text);
    Table()[first].Pos = TPos{100, 80, 0, 0, 0};
    Table()[second].Pos = TPos{300, 400, 0, 0, 0};
    for (const int row : {first, second}) {
        Table()[row].Strs[0] = "Text";
        Table()[row].TagPixH = 18;
    }
    Changed();
    Select({first, second});
    Key(Outside(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Table()[second].Pos.x, 100);
    // The second text moves under the first: x = 100 and y = 80 + 18 = 98.
    EXPECT_EQ(Table()[second].Pos.y, 80 + Table()[second].TagPixH);
    const float stacked = Table()[second].Pos.y;
    Key(window_->Viewport(), Qt::Key_Return, Qt::ShiftModifier);
    // Pressed again with the focus in the scene, Shift+Enter adds exactly 1 to y, giving 99.
    EXPECT_EQ(Table()[second].Pos.y, stacked + 1);
}

TEST_F(KeysWindow, JoinCaptionTurnsToMergeWhileCtrlIsHeld) {
    window_->SetLanguage(Language::English);
    const int a = Point(0, 0), b = Point(4, 0);
    Select({a, b});
    QAction* join = window_->Action("menJoin");
    EXPECT_EQ(join->text(), "Bound");
    QTest::keyPress(Outside(), Qt::Key_Control);
    // Holding Control alone changes the caption, and releasing it restores Bound.
    EXPECT_EQ(join->text(), "&Merge");
    QTest::keyRelease(Outside(), Qt::Key_Control);
    EXPECT_EQ(join->text(), "Bound");
}

TEST_F(KeysWindow, LabelsPageStaysOpenUnlessCloseWhenOkIsTicked) {
    const int a = Point(0, 0), b = Point(4, 0);
    Select({a, b});
    window_->Action("menLabel")->trigger();
    auto* page = window_->findChild<QWidget*>("tabLabel");
    ASSERT_TRUE(page->isVisible());
    page->findChild<QCheckBox*>("cheHide")->setChecked(false);
    auto* edit = page->findChild<QLineEdit*>("edtLabel");
    edit->setText("Q1");
    QTest::mouseClick(page->findChild<QPushButton*>("butLabelOK"), Qt::LeftButton);
    // The label typed for the first point is Q1, and the second selected point is expected to get
    // Q2.
    EXPECT_EQ(Table()[b].Tag, "Q2");
    EXPECT_TRUE(page->isVisible());
    page->findChild<QCheckBox*>("cheHide")->setChecked(true);
    QTest::mouseClick(page->findChild<QPushButton*>("butLabelOK"), Qt::LeftButton);
    // With cheHide ticked, the same OK closes the labels page.
    EXPECT_FALSE(page->isVisible());
}

TEST_F(KeysWindow, CtrlQTurnsTheViewToFaceThePlaneThenItsBack) {
    const int a = Point(0, 0), b = Point(4, 0), c = Point(0, 3);
    Select({a, b, c});
    QTest::mouseClick(Button("tlbShort", "but41"), Qt::LeftButton);
    const int plane = Table().LastRow;
    Select({plane});
    ViewState& view = window_->Viewport()->Renderer().View();
    QAction* face = window_->Action("menXYZ");
    float sides[2] = {};
    for (float& side : sides) {
        // viewRotZ is pushed to 100 before each press so the wait below sees the turn finish.
        view.viewRotZ = 100;
        Key(Outside(), Qt::Key_Q, Qt::ControlModifier);
        // The turn takes time, so the test waits up to 5 s for viewRotZ to return to 0.
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(view.viewRotZ) < 1e-3; }, 5000));
        side = view.viewRotX;
    }
    // The two presses must face opposite sides, so their viewRotX values are expected to sum to
    // -180.
    EXPECT_NEAR(sides[0] + sides[1], -180, 1e-3) << "the back is the other way round";
    EXPECT_FALSE(face->isChecked());
    Key(Outside(), Qt::Key_Q, Qt::ControlModifier);
    // A further Ctrl+Q leaves menXYZ checked.
    EXPECT_TRUE(face->isChecked());
    Select({a});
    EXPECT_FALSE(face->isChecked());
    // With only a point selected, the action is unchecked and disabled.
    EXPECT_FALSE(face->isEnabled());
}

}  // namespace
}  // namespace varn3d

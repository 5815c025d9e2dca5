// The real window under Xvfb driven with the mouse: building a segment and a circle by
// clicks, dragging a point, turning the view, undoing, and the picture at the end.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/scene_view.h"
#include "app/slider_widget.h"
#include "app/viewport_input.h"
#include "computed/parameters.h"
#include "document/history.h"
#include "document/kinds.h"
#include "document/text_tables.h"
#include "geometry/numeric.h"
#include "geometry/recompute.h"
#include "geometry/vectors.h"
#include "gui/gui_support.h"
#include "interact/rule_table.h"
#include "interact/tool_commands.h"
#include "render/gl_setup.h"
#include "render/projection.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::App;
using testing::DeclineSave;

// Each test gets a new main window at 1000×760, shown and exposed, with at least one frame drawn
// and the view looking down Z. Mouse() then maps scene points to widget pixels through the
// renderer's camera, and Send, Click and DragFrom feed synthetic mouse events straight to the
// viewport. Because sendEvent is synchronous, the table can be checked as soon as each call
// returns. Row 11 is the first row a test's tool makes, so tests assert exact row numbers from
// there on.
class InteractWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        window_ = std::make_unique<MainWindow>(LaunchOptions{});
        window_->resize(1000, 760);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        view_ = window_->Viewport();
        input_ = window_->Input();
        // Mouse() reads the renderer's camera and needs the GL context set up, so the fixture
        // waits, for at most 5 s, until a frame has been drawn.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view_->FramesDrawn() > 0; }, 5000));
        // This preset is itself a change to the document, as TurningTheViewIsAChangeToSave allows
        // for.
        window_->Action("menZ")->trigger();  // look down the Z axis
    }
    void TearDown() override {
        // The tests leave the document changed, so DeclineSave is held while the window closes.
        DeclineSave no;
        window_->close();
        window_.reset();
    }

    ObjectTable& Table() { return window_->Doc().Table; }
    QPoint Centre() const { return QPoint(view_->width() / 2, view_->height() / 2); }

    // Where a scene point is in the viewport, in widget pixels.
    QPoint Mouse(const TPos& p) {
        // Loads the camera's projection and modelview into the viewport's GL context, refreshes
        // the projection cache and projects the point. Window Y counts up from the bottom in
        // device pixels, so it is flipped with camera.Height and divided by the pixel ratio. For
        // example, with ratio 2, Height 1520 and w.Y 400, the widget y is (1520−400)/2 = 560.
        const ViewState& camera = view_->Renderer().View();
        // The matrices must be loaded into the viewport's own context, so it is made current first
        // and released after the projection.
        view_->makeCurrent();
        LoadProjection(camera);
        LoadModelview(camera);
        ProjectionCache cache;
        cache.Refresh();
        const WindowPoint w = ProjectPoint(cache, p);
        view_->doneCurrent();
        const qreal ratio = view_->devicePixelRatioF();
        return QPoint(int(std::lround(w.X / ratio)),
                      int(std::lround((camera.Height - w.Y) / ratio)));
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Carries both the local and the global position. sendEvent delivers it at once, so its
        // effect is in the table when Send returns.
        QMouseEvent event(type, QPointF(at), QPointF(view_->mapToGlobal(at)), button, held, mods);
        QApplication::sendEvent(view_, &event);
    }
    void Click(QPoint at) {
        // A move without buttons first brings the hover state to the spot before the press, as a
        // real mouse would.
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // Presses at from, then sends eight moves at by·i/8 with the left button held, so the drag
    // handlers see steps and not one jump. The last move and the release land exactly on from +
    // by.
    void DragFrom(QPoint from, QPoint by, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, mods);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, mods);
        for (int i = 1; i <= 8; ++i) {
            Send(QEvent::MouseMove, from + by * i / 8, Qt::NoButton, Qt::LeftButton, mods);
        }
        Send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton, mods);
    }
    void Escape() { QTest::keyClick(view_, Qt::Key_Escape); }
    void Undo() { window_->Action("menUndo")->trigger(); }

    std::unique_ptr<MainWindow> window_;
    SceneView* view_ = nullptr;
    ViewportInput* input_ = nullptr;
};

// Samples every second pixel in both directions and counts those with gray above 40. The counts
// are only compared with each other, never taken as pixel totals.
int LitPixels(const QImage& shot) {
    int lit = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) lit += qGray(shot.pixel(x, y)) > 40 ? 1 : 0;
    }
    return lit;
}

// A segment by two clicks takes rows 11 and 12 for its ends and 13 for itself; the test then drags
// one end, builds a circle, turns the view and undoes step by step.
TEST_F(InteractWindow, BuildDragTurnAndUndoWithTheMouse) {
    const QPoint c = Centre();
    window_->Action("men21")->trigger();
    EXPECT_EQ(window_->findChild<QLabel*>("labHint")->text().toStdString(),
              " 两点直线: 1-选择起点...");
    // Off the axes: a click on an axis would bind the new point to it.
    Click(c + QPoint(-120, -50));
    Click(c + QPoint(120, -50));
    // Escape ends the tool, so the table holds only the finished rows.
    Escape();
    ASSERT_EQ(Table().LastRow, 13);
    // A reference into the table, so later checks see the row as the drag changes it.
    const TmyObject& segment = Table()[13];
    ASSERT_EQ(segment.Kind, 2);
    EXPECT_EQ(segment.Parents[0], 11);
    EXPECT_EQ(segment.Parents[1], 12);
    const float length = segment.Size;
    ASSERT_GT(length, 0);

    // Drag the second end upwards: the segment follows and grows.
    const TPos before = Table()[12].Pos;
    // The drag starts on the spot where point 12 was clicked, so it grabs that point.
    DragFrom(c + QPoint(120, -50), QPoint(0, -90));
    const TPos after = Table()[12].Pos;
    // Looking down Z, an upward drag raises y while z stays within 1e-4.
    EXPECT_GT(after.y, before.y + 0.5);
    EXPECT_NEAR(after.z, before.z, 1e-4);
    // The segment row keeps its second end in RuleX, so it must equal the dragged point.
    EXPECT_EQ(segment.RuleX, after);
    EXPECT_GT(segment.Size, length + 0.1);

    // A circle through three clicked points.
    window_->Action("men32")->trigger();
    // Three clicks make points 14 to 16 and the circle at row 17.
    Click(c + QPoint(-60, 150));
    Click(c + QPoint(0, 90));
    Click(c + QPoint(60, 150));
    Escape();
    ASSERT_EQ(Table().LastRow, 17);
    const TmyObject& circle = Table()[17];
    EXPECT_EQ(circle.Kind, 3);
    EXPECT_EQ(circle.SubKind, 2);
    EXPECT_FALSE(circle.Undefined);
    EXPECT_GT(circle.Size, 0);

    // Dragging empty space turns the view half a degree per pixel.
    DragFrom(QPoint(30, view_->height() - 30), QPoint(60, 20));
    EXPECT_FLOAT_EQ(view_->Renderer().View().viewRotZ, 30);
    EXPECT_FLOAT_EQ(view_->Renderer().View().viewRotX, 10);
    EXPECT_EQ(Table()[1].Param.z, 30);

    // The frame with everything built, compared below with the frame after the undos.
    const QImage built = view_->grabFramebuffer();

    // Undo the circle, the drag and the segment, one step each.
    ASSERT_EQ(window_->Doc().History.HistTop, 3);
    Undo();
    EXPECT_FALSE(Table()[17].Alive());
    Undo();
    EXPECT_EQ(Table()[12].Pos, before);
    EXPECT_NEAR(Table()[13].Size, length, 1e-5);
    Undo();
    EXPECT_FALSE(Table()[13].Alive());
    EXPECT_FALSE(Table()[11].Alive());

    // Asks for a redraw and waits so that the frame grabbed shows the state after the undos.
    view_->update();
    QTest::qWait(50);
    const QImage shot = view_->grabFramebuffer();
    ASSERT_FALSE(shot.isNull());
    // Set VARN3D_SHOT_DIR to look at the pictures.
    if (qEnvironmentVariableIsSet("VARN3D_SHOT_DIR")) {
        built.save(qEnvironmentVariable("VARN3D_SHOT_DIR") + "/interact_built.png");
        shot.save(qEnvironmentVariable("VARN3D_SHOT_DIR") + "/interact_final.png");
    }
    // Axes and grid are still drawn; the segment, the circle and their points are gone.
    EXPECT_GT(LitPixels(shot), 100);
    EXPECT_LT(LitPixels(shot) + 50, LitPixels(built));
}

// The menu items that carry a value start their tools with it.
TEST_F(InteractWindow, KindButtonsStartTheFirstToolOfTheirKind) {
    const struct {
        const char* Button;
        int Kind, SubKind;
    } cases[] = {{"butPoint", 1, 1}, {"butLine", 2, 1}, {"butCircle", 3, 1}, {"butPlane", 4, 2}};
    for (const auto& c : cases) {
        window_->Action(c.Button)->trigger();
        const ToolState& state = input_->Controller().Tools().State();
        EXPECT_EQ(state.toolKind, c.Kind) << c.Button;
        EXPECT_EQ(state.toolSubtype, c.SubKind) << c.Button;
        // Escape between buttons, so each one starts its tool from no tool running.
        Escape();
    }
}

// The tool bar and the menus show the running tool: one tool item checked, and the kind
// button whose menu holds it; nothing once no tool runs.
TEST_F(InteractWindow, ToolButtonsFollowTheRunningTool) {
    const QPoint c = Centre();
    // Joins the names of all checked actions that are tool commands, so two checked tools show as
    // joined text and fail the comparison.
    const auto checkedTool = [&] {
        QString checked;
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (action->isChecked() && ToolCommandOf(action->objectName().toStdString())) {
                checked += action->objectName();
            }
        }
        return checked;
    };
    // Joins the names of the checked kind buttons on the tools bar in the same way.
    const auto pressedButton = [&] {
        QString pressed;
        auto* bar = window_->findChild<QToolBar*>("tlbTools");
        for (const char* name : {"butPoint", "butLine", "butCircle", "butPlane"}) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(window_->Action(name)));
            if (button->isChecked()) pressed += name;
        }
        return pressed;
    };
    struct Step {
        const char* Name;
        std::function<void()> Do;
        const char* Tool;    // the checked tool item, "" for none
        const char* Button;  // the pressed kind button, "" for none
    };
    // Captures the name by value, so each step's lambda keeps its own action.
    const auto trigger = [&](const char* name) {
        return [this, name] { window_->Action(name)->trigger(); };
    };
    // A finished circle leaves its tool running and checked. The polygon item belongs to none of
    // the four kind menus, so no button is pressed. A right click, an undo or a new page ends the
    // tool like Esc. Triggering the segment item twice leaves it checked.
    const Step steps[] = {
        {"line button", trigger("butLine"), "men21", "butLine"},
        {"circle item", trigger("men32"), "men32", "butCircle"},
        {"a circle built",
         [&] {
             Click(c + QPoint(-60, 150));
             Click(c + QPoint(0, 90));
             Click(c + QPoint(60, 150));
         },
         "men32", "butCircle"},
        {"vector item", trigger("menVector2"), "menVector2", "butLine"},
        {"polygon item", trigger("menPoly05"), "menPoly05", ""},
        {"Esc", [&] { Escape(); }, "", ""},
        {"point button", trigger("butPoint"), "men11", "butPoint"},
        {"right click",
         [&] {
             Send(QEvent::MouseButtonPress, c, Qt::RightButton, Qt::RightButton);
             Send(QEvent::MouseButtonRelease, c, Qt::RightButton, Qt::NoButton);
         },
         "", ""},
        {"segment item twice",
         [&] {
             window_->Action("men21")->trigger();
             window_->Action("men21")->trigger();
         },
         "men21", "butLine"},
        {"line button again", trigger("butLine"), "men21", "butLine"},
        {"undo", [&] { Undo(); }, "", ""},
        {"plane button", trigger("butPlane"), "men42", "butPlane"},
        {"page added", trigger("menPageNew"), "", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Do();
        EXPECT_EQ(checkedTool(), step.Tool);
        EXPECT_EQ(pressedButton(), step.Button);
    }
    // The plane being built went before the page was stored: the circle and its points
    // are the page's last rows.
    EXPECT_FALSE(input_->Controller().Tools().State().constructing);
    ASSERT_EQ(window_->Doc().Pages.size(), 2u);
    EXPECT_EQ(window_->Doc().Pages[0].Rows.size(), 15u);
}

// Undo and Redo are enabled exactly when the current page's history has a step for them,
// after every change, undo, redo, page switch, save and new document.
TEST_F(InteractWindow, UndoAndRedoEnabledOnlyWithAStepToTake) {
    const QPoint c = Centre();
    const QString saved = QDir::temp().filePath("varn3d_gui_undo_state.sgf");
    struct Step {
        const char* Name;
        std::function<void()> Do;
        bool Undo, Redo;
    };
    const Step steps[] = {
        {"start", [] {}, false, false},
        {"segment built",
         [&] {
             window_->Action("men21")->trigger();
             Click(c + QPoint(-120, -50));
             Click(c + QPoint(120, -50));
             Escape();
         },
         true, false},
        {"undo", [&] { Undo(); }, false, true},
        {"redo", [&] { window_->Action("menRedo")->trigger(); }, true, false},
        {"undo again", [&] { Undo(); }, false, true},
        {"view turned", [&] { DragFrom(QPoint(30, view_->height() - 30), QPoint(20, 0)); }, false,
         true},
        {"point built",
         [&] {
             window_->Action("men11")->trigger();
             Click(c + QPoint(40, 80));
             Escape();
         },
         true, false},
        {"page added", [&] { window_->Action("menPageNew")->trigger(); }, false, false},
        {"first page again",
         [&] {
             auto* tabs = window_->findChild<QTabBar*>("tabPage");
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
         },
         true, false},
        {"saved",
         [&] {
             // With a path already set, Save writes to the temporary file without asking for a
             // name.
             window_->Doc().Path = saved.toStdString();
             window_->Action("menSave")->trigger();
         },
         false, false},
        {"point built after saving",
         [&] {
             window_->Action("men11")->trigger();
             Click(c + QPoint(-40, 80));
             Escape();
         },
         true, false},
        {"new document",
         [&] {
             DeclineSave no;
             window_->Action("menNew")->trigger();
         },
         false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Do();
        EXPECT_EQ(window_->Action("menUndo")->isEnabled(), step.Undo);
        EXPECT_EQ(window_->Action("menRedo")->isEnabled(), step.Redo);
    }
    // Deletes the file the save step wrote.
    QFile::remove(saved);
}

// A drag's coordinate read-out goes when the mouse leaves the view, whether the toolkit
// says so or the drag's moves come from outside: the frame is then the one drawn after
// the release.
TEST_F(InteractWindow, DragReadOutGoesWhenTheMouseLeavesTheView) {
    // A point at row 11 gives each case something to drag.
    window_->Action("men11")->trigger();
    Click(Centre() + QPoint(-100, -60));
    Escape();
    ASSERT_EQ(Table().LastRow, 11);
    struct Case {
        const char* Name;
        std::function<void(QPoint)> Leave;
    };
    const Case cases[] = {
        {"leave event",
         [&](QPoint) {
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(view_, &leave);
         }},
        {"move outside",
         [&](QPoint to) {
             // A move to x = −20 with the left button still held is outside the widget, just as a
             // move from outside the view would be.
             Send(QEvent::MouseMove, QPoint(-20, to.y()), Qt::NoButton, Qt::LeftButton);
         }},
    };
    // Each case presses on the point and moves 30, 20 so that the drag's read-out is drawn. The
    // mouse then leaves in one of two ways. leftDrag must drop and the frame must change at once,
    // and the release must draw the same frame as after the leave.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPoint from = Mouse(Table()[11].Pos);
        const QPoint to = from + QPoint(30, 20);
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        ASSERT_TRUE(view_->Renderer().Frame().leftDrag);
        const QImage dragging = view_->grabFramebuffer();
        c.Leave(to);
        EXPECT_FALSE(view_->Renderer().Frame().leftDrag);
        const QImage left = view_->grabFramebuffer();
        Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        const QImage released = view_->grabFramebuffer();
        EXPECT_NE(dragging, left);
        EXPECT_EQ(left, released);
    }
}

TEST_F(InteractWindow, CtrlWheelZoomsAndRedrawsWithoutLosingTheFigure) {
    window_->Action("men21")->trigger();
    Click(Centre() + QPoint(-80, 0));
    Click(Centre() + QPoint(80, 0));  // a segment
    Escape();
    const float before = view_->Renderer().View().viewZoom;
    const int frames = view_->FramesDrawn();
    // 120 units is one wheel notch. With Ctrl held, it changes the zoom and not the scroll.
    QWheelEvent notch(QPointF(Centre()), QPointF(view_->mapToGlobal(Centre())), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view_, &notch);
    EXPECT_NE(view_->Renderer().View().viewZoom, before);
    // The zoom must also cause a new frame, with something still lit and the segment row
    // unchanged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view_->FramesDrawn() > frames; }, 5000));
    EXPECT_GT(LitPixels(view_->grabFramebuffer()), 0);
    ASSERT_EQ(Table().LastRow, 13);
    EXPECT_EQ(Table()[13].Kind, 2);
    EXPECT_FALSE(Table()[13].Undefined);
}

TEST_F(InteractWindow, TurningTheViewIsAChangeToSave) {
    // ModifiedFlag is cleared by hand so that only the drag below can make the document modified.
    window_->Doc().ModifiedFlag = false;  // the view preset of the set-up counts too
    ASSERT_FALSE(IsModified(window_->Doc()));
    DragFrom(QPoint(30, view_->height() - 30), QPoint(20, 0));
    EXPECT_TRUE(IsModified(window_->Doc()));
}

// Triggering a value item adds the tool's row at once, before any click, with the item's value in
// Invert, Angle or Width. menPoly05 gives width 105 with Invert set, while menPoly0 gives no
// Invert and a width that is not checked. Escape then drops the row, so LastRow is back at 10.
TEST_F(InteractWindow, MenuItemsStartTheirToolsWithTheirValues) {
    struct Case {
        const char* item;
        int kind, subKind;
        bool invert;
        float angle, width;
    } const cases[] = {
        {"menVector0", 2, 2, false, 0, 0}, {"menVector4", 2, 2, false, 4, 0},
        {"menPoly05", 4, 6, true, 0, 105}, {"menPoly99", 4, 6, true, 0, 99},
        {"menPoly0", 4, 6, false, 0, 0},   {"men26_2", 2, 6, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = window_->Action(c.item);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        const TmyObject& o = Table()[Table().LastRow];
        EXPECT_EQ(o.Kind, c.kind);
        EXPECT_EQ(o.SubKind, c.subKind);
        EXPECT_EQ(o.Invert, c.invert);
        EXPECT_EQ(o.Angle, c.angle);
        // A width of 0 in the table means the case does not check Width.
        if (c.width != 0) {
            EXPECT_EQ(o.Width, c.width);
        }
        Escape();
        EXPECT_EQ(Table().LastRow, 10);
    }
}

// Both solid menus must be enabled. Style carries the number in the item's name, with menTableN
// giving 103 and menTable0 giving 0.
TEST_F(InteractWindow, SolidMenuItemsStartTheirTools) {
    for (const char* menu : {"menTable", "menSolid"}) {
        EXPECT_TRUE(window_->Menu(menu)->menuAction()->isEnabled()) << menu;
    }
    struct Case {
        const char* item;
        int subKind, style;
    } const cases[] = {
        {"menSphere", SolidSub::Sphere, 0},     {"menSphere3D", SolidSub::ThreePointSphere, 0},
        {"menCone", SolidSub::Cone, 0},         {"menSolid1", SolidSub::Polyhedron, 1},
        {"menSolid6", SolidSub::Polyhedron, 6}, {"menSolid65", SolidSub::Convex, 0},
        {"menTable3", SolidSub::Frustum, 3},    {"menTable12", SolidSub::Frustum, 12},
        {"menTableN", SolidSub::Frustum, 103},  {"menTable0", SolidSub::Frustum, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = window_->Action(c.item);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        const TmyObject& o = Table()[Table().LastRow];
        EXPECT_EQ(o.Kind, Kind::Solid);
        EXPECT_EQ(o.SubKind, c.subKind);
        EXPECT_EQ(o.Style, c.style);
        Escape();
        EXPECT_EQ(Table().LastRow, 10);
    }
}

// A cube built by two clicks turns and moves with its dragged centre, its vertex rows
// with it, and one undo puts everything back.
TEST_F(InteractWindow, ACubeFollowsItsDraggedCentreAndUndoPutsItBack) {
    const QPoint c = Centre();
    window_->Action("menSolid2")->trigger();
    EXPECT_EQ(window_->findChild<QLabel*>("labHint")->text().toStdString(),
              " 正多面体: 1-选择中心点...");
    // A click off the axes makes a free centre and not a point bound to an axis.
    Click(c + QPoint(-100, 60));  // off the axes
    Click(c + QPoint(60, 60));
    Escape();
    // The centre, the point giving the axis, the cube, its 12 edges and 8 vertices.
    ASSERT_EQ(Table().LastRow, 33);
    const int cube = 13;
    ASSERT_EQ(Table()[cube].Kind, Kind::Solid);
    EXPECT_EQ(Table()[cube].Style, 2);
    EXPECT_EQ(Table()[cube].Parents[0], 11);
    EXPECT_EQ(Table()[cube].Parents[1], 12);
    ASSERT_FALSE(Table()[cube].Undefined);
    auto vertices = [&] {
        std::vector<TPos> at;
        for (int row = cube + 13; row <= cube + 20; ++row) at.push_back(Table()[row].Pos);
        return at;
    };
    // The mean of the eight vertices, each divided by 8 as it is added. For a cube, it is the
    // centre.
    auto middle = [](const std::vector<TPos>& at) {
        TPos sum{};
        for (const TPos& p : at)
            sum = TPos{sum.x + p.x / 8, sum.y + p.y / 8, sum.z + p.z / 8, 0, 0};
        return sum;
    };
    const std::vector<TPos> before = vertices();
    const TPos centre = Table()[11].Pos;
    EXPECT_LT(VecDist(middle(before), centre), 1e-4);

    // Drags the centre 80 px upwards on screen.
    DragFrom(Mouse(centre), QPoint(0, -80));
    const TPos moved = Table()[11].Pos;
    EXPECT_GT(VecDist(moved, centre), 1);
    EXPECT_LT(VecDist(middle(vertices()), moved), 1e-4);
    // Every vertex moves more than 0.5, so the cube moved as a whole and not just its centre.
    for (int k = 0; k < 8; ++k) EXPECT_GT(VecDist(vertices()[size_t(k)], before[size_t(k)]), 0.5);

    // Two steps: the build and the drag. A single undo restores the centre and all vertices.
    ASSERT_EQ(window_->Doc().History.HistTop, 2);
    Undo();
    EXPECT_EQ(Table()[11].Pos, centre);
    for (int k = 0; k < 8; ++k) EXPECT_LT(VecDist(vertices()[size_t(k)], before[size_t(k)]), 1e-5);
    Undo();
    EXPECT_FALSE(Table()[cube].Alive());
    EXPECT_FALSE(Table()[cube + 20].Alive());
}

// The axes reach back from the origin by their negative length: a point clicked on one,
// on either side of the origin, sits under the click.
TEST_F(InteractWindow, PointsClickedOnAnAxisLandUnderTheClickAndStayWhenItGrows) {
    const TmyObject& xAxis = Table()[2];
    // Angle is the length of the axis's negative part, so a point at x = −1.8 lies on the axis
    // only if Angle is above 1.8; the check asks for more than 1.
    ASSERT_GT(xAxis.Angle, 1);  // the document's negative part
    window_->Action("men11")->trigger();
    const float xs[] = {4.66f, -1.8f};
    for (const float x : xs) {
        SCOPED_TRACE(x);
        const int row = Table().LastRow;
        // Clicks where the axis point projects, so the new point binds to the X axis (row 2) with
        // subkind 2 and lands within 0.05 of x.
        Click(Mouse(TPos{x, 0, 0, 0, 0}));
        const TmyObject& p = Table()[row];
        ASSERT_EQ(p.Kind, 1);
        EXPECT_EQ(p.SubKind, 2);
        EXPECT_EQ(p.Parents[1], 2);
        EXPECT_NEAR(p.Pos.x, x, 0.05);
        EXPECT_NEAR(p.Pos.y, 0, 1e-5);
    }
    Escape();
    // Each point is its own step, so two points give 2.
    EXPECT_EQ(window_->Doc().History.HistTop, 2);

    // Ctrl on the axis drags its negative end out; its positive end and the points on it
    // stay, and the scene row keeps the new length.
    const float positive = xAxis.Size - xAxis.Angle;
    const float negative = xAxis.Angle;
    DragFrom(Mouse(TPos{-3.5f, 0, 0, 0, 0}), QPoint(-40, 0), Qt::ControlModifier);
    EXPECT_GT(xAxis.Angle, negative + 0.5f);
    EXPECT_NEAR(xAxis.Size - xAxis.Angle, positive, 1e-4);
    EXPECT_NEAR(xAxis.Pos.x, -xAxis.Angle, 1e-4);
    EXPECT_EQ(Table()[1].PlaneEq.w, xAxis.Angle);
    EXPECT_NEAR(Table()[Table().LastRow].Pos.x, -1.8f, 0.05);
    EXPECT_EQ(window_->Doc().History.HistTop, 2);
}

// File > New and the point tool: the label box of the scene page is ticked, so A, B and C
// are drawn with their labels; with it cleared, the next point tool makes points without.
TEST_F(InteractWindow, NewPointsShowTheirLabelsWhileTheLabelBoxIsTicked) {
    {
        DeclineSave no;
        // DeclineSave answers the prompt that New raises for the changed document, and goes out of
        // scope once New has run.
        window_->Action("menNew")->trigger();
    }
    auto* labels = window_->findChild<QCheckBox*>("cheTag");
    ASSERT_NE(labels, nullptr);
    EXPECT_TRUE(labels->isChecked());
    window_->Action("men11")->trigger();
    for (const int x : {-150, -60, 30}) Click(Centre() + QPoint(x, -140));
    // Label visibility is kept per layer, so it is checked in the current layer.
    const int layer = Table().CurrentLayer;
    for (const auto& [row, name] : {std::pair{11, "A"}, {12, "B"}, {13, "C"}}) {
        EXPECT_EQ(Table()[row].Tag, name);
        EXPECT_TRUE(Table()[row].TagShow[layer]) << name;
    }
    view_->update();
    QTest::qWait(50);
    const int withLabels = LitPixels(view_->grabFramebuffer());
    // Hiding the three labels by hand must lower the lit samples by more than 20, which shows that
    // the labels were really drawn.
    for (const int row : {11, 12, 13}) Table()[row].TagShow[layer] = false;
    view_->update();
    QTest::qWait(50);
    EXPECT_GT(withLabels, LitPixels(view_->grabFramebuffer()) + 20);

    Escape();
    // The box was ticked, so this click clears it. The next point, D, is made without its label
    // shown.
    labels->click();
    window_->Action("men11")->trigger();
    Click(Centre() + QPoint(120, -140));
    Escape();
    EXPECT_EQ(Table()[14].Tag, "D");
    EXPECT_FALSE(Table()[14].TagShow[layer]);
}

// File > New, a circle through three points clicked on empty space and a circle about a
// clicked centre with the Z axis as its normal; then, in the document's own view and
// looking down the axes, the point tool on each circle's upper left: the point appears
// under the click, and dragged across the circle it stays under the mouse.
TEST_F(InteractWindow, PointsOnCirclesLandUnderTheClickAndFollowTheDrag) {
    {
        DeclineSave no;
        window_->Action("menNew")->trigger();
    }
    // The three-point circle is built from clicks on empty space, so its three points stay free.
    window_->Action("men32")->trigger();
    for (const QPoint at : {QPoint(-190, 40), QPoint(-110, 110), QPoint(-30, 40)}) {
        Click(Centre() + at);
    }
    Escape();
    const int threePoint = Table().LastRow;
    // The point-normal circle takes a clicked centre and then the Z axis, row 4, as its normal.
    window_->Action("men31")->trigger();
    Click(Centre() + QPoint(170, -90));
    Click(Mouse(TPos{0, 0, 3, 0, 0}));  // on the Z axis
    Escape();
    const int pointNormal = Table().LastRow;
    for (const int row : {threePoint, pointNormal}) {
        ASSERT_EQ(Table()[row].Kind, Kind::Circle);
        ASSERT_FALSE(Table()[row].Undefined);
    }
    EXPECT_EQ(Table()[pointNormal].Parents[1], 4);
    for (int row = threePoint - 3; row < threePoint; ++row) {
        EXPECT_EQ(Table()[row].SubKind, PointSub::Free);
    }

    // A polyline vertex of `row`, the one furthest along `direction` on screen among
    // those at least 20 pixels from every point, so that the click finds the circle.
    const auto spotOn = [&](int row, QPoint direction) {
        std::optional<QPoint> best;
        for (const TPos& v : Table().RowVerts[size_t(row)]) {
            const QPoint at = Mouse(v);
            bool clear = true;
            for (int p = kFirstObjectRow; p <= Table().LastRow; ++p) {
                const TmyObject& o = Table()[p];
                const bool point = o.Kind == Kind::Point && o.Alive();
                if (point && (Mouse(o.Pos) - at).manhattanLength() < 20) clear = false;
            }
            if (clear && (!best || QPoint::dotProduct(at - *best, direction) > 0)) best = at;
        }
        return best.value_or(QPoint());
    };
    // The circle with a Z normal is seen edge on when looking down X, so only the three-point
    // circle is used in that view.
    const struct {
        const char* Preset;
        std::vector<int> Circles;  // not those seen edge on
    } views[] = {{"", {threePoint, pointNormal}},
                 {"menZ", {threePoint, pointNormal}},
                 {"menX", {threePoint}}};
    for (const auto& view : views) {
        // An empty preset keeps the document's own view after New.
        if (*view.Preset != '\0') window_->Action(view.Preset)->trigger();
        for (const int circle : view.Circles) {
            SCOPED_TRACE(std::string(view.Preset) + " circle " + std::to_string(circle));
            window_->Action("men11")->trigger();
            // The upper-left spot on the circle. The new point must bind to that circle and appear
            // within 3 px of the click.
            const QPoint click = spotOn(circle, QPoint(-1, -1));
            Click(click);
            Escape();
            const TmyObject& point = Table()[Table().LastRow];
            ASSERT_EQ(point.SubKind, PointSub::Bound);
            ASSERT_EQ(point.Parents[1], circle);
            EXPECT_LE((Mouse(point.Pos) - click).manhattanLength(), 3);

            const QPoint from = Mouse(point.Pos), to = spotOn(circle, QPoint(1, 1));
            // Drags the point to the circle's lower-right spot; it must end within 8 px of the
            // mouse.
            DragFrom(from, to - from);
            EXPECT_LE((Mouse(point.Pos) - to).manhattanLength(), 8);
        }
    }
}

// Answers the text editor once it opens: the text typed into its memo, then OK.
class AnswerTextEditor {
  public:
    explicit AnswerTextEditor(const QString& text) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, text] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal->objectName() != "tabText") return;
            modal->findChild<QPlainTextEdit*>("memText")->setPlainText(text);
            auto* ok = modal->findChild<QPushButton*>("butOK");
            Enabled = ok->isEnabled();
            ok->click();
            timer_.stop();
        });
        timer_.start();
    }
    bool Enabled = false;

  private:
    QTimer timer_;
};

// Counts the pixels in area, edges included, with red above 150 and green and blue below 100.
int RedPixels(const QImage& shot, QRect area) {
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
        }
    }
    return red;
}

// A text placed with the text tool and its editor, dragged by the mouse, and undone.
TEST_F(InteractWindow, TextToolPlacesATextThatDragsAndUndoes) {
    const QPoint at(60, 70);  // away from the axes
    const qreal ratio = view_->devicePixelRatioF();
    AnswerTextEditor editor("Hello\nWorld");
    window_->Action("butTxt")->trigger();
    // The editor is answered while this click runs, and the wait below covers the tool finishing
    // its construction.
    Click(at);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !input_->Controller().Tools().State().constructing; }, 5000));
    EXPECT_TRUE(editor.Enabled);
    ASSERT_EQ(Table().LastRow, 11);
    const TmyObject& text = Table()[11];
    EXPECT_EQ(text.Kind, Kind::Text);
    // The editor's line break is stored as "\r\n". Strs[1] is pinned to the exact form the tool
    // stores.
    EXPECT_EQ(text.Strs[2], "Hello\r\nWorld");
    EXPECT_EQ(text.Strs[1], "0 72101108108111 13 10 87111114108100");
    // A text's Pos is in device pixels: the click times the pixel ratio, rounded.
    EXPECT_EQ(text.Pos.x, std::lround(at.x() * ratio));
    EXPECT_EQ(text.Pos.y, std::lround(at.y() * ratio));
    EXPECT_EQ(window_->Doc().History.HistTop, 1);

    view_->update();
    // TagPixH is only set once the text has been drawn, so the test waits for it before measuring.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text.TagPixH > 0; }, 5000));
    // Two lines of red text below and right of the click.
    const QRect drawn(at, QSize(int(text.TagPixW / ratio), int(text.TagPixH / ratio)));
    EXPECT_GT(RedPixels(view_->grabFramebuffer(), drawn), 30);
    EXPECT_GT(text.TagPixH, 2 * 14);

    // Grabs the text 4, 6 inside its corner and moves it by 80, 60; each offset is scaled by the
    // ratio and rounded on its own.
    DragFrom(at + QPoint(4, 6), QPoint(80, 60));
    EXPECT_EQ(text.Pos.x, std::lround(at.x() * ratio) + std::lround(80 * ratio));
    EXPECT_EQ(text.Pos.y, std::lround(at.y() * ratio) + std::lround(60 * ratio));
    EXPECT_EQ(window_->Doc().History.HistTop, 2);
    view_->update();
    QTest::qWait(50);
    const QImage moved = view_->grabFramebuffer();
    // Nothing red remains in the old rectangle, and the moved rectangle holds the text.
    EXPECT_EQ(RedPixels(moved, drawn), 0);
    EXPECT_GT(RedPixels(moved, drawn.translated(80, 60)), 30);

    // The first undo takes back the drag, the second the text itself.
    Undo();
    EXPECT_EQ(Table()[11].Pos.x, std::lround(at.x() * ratio));
    EXPECT_EQ(Table()[11].Pos.y, std::lround(at.y() * ratio));
    Undo();
    EXPECT_FALSE(Table()[11].Alive());
}

// A parameter slider drives a rotation's angle: dragging the thumb turns the image at
// once, and Undo turns it back.
TEST_F(InteractWindow, ASliderDrivesARotationAndUndoTurnsItBack) {
    ObjectTable& t = Table();
    const int parameter = testing::AddObject(t, Kind::Calculation, CalculationSub::Parameter);
    TmyObject& p = t[parameter];
    // The parameter starts at 0 with a span such that a 90-pixel drag sets it to 90, as checked
    // below.
    p.Size = 0;
    p.RuleY = TPos{0, 0, 180, 0, 0};
    p.TraceLen = 180;
    p.Style = 0;
    p.Trace = true;
    p.Pos = TPos{40, 40, 0, 0, 0};
    const int source = testing::AddObject(t, Kind::Point, PointSub::Free);
    t[source].Pos = TPos{2, 0, 0, 0, 0};
    // The image rotates source about row 4, the Z axis, by the parameter, read in degrees because
    // Degree is set.
    const int image =
        testing::AddObject(t, Kind::Point, SubKind::Rotation, {source, 4, 0, parameter});
    t[image].Degree = true;
    // Recomputes the page through the input's command path, so the image has a position before it
    // is checked.
    input_->RunCommand([](InteractContext& c, Selection&) { RecomputePage(c.Compute); });
    EXPECT_NEAR(t[image].Pos.x, 2, 1e-5);

    auto* slider = window_->findChild<SliderWidget*>(QString("sliderPara%1").arg(parameter));
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible());
    // Presses on the thumb for value 0 and moves the mouse 90 px in steps of 10. Turning (2, 0) by
    // 90° about Z gives (0, 2).
    const int thumb = ThumbPosition(t[parameter], 0);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(thumb, 4));
    for (int dx = 10; dx <= 90; dx += 10) {
        QMouseEvent move(QEvent::MouseMove, QPointF(thumb + dx, 4),
                         QPointF(slider->mapToGlobal(QPoint(thumb + dx, 4))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(thumb + 90, 4));
    EXPECT_FLOAT_EQ(t[parameter].Size, 90);
    EXPECT_NEAR(t[image].Pos.x, 0, 1e-4);
    EXPECT_NEAR(t[image].Pos.y, 2, 1e-4);

    // One undo takes back the whole slider drag.
    Undo();
    EXPECT_FLOAT_EQ(t[parameter].Size, 0);
    EXPECT_NEAR(t[image].Pos.x, 2, 1e-4);
    EXPECT_NEAR(t[image].Pos.y, 0, 1e-4);
}

// A surface typed into the function dialog with its parameter a linked to a slider: a
// formula that does not compile keeps the dialog open with its message; dragging the
// slider reshapes the drawn surface.
TEST_F(InteractWindow, AFunctionSurfaceFollowsItsLinkedParameter) {
    ObjectTable& t = Table();
    const int parameter = testing::AddObject(t, Kind::Calculation, CalculationSub::Parameter);
    TmyObject& p = t[parameter];
    p.Tag = "k";
    p.Size = 0;
    p.RuleY = TPos{0, 0, 180, 0, 0};
    p.TraceLen = 180;
    p.Style = 0;
    p.Trace = true;
    p.Pos = TPos{40, 40, 0, 0, 0};
    input_->RunCommand([](InteractContext& c, Selection&) { RecomputePage(c.Compute); });

    // A formula ending in "*" must not compile: the message names it, no row is added and the
    // dialog stays.
    window_->Action("menFuncFace")->trigger();
    auto* formula = window_->findChild<QLineEdit*>("edtZ");
    ASSERT_NE(formula, nullptr);
    auto* ok = window_->findChild<QPushButton*>("butOK");
    auto* message = window_->findChild<QLabel*>("labMessage");
    const int before = t.LastRow;
    formula->clear();
    QTest::keyClicks(formula, "a*x*");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(message->text().contains("a*x*")) << message->text().toStdString();
    EXPECT_EQ(t.LastRow, before);
    ASSERT_NE(window_->findChild<QLineEdit*>("edtZ"), nullptr) << "the dialog stays open";

    formula->clear();
    QTest::keyClicks(formula, "a*x*y/100");
    auto* parA = window_->findChild<QLineEdit*>("edtParA");
    QTest::mouseClick(parA, Qt::LeftButton);
    auto* objects = window_->findChild<QMenu*>("popObj");
    ASSERT_NE(objects, nullptr);
    QAction* link = nullptr;
    // Keeps the last action whose text is "k", the name given to the parameter.
    for (QAction* a : objects->actions()) link = a->text() == "k" ? a : link;
    ASSERT_NE(link, nullptr);
    link->trigger();
    EXPECT_EQ(parA->text(), "k");
    QTest::mouseClick(ok, Qt::LeftButton);
    const int row = t.LastRow;
    ASSERT_EQ(row, before + 1);
    ASSERT_EQ(t[row].Kind, Kind::FunctionSurface);
    EXPECT_EQ(t[row].Parents[0], parameter);
    EXPECT_EQ(t[row].Strs[2], "a*x*y/100");
    const TLocaType& grid = t.RowCurves[row];
    ASSERT_FALSE(grid.empty());
    // With k = 0 the surface is flat, so its last grid corner has z = 0.
    const TPos corner = grid.back().back();
    EXPECT_FLOAT_EQ(corner.z, 0);
    view_->update();
    QTest::qWait(50);
    const QImage flat = view_->grabFramebuffer();

    auto* slider = window_->findChild<SliderWidget*>(QString("sliderPara%1").arg(parameter));
    ASSERT_NE(slider, nullptr);
    const int thumb = ThumbPosition(t[parameter], 0);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(thumb, 4));
    for (int dx = 10; dx <= 90; dx += 10) {
        QMouseEvent move(QEvent::MouseMove, QPointF(thumb + dx, 4),
                         QPointF(slider->mapToGlobal(QPoint(thumb + dx, 4))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(thumb + 90, 4));
    ASSERT_FLOAT_EQ(t[parameter].Size, 90);
    const TPos moved = t.RowCurves[row].back().back();
    // At k = 90, the corner must satisfy z = 90·x·y/100, so the surface is recomputed from the
    // linked value.
    EXPECT_NEAR(moved.z, 90 * moved.x * moved.y / 100, 1e-2);
    EXPECT_GT(moved.z, 1);
    view_->update();
    QTest::qWait(50);
    EXPECT_NE(view_->grabFramebuffer(), flat) << "the drawn surface follows";
}

// The control-rule editor opens on a double click at the slider: OK is refused while a
// cell is no number, the bad cell is shown, and a good table is kept as one undo step.
TEST_F(InteractWindow, ControlRulesRefuseABadCellAndKeepAGoodTableAsOneStep) {
    ObjectTable& t = Table();
    const int parameter = testing::AddObject(t, Kind::Calculation, CalculationSub::Parameter);
    TmyObject& p = t[parameter];
    p.Size = 0;
    // A circle of size 1 about a free centre, with the Z axis as its normal, is what the rule will
    // drive.
    p.RuleY = TPos{0, 0, 1, 0, 0};
    p.Trace = true;
    p.Pos = TPos{40, 40, 0, 0, 0};
    const int centre = testing::AddObject(t, Kind::Point, PointSub::Free);
    const int circle = testing::AddObject(t, Kind::Circle, CircleSub::PointNormal, {centre, 4});
    t[circle].Size = 1;
    input_->RunCommand([](InteractContext& c, Selection&) { RecomputePage(c.Compute); });
    QString circleText;
    // The text the rule editor shows for the circle, looked up so that the combo can be set by it.
    for (const RuleTarget& target : RuleTargets(t, parameter, window_->CurrentLanguage())) {
        if (target.Row == circle) circleText = QString::fromStdString(target.Text);
    }
    ASSERT_FALSE(circleText.isEmpty());
    auto* slider = window_->findChild<SliderWidget*>(QString("sliderPara%1").arg(parameter));
    ASSERT_NE(slider, nullptr);

    bool refusedOpen = false;
    QPoint badCell;
    QColor badColour;
    QTimer driver;
    driver.setInterval(20);
    // Double-clicking opens the editor modally, so the timer fills it. Row 0 gets the circle,
    // "one" in X1 and 10 in Y2, and OK must be refused. It records whether the dialog stayed open,
    // the current cell and X1's colour, then puts 0 in X1 and clicks OK again.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != "tabPara") return;
        // Stops first, so the handler runs only once even though the clicks inside it can run the
        // event loop.
        driver.stop();
        auto* grid = dialog->findChild<QTableWidget*>("grdPara");
        QAbstractButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        auto* chooser = qobject_cast<QComboBox*>(grid->cellWidget(0, kRuleTarget));
        chooser->setCurrentText(circleText);
        grid->item(0, kRuleX1)->setText("one");
        grid->item(0, kRuleY2)->setText("10");
        ok->click();
        refusedOpen = dialog->isVisible();
        badCell = QPoint(grid->currentColumn(), grid->currentRow());
        badColour = grid->item(0, kRuleX1)->background().color();
        grid->item(0, kRuleX1)->setText("0");
        ok->click();
    });
    driver.start();
    const int away = ThumbPosition(t[parameter], 0) + 40;
    // Double-clicks 40 px away from the thumb, so the press does not grab the thumb.
    QTest::mouseDClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(away, 4));
    EXPECT_TRUE(refusedOpen);
    EXPECT_EQ(badCell, QPoint(kRuleX1, 0));
    EXPECT_EQ(badColour, QColor(255, 160, 160));
    ASSERT_EQ(t[parameter].Parents[kFirstRuleSlot], circle);
    EXPECT_EQ(t[parameter].Links[kFirstRuleSlot], t[circle].Id);
    // The good table is stored in the first rule slot as the circle's row, its Id and the cell
    // values. One undo empties the slot.
    EXPECT_EQ(t[parameter].SlotPos[kFirstRuleSlot], (TPos{0, 1, 0, 10, 0}));

    Undo();
    EXPECT_EQ(t[parameter].Parents[kFirstRuleSlot], 0);
}

// The iteration command opens its page over the selection: OK is refused with the message
// while a cell names no object, and a good table builds the iteration as one undo step.
TEST_F(InteractWindow, IterationPageRefusesAnEmptyCellThenBuildsTheIteration) {
    ObjectTable& t = Table();
    const int p = testing::AddObject(t, Kind::Point, PointSub::Free);
    const int right = testing::AddObject(t, Kind::Point, SubKind::Translation, {p});
    t[right].TransVec = MakeVec(1, 0, 0);
    input_->RunCommand([](InteractContext& c, Selection&) { RecomputePage(c.Compute); });
    ToolMachine& tools = input_->Controller().Tools();
    // The two points are selected, and the iteration page is expected to fill its cells from this
    // selection.
    tools.ClearSelection();
    tools.ToggleSelect(p);
    tools.ToggleSelect(right);

    // Answers the message box that the refused OK raises, so that it does not block the test.
    testing::ModalAnswers answers({testing::ModalAnswers::Answer{"messageBox", ""}});
    std::vector<int> prefilled;
    bool refusedOpen = false, badCellShown = false;
    int step = 0;
    QTimer driver;
    driver.setInterval(20);
    // Works in steps. Step 0 records what each cell was filled with and empties cell 1. Step 1
    // waits until the message box has been answered, checks that the dialog is still open with
    // cell 1 marked and current, then chooses the translated point.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != "tabIterate") return;
        auto* grid = dialog->findChild<QTableWidget*>("grdIterate");
        auto* ok = dialog->findChild<QPushButton*>("butOK");
        auto cell = [&](int c) { return qobject_cast<QComboBox*>(grid->cellWidget(0, c)); };
        if (step == 0) {
            for (int c = 0; c < grid->columnCount(); ++c)
                prefilled.push_back(cell(c)->currentData().toInt());
            cell(1)->setCurrentIndex(0);  // no object
            step = 1;
            // Clicks OK after this handler returns, since OK can open a modal box that would
            // otherwise block inside the timer.
            QTimer::singleShot(0, ok, &QPushButton::click);
        } else if (step == 1 && answers.AllGiven()) {
            refusedOpen = dialog->isVisible();
            badCellShown = !cell(1)->styleSheet().isEmpty() && grid->currentColumn() == 1;
            cell(1)->setCurrentIndex(cell(1)->findData(right));
            step = 2;
            QTimer::singleShot(0, ok, &QPushButton::click);
        }
    });
    driver.start();
    window_->Action("men131")->trigger();
    EXPECT_EQ(prefilled, (std::vector<int>{p, right}));
    EXPECT_TRUE(refusedOpen);
    EXPECT_TRUE(badCellShown);
    ASSERT_EQ(answers.BoxTexts().size(), 1);
    EXPECT_TRUE(answers.BoxTexts()[0].contains(
        QString::fromStdString(
            PickText(window_->CurrentLanguage(), MessageText(MessageId::BadIterationRule)))
            .trimmed()));

    const int iteration = t.LastRow;
    ASSERT_EQ(t[iteration].Kind, Kind::Iteration);
    EXPECT_EQ(t[iteration].Parents[1], p);
    EXPECT_EQ(t[iteration].Parents[2], right);
    // Six points, three generations of two, as the inline note says.
    EXPECT_EQ(t.RowVerts[iteration].size(), 6u);  // three generations of two points
    Undo();
    EXPECT_FALSE(t[iteration].Alive());
}

// Two free points and the distance between them, measured with the tool; the rows of the
// points and of the distance.
struct Measured {
    int A = 0, B = 0, Distance = 0;
};

// Adds helpers that build a measured distance and read back the renderer's drawn label text and
// its place on screen.
class ValueWindow : public InteractWindow {
  protected:
    Measured MeasureDistance() {
        const QPoint c = Centre();
        window_->Action("men11")->trigger();
        Click(c + QPoint(-120, -50));
        Click(c + QPoint(120, -50));
        Escape();
        // Predicted before the measurement: the distance takes the row after the second point.
        Measured m{Table().LastRow - 1, Table().LastRow, Table().LastRow + 1};
        window_->Action("menSize05")->trigger();
        // The distance tool takes the two points by clicks on their projected spots.
        Click(Mouse(Table()[m.A].Pos));
        Click(Mouse(Table()[m.B].Pos));
        Escape();
        Redraw();
        return m;
    }
    void Redraw() {
        view_->update();
        QTest::qWait(50);
    }
    // The text of the value label as last drawn.
    std::string DrawnLabel(int row) { return view_->Renderer().Gl()[row].LabelKey; }
    QPoint LabelSpot(int row) {
        const TmyObject& o = Table()[row];
        const qreal ratio = view_->devicePixelRatioF();
        // TagScreenX and TagScreenY are in device pixels. Adding 5 lands inside the label, and
        // dividing by the ratio gives widget pixels.
        return QPoint(int((o.TagScreenX + 5) / ratio), int((o.TagScreenY + 5) / ratio));
    }
};

TEST_F(ValueWindow, AMeasuredDistanceFollowsADraggedPointAndItsLabelMoves) {
    const Measured m = MeasureDistance();
    ASSERT_EQ(Table().LastRow, m.Distance);
    const TmyObject& d = Table()[m.Distance];
    ASSERT_EQ(d.Kind, Kind::Calculation);
    ASSERT_EQ(d.SubKind, CalculationSub::Distance);
    EXPECT_EQ(d.Parents[0], m.A);
    EXPECT_EQ(d.Parents[1], m.B);
    EXPECT_NEAR(d.Size, VecDist(Table()[m.A].Pos, Table()[m.B].Pos), 1e-5);
    ASSERT_GT(d.TagPixW, 0) << "the label is drawn";
    const std::string before = DrawnLabel(m.Distance);
    // The label shows " = " followed by the value formatted with the row's Style.
    EXPECT_NE(before.find(" = " + FloatText(d.Size, d.Style)), std::string::npos) << before;

    // Drag the second point up: the value and the drawn label follow.
    const float oldValue = d.Size;
    // The value follows the new distance, and the label is redrawn with the new number.
    DragFrom(Mouse(Table()[m.B].Pos), QPoint(0, -90));
    Redraw();
    EXPECT_GT(d.Size, oldValue + 0.5);
    EXPECT_NEAR(d.Size, VecDist(Table()[m.A].Pos, Table()[m.B].Pos), 1e-5);
    EXPECT_NE(DrawnLabel(m.Distance), before);
    EXPECT_NE(DrawnLabel(m.Distance).find(" = " + FloatText(d.Size, d.Style)), std::string::npos);

    // The label itself moves with the mouse, and back with one undo.
    const TPos place = d.Pos;
    // Dragging the label moves its Pos by the offset in device pixels, within 1, and one undo puts
    // it back.
    DragFrom(LabelSpot(m.Distance), QPoint(40, 30));
    const qreal ratio = view_->devicePixelRatioF();
    EXPECT_NEAR(d.Pos.x, place.x + 40 * ratio, 1);
    EXPECT_NEAR(d.Pos.y, place.y + 30 * ratio, 1);
    Undo();
    EXPECT_EQ(Table()[m.Distance].Pos.x, place.x);
    EXPECT_EQ(Table()[m.Distance].Pos.y, place.y);
}

TEST_F(ValueWindow, ACalculationIsBuiltThroughTheDialog) {
    const Measured m = MeasureDistance();
    auto* opened = window_->findChild<QDialog*>("tabCalc");
    // The measurement opens the calculation dialog; men111 then reuses it, so only one exists.
    ASSERT_NE(opened, nullptr) << "a finished measurement opens the calculation panel";
    EXPECT_TRUE(opened->isVisible());
    const std::string name = Table()[m.Distance].Tag;
    window_->Action("men111")->trigger();
    EXPECT_EQ(window_->findChildren<QDialog*>("tabCalc").size(), 1) << "one dialog at a time";
    auto* formula = window_->findChild<QLineEdit*>("memExpr");
    ASSERT_NE(formula, nullptr);
    auto* ok = window_->findChild<QPushButton*>("butOK");
    auto* result = window_->findChild<QLabel*>("pnlResult");
    auto* message = window_->findChild<QLabel*>("labMessage");
    // OK stays disabled while the formula is empty.
    EXPECT_FALSE(ok->isEnabled());

    // The object menu names the distance; the keypad adds the rest.
    auto* objects = window_->findChild<QMenu*>("popObj");
    ASSERT_NE(objects, nullptr);
    ASSERT_FALSE(objects->actions().isEmpty());
    // The last entry in the object menu is the distance, so the formula becomes its name.
    objects->actions().back()->trigger();
    EXPECT_EQ(formula->text().toStdString(), name);
    QTest::mouseClick(window_->findChild<QPushButton*>("butCalc13"), Qt::LeftButton);  // *
    QTest::mouseClick(window_->findChild<QPushButton*>("butCalc12"), Qt::LeftButton);  // -
    EXPECT_FALSE(ok->isEnabled()) << "a formula ending in an operator does not compile";
    EXPECT_FALSE(message->text().isEmpty());
    EXPECT_EQ(result->text(), "?");
    // The delete key removes the trailing "-", and "2" then completes name*2.
    QTest::mouseClick(window_->findChild<QPushButton*>("butCalc99"), Qt::LeftButton);  // delete
    QTest::mouseClick(window_->findChild<QPushButton*>("butCalc2"), Qt::LeftButton);
    EXPECT_EQ(formula->text().toStdString(), name + "*2");
    ASSERT_TRUE(ok->isEnabled());
    EXPECT_TRUE(message->text().isEmpty());
    const float distance = Table()[m.Distance].Size;
    QTest::mouseClick(ok, Qt::LeftButton);

    const int row = m.Distance + 1;
    ASSERT_EQ(Table().LastRow, row);
    const TmyObject& calc = Table()[row];
    EXPECT_EQ(calc.Kind, Kind::Calculation);
    EXPECT_EQ(calc.SubKind, CalculationSub::Calculator);
    EXPECT_EQ(calc.Strs[0], name + "*2");
    // Strs[0] keeps the formula as typed, while Strs[1] keeps it with the object written as "a".
    EXPECT_EQ(calc.Strs[1], "a*2");
    EXPECT_EQ(calc.Parents[0], m.Distance);
    EXPECT_NEAR(calc.Size, 2 * distance, 1e-4);
    EXPECT_GT(calc.Pos.z, calc.Pos.w) << "the pixel size of its label text";
    EXPECT_GT(calc.Pos.w, 0);
    // The dialog closes after OK, so its formula field disappears within 2 s.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window_->findChild<QLineEdit*>("memExpr") == nullptr; }, 2000));
    Undo();
    // After the undo, the row is either dead or beyond LastRow.
    EXPECT_FALSE(Table()[row].Alive() && row <= Table().LastRow);
}

TEST_F(ValueWindow, WithoutCloseAfterOkTheDialogStaysOnTheCalculationItMade) {
    const Measured m = MeasureDistance();
    window_->Action("men111")->trigger();
    // The labels page has a close box of the same name: look inside the dialog.
    auto* dialog = window_->findChild<QDialog*>("tabCalc");
    ASSERT_NE(dialog, nullptr);
    auto* formula = dialog->findChild<QLineEdit*>("memExpr");
    auto* ok = dialog->findChild<QPushButton*>("butOK");
    auto* close = dialog->findChild<QCheckBox*>("cheHide");
    ASSERT_NE(close, nullptr);
    // With the box cleared, OK leaves the dialog open on the calculation it made, and the next OK
    // rewrites that same row.
    close->setChecked(false);
    formula->setText("2+1");
    QTest::mouseClick(ok, Qt::LeftButton);
    const int row = m.Distance + 1;
    ASSERT_EQ(Table().LastRow, row);
    EXPECT_EQ(Table()[row].Size, 3);
    QTest::qWait(50);
    ASSERT_TRUE(formula->isVisible());
    formula->setText("2*4");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(Table().LastRow, row) << "the second OK changes the same calculation";
    EXPECT_EQ(Table()[row].Size, 8);
    EXPECT_EQ(Table()[row].Strs[0], "2*4");
    // The box keeps its state for the next dialog.
    window_->Action("men111")->trigger();
    EXPECT_FALSE(
        window_->findChild<QDialog*>("tabCalc")->findChild<QCheckBox*>("cheHide")->isChecked());
}

}  // namespace
}  // namespace varn3d

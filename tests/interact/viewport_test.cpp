// The viewport's mouse handling: rotating and panning by dragging, the wheel, the spin
// timer, the rubber band, and selection clicks.
#include <gtest/gtest.h>

#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

// The five view values a gesture may change, gathered so that each case is compared as one record.
struct ViewAngles {
    float rotX, rotY, rotZ, panX, panY;
};

ViewAngles AnglesOf(const ViewState& view) {
    return {view.viewRotX, view.viewRotY, view.viewRotZ, view.viewPanX, view.viewPanY};
}

// Every case drags by (20, 10) from a press on empty space (row -1) at perspective 30. A plain
// left drag turns Z by 10 and X by 5, and Ctrl turns only Y, by 15. The middle button or Alt pans
// by 20/29 and -10/29. Shift starts a rubber band and a locked view refuses rotation, so both
// leave every value at 0, while Alt still pans a locked view.
TEST(ViewportDrag, EmptySpaceRotatesOrPansTheView) {
    struct Case {
        const char* name;
        MouseButton button;
        Modifiers mods;
        bool locked;
        ViewAngles want;
    } const cases[] = {
        {"left turns about Z and X", MouseButton::Left, {}, false, {5, 0, 10, 0, 0}},
        {"Ctrl turns about Y", MouseButton::Left, {.Ctrl = true}, false, {0, 15, 0, 0, 0}},
        {"Shift draws a rubber band", MouseButton::Left, {.Shift = true}, false, {0, 0, 0, 0, 0}},
        {"a locked view does not turn", MouseButton::Left, {}, true, {0, 0, 0, 0, 0}},
        {"middle pans", MouseButton::Middle, {}, false, {0, 0, 0, 20.f / 29, -10.f / 29}},
        {"Alt pans", MouseButton::Left, {.Alt = true}, false, {0, 0, 0, 20.f / 29, -10.f / 29}},
        {"Alt pans a locked view",
         MouseButton::Left,
         {.Alt = true},
         true,
         {0, 0, 0, 20.f / 29, -10.f / 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        v.view.viewPerspective = 30;
        v.view.viewLocked = c.locked;
        v.Drag(c.button, 0, 0, -1, 20, 10, c.mods);
        const ViewAngles got = AnglesOf(v.view);
        EXPECT_FLOAT_EQ(got.rotX, c.want.rotX);
        EXPECT_FLOAT_EQ(got.rotY, c.want.rotY);
        EXPECT_FLOAT_EQ(got.rotZ, c.want.rotZ);
        EXPECT_NEAR(got.panX, c.want.panX, 1e-6);
        EXPECT_NEAR(got.panY, c.want.panY, 1e-6);
        // The scene row keeps what the gestures changed.
        EXPECT_EQ(v.table[1].Param.w, v.view.viewRotX);
        EXPECT_EQ(v.table[1].Param.x, v.view.viewPanX);
        // View gestures record no undo history, so HistTop stays at 0.
        EXPECT_EQ(v.history.HistTop, 0);
    }
}

// With Shift held during the move, the drag of (12, 4) keeps only its larger component, so Z turns
// by 6 and X not at all.
TEST(ViewportDrag, ShiftTurnsTheViewAlongTheDominantAxisOnly) {
    Viewport v;
    PointerEvent e = Viewport::At(MouseButton::Left, 0, 0);
    v.controller.Press(e);
    e.Mods.Shift = true;
    e.X += 12;
    e.Y += 4;
    v.controller.Move(e);
    // Shift at the press would have started a rubber band; held later it filters.
    EXPECT_FLOAT_EQ(v.view.viewRotZ, 6);
    EXPECT_FLOAT_EQ(v.view.viewRotX, 0);
}

TEST(ViewportDrag, DraggingTheOriginPans) {
    Viewport v;
    v.view.viewPerspective = 0;
    // A press on row 1 pans even with the left button. At perspective 0 the divisor is 20, so 40
    // pixels pan by 2 and the view does not turn.
    v.Drag(MouseButton::Left, 0, 0, 1, 40, 0);
    EXPECT_FLOAT_EQ(v.view.viewPanX, 2);
    EXPECT_FLOAT_EQ(v.view.viewRotZ, 0);
}

// Shift at the press sets BoxSelecting, LastX follows each move away from StartX, and the release
// ends the band.
TEST(ViewportDrag, RubberBandFollowsTheMouseFromThePress) {
    Viewport v;
    PointerEvent e = Viewport::At(MouseButton::Left, 0, 0, -1, {.Shift = true});
    v.controller.Press(e);
    e.X += 30;
    v.controller.Move(e);
    EXPECT_TRUE(v.controller.CurrentPress().BoxSelecting);
    EXPECT_EQ(v.controller.CurrentPress().LastX - v.controller.CurrentPress().StartX, 30);
    v.controller.Release(e);
    EXPECT_FALSE(v.controller.CurrentPress().BoxSelecting);
}

// Point c is selected before the band starts. The press marks it, and the release unmarks it and
// appends a and b after it, so the earlier selection comes first and the new rows follow in row
// order. Slot 1 of KindCounts, where these point rows are counted, ends at 3.
TEST(ViewportSelection, RubberBandAddsWhatItSelectedInRowOrder) {
    Viewport v;
    const int a = v.AddPoint(0, 0), b = v.AddPoint(1, 0), c = v.AddPoint(2, 0);
    v.AddPoint(3, 0);
    v.Tools().ToggleSelect(c);
    PointerEvent e = Viewport::At(MouseButton::Left, 5, 5, -1, {.Shift = true});
    v.controller.Press(e);
    EXPECT_TRUE(v.table[c].Marked);  // the band only adds to what was selected
    // The frame selects the points inside the band while it is drawn.
    v.table[a].Selected = v.table[b].Selected = true;
    e.X += 30;
    v.controller.Move(e);
    v.controller.Release(e);
    const Selection& selection = v.Tools().CurrentSelection();
    EXPECT_EQ(selection.Rows, (std::vector<int>{c, a, b}));
    EXPECT_EQ(selection.KindCounts[1], 3);
    EXPECT_FALSE(v.table[c].Marked);
    EXPECT_FALSE(v.table[14].Selected);
}

// Without Ctrl the wheel is not used and the zoom stays at 34. With Ctrl, -60 is half a notch and
// lowers the zoom by 0.25 to 33.75, and row 1's Param1.x follows it. For an unused wheel that last
// check compares the field with itself.
TEST(ViewportWheel, ZoomsOnlyWithCtrl) {
    struct Case {
        Modifiers mods;
        double delta;
        bool used;
        float zoom;
    } const cases[] = {{{}, 120, false, 34},
                       {{.Ctrl = true}, 120, true, 34.5f},
                       {{.Ctrl = true}, -60, true, 33.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        Viewport v;
        v.view.viewZoom = 34;
        EXPECT_EQ(v.controller.Wheel(c.delta, c.mods), c.used);
        EXPECT_FLOAT_EQ(v.view.viewZoom, c.zoom);
        EXPECT_FLOAT_EQ(v.table[1].Param1.x, c.used ? c.zoom : v.table[1].Param1.x);
    }
}

// The drag of 40 pixels in four moves leaves a Z speed of 10, and one tick adds a twentieth of it,
// 0.5. SpinTimerTick returns false while the spin is off, so the first call changes nothing.
TEST(ViewportSpin, ContinuesInTheDirectionOfTheLastDrag) {
    Viewport v;
    v.Drag(MouseButton::Left, 0, 0, -1, 40, 0, {}, 4);  // the last move: 10 pixels right
    const float after = v.view.viewRotZ;
    EXPECT_FALSE(v.controller.SpinTimerTick());
    v.controller.ToggleSpin();
    EXPECT_TRUE(v.controller.SpinTimerTick());
    EXPECT_FLOAT_EQ(v.view.viewRotZ, after + 0.5f);
    // The right button on empty space with nothing current stops it.
    v.RightClick();
    EXPECT_FALSE(v.controller.SpinTimerTick());
}

// Hits lists the rows under the mouse in order. The first click selects a. A second click on the
// selected a passes the selection to line, the next hit, and drops a. A right click on empty space
// also resets CurrentRow to 0.
TEST(ViewportSelection, ClicksSelectCycleAndClear) {
    Viewport v;
    const int a = v.AddPoint(0, 0);
    const int line = AddObject(v.table, 2, 1);
    PointerEvent e = Viewport::At(MouseButton::Left, 0, 0, a);
    e.Hits = {a, line};
    v.controller.Press(e);
    v.controller.Release(e);
    EXPECT_TRUE(v.table[a].Selected);
    // A second click on the selected point moves the selection to the next hit.
    v.controller.Press(e);
    v.controller.Release(e);
    EXPECT_FALSE(v.table[a].Selected);
    EXPECT_TRUE(v.table[line].Selected);
    EXPECT_EQ(v.Tools().CurrentSelection().Rows, std::vector<int>{line});
    // The right button on empty space clears everything.
    v.RightClick();
    EXPECT_FALSE(v.table[line].Selected);
    EXPECT_TRUE(v.Tools().CurrentSelection().Rows.empty());
    EXPECT_EQ(v.table.CurrentRow, 0);
}

// A right click on b drops the earlier selection of a and makes b current, so one row is counted.
TEST(ViewportSelection, RightButtonOnAnObjectMakesItTheOnlySelection) {
    Viewport v;
    const int a = v.AddPoint(0, 0), b = v.AddPoint(1, 0);
    v.Tools().ToggleSelect(a);
    v.RightClick(b);
    EXPECT_FALSE(v.table[a].Selected);
    EXPECT_TRUE(v.table[b].Selected);
    EXPECT_EQ(v.table.CurrentRow, b);
    EXPECT_EQ(v.Tools().CurrentSelection().KindCounts[1], 1);
}

// A double click with Alt on empty space sets both pans to 0, and row 1's Param.y follows the
// vertical pan.
TEST(ViewportDoubleClick, AltOnEmptySpaceRecentres) {
    Viewport v;
    v.view.viewPanX = 3;
    v.view.viewPanY = -2;
    v.controller.DoubleClick(Viewport::At(MouseButton::Left, 0, 0, -1, {.Alt = true}));
    EXPECT_EQ(v.view.viewPanX, 0);
    EXPECT_EQ(v.view.viewPanY, 0);
    EXPECT_EQ(v.table[1].Param.y, 0);
}

// Leaving the view ends the hover and its mark; a drag goes on, its read-out hidden until
// the mouse is back over the view.
TEST(ViewportLeave, EndsTheHoverAndHidesTheDragReadOut) {
    // Hovering over p sets hoverRow and marks the row, and Leave resets hoverRow to -1 and clears
    // the mark. During a drag Leave only clears PointerInside: the press keeps its button and the
    // next move sets PointerInside again. The release still moves p, to x 3, where the mouse let
    // go.
    Viewport v;
    const int p = v.AddPoint(1, 2);
    const ToolState& tool = v.Tools().State();
    v.controller.Move(Viewport::At(MouseButton::None, 1, 2, p));
    ASSERT_EQ(tool.hoverRow, p);
    EXPECT_TRUE(v.table[p].Marked);
    v.controller.Leave();
    EXPECT_EQ(tool.hoverRow, -1);
    EXPECT_FALSE(v.table[p].Marked);
    EXPECT_FALSE(v.controller.PointerInside());

    v.controller.Move(Viewport::At(MouseButton::None, 1, 2, p));
    v.controller.Press(Viewport::At(MouseButton::Left, 1, 2, p));
    v.controller.Move(Viewport::At(MouseButton::Left, 2, 2, p));
    EXPECT_TRUE(v.controller.PointerInside());
    v.controller.Leave();
    EXPECT_FALSE(v.controller.PointerInside());
    EXPECT_EQ(v.controller.CurrentPress().Button, MouseButton::Left);
    v.controller.Move(Viewport::At(MouseButton::Left, 3, 2, p));
    EXPECT_TRUE(v.controller.PointerInside());
    v.controller.Release(Viewport::At(MouseButton::Left, 3, 2, p));
    EXPECT_EQ(v.table[p].Pos.x, 3);
}

// A candidate under the mouse fills the next parent slot of the preview; leaving the
// view takes it back out.
TEST(ViewportLeave, TakesTheHoveredCandidateOutOfThePreview) {
    // StartTool(21) adds its preview as the last row and starts construction. Hovering p puts it
    // in the first parent slot. Leave clears candidateHovered and resets that slot to 0, while
    // construction goes on.
    Viewport v;
    const int p = v.AddPoint(1, 2);
    ASSERT_TRUE(v.Tools().StartTool(21));
    const int segment = v.table.LastRow;
    v.controller.Move(Viewport::At(MouseButton::None, 1, 2, p));
    ASSERT_TRUE(v.Tools().State().candidateHovered);
    ASSERT_EQ(v.table[segment].Parents[0], p);
    v.controller.Leave();
    EXPECT_FALSE(v.Tools().State().candidateHovered);
    EXPECT_EQ(v.table[segment].Parents[0], 0);
    EXPECT_TRUE(v.Tools().State().constructing);
}

}  // namespace
}  // namespace varn3d

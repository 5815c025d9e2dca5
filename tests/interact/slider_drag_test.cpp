// Dragging a parameter's slider: the thumb drives what the parameter drives at once, one
// undo step per drag; the track moves the slider and Shift resizes it.
#include "interact/slider_drag.h"

#include <gtest/gtest.h>

#include "computed/parameters.h"
#include "document/scene_switches.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using Viewport = testing::BasicViewport<>;

// A parameter in degrees, 0 to 180 over a 180-pixel track, turning a point about z.
struct SliderDoc {
    Viewport v;
    int parameter = 0, source = 0, image = 0;
    // Fills the three rows in order, so on an empty viewport the parameter, the source point and
    // the image take consecutive rows from the first object row.
    SliderDoc() {
        parameter = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
        TmyObject& p = v.table[parameter];
        // Size holds the parameter's current value; starting at 0 leaves the image on the source
        // point, which the first test reads as x = 1.
        p.Size = 0;
        // RuleY.x and RuleY.z bound the value the slider spans, here 0 to 180.
        p.RuleY.x = 0;
        p.RuleY.z = 180;
        // With a 180-pixel track over a 180-unit range, each pixel of drag changes the value by
        // one: a move of 45 pixels gives Size 45 in the first test.
        p.TraceLen = 180;
        p.Style = 0;
        p.Trace = true;
        source = v.AddPoint(1, 0, 0);
        // The image is a rotation with the source in its first parent slot and the parameter in
        // its last listed slot, so recomputing it reads the parameter's current value.
        image = AddObject(v.table, Kind::Point, SubKind::Rotation, {source, 4, 0, parameter});
        // With Degree set, a value of 90 turns (1, 0, 0) to (0, 1, 0), as the first test checks.
        v.table[image].Degree = true;
        // Recomputes every object row so the image has a position before any test reads it.
        RecomputeRange(v.compute, kFirstObjectRow, v.table.LastRow);
    }
    const TPos& Image() { return v.table[image].Pos; }
};

TEST(SliderDrag, TheThumbTurnsTheImageAndUndoTurnsItBack) {
    SliderDoc d;
    EXPECT_NEAR(d.Image().x, 1, 1e-5);
    SliderDrag drag;
    // ThumbPosition maps a value to a pixel on the track; pressing exactly there grabs the thumb,
    // so the drag changes the value rather than moving the slider.
    const int thumb = ThumbPosition(d.v.table[d.parameter], 0);
    ASSERT_TRUE(drag.Press(d.v.context, d.parameter, thumb, 4, MouseButton::Left, {}));
    // Move returns true when the drag changed something; 45 pixels right of the thumb sets the
    // value to 45.
    EXPECT_TRUE(drag.Move(d.v.context, thumb + 45, 4, {}));
    EXPECT_FLOAT_EQ(d.v.table[d.parameter].Size, 45);
    // At 90 degrees the image has already turned to (0, 1, 0) during the drag, with no separate
    // recompute call in the test.
    EXPECT_TRUE(drag.Move(d.v.context, thumb + 90, 4, {}));
    EXPECT_NEAR(d.Image().x, 0, 1e-5);
    EXPECT_NEAR(d.Image().y, 1, 1e-5);
    drag.Release(d.v.context);

    // UndoStep restores the table only, so the recompute below is needed before the image shows
    // the old angle again.
    const HistoryStep undo = UndoStep(d.v.table, d.v.history);
    ASSERT_TRUE(undo.Applied);
    RecomputeRange(d.v.compute, kFirstObjectRow, d.v.table.LastRow);
    EXPECT_FLOAT_EQ(d.v.table[d.parameter].Size, 0);
    EXPECT_NEAR(d.Image().x, 1, 1e-5);
    // Both moves were recorded as one step and the fixture adds no history of its own, so after
    // this one undo nothing is left.
    EXPECT_FALSE(CanUndo(d.v.history));
}

TEST(SliderDrag, TheTrackMovesTheSliderAndShiftResizesIt) {
    SliderDoc d;
    TmyObject& p = d.v.table[d.parameter];
    // Placed at x = 100, the slider puts the press at 150 on its track but away from the thumb, so
    // the drag below moves the whole slider.
    p.Pos.x = 100;
    p.Pos.y = 50;
    SliderDrag drag;
    ASSERT_TRUE(drag.Press(d.v.context, d.parameter, 150, 4, MouseButton::Left, {}));
    EXPECT_FALSE(drag.Move(d.v.context, 150, 30, {}));  // purely vertical: no move
    // The offset is taken from the press point, not from the previous move: (160, 6) minus (150,
    // 4) gives (10, 2), so Pos becomes (110, 52).
    EXPECT_TRUE(drag.Move(d.v.context, 160, 6, {}));
    EXPECT_FLOAT_EQ(p.Pos.x, 110);
    EXPECT_FLOAT_EQ(p.Pos.y, 52);
    EXPECT_FLOAT_EQ(p.Size, 0);  // the value stays
    drag.Release(d.v.context);

    // With Shift held the same press resizes the track; TraceLen grows with the drag and stops at
    // kMaxSliderLength however far the mouse goes.
    ASSERT_TRUE(drag.Press(d.v.context, d.parameter, 150, 4, MouseButton::Left, {.Shift = true}));
    drag.Move(d.v.context, 1000, 4, {.Shift = true});
    EXPECT_EQ(p.TraceLen, kMaxSliderLength);
    drag.Release(d.v.context);
    // The slider's placed rectangle is the track plus kSliderInset on each side.
    EXPECT_EQ(PlaceOfSlider(p).Width, kMaxSliderLength + 2 * kSliderInset);

    SliderDrag none;
    // The source is a point, not a parameter, so the press is refused.
    EXPECT_FALSE(none.Press(d.v.context, d.source, 0, 0, MouseButton::Left, {}));
}

TEST(SliderDrag, CursorFollowsThumbAndShiftAndThePressHintsAtTheRules) {
    SliderDoc d;
    const TmyObject& p = d.v.table[d.parameter];
    const int thumb = ThumbPosition(p, p.Size);
    // kThumbReach is an exclusive distance from the thumb: thumb + kThumbReach - 1 still shows the
    // hand and thumb + kThumbReach shows the move cursor; Shift gives the resize cursor even on
    // the thumb.
    struct Case {
        int x;
        bool shift;
        SliderCursor expected;
    } cases[] = {
        {thumb, false, SliderCursor::Hand},
        {thumb + kThumbReach - 1, false, SliderCursor::Hand},
        {thumb + kThumbReach, false, SliderCursor::Move},  // strictly within the reach
        {thumb + 60, false, SliderCursor::Move},
        {thumb, true, SliderCursor::Resize},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CursorOverSlider(p, c.x, {.Shift = c.shift}), c.expected) << c.x;
    }

    // Row 1 holds the scene switches; with Hint on, a press on the slider sends a hint text to the
    // host.
    SetSwitch(d.v.table[1], SceneSwitch::Hint, true);
    // English is chosen so the expected text below is the English hint, whose trailing space is
    // part of it.
    d.v.context.Lang = Language::English;
    SliderDrag drag;
    drag.Press(d.v.context, d.parameter, thumb, 4, MouseButton::Left, {});
    ASSERT_FALSE(d.v.host.Hints.empty());
    EXPECT_EQ(d.v.host.Hints.back(), "Double click to edit control rules ");
    drag.Release(d.v.context);
    // Release takes the hint away again.
    EXPECT_FALSE(d.v.host.HintShown);
}

}  // namespace
}  // namespace varn3d

// The marker tool's pen: dragging on empty space draws strokes kept in eye space, the
// right button closes them into a pin, and a line under the mouse is still marked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/kinds.h"
#include "interact/interact_fixture.h"

namespace varn3d {
namespace {

using Viewport = testing::BasicViewport<>;

constexpr int kMarkerTag = 181;

class CountingLists : public PinLists {
  public:
    void Compile(int slot, const std::vector<StrokePoint>& strokes, const PinBox&) override {
        compiled.push_back({slot, int(strokes.size())});
    }
    void Delete(int slot) override { deleted.push_back(slot); }
    std::vector<std::pair<int, int>> compiled;  // slot, points
    std::vector<int> deleted;
};

struct PenViewport : Viewport {
    CountingLists lists;
    PenLayer pen{lists};
    PenViewport() { controller.AttachPen(pen); }
};

TEST(PenTool, DraggingOnEmptySpaceDrawsAStrokeInsteadOfTurningTheView) {
    PenViewport v;
    ASSERT_TRUE(v.Tools().StartTool(kMarkerTag));
    ASSERT_TRUE(v.controller.PenInUse());
    const int marker = v.table.LastRow;
    const ViewState before = v.view;
    v.Drag(MouseButton::Left, 1, 1, -1, 40, 0);
    const std::vector<StrokePoint>& stroke = v.pen.Stroke();
    ASSERT_EQ(stroke.size(), 5u);  // the press and four moves
    EXPECT_TRUE(stroke.back().StrokeEnd);
    EXPECT_FALSE(stroke.front().StrokeEnd);
    // Kept just beyond the near plane, moving right on the screen.
    EXPECT_NEAR(stroke.front().Pos.z, -kNearPlane, 1e-3);
    EXPECT_GT(stroke.back().Pos.x, stroke.front().Pos.x);
    EXPECT_FLOAT_EQ(stroke.back().Pos.y, stroke.front().Pos.y);
    EXPECT_EQ(v.view.viewRotZ, before.viewRotZ);
    EXPECT_EQ(v.view.viewRotX, before.viewRotX);
    EXPECT_EQ(v.table.LastRow, marker);
    EXPECT_TRUE(v.Tools().State().constructing);
}

// The right button closes pending strokes into a pin and the tool goes on; with nothing
// pending it cancels the tool as for any other.
TEST(PenTool, RightButtonClosesTheStrokesThenCancels) {
    PenViewport v;
    ASSERT_TRUE(v.Tools().StartTool(kMarkerTag));
    v.Drag(MouseButton::Left, 0, 0, -1, 10, 10);
    v.Drag(MouseButton::Left, 3, 3, -1, -10, 0, {}, 2);
    v.RightClick();
    EXPECT_EQ(v.lists.compiled, (std::vector<std::pair<int, int>>{{1, 8}}));
    EXPECT_EQ(v.pen.PinCount(), 1);
    EXPECT_FALSE(v.pen.HasStroke());
    EXPECT_TRUE(v.Tools().State().constructing);
    v.RightClick();
    EXPECT_FALSE(v.Tools().State().constructing);
    EXPECT_FALSE(v.controller.PenInUse());
    EXPECT_EQ(v.pen.PinCount(), 1);  // pins stay when the tool goes
}

TEST(PenTool, ALineUnderTheMouseIsMarkedNotDrawnOn) {
    PenViewport v;
    const int a = v.AddPoint(0, 0), b = v.AddPoint(4, 0);
    const int line = testing::AddObject(v.table, Kind::Line, LineSub::TwoPoint, {a, b});
    RecomputeRange(v.compute, line, line);
    ASSERT_TRUE(v.Tools().StartTool(kMarkerTag));
    const int marker = v.table.LastRow;
    v.Drag(MouseButton::Left, 2, 0, line, 20, 0);
    EXPECT_FALSE(v.pen.HasStrokes());
    EXPECT_EQ(v.table[marker].Parents[1], line);
    EXPECT_FALSE(v.Tools().State().constructing);
}

// A shape drag ends in a pin at once: the ellipse inscribed in the box the mouse swept,
// or the box's outline.
TEST(PenTool, ShapesFillTheSweptBoxAndCloseOnRelease) {
    struct Case {
        PenShape Shape;
        int Points;
    };
    for (const Case& c : {Case{PenShape::Ellipse, 31}, Case{PenShape::Rectangle, 5}}) {
        PenViewport v;
        ASSERT_TRUE(v.Tools().StartTool(kMarkerTag));
        v.controller.ChoosePen(c.Shape, false);
        const PointerEvent press = Viewport::At(MouseButton::Left, 0, 0);
        v.Drag(press, 40, 20);
        EXPECT_EQ(v.lists.compiled, (std::vector<std::pair<int, int>>{{1, c.Points}}));
        EXPECT_FALSE(v.pen.HasStroke());
        const PinBox& box = v.pen.PinAt(1).Box;
        EXPECT_EQ(box.Left, press.X);
        EXPECT_EQ(box.Right, press.X + 40);
        EXPECT_EQ(box.Top, press.Y);
        EXPECT_EQ(box.Bottom, press.Y + 20);
    }
}

// The eraser highlights the pin under the mouse and deletes it on a press; choosing it
// closes the stroke drawn so far.
TEST(PenTool, TheEraserDeletesTheHighlightedPin) {
    PenViewport v;
    ASSERT_TRUE(v.Tools().StartTool(kMarkerTag));
    v.Drag(MouseButton::Left, 0, 0, -1, 10, 10);
    v.controller.ChoosePen(PenShape::Free, true);
    ASSERT_EQ(v.pen.PinCount(), 1);
    const int pin = kFirstPinName + 1;
    v.controller.Move(Viewport::At(MouseButton::None, 1, 1, pin));
    EXPECT_TRUE(v.pen.PinAt(1).Highlight);
    v.controller.Move(Viewport::At(MouseButton::None, 5, 5));
    EXPECT_FALSE(v.pen.PinAt(1).Highlight);
    v.Drag(MouseButton::Left, 5, 5, -1, 20, 0);  // nothing under the mouse: nothing drawn
    EXPECT_FALSE(v.pen.HasStroke());
    v.Click(1, 1, pin);
    EXPECT_EQ(v.pen.PinCount(), 0);
    EXPECT_EQ(v.lists.deleted, std::vector<int>{1});
}

TEST(PenTool, WithoutTheMarkerToolThePenDrawsNothing) {
    PenViewport v;
    v.Drag(MouseButton::Left, 0, 0, -1, 20, 0);
    ASSERT_TRUE(v.Tools().StartTool(21));
    v.Drag(MouseButton::Left, 0, 0, -1, 20, 0);
    EXPECT_FALSE(v.pen.HasStrokes());
}

}  // namespace
}  // namespace varn3d

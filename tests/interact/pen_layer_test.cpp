// The free-hand layer: strokes become pins, the ring of pins wraps, and a reused slot
// gives its display lists back first.
#include "interact/pen_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varn3d {
namespace {

class RecordingLists : public PinLists {
  public:
    void Compile(int slot, const std::vector<StrokePoint>& strokes, const PinBox&) override {
        calls.push_back("compile " + std::to_string(slot) + " " + std::to_string(strokes.size()));
    }
    void Delete(int slot) override { calls.push_back("delete " + std::to_string(slot)); }
    std::vector<std::string> calls;
};

void Scribble(PenLayer& pen, int points) {
    for (int i = 0; i < points; ++i) pen.AddPoint(TPos{float(i), 0, 0, 0, 0}, i, 2 * i);
}

TEST(PenLayer, ClosedStrokesBecomePinsWithTheirBox) {
    RecordingLists lists;
    PenLayer pen(lists);
    Scribble(pen, 5);
    pen.EndStroke();
    EXPECT_TRUE(pen.Stroke().back().StrokeEnd);
    EXPECT_EQ(pen.ClosePin(), 1);
    EXPECT_FALSE(pen.HasStroke());
    EXPECT_EQ(pen.ClosePin(), 0);  // nothing drawn since
    const Pin& pin = pen.PinAt(1);
    EXPECT_TRUE(pin.Used);
    EXPECT_EQ(pin.Box.Right, 4);
    EXPECT_EQ(pin.Box.Bottom, 8);
    EXPECT_EQ(lists.calls, std::vector<std::string>{"compile 1 5"});
}

TEST(PenLayer, ALongStrokeIsSplitIntoSeveralPins) {
    RecordingLists lists;
    PenLayer pen(lists);
    Scribble(pen, 2500);
    pen.ClosePin();
    EXPECT_EQ(pen.PinCount(), 3);
    EXPECT_EQ(lists.calls,
              (std::vector<std::string>{"compile 1 1022", "compile 2 1022", "compile 3 456"}));
}

TEST(PenLayer, TheRingWrapsAndAReusedSlotDeletesItsListsFirst) {
    RecordingLists lists;
    PenLayer pen(lists);
    for (int i = 0; i < kPinSlots + 2; ++i) {
        Scribble(pen, 2);
        pen.ClosePin();
    }
    ASSERT_EQ(lists.calls.size(), size_t(kPinSlots + 4));
    const std::vector<std::string> tail(lists.calls.end() - 4, lists.calls.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"delete 1", "compile 1 2", "delete 2", "compile 2 2"}));
}

TEST(PenLayer, ErasingAndClearingGiveTheListsBack) {
    RecordingLists lists;
    PenLayer pen(lists);
    for (int i = 0; i < 3; ++i) {
        Scribble(pen, 2);
        pen.ClosePin();
    }
    pen.Erase(3);
    pen.Erase(3);  // already gone
    pen.Erase(0);  // no such pin
    EXPECT_EQ(pen.PinCount(), 2);
    Scribble(pen, 2);
    EXPECT_EQ(pen.ClosePin(), 3);  // the trailing slot is taken again
    lists.calls.clear();
    pen.Clear();
    EXPECT_EQ(lists.calls, (std::vector<std::string>{"delete 1", "delete 2", "delete 3"}));
    EXPECT_EQ(pen.PinCount(), 0);
}

// Undo with the pen in use: the strokes of the one in progress go last first, then the
// pins in the order they were closed.
TEST(PenLayer, RemovingTakesTheLastStrokeThenTheLastPin) {
    RecordingLists lists;
    PenLayer pen(lists);
    Scribble(pen, 2);
    pen.ClosePin();
    Scribble(pen, 2);
    pen.ClosePin();
    Scribble(pen, 3);
    pen.EndStroke();
    Scribble(pen, 4);
    pen.EndStroke();
    ASSERT_TRUE(pen.RemoveLast());
    EXPECT_EQ(pen.Stroke().size(), 3u);
    ASSERT_TRUE(pen.RemoveLast());
    EXPECT_FALSE(pen.HasStroke());
    lists.calls.clear();
    ASSERT_TRUE(pen.RemoveLast());
    ASSERT_TRUE(pen.RemoveLast());
    EXPECT_EQ(lists.calls, (std::vector<std::string>{"delete 2", "delete 1"}));
    EXPECT_FALSE(pen.HasStrokes());
    EXPECT_FALSE(pen.RemoveLast());
}

}  // namespace
}  // namespace varn3d

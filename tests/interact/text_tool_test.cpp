// The text tool and the text editor's model: a text follows the mouse until a click
// places it, the editor completes it as one undo step, edits and drags are one step each.
#include <gtest/gtest.h>

#include "computed/text_objects.h"
#include "interact/text_edit.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

// The tag that the butTxt item maps to in the tool command tests.
constexpr int kTextTag = 101;

PointerEvent Mouse(MouseButton button, int x, int y, int picked = -1, Modifiers mods = {}) {
    // A picked value of -1 means nothing lies under the mouse.
    return PointerEvent{button, x, y, mods, picked, {}};
}

// A text placed with the tool at window pixel (x, y) and confirmed with `text`.
int PlaceText(Viewport& v, int x, int y, const std::string& text = "Hello") {
    EXPECT_TRUE(v.Tools().StartTool(kTextTag));
    // The move brings the following text under the mouse; the press then places it and asks the
    // host for an editor.
    v.controller.Move(Mouse(MouseButton::None, x, y));
    v.controller.Press(Mouse(MouseButton::Left, x, y));
    v.controller.Release(Mouse(MouseButton::Left, x, y));
    // TextEditOf fills an editor model from the text's current fields; only Text is changed before
    // the text is confirmed.
    TextEdit edit = TextEditOf(v.table[v.table.LastRow]);
    edit.Text = text;
    EXPECT_TRUE(v.Tools().CompleteText(edit));
    return v.table.LastRow;
}

TEST(TextTool, StartsAsRedArialTextThatFollowsTheMouseUntilPlaced) {
    Viewport v;
    ASSERT_TRUE(v.Tools().StartTool(kTextTag));
    const int row = v.table.LastRow;
    const TmyObject& t = v.table[row];
    EXPECT_EQ(t.Kind, Kind::Text);
    EXPECT_EQ(t.SubKind, TextSub::Text);
    EXPECT_EQ(t.Strs[2], "Text");
    EXPECT_EQ(t.Strs[1], "0 84101120116");
    EXPECT_EQ(t.TagFont, "Arial");
    EXPECT_EQ(t.TagSize, 14);
    EXPECT_EQ(t.TagColor, 255);
    EXPECT_EQ(t.Size, 1);

    // Before placement the text's position follows every mouse move.
    v.controller.Move(Mouse(MouseButton::None, 120, 140));
    EXPECT_EQ(t.Pos.x, 120);
    EXPECT_EQ(t.Pos.y, 140);
    EXPECT_TRUE(v.host.TextEditors.empty());

    v.controller.Press(Mouse(MouseButton::Left, 130, 150));
    // The press places the text and opens exactly one editor, for its row.
    EXPECT_EQ(v.host.TextEditors, std::vector<int>{row});
    v.controller.Release(Mouse(MouseButton::Left, 130, 150));
    // Placed: the mouse no longer moves it, and a second click opens nothing more.
    v.controller.Move(Mouse(MouseButton::None, 300, 300));
    v.controller.Press(Mouse(MouseButton::Left, 300, 300));
    EXPECT_EQ(t.Pos.x, 130);
    EXPECT_EQ(t.Pos.y, 150);
    EXPECT_EQ(v.host.TextEditors.size(), 1u);
}

TEST(TextTool, ConfirmedTextIsOneUndoStepAndReleasesTheTool) {
    Viewport v;
    const int row = PlaceText(v, 100, 200, "AB\nCD");
    EXPECT_FALSE(v.Tools().State().constructing);
    EXPECT_EQ(v.host.Releases, 1);
    // A newline in the edited text is stored as "\r\n".
    EXPECT_EQ(v.table[row].Strs[2], "AB\r\nCD");
    EXPECT_EQ(v.table[row].Strs[1], "0 65 66 13 10 67 68");
    EXPECT_FALSE(v.table[row].Undefined);
    ASSERT_EQ(v.history.HistTop, 1);
    EXPECT_EQ(v.history.HistEntries[0].Action, HistCreate);

    // Undoing the creation marks the row with a nonzero DelTag instead of clearing it.
    UndoStep(v.table, v.history);
    EXPECT_NE(v.table[row].DelTag, 0);
}

TEST(TextTool, EmptyTextIsRefusedAndCancellingRemovesTheText) {
    Viewport v;
    ASSERT_TRUE(v.Tools().StartTool(kTextTag));
    // CompleteText fails while the text has not been placed.
    EXPECT_FALSE(v.Tools().CompleteText(TextEdit{}));  // not placed yet
    v.controller.Press(Mouse(MouseButton::Left, 50, 80));
    EXPECT_FALSE(v.Tools().CompleteText(TextEdit{"", "Arial", 14, "0000", 255}));
    EXPECT_TRUE(v.Tools().State().constructing);
    // The arrow drops the unfinished text, leaving no rows and no history behind.
    v.Tools().ChooseSelectionArrow();
    EXPECT_EQ(v.table.LastRow, kFirstObjectRow - 1);
    EXPECT_EQ(v.history.HistTop, 0);
}

TEST(TextEdit, EditIsOneUndoStepWithSafeFontValues) {
    Viewport v;
    const int row = PlaceText(v, 100, 200);
    // Unusable font values: an empty font falls back to Arial, size 9000 is capped at 400, and the
    // non-digit in "1x01" comes out as 0.
    const TextEdit edit{"New\nlines", "", 9000, "1x01", 0x0000FF00};
    ASSERT_TRUE(EditTextObject(v.context, row, edit));
    const TmyObject& t = v.table[row];
    EXPECT_EQ(t.Strs[2], "New\r\nlines");
    EXPECT_EQ(t.TagFont, "Arial");
    EXPECT_EQ(t.TagSize, 400);
    EXPECT_EQ(t.TagStyle, "1001");
    EXPECT_EQ(t.TagColor, 0x0000FF00);
    EXPECT_EQ(TextEditOf(t).Text, "New\nlines");
    // Placing the text and editing it give two history steps.
    ASSERT_EQ(v.history.HistTop, 2);

    UndoStep(v.table, v.history);
    EXPECT_EQ(v.table[row].Strs[2], "Hello");
    EXPECT_EQ(v.table[row].TagSize, 14);

    // An empty edit and an edit aimed at a point are both refused, leaving the one step that
    // remains after the undo.
    EXPECT_FALSE(EditTextObject(v.context, row, TextEdit{}));
    const int point = v.AddPoint(0, 0);
    EXPECT_FALSE(EditTextObject(v.context, point, edit));
    EXPECT_EQ(v.history.HistTop, 1);
}

TEST(TextEdit, DoubleClickOnATextAsksForItsEditor) {
    Viewport v;
    const int row = PlaceText(v, 100, 200);
    const int point = v.AddPoint(0, 0);
    v.controller.DoubleClick(Mouse(MouseButton::Left, 0, 0, point));
    v.controller.DoubleClick(Mouse(MouseButton::Left, 0, 0, row));
    // The first entry comes from placing the text; the double click on the point opens nothing,
    // and the one on the text asks again and makes its row current.
    EXPECT_EQ(v.host.TextEditors, (std::vector<int>{row, row}));
    EXPECT_EQ(v.table.CurrentRow, row);
}

TEST(TextDrag, OwnPlaceFollowsTheMouseOnScreenAsOneUndoStep) {
    Viewport v;
    const int row = PlaceText(v, 100, 200);
    // The text's own Pos moves by the drag's offset: (100, 200) plus (30, -20) gives (130, 180).
    v.Drag(Mouse(MouseButton::Left, 105, 205, row), 30, -20);
    EXPECT_EQ(v.table[row].Pos.x, 130);
    EXPECT_EQ(v.table[row].Pos.y, 180);
    ASSERT_EQ(v.history.HistTop, 2);

    // Dragged above the top margin or off the left edge, it stops there.
    v.Drag(Mouse(MouseButton::Left, 135, 185, row), -500, -500);
    // From (130, 180), a drag of (-500, -500) would go negative, so x stops at 0 and y at
    // kTextTopMargin.
    EXPECT_EQ(v.table[row].Pos.x, 0);
    EXPECT_EQ(v.table[row].Pos.y, kTextTopMargin);

    // One undo for each drag brings the text back to its placed position.
    UndoStep(v.table, v.history);
    UndoStep(v.table, v.history);
    EXPECT_EQ(v.table[row].Pos.x, 100);
    EXPECT_EQ(v.table[row].Pos.y, 200);
}

TEST(TextDrag, TextOnAPointMovesItsOffsetsAndLockedTextStays) {
    Viewport v;
    const int point = v.AddPoint(1, 1);
    const int row = PlaceText(v, 100, 200);
    TmyObject& t = v.table[row];
    // Once anchored to a point, a drag changes the offsets instead of Pos: (10, 4) takes RuleY.y
    // from 5 to 15 and RuleY.w from 7 down to 3.
    t.Parents[kTextAnchorSlot] = point;
    t.RuleY.y = 5;
    t.RuleY.w = 7;
    v.Drag(Mouse(MouseButton::Left, 10, 10, row), 10, 4);
    EXPECT_EQ(t.RuleY.y, 15);
    EXPECT_EQ(t.RuleY.w, 3);  // y offsets count upwards
    EXPECT_EQ(t.Pos.x, 100);

    // A locked text ignores the drag.
    t.Locked = true;
    v.Drag(Mouse(MouseButton::Left, 10, 10, row), 50, 50);
    EXPECT_EQ(t.RuleY.y, 15);
}

}  // namespace
}  // namespace varn3d

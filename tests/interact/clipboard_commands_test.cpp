// Copy and paste through the runner and the keys, and pictures given to the page:
// enabled states, the paste selected and recomputed, one undo for each.
#include <gtest/gtest.h>

#include "command_fixture.h"
#include "computed/text_objects.h"
#include "interact/dropped_files.h"
#include "interact/picture_placement.h"

namespace varn3d {
namespace {

using testing::CommandPage;
using testing::kCtrl;

// Copy needs a selection and Paste needs a waiting paste. Neither depends on the other.
TEST(ClipboardCommands, EnabledStatesFollowSelectionAndWaitingPaste) {
    CommandPage p;
    const int a = p.Point(0, 0);
    const struct {
        const char* Name;
        bool Select, Waiting;
        bool Copy, Paste;
    } cases[] = {
        {"nothing selected, nothing waiting", false, false, false, false},
        {"a selection can be copied", true, false, true, false},
        {"a waiting paste can be pasted", false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The same page serves every case, so each case sets or clears the selection itself
        // instead of inheriting the previous one.
        c.Select ? p.Select({a}) : p.tools.ClearSelection();
        p.runner.PasteAvailable = c.Waiting;
        const CommandState state = p.runner.State();
        EXPECT_EQ(state.IsEnabled(Command::Copy), c.Copy);
        EXPECT_EQ(state.IsEnabled(Command::Paste), c.Paste);
    }
}

// Ctrl+C and Ctrl+V are not run on the page. They reach the window side as Copy and Paste with
// value 0.
TEST(ClipboardCommands, KeysGoToTheWindowWhichOwnsTheClipboard) {
    CommandPage p;
    p.Select({p.Point(0, 0)});
    p.runner.PasteAvailable = true;
    EXPECT_TRUE(p.Press('C', kCtrl));
    EXPECT_TRUE(p.Press('V', kCtrl));
    const std::vector<std::pair<Command, int>> expected{{Command::Copy, 0}, {Command::Paste, 0}};
    EXPECT_EQ(p.window.Window, expected);
}

TEST(ClipboardCommands, PasteIsSelectedComputedAndUndoneAtOnce) {
    CommandPage p;
    const int a = p.Point(0, 0), b = p.Point(4, 0);
    const int ab = p.Add(Kind::Line, LineSub::TwoPoint, {a, b});
    p.Select({ab});
    const TObjType copied = p.runner.CopySelection();
    // Three copied objects: the segment together with its two end points.
    ASSERT_EQ(copied.size(), 3u);
    ASSERT_TRUE(p.runner.Paste(copied));
    EXPECT_EQ(p.table.LastRow, ab + 3);
    // The three pasted rows follow ab directly, all of them are selected, and the last becomes
    // current.
    EXPECT_EQ(p.Selected(), (std::vector<int>{ab + 1, ab + 2, ab + 3}));
    EXPECT_EQ(p.table.CurrentRow, ab + 3);
    // The pasted segment runs between the moved copies.
    EXPECT_FLOAT_EQ(p.table[ab + 3].Size, p.table[ab].Size);
    EXPECT_FALSE(p.table[ab + 3].Undefined);
    // A single undo removes all three pasted rows and leaves the original segment alive.
    EXPECT_TRUE(p.runner.Run(Command::Undo));
    for (int row = ab + 1; row <= ab + 3; ++row) EXPECT_FALSE(p.table[row].Alive());
    EXPECT_TRUE(p.table[ab].Alive());
}

// With no current object, or a current point, a new picture text object appears at (30, 40); a
// current point becomes its anchor parent. A current plane or solid takes the picture itself and
// gets Invert set. In every case Color.r is 1, and one undo takes the picture away again.
TEST(PlacePicture, TexturesTheCurrentFillOrMakesAPictureObject) {
    const TsImage picture{".PNG", "89504E47"};
    const struct {
        const char* Name;
        int CurrentKind;  // 0: no current object
        bool NewObject, Tied;
    } cases[] = {
        {"no current object", 0, true, false},
        {"a current point holds the picture", Kind::Point, true, true},
        {"a current plane shows it", Kind::Plane, false, false},
        {"a current solid shows it", Kind::Solid, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CommandPage p;
        const int a = p.Point(0, 0), b = p.Point(1, 0), d = p.Point(0, 1);
        // 0 stands for no current object, matching the case table.
        int current = 0;
        if (c.CurrentKind == Kind::Point) current = a;
        if (c.CurrentKind == Kind::Plane)
            current = p.Add(Kind::Plane, PlaneSub::ThreePoint, {a, b, d});
        if (c.CurrentKind == Kind::Solid) current = p.Add(Kind::Solid, SolidSub::Sphere, {a, b});
        p.table.CurrentRow = current;
        const int last = p.table.LastRow;
        const auto row = PlacePicture(p.table, p.history, picture, {30, 40}, p.messenger);
        ASSERT_TRUE(row);
        const TmyObject& o = p.table[*row];
        EXPECT_EQ(o.Image.Type, ".PNG");
        EXPECT_EQ(o.Image.Hex, "89504E47");
        EXPECT_EQ(o.Color.r, 1);
        if (c.NewObject) {
            EXPECT_EQ(*row, last + 1);
            EXPECT_EQ(o.Kind, Kind::Text);
            EXPECT_EQ(o.SubKind, TextSub::Picture);
            EXPECT_EQ(o.Pos.x, 30);
            EXPECT_EQ(o.Pos.y, 40);
            EXPECT_FALSE(o.Invert);
            EXPECT_EQ(o.Parents[kTextAnchorSlot], c.Tied ? a : 0);
        } else {
            EXPECT_EQ(*row, current);
            EXPECT_TRUE(o.Invert);
        }
        // One undo takes the picture away again.
        ASSERT_TRUE(UndoStep(p.table, p.history).Applied);
        if (c.NewObject) {
            EXPECT_FALSE(p.table[*row].Alive());
        } else {
            EXPECT_TRUE(p.table[*row].Image.Type.empty());
        }
    }
}

TEST(PlacePicture, NoRoomForAPictureObjectIsReported) {
    CommandPage p;
    // Marking every id as used leaves no id for a new object. Placement then fails, shows
    // ObjectLimit, and leaves the table empty.
    p.table.IdInUse.fill(true);
    EXPECT_FALSE(PlacePicture(p.table, p.history, {".PNG", "00"}, {0, 0}, p.messenger));
    EXPECT_EQ(p.messenger.Shown, std::vector<MessageId>{MessageId::ObjectLimit});
    EXPECT_EQ(p.table.LastRow, kFirstObjectRow - 1);
}

// Extensions are compared without regard to case. Only .sgf is a document, and only jpg, png, bmp
// and gif are pictures, so .jpeg is ignored. A dot in a directory name counts for nothing with
// either separator, and an empty path is ignored.
TEST(DroppedFiles, KindByExtensionInAnyCase) {
    const struct {
        const char* Path;
        DroppedFile Kind;
    } cases[] = {
        {"/home/t/cube.sgf", DroppedFile::Document},
        {"/home/t/CUBE.SgF", DroppedFile::Document},
        {"/home/t/wood.JPG", DroppedFile::Picture},
        {"/home/t/wood.png", DroppedFile::Picture},
        {"/home/t/wood.Bmp", DroppedFile::Picture},
        {"/home/t/wood.gif", DroppedFile::Picture},
        {"/home/t/wood.jpeg", DroppedFile::Ignored},
        {"/home/t/notes.txt", DroppedFile::Ignored},
        {"/home/t.sgf/readme", DroppedFile::Ignored},
        {"C:\\work.sgf\\readme", DroppedFile::Ignored},
        {"", DroppedFile::Ignored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(KindOfDroppedFile(c.Path), c.Kind);
    }
}

// A drop replaces the document only while its first page holds no live object. An object marked
// deleted counts as absent, and a second page prevents replacing.
TEST(DroppedFiles, OnlyAnEmptyFirstPageIsReplaced) {
    Document empty;
    EXPECT_TRUE(DropReplacesDocument(empty));
    Document withObject;
    testing::AddObject(withObject.Table, Kind::Point, PointSub::Free);
    EXPECT_FALSE(DropReplacesDocument(withObject));
    Document onlyDeleted;
    const int gone = testing::AddObject(onlyDeleted.Table, Kind::Point, PointSub::Free);
    onlyDeleted.Table[gone].DelTag = 1;
    EXPECT_TRUE(DropReplacesDocument(onlyDeleted));
    Document secondPage;
    ASSERT_TRUE(NewPage(secondPage));
    EXPECT_FALSE(DropReplacesDocument(secondPage));
}

}  // namespace
}  // namespace varn3d

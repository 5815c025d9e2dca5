// Pages: the commands of the tab bar, each page's own table, layers and history, and the
// document's lifecycle.
#include "document/pages.h"

#include <gtest/gtest.h>

#include "document/reserved_rows.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// Records the creation in the page's history, so the page counts as modified and the point can be
// undone.
int AddPoint(Document& d, float x) {
    const int row = AddObject(d.Table, 1, 1);
    d.Table[row].Pos.x = x;
    RecordHistory(d.Table, d.History, HistCreate, row);
    return row;
}

// The only page cannot be deleted. LastRow 10 means only the reserved rows exist. The title shows
// the file name taken from Path, or a placeholder when Path is empty.
TEST(Pages, NewDocumentHasOneEmptyPage) {
    Document d;
    const TabBarState tabs = TabBar(d);
    EXPECT_EQ(tabs.Captions, std::vector<std::string>{"Page1"});
    EXPECT_FALSE(tabs.CanDelete);
    EXPECT_TRUE(tabs.CanAdd);
    EXPECT_EQ(d.Table.LastRow, 10);
    EXPECT_EQ(d.Pages[0].Number, 0);
    EXPECT_EQ(d.History.HistTop, 0);
    EXPECT_FALSE(IsModified(d));
    EXPECT_EQ(WindowTitle(d), "Varn3D v2.864 [ New File ]");
    d.Path = "/home/t/cube.sgf";
    EXPECT_EQ(WindowTitle(d), "Varn3D v2.864 [ cube.sgf ]");
}

// Trace: Page1 has number 0. NewPage adds Page2 with number 1, and DeletePage removes that current
// page. The next two pages are named from the page count (Page2, Page3), but their numbers keep
// rising to 2 and 3.
TEST(Pages, NewPagesAreNamedByCountAndNumberedOnward) {
    Document d;
    NewPage(d);
    RenamePage(d, 0, "Intro");
    ASSERT_TRUE(DeletePage(d));
    NewPage(d);
    NewPage(d);
    EXPECT_EQ(TabBar(d).Captions, (std::vector<std::string>{"Intro", "Page2", "Page3"}));
    EXPECT_EQ(d.Pages[2].Number, 3);  // the deleted page's number is not handed out again
    EXPECT_EQ(d.CurrentPage, 2);
    EXPECT_EQ(d.Table.LastRow, 10);
}

// The new page keeps row 1's scene settings but starts with no objects, a cleared AuxInt1 in row
// 0, and an empty history.
TEST(Pages, NewPageKeepsTheSceneButNotTheObjects) {
    Document d;
    AddPoint(d, 1);
    d.Table[1].Links[0] = 4242;  // a background colour
    d.Table[0].AuxInt1 = 11;
    NewPage(d);
    EXPECT_EQ(d.Table.LastRow, 10);
    EXPECT_EQ(d.Table[1].Links[0], 4242);
    EXPECT_EQ(d.Table[0].AuxInt1, 0);
    EXPECT_EQ(d.History.HistTop, 0);
}

// The clone copies the objects and their numbers but not the history. Editing the clone leaves
// page 0 unchanged.
TEST(Pages, AClonedPageIsIndependent) {
    Document d;
    const int a = AddPoint(d, 1);
    d.Table[a].Tag = "A";
    ASSERT_TRUE(ClonePage(d));
    EXPECT_EQ(d.Table[a].Tag, "A");
    EXPECT_EQ(d.History.HistTop, 0);
    EXPECT_EQ(d.Pages[1].Number, 1);
    d.Table[a].Pos.x = 9;
    SwitchPage(d, 0);
    EXPECT_EQ(d.Table[a].Pos.x, 1);
    EXPECT_EQ(d.Table[a].Id, a);
    SwitchPage(d, 1);
    EXPECT_EQ(d.Table[a].Pos.x, 9);
}

TEST(Pages, EachPageUndoesOnlyItsOwnActions) {
    Document d;
    const int a = AddPoint(d, 1);
    NewPage(d);
    EXPECT_FALSE(UndoStep(d.Table, d.History).Applied);
    SwitchPage(d, 0);
    EXPECT_EQ(d.History.HistTop, 1);
    UndoStep(d.Table, d.History);
    EXPECT_FALSE(d.Table[a].Alive());
}

// LayerMax and the current layer are saved with the page and restored on switching back.
TEST(Pages, LayersBelongToTheirPage) {
    Document d;
    d.LayerMax = 3;
    d.Table.CurrentLayer = 2;
    NewPage(d);
    EXPECT_EQ(d.LayerMax, 0);
    EXPECT_EQ(d.Table.CurrentLayer, 0);
    SwitchPage(d, 0);
    EXPECT_EQ(d.LayerMax, 3);
    EXPECT_EQ(d.Table.CurrentLayer, 2);
}

// With three pages: deleting index 1 makes the next page, Page3, current at index 1. Deleting the
// last page makes the previous one current. Deleting index 0 leaves Page2 at index 0. The
// remaining pages hold no objects, yet deleting still marks the document modified.
TEST(Pages, DeletingMakesTheFollowingOrThePreviousPageCurrent) {
    const struct {
        int Delete;
        int Current;
        const char* Shown;
    } cases[] = {{1, 1, "Page3"}, {2, 1, "Page2"}, {0, 0, "Page2"}};
    for (const auto& c : cases) {
        Document d;
        NewPage(d);
        NewPage(d);
        SwitchPage(d, c.Delete);
        AddPoint(d, float(c.Delete));
        ASSERT_TRUE(DeletePage(d));
        EXPECT_EQ(d.CurrentPage, c.Current);
        EXPECT_EQ(d.Pages[d.CurrentPage].Name, c.Shown);
        EXPECT_EQ(d.Table.LastRow, 10);
        EXPECT_TRUE(IsModified(d));
    }
    Document single;
    EXPECT_FALSE(DeletePage(single));
}

TEST(Pages, MovingAPageTakesItsTableAndHistory) {
    Document d;
    AddPoint(d, 1);
    NewPage(d);
    SwitchPage(d, 0);
    // The current page moves to index 1, and its table and history move with it.
    ASSERT_TRUE(MovePage(d, 1));
    EXPECT_EQ(TabBar(d).Captions, (std::vector<std::string>{"Page2", "Page1"}));
    EXPECT_EQ(d.CurrentPage, 1);
    EXPECT_EQ(d.Table.LastRow, 11);
    EXPECT_EQ(d.History.HistTop, 1);
    SwitchPage(d, 0);
    EXPECT_EQ(d.Table.LastRow, 10);
}

// With kMaxPages pages, cloning and adding are refused, as are indices out of range for switching,
// moving and renaming.
TEST(Pages, NoMoreThanTwentyFourPages) {
    Document d;
    while (NewPage(d)) {
    }
    EXPECT_EQ(d.Pages.size(), size_t(kMaxPages));
    EXPECT_FALSE(ClonePage(d));
    EXPECT_FALSE(TabBar(d).CanAdd);
    EXPECT_FALSE(SwitchPage(d, kMaxPages));
    EXPECT_FALSE(MovePage(d, -1));
    EXPECT_FALSE(RenamePage(d, kMaxPages, "x"));
}

// The flag is cleared, but page 0's history still has an entry. Once that entry is undone, nothing
// marks the document modified until MarkModified.
TEST(Pages, ModifiedStateCoversEveryPage) {
    Document d;
    AddPoint(d, 1);
    NewPage(d);
    d.ModifiedFlag = false;
    EXPECT_TRUE(IsModified(d));  // the first page's history still has its entry
    SwitchPage(d, 0);
    UndoStep(d.Table, d.History);
    EXPECT_FALSE(IsModified(d));
    MarkModified(d);  // a change no history records
    EXPECT_TRUE(IsModified(d));
}

// Counts its calls and gives fixed answers: the reply to the save prompt, and whether the save
// succeeds.
class Guard : public SaveGuard {
  public:
    Guard(SaveAnswer answer, bool saves) : answer_(answer), saves_(saves) {}
    SaveAnswer AskToSave() override {
        ++Asked;
        return answer_;
    }
    bool Save() override {
        ++Saved;
        return saves_;
    }
    int Asked = 0, Saved = 0;

  private:
    SaveAnswer answer_;
    bool saves_;
};

// Cancel keeps everything and saves nothing. Yes with a failing save also keeps everything. Yes
// with a successful save, or No, resets the document. After a reset there is one page, Path is
// empty, and row 1 takes the defaults' Links[0] but keeps Id 1 instead of the defaults' 8. An
// unmodified document resets without asking.
TEST(Pages, NewAsksBeforeItResetsThePages) {
    const struct {
        SaveAnswer Answer;
        bool Saves;
        bool Reset;
        int Saved;
    } cases[] = {
        {SaveAnswer::Cancel, true, false, 0},
        {SaveAnswer::Yes, false, false, 1},  // failed or cancelled save: nothing is lost
        {SaveAnswer::Yes, true, true, 1},
        {SaveAnswer::No, true, true, 0},
    };
    TmyObject defaults = FactoryDefaults();
    defaults.Links[0] = 77;
    for (const auto& c : cases) {
        Document d;
        AddPoint(d, 1);
        NewPage(d);
        d.Path = "/t/doc.sgf";
        Guard guard(c.Answer, c.Saves);
        EXPECT_EQ(ResetDocument(d, defaults, guard), c.Reset);
        EXPECT_EQ(guard.Asked, 1);
        EXPECT_EQ(guard.Saved, c.Saved);
        EXPECT_EQ(d.Pages.size(), c.Reset ? 1u : 2u);
        EXPECT_EQ(d.Path.empty(), c.Reset);
        if (c.Reset) {
            EXPECT_EQ(d.Table[1].Links[0], 77);
            EXPECT_EQ(d.Table[1].Id, 1);
            EXPECT_FALSE(IsModified(d));
            EXPECT_EQ(d.PageSerial, 0);
        }
    }
    Document fresh;
    Guard unused(SaveAnswer::Cancel, false);
    EXPECT_TRUE(ResetDocument(fresh, defaults, unused));
    EXPECT_EQ(unused.Asked, 0);
}

// On activation: the kind-2, subkind-6 row becomes kind 15. The parameter's Angle takes its Size,
// and its TraceLen 20 comes back as 50. The button with Return set is cleared and listed in
// AutoStart. Row 0's AuxInt1 and AuxInt2 become the transform ends. Row 1's PlaneEq.x of -5 gives
// row 2 a Size of 5 with Return set.
TEST(Pages, ActivationTurnsTheSceneAndObjectsOn) {
    Document d;
    const int a = AddPoint(d, 0), b = AddPoint(d, 1);
    const int line = AddObject(d.Table, 2, 6, {a, b});  // an intersection of two non-planes
    const int parameter = AddObject(d.Table, 11, 2);
    d.Table[parameter].Size = 3;
    d.Table[parameter].TraceLen = 20;
    const int button = AddObject(d.Table, 14, 1);
    d.Table[button].Return = true;
    d.Table[0].AuxInt1 = a;
    d.Table[0].AuxInt2 = b;
    d.Table[1].PlaneEq.x = -5;
    const PageActivation activation = ActivatePage(d);
    EXPECT_EQ(d.Table[line].Kind, 15);
    EXPECT_EQ(d.Table[parameter].Angle, 3);
    EXPECT_EQ(d.Table[parameter].TraceLen, 50);
    EXPECT_FALSE(d.Table[button].Return);
    EXPECT_EQ(activation.AutoStart, std::vector<int>{button});
    EXPECT_EQ(activation.TransformFrom, a);
    EXPECT_EQ(activation.TransformTo, b);
    EXPECT_EQ(d.Table[2].Size, 5);
    EXPECT_TRUE(d.Table[2].Return);  // a negative length draws the axis reversed
}

}  // namespace
}  // namespace varn3d

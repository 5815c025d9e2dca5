// The control button editor's model: lists taken from the selection, what fits each list,
// the faults that keep a draft from being stored, and storing as one undo step.
#include "interact/button_editor.h"

#include <gtest/gtest.h>

#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using Viewport = testing::BasicViewport<>;

// A segment with a point bound to it, a free point, a parameter, a calculation, and one
// button of each pressable subtype plus a series.
struct ButtonDoc {
    // Each field holds the table row that the constructor's add call returned, and every row
    // starts at 0 until the constructor fills it in.
    Viewport v;
    int a = 0, b = 0, seg = 0, bound = 0, free = 0, param = 0, calc = 0;
    int anim = 0, move = 0, hide = 0, series = 0;
    // The add order matters because parents must exist first: the segment needs a and b, the bound
    // point needs the segment, and the series needs the animation and hide/show buttons.
    ButtonDoc() {
        a = v.AddPoint(0, 0);
        b = v.AddPoint(1, 0);
        seg = AddObject(v.table, Kind::Line, LineSub::TwoPoint, {a, b});
        // The bound point's parents are a and the segment it lies on, which makes it a driver an
        // animation button can run.
        bound = AddObject(v.table, Kind::Point, PointSub::Bound, {a, seg});
        free = v.AddPoint(2, 2);
        param = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
        calc = AddObject(v.table, Kind::Calculation, CalculationSub::Calculator);
        anim = AddObject(v.table, Kind::Button, ButtonSub::Animation, {bound});
        // The movement button's list is one pair: the free point moves toward a.
        move = AddObject(v.table, Kind::Button, ButtonSub::Movement, {free, a});
        hide = AddObject(v.table, Kind::Button, ButtonSub::HideShow, {seg});
        // The series lists two buttons already in the table, so a series case can check its
        // entries against real pressable buttons.
        series = AddObject(v.table, Kind::Button, ButtonSub::Series, {anim, hide});
    }
    // Only Rows is set, so a selection built here differs from an empty one only in the rows it
    // lists.
    static Selection Selected(std::vector<int> rows) {
        Selection s;
        s.Rows = std::move(rows);
        return s;
    }
    // Only SubKind and Entries are set; speed, step, caption and the other fields keep the
    // ButtonDraft defaults, and the document's table is not consulted.
    ButtonDraft Draft(int subKind, std::vector<int> entries) const {
        ButtonDraft d;
        d.SubKind = subKind;
        d.Entries = std::move(entries);
        return d;
    }
};

// A new draft is built from a selection and must keep, in selection order, just the rows the
// subtype's list accepts, dropping the rest rather than failing.
TEST(ButtonEditor, ANewButtonKeepsTheSelectedObjectsThatFitItsList) {
    ButtonDoc d;
    struct Case {
        const char* what;
        int subKind;
        std::vector<int> selected, entries;
    };
    // In the half-pair case, free and b form a full pair and the trailing bound point has no
    // partner, so it is dropped. The segment with a keeps nothing because the segment cannot lead
    // a pair.
    const Case cases[] = {
        {"animation: drivers only",
         ButtonSub::Animation,
         {d.free, d.bound, d.seg, d.param},
         {d.bound, d.param}},
        {"movement: a point to a point", ButtonSub::Movement, {d.free, d.b}, {d.free, d.b}},
        {"movement: a parameter to a value",
         ButtonSub::Movement,
         {d.param, d.calc},
         {d.param, d.calc}},
        {"movement: a half pair is dropped",
         ButtonSub::Movement,
         {d.free, d.b, d.bound},
         {d.free, d.b}},
        {"movement: a segment moves nothing", ButtonSub::Movement, {d.seg, d.a}, {}},
        {"hide/show: any object",
         ButtonSub::HideShow,
         {d.seg, d.calc, d.anim},
         {d.seg, d.calc, d.anim}},
        {"series: pressable buttons only",
         ButtonSub::Series,
         {d.anim, d.series, d.free, d.move},
         {d.anim, d.move}},
        {"link: no list", ButtonSub::Link, {d.free}, {}},
    };
    // Every case reads the same untouched document, so the cases cannot affect one another.
    for (const Case& c : cases) {
        const ButtonDraft draft = NewButtonDraft(d.v.table, ButtonDoc::Selected(c.selected),
                                                 c.subKind, Language::English);
        EXPECT_EQ(draft.Entries, c.entries) << c.what;
        EXPECT_EQ(draft.SubKind, c.subKind) << c.what;
    }
}

// Each subtype has a default caption per language, and subtype 5 gets an empty caption.
TEST(ButtonEditor, CaptionsComeInTheThreeLanguages) {
    struct Case {
        int subKind;
        Language language;
        const char* caption;
    };
    const Case cases[] = {
        {ButtonSub::Animation, Language::Simplified, "动画"},
        {ButtonSub::Movement, Language::Traditional, "移動"},
        {ButtonSub::HideShow, Language::English, "Hide"},
        {ButtonSub::Series, Language::English, "Presentation..."},
        {ButtonSub::Link, Language::Traditional, "鏈接..."},
        {5, Language::English, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultButtonCaption(c.subKind, c.language), c.caption) << c.subKind;
    }
}

// A check reports the first fault with the index of the entry that caused it, or -1 when the fault
// belongs to the draft as a whole.
TEST(ButtonEditor, FaultsNameTheEntryThatCannotBeStored) {
    ButtonDoc d;
    const int gone = d.v.AddPoint(9, 9);
    // A nonzero DelTag marks the row deleted, so it stays in the table but no list may name it.
    d.v.table[gone].DelTag = 1;
    // This point is added after every button, so its row comes after d.anim, which the case that
    // edits d.anim needs.
    const int later = AddObject(d.v.table, Kind::Point, PointSub::Bound, {d.a, d.seg});
    struct Case {
        const char* what;
        ButtonDraft draft;
        int row;
        std::optional<ButtonFault> fault;
        int entry;
    };
    // Twenty-five copies of one driver: the 24-entry case passes and this one fails at index 24,
    // so 24 entries is the most a list can hold.
    ButtonDraft tooMany = d.Draft(ButtonSub::Animation, std::vector<int>(25, d.bound));
    ButtonDraft slow = d.Draft(ButtonSub::Animation, {d.bound});
    slow.Speed = -1;
    ButtonDraft noStep = d.Draft(ButtonSub::Movement, {d.free, d.b});
    // A NaN step must be caught as a bad step even though it is neither negative nor out of range
    // in any ordinary comparison.
    noStep.Step = std::numeric_limits<float>::quiet_NaN();
    // The row column is the button being edited, and 0 means a new button. Rows 1 to 3 are treated
    // apart: row 1, the origin, may lead a movement pair, while row 2 is refused in a hide/show
    // list.
    const Case cases[] = {
        {"24 drivers are fine", d.Draft(ButtonSub::Animation, std::vector<int>(24, d.bound)), 0,
         std::nullopt, -1},
        {"the 25th has no run flag", tooMany, 0, ButtonFault::TooManyEntries, 24},
        {"a deleted object", d.Draft(ButtonSub::HideShow, {d.seg, gone}), 0,
         ButtonFault::UnfitEntry, 1},
        {"a reserved row in hide/show", d.Draft(ButtonSub::HideShow, {2}), 0,
         ButtonFault::UnfitEntry, 0},
        {"a row past the table", d.Draft(ButtonSub::HideShow, {5000}), 0, ButtonFault::UnfitEntry,
         0},
        {"an object after the button edited", d.Draft(ButtonSub::Animation, {later}), d.anim,
         ButtonFault::UnfitEntry, 0},
        {"a free point is no driver", d.Draft(ButtonSub::Animation, {d.free}), 0,
         ButtonFault::UnfitEntry, 0},
        {"a parameter cannot go to a point", d.Draft(ButtonSub::Movement, {d.param, d.a}), 0,
         ButtonFault::UnfitEntry, 1},
        {"a mover without target", d.Draft(ButtonSub::Movement, {d.free, d.b, d.bound}), 0,
         ButtonFault::HalfPair, 2},
        {"the origin leads a pair", d.Draft(ButtonSub::Movement, {1, d.free}), 0, std::nullopt, -1},
        {"a series in itself", d.Draft(ButtonSub::Series, {d.anim, d.series}), d.series,
         ButtonFault::SeriesHoldsItself, 1},
        {"a series in a series", d.Draft(ButtonSub::Series, {d.series}), 0, ButtonFault::UnfitEntry,
         0},
        {"a negative frequency", slow, 0, ButtonFault::BadSpeed, -1},
        {"a step that is no number", noStep, 0, ButtonFault::BadStep, -1},
        {"subtype 5 is not used", d.Draft(5, {}), 0, ButtonFault::UnfitEntry, -1},
    };
    // No link pages are passed because none of these drafts is a link.
    for (const Case& c : cases) {
        const auto problem = CheckButtonDraft(d.v.table, {}, c.draft, c.row);
        // ASSERT stops the case when the expectation about a fault differs, so the dereferences
        // below never touch an empty optional.
        ASSERT_EQ(problem.has_value(), c.fault.has_value()) << c.what;
        if (!problem) continue;
        EXPECT_EQ(problem->Fault, *c.fault) << c.what;
        EXPECT_EQ(problem->Entry, c.entry) << c.what;
        // Every fault found here must have English text to show.
        EXPECT_FALSE(ButtonFaultText(problem->Fault, Language::English).empty());
    }
}

// Candidates for an empty movement list are whatever may lead a pair: the origin, the points and
// the parameter. What a later slot may hold depends on the entry that leads its pair.
TEST(ButtonEditor, CandidatesFollowThePlaceInAMovementList) {
    ButtonDoc d;
    ButtonDraft draft = d.Draft(ButtonSub::Movement, {});
    EXPECT_EQ(ButtonCandidates(d.v.table, draft, 0),
              (std::vector<int>{1, d.a, d.b, d.bound, d.free, d.param}));
    draft.Entries = {d.param};
    // After a parameter only a value can follow, and here the calculation is the only value.
    EXPECT_EQ(ButtonCandidates(d.v.table, draft, 0), (std::vector<int>{d.calc}));
    draft.Entries = {1};  // after the origin comes the point that moves
    EXPECT_EQ(ButtonCandidates(d.v.table, draft, 0), (std::vector<int>{d.a, d.b, d.bound, d.free}));
}

// With the series placed at (60, 150), the new button keeps x = 60 and goes to y = 150 + 24 + 10 =
// 184: its height of 24 plus a gap of 10 below that button.
TEST(ButtonEditor, ANewButtonIsPlacedBelowTheOthersAndIsOneUndoStep) {
    ButtonDoc d;
    d.v.table[d.series].Pos = TPos{60, 150, 0, 0, 0};
    ButtonDraft draft = NewButtonDraft(d.v.table, ButtonDoc::Selected({d.bound}),
                                       ButtonSub::Animation, Language::English);
    draft.Shadow = true;
    draft.Speed = 25;
    // An empty optional means no fault, so the draft may be stored.
    ASSERT_FALSE(CheckButtonDraft(d.v.table, {}, draft, 0));
    // Row 0 asks StoreButton to create a new record. It returns the new row, or nothing when
    // storing fails.
    const auto row = StoreButton(d.v.context, draft, 0);
    ASSERT_TRUE(row);
    const TmyObject& o = d.v.table[*row];
    EXPECT_EQ(o.Kind, Kind::Button);
    EXPECT_EQ(o.SubKind, ButtonSub::Animation);
    EXPECT_EQ(o.Tag, "Animation...");
    EXPECT_EQ(o.Parents[0], d.bound);
    // The first entry is kept twice: its row in Parents and its Id in Links.
    EXPECT_EQ(o.Links[0], d.v.table[d.bound].Id);
    // A 0 in the next Parents slot ends the list after its single entry.
    EXPECT_EQ(o.Parents[1], 0);
    // The speed is stored in Style.
    EXPECT_EQ(o.Style, 25);
    EXPECT_TRUE(o.Shadow);
    EXPECT_FALSE(o.Return);
    EXPECT_FLOAT_EQ(o.Width, 70);
    EXPECT_FLOAT_EQ(o.Shape3, 24);
    EXPECT_FLOAT_EQ(o.Pos.x, 60);
    EXPECT_FLOAT_EQ(o.Pos.y, 150 + 24 + 10);
    EXPECT_EQ(o.TagFont, "Arial");
    EXPECT_EQ(o.TagStyle, "0000");
    // Storing makes the new button the current row.
    EXPECT_EQ(d.v.table.CurrentRow, *row);

    // Editing it is one undo step too, and the editor reads back what was stored.
    ButtonDraft edited = DraftOfButton(d.v.table, *row);
    EXPECT_EQ(edited.Entries, draft.Entries);
    edited.Entries.push_back(d.param);
    edited.Caption = "Go";
    // Passing the existing row stores the edit over that record instead of adding a new one.
    ASSERT_TRUE(StoreButton(d.v.context, edited, *row));
    EXPECT_EQ(d.v.table[*row].Parents[1], d.param);
    // The first undo reverts the whole edit at once, both the caption and the added parameter.
    ASSERT_TRUE(UndoStep(d.v.table, d.v.history).Applied);
    EXPECT_EQ(d.v.table[*row].Tag, "Animation...");
    EXPECT_EQ(d.v.table[*row].Parents[1], 0);
    // The second undo removes the creation, so the record is no longer alive.
    ASSERT_TRUE(UndoStep(d.v.table, d.v.history).Applied);
    EXPECT_FALSE(d.v.table[*row].Alive());
}

// A record's list is read slot by slot and stops at the first slot holding 0, a reserved row, or a
// row past the table, so any later slots are ignored.
TEST(ButtonEditor, AListReadFromARecordEndsAtItsFirstEmptySlot) {
    ButtonDoc d;
    TmyObject& hide = d.v.table[d.hide];
    hide.Parents[1] = 3;  // a reserved row ends a hide/show list
    // d.a sits after the terminating reserved row, so it must not reach the list.
    hide.Parents[2] = d.a;
    EXPECT_EQ(DraftOfButton(d.v.table, d.hide).Entries, (std::vector<int>{d.seg}));
    TmyObject& move = d.v.table[d.move];
    move.Parents[2] = 7000;  // out of the table: the list stops rather than index it
    EXPECT_EQ(DraftOfButton(d.v.table, d.move).Entries, (std::vector<int>{d.free, d.a}));
}

// Two pages; the second holds an animation button numbered 12.
struct TwoPages {
    // The pages list is built from doc once in the constructor and is not rebuilt when doc changes
    // afterward.
    Document doc;
    std::vector<LinkPage> pages;
    TwoPages() {
        // The second page is a copy of the first, renamed and renumbered, so both start from the
        // same default slot.
        const PageSlot first = doc.Pages[0];
        doc.Pages.push_back(first);
        doc.Pages[1].Name = "Second";
        doc.Pages[1].Number = 2;
        doc.Pages[0].Number = 1;
        TmyObject button;
        button.Id = 12;
        button.Kind = Kind::Button;
        button.SubKind = ButtonSub::Animation;
        button.Tag = "Run";
        // The Rows vector is grown to 13 so that index 12 exists and holds the button whose Id is
        // also 12.
        doc.Pages[1].Rows.resize(13);
        doc.Pages[1].Rows[12] = button;
        pages = LinkPages(doc);
    }
};

// StartingLinkPage returns an index into pages. Here page number 2, the current page's number 1,
// and an unknown number 9 all give index 1.
TEST(ButtonEditor, APageLinkNamesAPageAndAButtonOnIt) {
    TwoPages t;
    ASSERT_EQ(t.pages.size(), 2u);
    EXPECT_TRUE(t.pages[0].Current);
    ASSERT_EQ(t.pages[1].Buttons.size(), 1u);
    EXPECT_EQ(t.pages[1].Buttons[0].Caption, "Run");
    EXPECT_EQ(StartingLinkPage(t.pages, 2), 1);
    EXPECT_EQ(StartingLinkPage(t.pages, 1), 1);  // the first page is the current one
    EXPECT_EQ(StartingLinkPage(t.pages, 9), 1);

    struct Case {
        const char* what;
        bool hyperlink;
        std::string address;
        int page, press;
        std::optional<ButtonFault> fault;
    };
    // For links, Shadow chooses between a web address and a page. A press value of 0 means the
    // page alone, with no button pressed. An address padded with spaces passes, while one that is
    // blank or 300 characters long fails.
    const Case cases[] = {
        {"page and button", false, "", 2, 12, std::nullopt},
        {"page alone", false, "", 2, 0, std::nullopt},
        {"no such page", false, "", 3, 0, ButtonFault::NoPage},
        {"no such button there", false, "", 2, 13, ButtonFault::NoPressButton},
        {"an address", true, " www.example.org ", 0, 0, std::nullopt},
        {"no address", true, "  ", 0, 0, ButtonFault::BadAddress},
        {"a huge address", true, std::string(300, 'a'), 0, 0, ButtonFault::BadAddress},
    };
    // A link draft has no entries, so an empty table is enough for the check.
    ObjectTable table;
    for (const Case& c : cases) {
        ButtonDraft draft;
        draft.SubKind = ButtonSub::Link;
        draft.Shadow = c.hyperlink;
        draft.Address = c.address;
        draft.Page = c.page;
        draft.PressId = c.press;
        const auto problem = CheckButtonDraft(table, t.pages, draft, 0);
        ASSERT_EQ(problem.has_value(), c.fault.has_value()) << c.what;
        if (problem) {
            EXPECT_EQ(problem->Fault, *c.fault) << c.what;
        }
    }
}

TEST(ButtonEditor, StoringAPageLinkKeepsThePageAndTheButtonPressed) {
    ButtonDoc d;
    ButtonDraft draft = NewButtonDraft(d.v.table, {}, ButtonSub::Link, Language::English);
    EXPECT_TRUE(draft.Shadow);  // a new link is a hyperlink
    draft.Shadow = false;
    // For a page link, the page number is stored in Style and the id of the button to press in
    // TraceLen, with Links[0] left at 0.
    draft.Page = 2;
    draft.PressId = 12;
    draft.Caption = "Second";
    const auto row = StoreButton(d.v.context, draft, 0);
    ASSERT_TRUE(row);
    const TmyObject& o = d.v.table[*row];
    EXPECT_EQ(o.Style, 2);
    EXPECT_EQ(o.TraceLen, 12);
    EXPECT_EQ(o.Links[0], 0);
    EXPECT_EQ(DraftOfButton(d.v.table, *row).Page, 2);

    // Switching the same record to a hyperlink clears Style and TraceLen and stores the address
    // with its surrounding spaces removed in Strs[0].
    ButtonDraft web = DraftOfButton(d.v.table, *row);
    web.Shadow = true;
    web.Address = "  https://example.org/a  ";
    ASSERT_TRUE(StoreButton(d.v.context, web, *row));
    EXPECT_EQ(o.Style, 0);
    EXPECT_EQ(o.TraceLen, 0);
    EXPECT_EQ(o.Strs[0], "https://example.org/a");
}

}  // namespace
}  // namespace varn3d

// Keys and numbered commands without a window: the shortcut table, what each key does on
// a small page, DispatchCommand by tag, and the steps of Esc.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "command_fixture.h"

namespace varn3d {
namespace {

using testing::CommandPage;
using testing::kAlt;
using testing::kCtrl;
using testing::kCtrlShift;
using testing::kShift;

// Both shortcut fields of every CommandTable entry are parsed into a chord and looked up again
// through ShortcutOf, which must return that same entry; empty fields are skipped, and the set
// fails the test when any key string turns up a second time, in either field of any entry.
TEST(ShortcutTable, EveryKeyParsesAndNamesOneItem) {
    std::set<std::string> seen;
    for (const CommandEntry& e : CommandTable()) {
        for (const std::string_view key : {e.Shortcut, e.Shortcut2}) {
            if (key.empty()) continue;
            const auto chord = ParseChord(key);
            // ASSERT rather than EXPECT, because the next line dereferences the parsed chord.
            ASSERT_TRUE(chord) << key;
            const KeyInput input{chord->Code, chord->Mods, chord->Keypad};
            // The entries are compared by address, so an earlier entry that answered the same
            // chord would fail here even with an equal component name.
            EXPECT_EQ(ShortcutOf(input), &e) << key;
            EXPECT_TRUE(seen.insert(std::string(key)).second) << key << " twice";
        }
    }
}

// Each case names the component ShortcutOf must return, or nullptr when none may answer;
// neighbouring cases differ only in the keypad flag or in one modifier, so a lookup that ignored
// either would hit the wrong row.
TEST(ShortcutTable, KeypadAndModifiersMustMatchExactly) {
    struct Case {
        KeyInput Key;
        const char* Component;  // nullptr: no shortcut
    };
    const Case cases[] = {
        {{'/', kAlt, true}, "menLabel"},
        {{'/', kAlt, false}, nullptr},  // only the keypad's slash
        {{'Z', kCtrl, false}, "menUndo"},
        {{'Z', kCtrlShift, false}, "menRedo"},  // the Linux habit
        {{'R', kCtrl, false}, "menRedo"},
        {{'X', {}, false}, "menX"},
        {{'X', kShift, false}, nullptr},  // Shift+X is the key-down handler's
        {{'2', {}, true}, nullptr},
        {{Key::Escape, kShift, false}, "menMax"},
        {{Key::Up, kAlt, false}, "menSelDad"},
    };
    for (const Case& c : cases) {
        const CommandEntry* e = ShortcutOf(c.Key);
        if (c.Component == nullptr) {
            // The streamed component is only built when the expectation fails, that is when an
            // entry was found, so the null case never dereferences it.
            EXPECT_EQ(e, nullptr) << e->Component;
        } else {
            // ASSERT stops this case before the next line could dereference a null entry.
            ASSERT_NE(e, nullptr) << c.Component;
            EXPECT_EQ(e->Component, c.Component);
        }
    }
}

// A chain A, B -> AB -> M (the midpoint of AB), with AB current and selected.
struct Chain : CommandPage {
    // Members initialize in declaration order, so a and b exist before ab names them as parents,
    // and ab exists before m is built from it.
    int a = Point(0, 0), b = Point(4, 0);
    int ab = Add(Kind::Line, LineSub::TwoPoint, {a, b});
    int m = Add(Kind::Point, PointSub::Midpoint, {ab});
    Chain() {
        // The bar is set to {23, 0}, which is 24 layers with layer 0 current, so the Ctrl and
        // Shift digit keys (layers up to 20) and layer 23 in the K case all fall inside the page.
        Layers(23, 0);
        // AB is what H, K, Shift+digit, Alt+Up/Down and Delete act on.
        Select({ab});
    }
};

// A fresh Chain is built for every case so that no key's effect leaks into the next; layers count
// from 0, so "layer 3" in a case name is CurrentLayer 2, and Ctrl adds ten, so Ctrl+3 gives 12.
TEST(KeyDown, KeysOfTheTableOnAChain) {
    struct Case {
        const char* Name;
        KeyInput Key;
        std::function<void(Chain&)> Check;
    };
    const Case cases[] = {
        {"digit 3 shows layer 3",
         {'3', {}, false},
         [](Chain& p) { EXPECT_EQ(p.table.CurrentLayer, 2); }},
        {"digit 0 shows layer 10",
         {'0', {}, false},
         [](Chain& p) { EXPECT_EQ(p.table.CurrentLayer, 9); }},
        {"a keypad digit is no layer digit",
         {'3', {}, true},
         [](Chain& p) { EXPECT_EQ(p.table.CurrentLayer, 0); }},
        {"Ctrl+3 shows layer 13",
         {'3', kCtrl, false},
         [](Chain& p) { EXPECT_EQ(p.table.CurrentLayer, 12); }},
        {"Shift+2 hides AB in layer 2",
         {'2', kShift, false},
         [](Chain& p) {
             // Shift+2 clears only the flag at index 1; layer 0 keeps AB and the bar stays put.
             EXPECT_FALSE(p.table[p.ab].ObjShow[1]);
             EXPECT_TRUE(p.table[p.ab].ObjShow[0]);
             EXPECT_EQ(p.table.CurrentLayer, 0);
         }},
        {"Ctrl+Shift+0 hides AB in layer 20 and shows it",
         {'0', kCtrlShift, false},
         [](Chain& p) {
             // Ctrl adds ten and digit 0 stands for ten, giving layer 20, index 19; unlike Shift
             // alone, Ctrl+Shift also moves the bar there.
             EXPECT_FALSE(p.table[p.ab].ObjShow[19]);
             EXPECT_EQ(p.table.CurrentLayer, 19);
         }},
        {"H hides the selection",
         {'H', {}, false},
         [](Chain& p) {
             // H clears AB's flag in the current layer and then empties the selection.
             EXPECT_FALSE(p.table[p.ab].ObjShow[0]);
             EXPECT_TRUE(p.Selected().empty());
         }},
        {"Ctrl+H is H",
         {'H', kCtrl, false},
         [](Chain& p) { EXPECT_FALSE(p.table[p.ab].ObjShow[0]); }},
        {"K hides the label here and above",
         {'K', {}, false},
         [](Chain& p) {
             // The two reads are the current layer 0 and the top layer 23, the two ends of "here
             // and above".
             EXPECT_TRUE(p.table[p.ab].TagShow[0]);
             EXPECT_TRUE(p.table[p.ab].TagShow[23]);
         }},
        {"Alt+Up selects the end points",
         {Key::Up, kAlt, false},
         [](Chain& p) {
             // Alt+Up replaces the selection with AB's parents in row order, a before b.
             EXPECT_EQ(p.Selected(), (std::vector<int>{p.a, p.b}));
         }},
        {"Alt+Down selects the midpoint",
         {Key::Down, kAlt, false},
         [](Chain& p) { EXPECT_EQ(p.Selected(), (std::vector<int>{p.m})); }},
        {"Ctrl+A selects every line",
         {'A', kCtrl, false},
         [](Chain& p) { EXPECT_EQ(p.Selected(), (std::vector<int>{p.ab})); }},
        {"Delete deletes AB and M",
         {Key::Delete, {}, false},
         [](Chain& p) {
             // Delete also takes M, which depends on AB, but leaves AB's parent a alive.
             EXPECT_FALSE(p.table[p.ab].Alive());
             EXPECT_FALSE(p.table[p.m].Alive());
             EXPECT_TRUE(p.table[p.a].Alive());
         }},
        {"Ctrl+C hands the copy to the window, which owns the clipboard",
         {'C', kCtrl, false},
         [](Chain& p) {
             // Copy leaves the table alone and is recorded as exactly one window request.
             ASSERT_EQ(p.window.Window.size(), 1u);
             EXPECT_EQ(p.window.Window[0].first, Command::Copy);
         }},
        {"Ctrl+Down steps the object box",
         {Key::Down, kCtrl, false},
         [](Chain& p) { EXPECT_EQ(p.window.BoxSteps, std::vector<int>{1}); }},
        {"keypad 8 with Ctrl steps it too",
         {'8', kCtrl, true},
         [](Chain& p) { EXPECT_EQ(p.window.BoxSteps, std::vector<int>{1}); }},
        {"Right moves the layer bar",
         {Key::Right, {}, false},
         [](Chain& p) { EXPECT_EQ(p.table.CurrentLayer, 1); }},
        {"Ctrl+Shift+T asks for the font",
         {'T', kCtrlShift, false},
         [](Chain& p) {
             // The font dialog is likewise one recorded window request, Font.
             ASSERT_EQ(p.window.Window.size(), 1u);
             EXPECT_EQ(p.window.Window[0].first, Command::Font);
         }},
    };
    // SCOPED_TRACE labels every failure raised inside Check with the case name, since the lambdas'
    // own expectations carry no message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Chain page;
        page.keys.KeyDown(c.Key);
        c.Check(page);
    }
}

// Press still reports true for Delete with nothing selected and for Ctrl+Z with nothing to undo,
// because they have table entries, yet the table summary must not change; only Q, which has no
// entry, returns false.
TEST(KeyDown, ADisabledItemsKeyDoesNothing) {
    Chain page;
    page.tools.ClearSelection();
    page.table.CurrentRow = 0;
    const auto before = testing::Summary(page.table);
    EXPECT_TRUE(page.Press(Key::Delete));  // nothing selected: Delete is disabled
    EXPECT_TRUE(page.Press('Z', kCtrl));   // nothing to undo
    EXPECT_EQ(testing::Summary(page.table), before);
    EXPECT_FALSE(page.Press('Q'));  // no key at all
}

TEST(KeyDown, LettersDoNothingWhileAToolBuilds) {
    Chain page;
    // Tag 21 starts a construction first, so H arrives while a tool is building; AB's layer-0 flag
    // staying true shows the letter was ignored.
    ASSERT_TRUE(page.tools.StartTool(21));
    page.Press('H');
    EXPECT_TRUE(page.table[page.ab].ObjShow[0]);
}

// DispatchCommand returns whether the tag ran: 301 to 303 rewrite the selection to one row, two
// rows and just M, 5 deletes AB, 21 starts a construction, 88 and 10 become window requests, while
// 141 returns false without any window request and 999 is not a command.
TEST(DispatchCommand, NumberedCommands) {
    struct Case {
        int Tag;
        bool Runs;
        std::function<void(Chain&)> Check;
    };
    const Case cases[] = {
        {301, true, [](Chain& p) { EXPECT_EQ(p.Selected().size(), 1u); }},
        {302, true, [](Chain& p) { EXPECT_EQ(p.Selected().size(), 2u); }},
        {303, true, [](Chain& p) { EXPECT_EQ(p.Selected(), std::vector<int>{p.m}); }},
        {5, true, [](Chain& p) { EXPECT_FALSE(p.table[p.ab].Alive()); }},
        {21, true, [](Chain& p) { EXPECT_TRUE(p.tools.State().constructing); }},
        {88, true, [](Chain& p) { EXPECT_EQ(p.window.Window[0].first, Command::ViewX); }},
        {141, false, [](Chain& p) { EXPECT_TRUE(p.window.Window.empty()); }},  // buttons
        {10, true, [](Chain& p) { EXPECT_EQ(p.window.Window[0].first, Command::ImageExport); }},
        {999, false, [](Chain&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tag);
        Chain page;
        // The return value is checked before Check runs, so a tag that reports not running can
        // still be checked for having no side effects.
        EXPECT_EQ(page.runner.DispatchCommand(c.Tag), c.Runs);
        c.Check(page);
    }
}

// Space returns false until a tool has been chosen; after tag 21 and a switch back to the arrow it
// brings back tool 21.
TEST(DispatchCommand, SpaceRepeatsTheLastToolChosen) {
    Chain page;
    EXPECT_FALSE(page.Press(Key::Space));
    page.runner.DispatchCommand(21);
    page.tools.ChooseSelectionArrow();
    EXPECT_TRUE(page.Press(Key::Space));
    EXPECT_EQ(page.tools.State().toolTag, 21);
}

TEST(Escape, StepsOfTheEscCommand) {
    Chain page;
    page.table[page.m].ObjShow[0] = false;
    page.runner.Run(Command::ShowAll);
    ASSERT_TRUE(page.runner.ShowAllLayers());
    // The first Esc works with no tool building: it turns ShowAllLayers off, clears the current
    // row and the selection, and sends one escape to the window.
    EXPECT_TRUE(page.Press(Key::Escape));
    EXPECT_FALSE(page.runner.ShowAllLayers());
    EXPECT_EQ(page.table.CurrentRow, 0);
    EXPECT_TRUE(page.Selected().empty());  // the arrow was active and no tool remembered
    EXPECT_EQ(page.window.Escapes, 1);

    page.runner.DispatchCommand(21);  // a segment in progress
    page.Press(Key::Escape);
    // A second Esc during the segment stops the construction and removes the unfinished segment.
    EXPECT_FALSE(page.tools.State().constructing);
    EXPECT_EQ(page.table[page.table.LastRow].Kind, Kind::Point);  // the segment went
}

// Esc resets a traced point's TraceSlot from 5 back to 0.
TEST(Escape, TrailsStartAgain) {
    Chain page;
    page.table[page.a].Trace = true;
    page.table[page.a].TraceSlot = 5;
    page.Press(Key::Escape);
    EXPECT_EQ(page.table[page.a].TraceSlot, 0);
}

}  // namespace
}  // namespace varn3d

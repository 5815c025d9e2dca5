// The overlay editor's key rules: what each key does to the text, the caret and the
// selection of a value row.
#include "interact/value_editor.h"

#include <gtest/gtest.h>

#include <vector>

namespace varn3d {
namespace {

// Each case types one key into an EditorText and checks the return value, the text and the caret;
// a rejected key must leave both as they were. The four-number cases add a range that the key
// replaces: backspace over 1, 3 in "12345" drops "234" and leaves "15" with the caret at 1. A
// caret past the end is treated as the end, so 9 in "12" appends and ends at 3.
TEST(ValueEditor, KeysFollowTheValueRules) {
    struct Case {
        const char* name;
        EditorText before;
        char key;
        bool accepted;
        const char* text;
        int caret;
    };
    // A second point moves the point rather than adding one. In "1.234" with the caret at 4 the
    // old point goes, the caret drops to 3, and the new point lands there, giving "123.4" with the
    // caret back at 4. The minus key toggles a leading sign and shifts the caret by one, unless
    // the whole text is selected, where it is typed.
    const std::vector<Case> cases = {
        {"digit at the caret", {"12", 1}, '5', true, "152", 2},
        {"digit over the selection", {"123", 3, 0, 3}, '7', true, "7", 1},
        {"backspace", {"123", 2}, kBackspace, true, "13", 1},
        {"backspace at the start", {"123", 0}, kBackspace, true, "123", 0},
        {"backspace over the selection", {"12345", 4, 1, 3}, kBackspace, true, "15", 1},
        {"minus adds a leading sign", {"12", 1}, '-', true, "-12", 2},
        {"minus again takes it away", {"-12", 2}, '-', true, "12", 1},
        {"minus over the whole text is typed", {"12", 2, 0, 2}, '-', true, "-", 1},
        {"first point", {"12", 1}, '.', true, "1.2", 2},
        {"second point after the old one", {"1.234", 4}, '.', true, "123.4", 4},
        {"second point before the old one", {"12.34", 1}, '.', true, "1.234", 2},
        {"a letter", {"12", 1}, 'e', false, "12", 1},
        {"a plus sign", {"12", 0}, '+', false, "12", 0},
        {"a comma", {"12", 1}, ',', false, "12", 1},
        {"a caret past the end", {"12", 9}, '3', true, "123", 3},
    };
    for (const Case& c : cases) {
        EditorText e = c.before;
        EXPECT_EQ(TypeEditorKey(e, c.key), c.accepted) << c.name;
        EXPECT_EQ(e.Text, c.text) << c.name;
        EXPECT_EQ(e.Caret, c.caret) << c.name;
    }
}

// Two minus keys restore both the text and the caret, because each toggle moves the caret by
// exactly one.
TEST(ValueEditor, MinusTypedTwiceGivesTheSignBack) {
    EditorText e{"2.5", 3};
    TypeEditorKey(e, '-');
    TypeEditorKey(e, '-');
    EXPECT_EQ(e.Text, "2.5");
    EXPECT_EQ(e.Caret, 3);
}

}  // namespace
}  // namespace varn3d

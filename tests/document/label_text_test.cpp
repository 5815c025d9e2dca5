// Name label text: the name split at its first script mark, the row number when unnamed.
#include "document/label_text.h"

#include <gtest/gtest.h>

namespace varn3d {
namespace {

TEST(LabelText, SplitsAtTheFirstScriptMark) {
    struct Case {
        const char* Tag;
        const char* Name;
        const char* Script;
        bool Super;
    };
    const Case cases[] = {{"A", "A", "", false},   {"A_1", "A", "1", false},
                          {"B^2", "B", "2", true}, {"a_b^c", "a", "b^c", false},
                          {"  ", "12", "#", true}, {"", "12", "#", true}};
    for (const Case& c : cases) {
        TmyObject o;
        o.Tag = c.Tag;
        const LabelText t = LabelTextOf(o, 12);
        EXPECT_EQ(t.Name, c.Name) << c.Tag;
        EXPECT_EQ(t.Script, c.Script) << c.Tag;
        EXPECT_EQ(t.Superscript, c.Super) << c.Tag;
    }
}

}  // namespace
}  // namespace varn3d

// Menu items to the tool commands they start, and the command the running tool shows.
#include "interact/tool_commands.h"

#include <gtest/gtest.h>

#include "interact_fixture.h"

namespace varn3d {
namespace {

TEST(ToolCommandOf, PlainAndValuedItemsOnly) {
    struct Case {
        const char* Component;
        std::optional<ToolCommand> Command;
    } const cases[] = {
        {"men21", ToolCommand{21, 0}},
        {"men171", ToolCommand{171, 0}},
        {"menVector2", ToolCommand{22, 2}},
        {"menPoly99", ToolCommand{46, 99}},
        {"menPoly0", ToolCommand{46, 0}},
        {"men26_2", ToolCommand{26, 0}},
        {"menSize05", ToolCommand{113, 5}},
        {"menSize17", ToolCommand{113, 17}},
        {"men", std::nullopt},
        {"menNew", std::nullopt},
        {"men-21", std::nullopt},
        {"men2147483648", std::nullopt},
        {"men21 ", std::nullopt},
        {"butLine", std::nullopt},
        {"butTxt", ToolCommand{101, 0}},
        {"menFuncFace", ToolCommand{91, 0}},
        {"menFuncCurve", ToolCommand{161, 0}},
        {"menPoly7", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolCommandOf(c.Component), c.Command) << c.Component;
    }
}

TEST(FunctionToolKind, OnlyTheFunctionToolsOpenTheirDialog) {
    EXPECT_EQ(FunctionToolKind({91, 0}), Kind::FunctionSurface);
    EXPECT_EQ(FunctionToolKind({161, 0}), Kind::FunctionCurve);
    for (const ToolCommand other : {ToolCommand{92, 0}, ToolCommand{16, 0}, ToolCommand{101, 0}})
        EXPECT_EQ(FunctionToolKind(other), 0) << other.Tag;
}

// The command follows the tool machine: kept while the tool restarts after each object,
// gone once the tool is cancelled or the selection arrow is chosen.
TEST(ActiveToolCommand, FollowsTheToolMachine) {
    testing::Viewport v;
    EXPECT_EQ(ActiveToolCommand(v.Tools().State()), std::nullopt);
    ASSERT_TRUE(v.Tools().StartTool(22, 3));
    EXPECT_EQ(ActiveToolCommand(v.Tools().State()), (ToolCommand{22, 3}));
    ASSERT_TRUE(v.Tools().StartTool(21));
    v.Click(1, 2);
    v.Click(5, 2);  // a segment: the tool starts again
    EXPECT_EQ(ActiveToolCommand(v.Tools().State()), (ToolCommand{21, 0}));
    v.Tools().CancelTool();
    EXPECT_EQ(ActiveToolCommand(v.Tools().State()), std::nullopt);
    ASSERT_TRUE(v.Tools().StartTool(32));
    v.RightClick();  // cancels
    EXPECT_EQ(ActiveToolCommand(v.Tools().State()), std::nullopt);
    ASSERT_TRUE(v.Tools().StartTool(11));
    v.Tools().ChooseSelectionArrow();
    EXPECT_EQ(ActiveToolCommand(v.Tools().State()), std::nullopt);
}

}  // namespace
}  // namespace varn3d

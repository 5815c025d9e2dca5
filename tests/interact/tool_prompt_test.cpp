// The tool hints in the three languages, and the prompt table they come from.
#include "interact/tool_prompt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "document/scene_switches.h"
#include "document/text_tables.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::Viewport;

// Returns an object with only Kind, SubKind and Invert set, which is all these prompt lookups
// read.
TmyObject Building(int kind, int subKind, bool invert = false) {
    TmyObject o;
    o.Kind = kind;
    o.SubKind = subKind;
    o.Invert = invert;
    return o;
}

// Each case names a language, an object, the pick step and the kind of the first pick; step 0
// gives the "1-" hint and step 1 the "2-". The firstKind value picks the wording, so a mirror with
// firstKind 2 lists Line among the choices and with 3 does not.
TEST(ToolPrompt, NamesTheKindAndWhatToPickNext) {
    constexpr Language S = Language::Simplified, T = Language::Traditional, E = Language::English;
    struct Case {
        Language language;
        TmyObject object;
        int step, firstKind;
        const char* prompt;
    } const cases[] = {
        {S, Building(2, 1), 0, 0, "1-选择起点"},
        {T, Building(2, 1), 0, 0, "1-選擇起點"},
        {E, Building(2, 1), 1, 1, "2-Select End Point"},
        {E, Building(1, 4), 1, 2, "2-Select Line,Curve,Plane,Solid or Surface"},
        {E, Building(1, 4), 1, 3, "2-Select Curve,Plane,Solid or Surface"},
        {S, Building(1, 4), 1, 2, "2-选择直线、曲线、平面、实体或曲面"},
        {S, Building(2, 19), 1, 3, "2-选择圆"},
        {T, Building(2, 19), 1, 1, "2-選擇曲线"},
        {E, Building(2, 19), 1, 16, "2-Select a Point"},
        {E, Building(1, 5), 1, 2, "2-Select a Point,Line or Plane"},
        {S, Building(1, 5), 1, 1, "2-选择点或直线、平面"},
        {T, Building(3, 2), 1, 1, "2-选择第二点"},  // the table's own spelling
        {E, Building(4, 6), 7, 1, "Select Vertexes of Polygon(Right Click to Finish)"},
        {E, Building(4, 6, true), 1, 1, "2-Select a Normal Line (Point,Line or Plane)"},
        {T, Building(6, 5), 3, 1, "逐點選取多面體的顶點(按右键結束選取)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        // The full hint is a space, the kind's name, a colon, the table text and an ellipsis, for
        // example " 2-Points Line: 2-Select End Point...".
        const std::string expected =
            " " + KindName(c.language, c.object.Kind, c.object.SubKind) + ": " + c.prompt + "...";
        EXPECT_EQ(ToolPrompt(c.language, c.object, c.step, c.firstKind), expected);
    }
}

TEST(ToolPrompt, IsEmptyWhereNoToolBuildsTheObject) {
    // Kind 20 has no building tool, and a segment takes only two picks, so step 2 has no hint;
    // both give an empty string rather than a partial one.
    EXPECT_EQ(ToolPrompt(Language::English, Building(20, 1), 0, 0), "");
    EXPECT_EQ(ToolPrompt(Language::English, Building(2, 1), 2, 1), "");
}

TEST(PromptTable, EmbeddedTableParsesAndCoversEveryTool) {
    EXPECT_TRUE(EmbeddedPromptTable().Errors.empty());
    EXPECT_TRUE(MissingPromptKeys().empty());
}

// Every prompt in all three languages, the Chinese ones not left in Latin letters; only
// the pieces that English says whole in the head before them have no English of their own.
TEST(PromptTable, EveryPromptIsInEveryLanguage) {
    const std::set<std::string, std::less<>> sayWholeInEnglish = {"midpoint.2.line",
                                                                  "midpoint.2.other"};
    // Bytes are read as unsigned char, so every UTF-8 byte of a Chinese character is 0x80 or more
    // and the lambda returns false.
    const auto latin = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
    };
    for (const auto& [key, text] : EmbeddedPromptTable().Texts) {
        EXPECT_FALSE(latin(text.Simplified)) << key << ": " << text.Simplified;
        EXPECT_FALSE(latin(text.Traditional)) << key << ": " << text.Traditional;
        // English is empty for exactly the listed keys, no more and no fewer.
        EXPECT_EQ(text.English.empty(), sayWholeInEnglish.contains(key)) << key;
    }
}

TEST(PromptTable, ReportsMalformedLinesAndKeepsFieldsAsWritten) {
    // Of the data lines after the header, the short "b" line, the repeated "a" and the empty key
    // are the three errors. Surrounding spaces are not trimmed, and the first "a" is the one kept.
    const PromptTable table = ParsePromptTable(
        "key\tsimplified\ttraditional\tenglish\n"
        "a\t 甲 \t乙\tA \n"
        "b\tonly two\n"
        "a\tx\ty\tz\n"
        "\tx\ty\tz\n");
    ASSERT_EQ(table.Texts.count("a"), 1u);
    EXPECT_EQ(table.Texts.at("a").Simplified, " 甲 ");
    EXPECT_EQ(table.Texts.at("a").English, "A ");
    EXPECT_EQ(table.Errors.size(), 3u);
    // A first line that is not the expected header counts as one error.
    EXPECT_EQ(ParsePromptTable("wrong header\n").Errors.size(), 1u);
}

TEST(ToolPrompt, TheMachineShowsTheHintOnlyWhenHintsAreOn) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        Viewport v;
        v.context.Lang = Language::English;
        // The hint switch is set on row 1 of the table.
        SetSwitch(v.table[1], SceneSwitch::Hint, shown);
        // Tag 21 starts the segment tool, which shows the first hint; the click then shows the
        // second, and the host records both in order.
        ASSERT_TRUE(v.Tools().StartTool(21));
        v.Click(1, 1);
        const std::vector<std::string> expected = {" 2-Points Line: 1-Select Start Point...",
                                                   " 2-Points Line: 2-Select End Point..."};
        EXPECT_EQ(v.host.Hints, shown ? expected : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace varn3d

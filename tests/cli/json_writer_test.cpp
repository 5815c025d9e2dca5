// The command line's JSON writer: strings stay valid JSON whatever their bytes, numbers
// read back exactly, and commas fall where they belong.
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "cli/json_tree.h"

namespace varn3d::cli {
namespace {

// Writes a single string value and returns the whole output, quotes included.
std::string Written(std::string_view text) {
    JsonWriter json;
    json.String(text);
    return json.Text();
}

TEST(JsonWriter, StringsAreEscapedAndBadBytesReplaced) {
    struct Case {
        std::string In, Out;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ now", "\"say \\\"hi\\\" \\\\ now\""},
        {std::string("a\0b", 3), "\"a\\u0000b\""},
        {"tab\tline\nend\x1f", "\"tab\\u0009line\\u000aend\\u001f\""},
        {"\x7f", "\"\x7f\""},
        {"α平😀", "\"α平😀\""},
        {"\x80", "\"\\ufffd\""},                                   // lone continuation byte
        {"\xC0\xAF", "\"\\ufffd\\ufffd\""},                        // overlong '/'
        {"\xE0\x80\xAF", "\"\\ufffd\\ufffd\\ufffd\""},             // overlong three-byte form
        {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a surrogate
        {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // past U+10FFFF
        {"\xF5", "\"\\ufffd\""},
        {"ab\xE2\x82", "\"ab\\ufffd\\ufffd\""},  // cut short at the end
        {"\xE2\x82x", "\"\\ufffd\\ufffdx\""},    // cut short by a plain character
    };
    // The message shows the expected output, since the input may not print.
    for (const Case& c : cases) EXPECT_EQ(Written(c.In), c.Out) << c.Out;
}

// Each string is a, b and then the continuation byte 0xBF, so every lead byte also meets a
// follower. All 65536 outputs must pass the strict reader.
TEST(JsonWriter, EveryByteStringGivesValidJson) {
    // All two-byte strings, so every lead byte meets every follower.
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string text = {char(a), char(b), char(0xBF)};
            const std::string written = Written(text);
            testing::JsonReader reader(written);
            ASSERT_TRUE(reader.Read()) << a << " " << b << ": " << reader.Error();
        }
    }
}

// Floats are written in the shortest text that reads back to the same float, so 0.1f prints "0.1"
// and 2^24 = 16777216 prints without an exponent. Negative zero keeps its sign, and NaN and both
// infinities become null because JSON has no literal for them.
TEST(JsonWriter, FloatsReadBackExactlyAndNonFiniteIsNull) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float Value;
        const char* Text;
    } cases[] = {{0.1f, "0.1"},    {-2.5f, "-2.5"},         {3.7416575f, "3.7416575"},
                 {1e-5f, "1e-05"}, {1e20f, "1e+20"},        {16777216.0f, "16777216"},
                 {-0.0f, "-0"},    {std::nanf(""), "null"}, {inf, "null"},
                 {-inf, "null"}};
    for (const auto& c : cases) {
        JsonWriter json;
        json.Value(c.Value);
        EXPECT_EQ(json.Text(), c.Text);
        // "null" cannot be read back as a number, so non-finite cases skip the round trip.
        if (!std::isfinite(c.Value)) continue;
        float back = 0;
        std::from_chars(json.Text().data(), json.Text().data() + json.Text().size(), back);
        // -0.0f compares equal to 0, so the sign of zero is checked only by the text comparison
        // above.
        EXPECT_EQ(back, c.Value) << c.Text;
    }
}

// The caller never writes a comma. The writer places one between siblings but none after a key,
// and empty containers stay [] and {}.
TEST(JsonWriter, CommasSeparateMembersAndItems) {
    JsonWriter json;
    json.Begin('{');
    json.Key("a");
    json.Begin('[');
    json.Value(1);
    json.Value(true);
    json.Begin('[');
    json.End(']');
    json.End(']');
    json.Key("b");
    json.Begin('{');
    json.End('}');
    json.Key("c");
    // -7L goes through the writer's long overload rather than float.
    json.Value(-7L);
    json.End('}');
    EXPECT_EQ(json.Text(), R"({"a":[1,true,[]],"b":{},"c":-7})");
}

}  // namespace
}  // namespace varn3d::cli

// Fixed-width fields: what the writer puts in a column, what the reader takes from it,
// and the one rule for ties.
#include "io/fixed_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace varn3d {
namespace {

// F9 keeps the integer part and gives the rest of the nine columns to decimals.
TEST(FixedFields, F9KeepsNineCharacters) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {12345.5f, "12345.500"},  // as many decimals as fit in nine characters
        {12345.5098f, "12345.510"},
        {-1234.5678f, "-1234.568"},
        {99999.99996f, "100000.00"},
        {1.0e8f, "9999999.0"},  // clamped first
        {-1.0e8f, " -9999999"},
        {-0.25f, "  -0.2500"},
        {0, "   0.0000"},
        {-0.00001f, "   0.0000"},  // no "-0.0000"
        {std::numeric_limits<float>::quiet_NaN(), "   0.0000"},
        {std::numeric_limits<float>::infinity(), "9999999.0"},
    };
    // 99999.99996 rounds to 100000.000, ten characters, so one decimal is given up; 1e8 and
    // infinity are clamped to 9999999 before formatting; NaN and values that round to zero print
    // as plain 0.0000 with no sign.
    for (const auto& c : cases) EXPECT_EQ(F9(c.value), c.text) << c.value;
}

TEST(FixedFields, TiesRoundAwayFromZero) {
    // 1.03125 and 2.5 are exact in binary, so these are true ties.
    EXPECT_EQ(F9(1.03125f), "   1.0313");
    EXPECT_EQ(F9(-1.03125f), "  -1.0313");
    EXPECT_EQ(FormatDecimals(2.5, 0), "3");
    EXPECT_EQ(FormatDecimals(-2.5, 0), "-3");
    EXPECT_EQ(FormatDecimals(0.125, 2), "0.13");
    // RoundToInt rounds first and then clamps to the given bounds.
    EXPECT_EQ(RoundToInt(2.5, -10, 10), 3);
    EXPECT_EQ(RoundToInt(-2.5, -10, 10), -3);
    EXPECT_EQ(RoundToInt(13.6, 1, 999), 14);
}

TEST(FixedFields, IntegersAndColoursAreClampedToTheirColumns) {
    // I4 clamps to what four columns can hold, -999 to 9999; C9 clamps to 0 through 16777215 and
    // right-aligns in nine columns.
    EXPECT_EQ(I4(5), "   5");
    EXPECT_EQ(I4(-5000), "-999");
    EXPECT_EQ(I4(123456), "9999");
    EXPECT_EQ(C9(16711680), " 16711680");
    EXPECT_EQ(C9(-1), "        0");
    EXPECT_EQ(C9(1 << 30), " 16777215");
    // NaN gives 0 instead of an undefined conversion, and 1e30 clamps to the upper bound.
    EXPECT_EQ(RoundToInt(std::nan(""), 0, 9), 0);
    EXPECT_EQ(RoundToInt(1e30, 0, 9), 9);
}

TEST(FixedFields, SettingsFieldNeverOutgrowsItsWidth) {
    const struct {
        double value;
        size_t width;
        int decimals;
        const char* text;
    } cases[] = {
        {6, 5, 2, " 6.00"},     {150, 5, 2, "150.0"},  // loses decimals rather than widen
        {12345, 5, 2, "12345"}, {1e9, 5, 2, "99999"},  // clamped when even no decimals fit
        {-1e9, 5, 2, "-9999"},  {16711680, 10, 0, "  16711680"},
    };
    for (const auto& c : cases) {
        // FixedField gives up decimals before it would widen: 150 with two decimals would be
        // "150.00", six characters, so it keeps one; when not even the integer fits, the value is
        // clamped to the widest number that does.
        const std::string text = FixedField(c.value, c.width, c.decimals);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(text.size(), c.width);
    }
}

TEST(FixedFields, ColumnsOfShortLinesAreEmpty) {
    // Columns count from 1, so column 7 starts at the seventh character; a column past the end of
    // the line, or column 0, yields an empty string.
    EXPECT_EQ(Column("Shape    1.0000", 7, 9), "   1.0000");
    EXPECT_EQ(Column("Shape    1.0000", 16, 9), "");
    EXPECT_EQ(Column("Sha", 7, 9), "");
    EXPECT_EQ(Column("abc", 0, 2), "");
    // ColumnsFrom takes everything from the given column to the end of the line.
    EXPECT_EQ(ColumnsFrom("Tag   name", 7), "name");
}

TEST(FixedFields, NumbersParseLocaleFree) {
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"   1.2500", 1.25f},
        {"  -0.2500", -0.25f},
        {"", 0.0f},
        {"    ", 0.0f},
        {"+3", 3.0f},
        {"1,5", 1.5f},
        {"1e3", 1000.0f},
        {"9999999.", 9999999.0f},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1 2", std::nullopt},
    };
    // Blank text reads as zero; a comma counts as the decimal point; exponents and a trailing
    // point are accepted; nan, inf, a second point or an inner space make the text unreadable.
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
    EXPECT_EQ(ParseInteger("  12"), 12);
    EXPECT_EQ(ParseInteger(""), 0);
    // ParseInteger refuses fractions and values too large to hold, and blank text is 0.
    EXPECT_EQ(ParseInteger("1.5"), std::nullopt);
    EXPECT_EQ(ParseInteger("99999999999"), std::nullopt);
}

// A number written, read and written again keeps its text: saving twice changes nothing.
TEST(FixedFields, WrittenNumbersReadBackToTheSameText) {
    // These values sit near the points where F9 drops a decimal or rounds a last digit upward.
    for (const float v :
         {0.1f, 8.4f, 2.2f, 1234.5678f, 2048.0001f, -123456.7f, 6.2831998f, 1e-7f, 12345.509f,
          12345.5078f, -1234.5678f, 1234567.8f}) {
        const std::string once = F9(v);
        // Parsing must give back a float that F9 rounds to the same digits, or each save would
        // change the file.
        EXPECT_EQ(F9(*ParseNumber(once)), once) << v;
    }
}

}  // namespace
}  // namespace varn3d

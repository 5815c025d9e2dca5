// Colour by value: the grey modes, equal bounds, RGB from three values, the hue ramp.
#include "render/color_by_value.h"

#include <gtest/gtest.h>

#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// Table with a value row (kind 11) holding v in Size and an object (kind 4) whose Parents[6]
// points at it, carrying the mode, the bounds and an alpha of 0.25 that the result must keep.
struct Fixture {
    ObjectTable Table;
    int Value = 0, Object = 0;
    Fixture(float v, int mode, float lo, float hi) {
        Value = AddObject(Table, 11, 1);
        Table[Value].Size = v;
        Object = AddObject(Table, 4, 1);
        TmyObject& o = Table[Object];
        o.Parents[6] = Value;
        o.ColorVMode = mode;
        o.ColorVMin = lo;
        o.ColorVMax = hi;
        o.Color.a = 0.25f;
    }
};

// Mode 3 is expected to clamp (v − lo)/(hi − lo) to 0..1, mode 4 to take its fraction with
// negatives wrapped (−0.25 gives 0.75), and mode 5 to mirror alternate whole units.
TEST(ColorByValue, GreyModes) {
    struct Case {
        float V;
        int Mode;
        float Lo, Hi, Grey;
    };
    const Case cases[] = {
        {0.5f, 3, 0, 1, 0.5f},
        {-1, 3, 0, 1, 0},
        {2, 3, 0, 1, 1},
        {0.25f, 4, 0, 1, 0.25f},
        {-0.25f, 4, 0, 1, 0.75f},
        {1.25f, 5, 0, 1, 0.25f},  // odd whole part: the fraction
        {0.25f, 5, 0, 1, 0.75f},  // even whole part: one less the fraction
        // Equal bounds must not divide by zero.
        {3, 3, 2, 2, 1},
        {2, 4, 2, 2, 0},
        {1, 5, 2, 2, 1},
    };
    for (const Case& c : cases) {
        Fixture f(c.V, c.Mode, c.Lo, c.Hi);
        const auto color = ColorByValue(f.Table, f.Object);
        ASSERT_TRUE(color);
        EXPECT_NEAR(color->r, c.Grey, 1e-6) << c.V << " mode " << c.Mode;
        // A grey has equal red and green.
        EXPECT_EQ(color->r, color->g);
        EXPECT_EQ(color->a, 0.25f);
    }
}

TEST(ColorByValue, RedGreenBlueFromThreeValues) {
    // Mode 0 takes red, green and blue from the value rows in Parents[6], [7] and [8].
    Fixture f(0.2f, 0, 0, 0);
    const int g = AddObject(f.Table, 11, 1);
    f.Table[g].Size = 0.4f;
    f.Table[f.Object].Parents[7] = g;
    auto color = ColorByValue(f.Table, f.Object);
    ASSERT_TRUE(color);
    EXPECT_EQ(*color, (TColor{0.2f, 0.4f, 0.4f, 0.25f}));  // blue defaults to green's value
    const int b = AddObject(f.Table, 11, 1);
    f.Table[b].Size = 0.9f;
    f.Table[f.Object].Parents[8] = b;
    color = ColorByValue(f.Table, f.Object);
    EXPECT_EQ(color->b, 0.9f);
}

TEST(ColorByValue, NoValueObjectNoColour) {
    Fixture f(1, 3, 0, 1);
    f.Table[f.Object].Parents[6] = 3;  // a reserved row is no value
    // The caller gets an empty result, not a default colour.
    EXPECT_FALSE(ColorByValue(f.Table, f.Object));
}

// With 6 as the second argument the ramp moves one sector per unit: red, yellow, green, cyan,
// blue, magenta, and back to red at 6.
TEST(HueRamp, RunsThroughTheSixSectors) {
    struct Case {
        double V;
        TColor Color;
    };
    const Case cases[] = {{0, {1, 0, 0, 1}}, {1, {1, 1, 0, 1}}, {2, {0, 1, 0, 1}},
                          {3, {0, 1, 1, 1}}, {4, {0, 0, 1, 1}}, {5, {1, 0, 1, 1}},
                          {6, {1, 0, 0, 1}}};
    for (const Case& c : cases) EXPECT_EQ(HueRamp(c.V, 6, 1), c.Color) << c.V;
    // With a second argument of zero the ramp gives red for the value 3.
    EXPECT_EQ(HueRamp(3, 0, 1), (TColor{1, 0, 0, 1}));
}

}  // namespace
}  // namespace varn3d

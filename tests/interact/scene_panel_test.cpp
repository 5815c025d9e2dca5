// The scene page's value rows: drag steps and ranges of the zoom, the perspective and the
// default sizes, typed values, and the default colours.
#include "interact/scene_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "interact/interact_fixture.h"

namespace varn3d {
namespace {

// Reuses the shared viewport fixture under this suite's name. Row 1 of its table is the scene row
// that the tests read and write.
struct ScenePanel : testing::Viewport {};

TEST(ScenePanel, DragsMoveByTheRowStepWithinItsRange) {
    struct Case {
        const char* name;
        SceneValue value;
        int entry;
        float start;
        int d;
        float expected;
    };
    // Each case holds the start value, the drag amount and the expected result. Zoom moves 0.1 per
    // unit (34 + 25 × 0.1 = 36.5) and stops at 2. Perspective stops at 64. Point size moves 0.01
    // per unit (3 + 50 × 0.01 = 3.5). Surface size stops at 0.5. Entries 7 and 9 stay where they
    // started.
    const std::vector<Case> cases = {
        {"zoom", SceneValue::Zoom, 0, 34, 25, 36.5f},
        {"zoom floor", SceneValue::Zoom, 0, 3, -100, 2},
        {"perspective ceiling", SceneValue::Perspective, 0, 60, 100, 64},
        {"point size", SceneValue::DefaultSize, 0, 3, 50, 3.5f},
        {"surface size floor", SceneValue::DefaultSize, 6, 1, -100, 0.5f},
        {"accuracy never drags", SceneValue::DefaultSize, 7, 4, 50, 4},
        {"labels never drag", SceneValue::DefaultSize, 9, 12, 50, 12},
    };
    for (const Case& c : cases) {
        // A fresh panel for each case, so no case sees another's change.
        ScenePanel p;
        TmyObject& scene = p.table[1];
        // Picks the storage each case reads back. Zoom and perspective are in the view.
        // Default-size entries 0, 6 and 7 are in the scene row's RuleX.x, RuleY.z and RuleY.w, and
        // entry 9 is in TagPos[2].
        float* field = c.value == SceneValue::Zoom          ? &p.view.viewZoom
                       : c.value == SceneValue::Perspective ? &p.view.viewPerspective
                       : c.entry == 0                       ? &scene.RuleX.x
                       : c.entry == 6                       ? &scene.RuleY.z
                       : c.entry == 7                       ? &scene.RuleY.w
                                                            : &scene.TagPos[2];
        *field = c.start;
        DragSceneValue(p.context, c.value, c.entry, c.d);
        EXPECT_NEAR(*field, c.expected, 1e-4) << c.name;
    }
}

TEST(ScenePanel, ZoomIsKeptInTheSceneRowAndShownWithTwoDecimals) {
    ScenePanel p;
    ASSERT_TRUE(TypeSceneValue(p.context, SceneValue::Zoom, 0, "12.5"));
    EXPECT_FLOAT_EQ(p.view.viewZoom, 12.5f);
    ViewState reread;
    // Reading a fresh view state back from the scene row gives the typed zoom, so typing writes
    // the scene row as well as the view.
    ViewFromSceneRow(reread, p.table[1]);
    EXPECT_FLOAT_EQ(reread.viewZoom, 12.5f);
    EXPECT_EQ(SceneValueText(p.table, p.view, SceneValue::Zoom, 0), "12.50");
    // Out of range is clamped; text that is no number changes nothing.
    ASSERT_TRUE(TypeSceneValue(p.context, SceneValue::Perspective, 0, "500"));
    // 500 is clamped to 64, the same ceiling a drag stops at.
    EXPECT_FLOAT_EQ(p.view.viewPerspective, 64);
    EXPECT_FALSE(TypeSceneValue(p.context, SceneValue::Zoom, 0, "1-2"));
    EXPECT_FLOAT_EQ(p.view.viewZoom, 12.5f);
    // Entry 10 is refused, while the drags above use entries up to 9.
    EXPECT_FALSE(TypeSceneValue(p.context, SceneValue::DefaultSize, 10, "3"));
}

TEST(ScenePanel, DefaultColoursFollowTheKindEntry) {
    ScenePanel p;
    EXPECT_TRUE(SetDefaultColour(p.table, 2, 0x123456));
    // Colour entry 2 is kept in Parents[3] of the scene row.
    EXPECT_EQ(p.table[1].Parents[3], 0x123456);
    EXPECT_EQ(DefaultColour(p.table, 2), 0x123456);
    // Setting the colour already stored returns false, so the result tells whether anything
    // changed.
    EXPECT_FALSE(SetDefaultColour(p.table, 2, 0x123456));
    // Entries below 0 or at kObjectKindEntries and above are refused.
    EXPECT_FALSE(SetDefaultColour(p.table, -1, 1));
    EXPECT_FALSE(SetDefaultColour(p.table, kObjectKindEntries, 1));
}

// The boxes that draw on the axes can be ticked only with the axes shown; the radian marks
// only with the marks as well.
TEST(ScenePanel, AxisBoxesFollowTheAxesAndTheMarks) {
    // With both off, Fog and Axes stay enabled. Planes, Grid, AxisZ and Marks need the axes, and
    // Radians needs the axes and the marks together.
    struct Case {
        bool axes, marks;
        SceneSwitch box;
        bool enabled;
    } const cases[] = {
        {true, false, SceneSwitch::Planes, true},   {false, true, SceneSwitch::Planes, false},
        {false, true, SceneSwitch::Grid, false},    {false, true, SceneSwitch::AxisZ, false},
        {false, true, SceneSwitch::Marks, false},   {true, true, SceneSwitch::Radians, true},
        {true, false, SceneSwitch::Radians, false}, {false, true, SceneSwitch::Radians, false},
        {false, false, SceneSwitch::Fog, true},     {false, false, SceneSwitch::Axes, true},
    };
    for (const Case& c : cases) {
        // A default scene object, with only the two switches under test set.
        TmyObject scene;
        SetSwitch(scene, SceneSwitch::Axes, c.axes);
        SetSwitch(scene, SceneSwitch::Marks, c.marks);
        // On failure, prints the two switches and the box number.
        EXPECT_EQ(SceneBoxEnabled(scene, c.box), c.enabled)
            << c.axes << c.marks << " box " << int(c.box);
    }
}

}  // namespace
}  // namespace varn3d

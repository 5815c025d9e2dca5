// The camera arithmetic: eye distance, the projection's planes and aspect, presets,
// the face-on angles and the copy to and from the scene row.
#include "camera/view_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/reserved_rows.h"

namespace varn3d {
namespace {

TEST(ViewState, EyeDistanceFollowsZoomAndPerspective) {
    struct Case {
        float Zoom, Perspective;
        double Distance;
    };
    // Each expected distance equals Zoom × 40 / (Perspective + 2): 34 × 40 / 31, then 10 × 40 / 2
    // = 200, then 2 × 40 / 66; the field of view is Perspective + 2.
    const Case cases[] = {{34, 29, 34 * 40.0 / 31}, {10, 0, 200}, {2, 64, 80.0 / 66}};
    for (const Case& c : cases) {
        ViewState v;
        v.viewZoom = c.Zoom;
        v.viewPerspective = c.Perspective;
        EXPECT_NEAR(EyeDistance(v), c.Distance, 1e-9);
        EXPECT_NEAR(FieldOfView(v), c.Perspective + 2, 1e-9);
    }
}

TEST(ViewState, FarPlaneAlwaysReachesBeyondTheScene) {
    // At the largest zoom the eye is far out, so the far plane must follow it and not stop at
    // 4000.
    const float zooms[] = {2, 34, 300, 5000};
    for (const float zoom : zooms) {
        ViewState v;
        v.viewZoom = zoom;
        v.viewPerspective = 0;
        EXPECT_GE(FarPlane(v), 4000);
        EXPECT_GT(FarPlane(v), EyeDistance(v) + 50) << "zoom " << zoom;
    }
}

TEST(ViewState, ViewportHeightNeverZero) {
    struct Case {
        int Width, Height, ExpectedHeight;
    };
    // A height of zero or below is stored as 1, so AspectRatio stays finite; a zero width is
    // allowed.
    const Case cases[] = {{800, 600, 600}, {800, 0, 1}, {0, -5, 1}};
    for (const Case& c : cases) {
        ViewState v;
        SetViewportSize(v, c.Width, c.Height);
        EXPECT_EQ(v.Height, c.ExpectedHeight);
        EXPECT_TRUE(std::isfinite(AspectRatio(v)));
    }
}

TEST(ViewState, PresetsLookAlongAnAxisAndLevelTheView) {
    struct Case {
        char Code;
        float RotZ, RotX;
    };
    const Case cases[] = {{'X', 270, 270}, {'Y', 180, 270}, {'Z', 0, 0}};
    for (const Case& c : cases) {
        ViewState v;
        // Set to 33 first to show that a preset puts it back to 0.
        v.viewRotY = 33;
        ASSERT_TRUE(ApplyViewPreset(v, c.Code));
        EXPECT_EQ(v.viewRotZ, c.RotZ);
        EXPECT_EQ(v.viewRotX, c.RotX);
        EXPECT_EQ(v.viewRotY, 0);
    }
    ViewState v;
    // An unknown code returns false.
    EXPECT_FALSE(ApplyViewPreset(v, 'Q'));
}

TEST(ViewState, FaceOnTargetsTurnTheNormalToTheViewer) {
    struct Case {
        TPos Normal;
        float RotZ, RotX;
    };
    // Normals are five-component TPos values with the last two at 0; z up needs no turn, z down
    // gives RotX -180.
    const Case cases[] = {
        {{0, 0, 1, 0, 0}, 0, 0},
        {{1, 0, 0, 0, 0}, 270, -90},
        {{0, 1, 0, 0, 0}, 180, -90},
        {{-1, 0, 0, 0, 0}, 90, -90},
        {{0, 0, -1, 0, 0}, 0, -180},
        // A normal a hair longer than 1 must not give NaN.
        {{0, 0, 1.0000001f, 0, 0}, 0, 0},
        {{0, 0, -1.0000001f, 0, 0}, 0, -180},
    };
    for (const Case& c : cases) {
        const FaceOnAngles a = FaceOnTargets(c.Normal);
        EXPECT_NEAR(a.RotZ, c.RotZ, 1e-3);
        EXPECT_NEAR(a.RotX, c.RotX, 1e-3);
    }
}

TEST(ViewState, WrapsIncrementalAngles) {
    // Angles come back within one turn: -10 becomes 350 and 370 becomes 10.
    EXPECT_EQ(WrapAngle(-10), 350);
    EXPECT_EQ(WrapAngle(370), 10);
    EXPECT_EQ(WrapAngle(180), 180);
}

TEST(ViewState, ContrastStandsOutAgainstTheBackground) {
    // Only the red channel is checked: 1 on black and on a dim reddish grey, 0 on white.
    EXPECT_EQ(ContrastColor({0, 0, 0, 1}).r, 1);
    EXPECT_EQ(ContrastColor({0.6f, 0.5f, 0.5f, 1}).r, 1);
    EXPECT_EQ(ContrastColor({1, 1, 1, 1}).r, 0);
}

TEST(ViewState, RoundTripsThroughTheSceneRow) {
    TmyObject scene = FactoryDefaults();
    ViewState v;
    ViewFromSceneRow(v, scene);
    // FactoryDefaults gives 250, 300, 34 and 29 in the scene row; a change written back reads back
    // the same.
    EXPECT_EQ(v.viewRotZ, 250);
    EXPECT_EQ(v.viewRotX, 300);
    EXPECT_EQ(v.viewZoom, 34);
    EXPECT_EQ(v.viewPerspective, 29);
    v.viewRotZ = 12;
    v.viewPanX = 3;
    ViewToSceneRow(v, scene);
    ViewState back;
    ViewFromSceneRow(back, scene);
    EXPECT_EQ(back.viewRotZ, 12);
    EXPECT_EQ(back.viewPanX, 3);
}

}  // namespace
}  // namespace varn3d

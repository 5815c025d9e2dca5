// The view arithmetic of gestures: rotation, panning, zoom, spin, the dominant-axis
// filter, the angle snap and the turn to face a plane.
#include "interact/view_input.h"

#include <gtest/gtest.h>

#include <numbers>

#include "interact/face_on.h"

namespace varn3d {
namespace {

// Half a degree per pixel: the first delta component turns Z and the second turns X, so (20, 10)
// adds 10 and 5. Results wrap into 0..360, so 5 - 10 gives 355. With Ctrl only Y moves, by half
// the sum of both components: (10 + 6) / 2 = 8 takes 20 to 28.
TEST(RotateView, TurnsHalfADegreePerPixelAndWrapsAt360) {
    struct Case {
        const char* name;
        float rotX, rotY, rotZ;
        MouseDelta delta;
        bool ctrl;
        float wantX, wantY, wantZ;
    } const cases[] = {
        {"right and down", 10, 0, 20, {20, 10}, false, 15, 0, 30},
        {"past 360", 350, 0, 355, {30, 40}, false, 10, 0, 10},
        {"below 0", 10, 0, 5, {-20, -40}, false, 350, 0, 355},
        {"Ctrl turns about Y only", 10, 20, 30, {10, 6}, true, 10, 28, 30},
        {"Ctrl below 0", 0, 4, 0, {-10, -6}, true, 0, 356, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState view;
        view.viewRotX = c.rotX;
        view.viewRotY = c.rotY;
        view.viewRotZ = c.rotZ;
        RotateView(view, c.delta, c.ctrl);
        EXPECT_FLOAT_EQ(view.viewRotX, c.wantX);
        EXPECT_FLOAT_EQ(view.viewRotY, c.wantY);
        EXPECT_FLOAT_EQ(view.viewRotZ, c.wantZ);
    }
}

// The drag is divided by (0.1 · perspective)² + 20, and the vertical pan runs against the screen's
// Y. At perspective 30 the divisor is 29, so (29, 58) pans by 1 and -2; at perspective 0 it is 20.
TEST(PanView, ScalesTheDragDownWithThePerspective) {
    struct Case {
        float perspective;
        MouseDelta delta;
        float panX, panY;
    } const cases[] = {
        {30, {29, 58}, 1, -2},  // (0.1 · 30)² + 20 = 29
        {0, {20, -40}, 1, 2},   // 20
        {64, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perspective);
        ViewState view;
        view.viewPerspective = c.perspective;
        view.viewPanX = view.viewPanY = 0;
        PanView(view, c.delta);
        EXPECT_NEAR(view.viewPanX, c.panX, 1e-6);
        EXPECT_NEAR(view.viewPanY, c.panY, 1e-6);
    }
}

// A wheel notch of 120 moves the zoom by half a unit, so a delta of 30 gives 0.125. The zoom is
// held at 2 from below. The return value reports a real change, so it is false at the floor and
// for a zero delta.
TEST(ZoomView, HalfAUnitPerNotchNeverBelowTwo) {
    struct Case {
        float zoom;
        double wheel;
        float want;
        bool changed;
    } const cases[] = {
        {34, 120, 34.5f, true},                             // a notch away from the user
        {34, -120, 33.5f, true},                            // towards the user
        {34, 240, 35, true},                                // two notches at once
        {34, 30, 34.125f, true},                            // a touchpad's quarter notch
        {2.2f, -120, 2, true},                              // stops at 2
        {2, -120, 2, false},     {300, 120, 300.5f, true},  // no upper limit for the wheel
        {34, 0, 34, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wheel);
        ViewState view;
        view.viewZoom = c.zoom;
        EXPECT_EQ(ZoomView(view, c.wheel), c.changed);
        EXPECT_FLOAT_EQ(view.viewZoom, c.want);
    }
}

// Each tick adds a twentieth of Speed, so (20, -10) gives 2 on Z and 359 on X after two ticks. A
// zero speed spins Z at -0.5 per tick, which is 358 after four ticks. Two toggles leave the spin
// off, and the ticks then change nothing.
TEST(SpinTick, TurnsByATwentiethOfTheLastDragWhileRunning) {
    struct Case {
        const char* name;
        MouseDelta speed;
        int toggles, ticks;
        float rotZ, rotX;
    } const cases[] = {
        {"no speed spins at -10", {0, 0}, 1, 4, 358, 0},
        {"the last drag's speed", {20, -10}, 1, 2, 2, 359},
        {"toggled off", {20, 0}, 2, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState view;
        view.viewRotX = view.viewRotZ = 0;
        SpinState spin;
        spin.Speed = c.speed;
        for (int i = 0; i < c.toggles; ++i) ToggleSpin(spin);
        for (int i = 0; i < c.ticks; ++i) SpinTick(view, spin);
        EXPECT_FLOAT_EQ(view.viewRotZ, c.rotZ);
        EXPECT_FLOAT_EQ(view.viewRotX, c.rotX);
    }
}

// The component with the larger magnitude survives and the other becomes zero; on a tie, as with
// (3, -3), Z is kept.
TEST(DominantDelta, ShiftDropsTheSmallerDelta) {
    struct Case {
        MouseDelta in, out;
    } const cases[] = {
        {{5, 2}, {5, 0}}, {{-1, 7}, {0, 7}},  {{3, -3}, {3, 0}},
        {{0, 0}, {0, 0}}, {{-6, 5}, {-6, 0}},
    };
    for (const Case& c : cases) {
        const MouseDelta d = DominantDelta(c.in);
        EXPECT_EQ(d.Z, c.out.Z);
        EXPECT_EQ(d.X, c.out.X);
    }
}

// Angles snap down, not to the nearest step: 12.9 gives 10 and 359.9 gives 355.
TEST(SnapAngleDown, SnapsToFiveDegreeSteps) {
    // Five degrees in radians, so the radian cases mirror the degree ones.
    constexpr double kStep = std::numbers::pi / 36;
    struct Case {
        double angle;
        bool degrees;
        double want;
    } const cases[] = {
        {12.9, true, 10},
        {15, true, 15},
        {359.9, true, 355},
        {0.2, true, 0},
        {kStep * 3.7, false, kStep * 3},
        {kStep * 2, false, kStep * 2},
        {0.01, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(SnapAngleDown(c.angle, c.degrees), c.want, 1e-12);
    }
}

// The turn ends with the normal towards the viewer after 50 even ticks; the back side
// reverses the normal.
TEST(FaceOn, FiftyEvenStepsToThePlanesNormal) {
    struct Case {
        TPos Normal;
        bool Back;
        float Z, X;
    };
    const Case cases[] = {{{0, 0, 2, 0, 0}, false, 0, 0},
                          {{1, 0, 0, 0, 0}, false, 270, -90},
                          {{0, 0, 1, 0, 0}, true, 0, -180}};
    for (const Case& c : cases) {
        ViewState view;
        view.viewRotZ = 100;
        view.viewRotX = 20;
        view.viewRotY = 30;
        // StartFaceOn clears the Y rotation at once. Z and X then move by even steps, so after
        // half of them Z sits midway between 100 and its target. A normal of length 2 still gives
        // the target 0, 0, and the back side of the Z plane ends with X at -180.
        FaceOnTurn turn = StartFaceOn(view, c.Normal, c.Back);
        EXPECT_EQ(view.viewRotY, 0);
        for (int k = 0; k < kFaceOnSteps / 2; ++k) FaceOnTick(view, turn);
        EXPECT_NEAR(view.viewRotZ, (100 + c.Z) / 2, 1e-3);
        int ticks = kFaceOnSteps / 2;
        while (FaceOnTick(view, turn)) ++ticks;
        EXPECT_EQ(ticks, kFaceOnSteps);
        EXPECT_NEAR(view.viewRotZ, c.Z, 1e-3);
        EXPECT_NEAR(view.viewRotX, c.X, 1e-3);
    }
}

}  // namespace
}  // namespace varn3d

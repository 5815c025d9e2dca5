// Free-hand drawing over the scene: a pin compiled with a dashed, 3 pixels wide pen, its
// highlighted outline, and a stroke still being drawn.
#include "render/pen_strokes.h"

#include <gtest/gtest.h>

#include "document/scene_switches.h"
#include "render/reference_compare.h"
#include "render/render_support.h"

namespace varn3d::testing {
namespace {

constexpr int kDashed = 1;

// Eye-space points just beyond the near plane, across the picture.
TPos Eye(float x, float y) { return TPos{x, y, -0.1001f, 0, 0}; }

TEST(PenStrokes, APinAndAStrokeInProgressOverTheScene) {
    ObjectTable table;
    SetSwitch(table[1], SceneSwitch::Grid, false);
    const QImage shot = Shoot(table, [](SceneRenderer& r) {
        const GLuint lists = glGenLists(2);
        const PenStrokes zigzag{{Eye(-0.03f, 0.015f), Eye(-0.015f, -0.015f), Eye(0, 0.015f),
                                 Eye(0.015f, 0.02f), Eye(0.03f, -0.015f)},
                                {false, false, true, false, true}};
        CompilePenStrokes(lists, zigzag, PenLook{3, kDashed, TColor{1, 0.4f, 0, 1}});
        CompilePinOutline(lists + 1, 60, 60, 340, 240, kShotHeight, TColor{0, 1, 0, 1});
        PenOverlay& pen = r.Frame().pen;
        pen.Pins.push_back({lists, lists + 1, 60001, true});
        pen.Stroke = {{Eye(-0.03f, -0.022f), Eye(0.03f, -0.022f)}, {false, false}};
        pen.Look = PenLook{1, 0, TColor{1, 1, 1, 1}};
    });
    EXPECT_TRUE(MatchesReference(shot, "pen_pin"));
}

}  // namespace
}  // namespace varn3d::testing

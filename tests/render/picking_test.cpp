// Picking: the preference among hits, and picks on a real context (a point on a
// segment, the segment away from it, empty space, a crowded spot).
#include "render/picking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/projection.h"
#include "render/render_support.h"

namespace varn3d {
namespace {

using testing::AddObject;

TEST(ChooseHit, PointsBeforeCurvesBeforeFaces) {
    ObjectTable t;
    const int point = AddObject(t, 1, 1), line = AddObject(t, 2, 1), circle = AddObject(t, 3, 1);
    const int plane = AddObject(t, 4, 1), solid = AddObject(t, 6, 1), other = AddObject(t, 2, 1);
    struct Case {
        std::vector<int> Names;
        int Row;
    };
    const std::vector<Case> cases = {
        {{}, -1},
        {{0, 0}, -1},
        {{plane, line, point}, point},
        {{plane, circle}, circle},
        {{plane, solid}, plane},
        {{line, other}, line},        // the first in the pass
        {{plane, 60001 + 3}, 60004},  // a pin
        {{plane, 1200, line}, line},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseHit(t, c.Names).Row, c.Row);
    t[other].Selected = true;
    EXPECT_EQ(ChooseHit(t, {line, other}).Row, other);
}

class PickOnContext : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::SharedContext();
        t_[1].Param.z = 0;  // look straight down the Z axis
        t_[1].Param.w = 0;
        a_ = testing::AddPoint(t_, -3, 2, 0, 0);
        b_ = testing::AddPoint(t_, 3, 2, 0, 0);
        mid_ = testing::AddPoint(t_, 0, 2, 0, 1);
        segment_ = testing::AddSegment(t_, a_, b_);
        renderer_ = std::make_unique<SceneRenderer>(t_);
        renderer_->InitGL();
        renderer_->Resize(testing::kShotWidth, testing::kShotHeight);
        renderer_->ApplySceneSettings();
        renderer_->RebuildSceneLists(&StandardKindRoutines());
        renderer_->CompileObjectRows();
    }
    void TearDown() override { renderer_->ReleaseGL(); }

    // The mouse position of a scene point.
    std::pair<int, int> Mouse(float x, float y, float z) {
        LoadModelviewForProjection();
        ProjectionCache cache;
        cache.Refresh();
        const WindowPoint w = ProjectPoint(cache, TPos{x, y, z, 0, 0});
        return {int(w.X), int(testing::kShotHeight - w.Y)};
    }
    void LoadModelviewForProjection() {
        renderer_->RefreshView();
        renderer_->RenderFrame(FrameMode::Render);  // leaves the scene modelview loaded
    }

    ObjectTable t_;
    std::unique_ptr<SceneRenderer> renderer_;
    int a_ = 0, b_ = 0, mid_ = 0, segment_ = 0;
};

TEST_F(PickOnContext, PointOnSegmentWinsSegmentElsewhereEmptyNothing) {
    struct Case {
        float X, Y;
        int Expected;
    };
    const Case cases[] = {{0, 2, mid_}, {1.5f, 2, segment_}, {1.5f, -2.5f, -1}};
    for (const Case& c : cases) {
        const auto [mx, my] = Mouse(c.X, c.Y, 0);
        EXPECT_EQ(renderer_->PickAt(mx, my).Row, c.Expected) << c.X << "," << c.Y;
    }
}

TEST_F(PickOnContext, CrowdedSpotStillPicks) {
    // Hundreds of segments through one spot overflow any small selection buffer.
    for (int i = 0; i < 400; ++i) testing::AddSegment(t_, a_, b_);
    renderer_->CompileObjectRows();
    const auto [mx, my] = Mouse(0, 2, 0);
    const PickResult pick = renderer_->PickAt(mx, my);
    EXPECT_EQ(pick.Row, mid_);
    const auto [sx, sy] = Mouse(1.5f, 2, 0);
    EXPECT_EQ(renderer_->PickAt(sx, sy).Hits.size(), 401u);
}

// A filled circle with a thickness draws a lit band; selection replays it too.
TEST_F(PickOnContext, ThickFilledCircleIsPicked) {
    const int disc = testing::AddCircle(t_, TPos{0, -2, 0, 0, 0}, false, 1, 10, TColor{1, 0, 0, 1});
    t_[disc].Thick = 1;
    renderer_->CompileObjectRows();
    const auto [mx, my] = Mouse(0, -2, 0);
    EXPECT_EQ(renderer_->PickAt(mx, my).Row, disc);
}

TEST_F(PickOnContext, DraggedPointStaysInTheFacingPlane) {
    const auto [mx, my] = Mouse(1, 1, 0);
    ProjectionCache cache;
    cache.Refresh();
    const WindowPoint at = ProjectPoint(cache, t_[mid_].Pos);
    const WindowPoint mouse{double(mx), double(testing::kShotHeight - my), at.Depth};
    struct Case {
        DragModifiers Modifiers;
        bool KeepsZ;
    };
    const TPos moved =
        Unproject(cache, renderer_->View(), t_, mid_, t_[mid_].Pos, mouse, {}, false);
    EXPECT_EQ(moved.z, t_[mid_].Pos.z);  // looking down Z: z is kept
    EXPECT_NEAR(moved.x, 1, 0.1);
    const TPos snapped =
        Unproject(cache, renderer_->View(), t_, mid_, t_[mid_].Pos, mouse, {false, true}, false);
    EXPECT_EQ(snapped.x, std::round(snapped.x));
    const TPos ctrl =
        Unproject(cache, renderer_->View(), t_, mid_, t_[mid_].Pos, mouse, {true, false}, false);
    EXPECT_EQ(ctrl.x, t_[mid_].Pos.x);  // with Ctrl only z follows the mouse
    EXPECT_EQ(Unproject(cache, renderer_->View(), t_, 1, t_[1].Pos, mouse, {}, false), t_[1].Pos);
}

TEST(TraceRing, NeverCompilesIntoAListItDidNotAllocate) {
    testing::SharedContext();
    GlObjects gl(kTableRows);
    TmyObject o;
    o.Trace = true;
    struct Case {
        int Len, Slot;
    };
    // Lengths and slots as a file may hold them.
    const Case cases[] = {{10, 0}, {10, 10}, {200, 200}, {500, 450}, {0, -3}, {-7, 999}};
    for (const Case& c : cases) {
        o.TraceLen = c.Len;
        o.TraceSlot = c.Slot;
        for (int step = 0; step < 3; ++step) {
            const GLuint list = gl.NextDrawList(o, 11, false);
            ASSERT_GT(list, gl[11].ListTrace);
            ASSERT_LE(list, gl[11].ListTrace + GLuint(kTraceSlots));
            EXPECT_GE(o.TraceSlot, 1);
            EXPECT_LE(o.TraceSlot, TraceLength(o));
        }
    }
    o.TraceLen = 3;
    o.TraceSlot = 3;
    EXPECT_EQ(gl.NextDrawList(o, 11, false), gl[11].ListTrace + 1);  // wraps to the first slot
    EXPECT_EQ(gl.NextDrawList(o, 11, true), gl[11].ListMain);        // never while constructing
    gl.DeleteAll();
}

}  // namespace
}  // namespace varn3d

// The lists of solids: rebuilt when a dragged centre recomputes them, picked on their
// faces, and with hidden-part and occluder lists only for solids with Mask.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "computed/kind_routines.h"
#include "geometry/recompute.h"
#include "io/document_file.h"
#include "render/projection.h"
#include "render/reference_compare.h"
#include "render/render_support.h"

namespace varn3d::testing {
namespace {

// A fixture document on the shared context, computed with the renderer listening, as
// the window holds a page.
class SolidScene {
  public:
    explicit SolidScene(const char* fixture) {
        SharedContext();
        const std::string path = std::string(VARN3D_FIXTURES) + "/" + fixture + ".sgf";
        loaded_ = LoadDocument(document_, path, FactoryDefaults(), false).Done;
        renderer_ = std::make_unique<SceneRenderer>(document_.Table);
        renderer_->InitGL();
        renderer_->Resize(kShotWidth, kShotHeight);
        renderer_->ApplySceneSettings();
        renderer_->RebuildSceneLists(&StandardKindRoutines());
        compute_.Listener = renderer_.get();
    }
    ~SolidScene() { renderer_->ReleaseGL(); }

    bool Loaded() const { return loaded_; }
    ObjectTable& Table() { return document_.Table; }
    const RowGl& Gl(int row) const { return renderer_->Gl()[row]; }

    void ComputeAll() { RecomputePage(compute_); }
    void Move(int row, const TPos& to) {
        Table()[row].Pos = to;
        RecomputeRange(compute_, row, Table().LastRow);
    }
    QImage Shoot() {
        renderer_->RenderFrame(FrameMode::Render);
        glFinish();
        return SharedContext().ReadImage();
    }
    // The row picked where `p` shows.
    int PickAt(const TPos& p) {
        Shoot();  // leaves the scene modelview loaded for the projection
        ProjectionCache cache;
        cache.Refresh();
        const WindowPoint w = ProjectPoint(cache, p);
        return renderer_->PickAt(int(w.X), int(kShotHeight - w.Y)).Row;
    }

  private:
    Document document_;
    std::unique_ptr<SceneRenderer> renderer_;
    ComputeContext compute_{document_.Table, StandardKindRoutines(), nullptr};
    bool loaded_ = false;
};

// The rows of the solids of a page and of their centres (first parents).
std::vector<std::pair<int, int>> SolidsAndCentres(const ObjectTable& t) {
    std::vector<std::pair<int, int>> found;
    for (int row = kFirstObjectRow; row <= t.LastRow; ++row) {
        if (t[row].Kind == Kind::Solid) found.emplace_back(row, t[row].Parents[0]);
    }
    return found;
}

TEST(SolidLists, DraggingACentreRedrawsTheSolidWhereItNowIs) {
    const TPos shift{0.8f, -0.6f, 0.5f, 0, 0};
    const auto moved = [&](const TPos& p) {
        return TPos{p.x + shift.x, p.y + shift.y, p.z + shift.z, p.w, p.tag};
    };
    QImage before, dragged;
    {
        SolidScene scene("solids_round");
        ASSERT_TRUE(scene.Loaded());
        scene.ComputeAll();
        before = scene.Shoot();
        for (const auto& [solid, centre] : SolidsAndCentres(scene.Table())) {
            scene.Move(centre, moved(scene.Table()[centre].Pos));
        }
        dragged = scene.Shoot();
    }
    SolidScene fresh("solids_round");
    ASSERT_TRUE(fresh.Loaded());
    for (const auto& [solid, centre] : SolidsAndCentres(fresh.Table())) {
        fresh.Table()[centre].Pos = moved(fresh.Table()[centre].Pos);
    }
    fresh.ComputeAll();
    const QImage expected = fresh.Shoot();
    EXPECT_GT(DifferentPixels(dragged, before), 2000);
    EXPECT_LE(DifferentPixels(dragged, expected), 10);
}

// Picked halfway from the centre to the second point, which lies inside every kind of
// solid; a polyhedron may give one of its edges, which picking prefers to faces.
TEST(SolidLists, FilledSolidsArePickedOnTheirFaces) {
    for (const char* fixture : {"solids_round", "solids_faceted", "solids_translucent"}) {
        SCOPED_TRACE(fixture);
        SolidScene scene(fixture);
        ASSERT_TRUE(scene.Loaded());
        scene.ComputeAll();
        const ObjectTable& t = scene.Table();
        for (const auto& [solid, centre] : SolidsAndCentres(t)) {
            const TmyObject& o = t[solid];
            if (!o.Return) continue;  // a wire is picked on its lines only
            const TPos middle{(o.Pos.x + o.RuleX.x) / 2, (o.Pos.y + o.RuleX.y) / 2,
                              (o.Pos.z + o.RuleX.z) / 2, 0, 0};
            const int picked = scene.PickAt(middle);
            ASSERT_GE(picked, kFirstObjectRow) << o.Tag << " " << solid;
            EXPECT_TRUE(picked == solid || t[picked].Parents[0] == solid) << o.Tag << " " << solid;
        }
    }
}

TEST(SolidLists, OnlyMaskedSolidsGetHiddenAndOccluderLists) {
    for (const char* fixture : {"solids_round", "solids_masked"}) {
        SCOPED_TRACE(fixture);
        SolidScene scene(fixture);
        ASSERT_TRUE(scene.Loaded());
        scene.ComputeAll();
        for (const auto& [solid, centre] : SolidsAndCentres(scene.Table())) {
            const bool masked = scene.Table()[solid].Mask;
            EXPECT_NE(scene.Gl(solid).ListMain, 0u);
            EXPECT_NE(scene.Gl(solid).ListHigh, 0u);
            EXPECT_EQ(scene.Gl(solid).ListHidden != 0, masked);
            EXPECT_EQ(scene.Gl(solid).ListDepth != 0, masked);
        }
    }
}

}  // namespace
}  // namespace varn3d::testing

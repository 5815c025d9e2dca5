// A locus revealed point by point draws only its first samples, and the whole of it again
// once the reveal covers every sample.
#include <gtest/gtest.h>

#include "computed/kind_routines.h"
#include "geometry/recompute.h"
#include "io/document_file.h"
#include "render/render_support.h"

namespace varn3d::testing {
namespace {

constexpr int kLocus = 17;  // the first locus of the fixture, 77 samples

TEST(LocusReveal, ShowsTheFirstSamplesOnly) {
    EnsureGuiApplication();
    Document document;
    const std::string path = std::string(VARN3D_FIXTURES) + "/loci.sgf";
    ASSERT_TRUE(LoadDocument(document, path, FactoryDefaults(), false).Done) << path;
    ObjectTable& t = document.Table;
    ComputeContext compute{t, StandardKindRoutines(), nullptr};
    RecomputePage(compute);
    ASSERT_EQ(t[kLocus].Kind, Kind::Locus);
    ASSERT_GT(t.RowVerts[kLocus].size(), 40u);
    const auto reveal = [](int count) {
        return [count](SceneRenderer& r) { r.SetLocusReveal(kLocus, count); };
    };
    const QImage whole = Shoot(t);
    EXPECT_NE(Shoot(t, reveal(10)), whole);
    EXPECT_NE(Shoot(t, reveal(10)), Shoot(t, reveal(40)));
    EXPECT_EQ(Shoot(t, reveal(int(t.RowVerts[kLocus].size()))), whole);
}

}  // namespace
}  // namespace varn3d::testing

// The curves fixture: an intersection curve, three conics, a path with a bound point and
// two markers, computed as read and again after a save and a reload.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "computed/kind_routines.h"
#include "geometry/paths.h"
#include "geometry/recompute.h"
#include "io/fixture_support.h"
#include "support/scratch_folder.h"

namespace varn3d {
namespace {

using testing::FixturePath;
using testing::LoadFixture;

// Rows of tests/fixtures/curves.sgf.
constexpr int kCut = 18, kEllipse = 22, kParabola = 26, kHyperbola = 30, kPath = 31, kOnPath = 32,
              kLineMarker = 34, kAngleMarker = 36;

// The page computed as the window computes it after reading.
void ExpectCurves(Document& d) {
    ComputeContext compute{d.Table, StandardKindRoutines()};
    RecomputePage(compute);
    const ObjectTable& t = d.Table;
    for (const int row :
         {kCut, kEllipse, kParabola, kHyperbola, kPath, kOnPath, kLineMarker, kAngleMarker}) {
        EXPECT_FALSE(t[row].Undefined) << row;
    }
    for (const TPos& p : t.RowVerts[kCut]) {
        EXPECT_NEAR(p.z, 1, 1e-5);
        EXPECT_NEAR(std::hypot(p.x + 4, p.y), std::sqrt(3.0), 0.05);
    }
    EXPECT_NEAR(t[kEllipse].Size, 3.2015622, 1e-5);
    EXPECT_NEAR(t[kParabola].Pos.y, -3.5, 1e-5);
    EXPECT_EQ(PathSourceRows(t, kPath), (std::vector<int>{14, 19, 23}));
    // A quarter of the way along P (-5,0,1), F (1,0,0), D (-2,-4,0).
    const double first = std::sqrt(37.0), whole = first + 5;
    const double f = 0.25 * whole / first;
    EXPECT_NEAR(t[kOnPath].Pos.x, -5 + 6 * f, 1e-4);
    EXPECT_NEAR(t[kOnPath].Pos.z, 1 - f, 1e-4);
    EXPECT_EQ(t.RowCurves[kLineMarker].size(), 2u);
    EXPECT_EQ(t.RowCurves[kAngleMarker].size(), 2u);
}

TEST(CurvesFixture, ComputesAsReadAndAfterASave) {
    Document original = LoadFixture(FixturePath("curves.sgf"));
    ExpectCurves(original);
    const std::string path = varn3d::testing::ScratchFolder() + "/curves.sgf";
    ASSERT_TRUE(SaveDocument(original, path).Done);
    Document again = LoadFixture(path);
    ExpectCurves(again);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace varn3d

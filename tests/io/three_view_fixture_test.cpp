// The three-view fixture: a point and a segment projected onto the three coordinate planes,
// as read and again after a save and a reload.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "computed/kind_routines.h"
#include "geometry/recompute.h"
#include "io/fixture_support.h"
#include "support/scratch_folder.h"

namespace varn3d {
namespace {

using testing::FixturePath;
using testing::LoadFixture;

constexpr int kDrawing = 14;

class CopyLog : public GenerationSink {
  public:
    explicit CopyLog(const ObjectTable& table) : table_(table) {}
    void BeginGenerations(int) override {}
    void DrawGenerationRow(int, int row) override { Copies.push_back(table_[row]); }
    void DrawProjectionLine(int, const TPos&, const TPos&, int32_t) override { ++Lines; }
    void EndGenerations(int) override {}
    std::vector<TmyObject> Copies;
    int Lines = 0;

  private:
    const ObjectTable& table_;
};

// A (1, 2, 3) and the segment AB, B = (-4.5, 0.25, 5.5): three views of each.
void ExpectViews(Document& d) {
    CopyLog log(d.Table);
    ComputeContext compute{d.Table, StandardKindRoutines()};
    compute.Generations = &log;
    RecomputePage(compute);
    ASSERT_EQ(log.Copies.size(), 6u);
    EXPECT_EQ(log.Lines, 3);
    const float a[3][3] = {{0, 2, 3}, {1, 0, 3}, {1, 2, 0}};
    for (int i = 0; i < 3; ++i) {
        const TPos& p = log.Copies[i].Pos;
        EXPECT_NEAR(p.x, a[i][0], 1e-5) << i;
        EXPECT_NEAR(p.y, a[i][1], 1e-5) << i;
        EXPECT_NEAR(p.z, a[i][2], 1e-5) << i;
    }
    const TPos& b = log.Copies[5].RuleX;  // the end B on xOy
    EXPECT_NEAR(b.x, -4.5, 1e-4);
    EXPECT_NEAR(b.z, 0, 1e-5);
    const TmyObject& o = d.Table[kDrawing];
    EXPECT_EQ(o.Kind, Kind::Path);
    EXPECT_EQ(o.SubKind, PathSub::ThreeViewDrawing);
    EXPECT_EQ(o.Style, 2);
}

TEST(ThreeViewFixture, ProjectsAsReadAndAfterASave) {
    Document original = LoadFixture(FixturePath("three_view.sgf"));
    ExpectViews(original);
    const std::string path = varn3d::testing::ScratchFolder() + "/three_view.sgf";
    ASSERT_TRUE(SaveDocument(original, path).Done);
    Document again = LoadFixture(path);
    ExpectViews(again);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace varn3d

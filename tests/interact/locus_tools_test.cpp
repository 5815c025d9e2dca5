// The locus and surface tools driven by clicks: the parents and starting values of what
// they build, what the second pick accepts, and their hints in the three languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <string>

#include "document/append.h"
#include "document/text_tables.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

// Tags handed to StartTool as its first argument; each test reads the kind and subtype the tool
// puts in the new row, not anything derived from the number.
constexpr int kLocus = 51, kRevolution = 71, kRuled = 72, kLocusSurface = 74;

// 11 (0,0,0), 12 (0,0,3), 13 the circle of radius 2 about 11 with its normal towards 12,
// 14 a point on it, 15 (4,0,0), 16 the midpoint of 14 and 15, 17 the segment 11-15.
struct LocusScene {
    // The fixture viewport whose table, compute context, history and host the tests read directly.
    Viewport v;
    // Rows are added in the order listed in the comment above, so the literal row numbers used by
    // the tests only hold while this order stays the same.
    LocusScene() {
        v.AddPoint(0, 0);
        v.AddPoint(0, 0, 3);
        const int circle = AddObject(v.table, Kind::Circle, CircleSub::PointNormal, {11, 12});
        v.table[circle].Size = 2;
        // The circle is computed before the point on it is added, so the point's own recompute has
        // a computed host to sit on.
        RecomputeRange(v.compute, circle, circle);
        const int bound = AddObject(v.table, Kind::Point, PointSub::Bound, {0, circle});
        // Sets the top of the bound point's range to 2π on the circle, the same place the playback
        // tests use for the top of a [0, 1] range.
        v.table[bound].RuleY.z = float(2 * std::numbers::pi);
        RecomputeRange(v.compute, bound, bound);
        v.AddPoint(4, 0);
        // The midpoint and the segment only depend on rows that are already computed, so it does
        // not matter which of the two is recomputed first.
        const int mid = AddObject(v.table, Kind::Point, PointSub::Midpoint, {14, 15});
        const int segment = AddObject(v.table, Kind::Line, LineSub::TwoPoint, {11, 15});
        RecomputeRange(v.compute, mid, mid);
        RecomputeRange(v.compute, segment, segment);
    }
    // StartTool puts the tool's new object in the last row at once, so reading LastRow right after
    // the start gives the row that the picks then fill in.
    int Build(int tag, std::initializer_list<int> picks) {
        EXPECT_TRUE(v.Tools().StartTool(tag, 0));
        const int row = v.table.LastRow;
        // Each pick clicks at the picked row's own x and y and names that row as the one under the
        // mouse, so the tool sees a hit on exactly that object.
        for (const int pick : picks) v.Click(v.table[pick].Pos.x, v.table[pick].Pos.y, pick);
        return row;
    }
};

// Each case gets a fresh scene, and its picks must land in Parents[0] and Parents[1] in click
// order. The expected settings per case: locus style 0 with shape3 kDefaultCurveJump; revolution
// style 32, size 8, shape3 2π; ruled style 16; locus surface style 32.
TEST(LocusTools, PicksGiveParentsAndStartingValues) {
    const struct {
        const char* name;
        int tag;
        std::initializer_list<int> picks;
        int kind, subKind, style;
        float size, shape3;
    } cases[] = {
        {"locus of the midpoint", kLocus, {16, 14}, Kind::Locus, 1, 0, 0, kDefaultCurveJump},
        {"surface of revolution",
         kRevolution,
         {13, 17},
         Kind::Surface,
         1,
         32,
         8,
         float(2 * std::numbers::pi)},
        {"ruled surface", kRuled, {17, 13}, Kind::Surface, 2, 16, 0, 0},
        {"locus surface", kLocusSurface, {17, 14}, Kind::Surface, 4, 32, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocusScene s;
        const int row = s.Build(c.tag, c.picks);
        const TmyObject& o = s.v.table[row];
        EXPECT_EQ(o.Kind, c.kind);
        EXPECT_EQ(o.SubKind, c.subKind);
        EXPECT_EQ(o.Parents[0], c.picks.begin()[0]);
        EXPECT_EQ(o.Parents[1], c.picks.begin()[1]);
        EXPECT_EQ(o.Style, c.style);
        EXPECT_EQ(o.Shape3, c.shape3);
        // A size of 0 in the table means "not checked", so only the revolution case tests Size.
        if (c.size != 0) {
            EXPECT_EQ(o.Size, c.size);
        }
        EXPECT_FALSE(o.Undefined);
        // One history entry means the build was recorded as a single undo step, whatever the
        // number of picks.
        ASSERT_EQ(s.v.history.HistTop, 1) << "built and recorded";
        // Once a build is finished the tool starts a new object of the same kind in a later row,
        // so LastRow no longer points at the row that was built.
        EXPECT_EQ(s.v.table[s.v.table.LastRow].Kind, c.kind) << "the next one is started";
    }
}

// The locus of the midpoint is expected to have more than 40 samples. Its join flags must contain
// exactly one false.
TEST(LocusTools, NewLociAndSurfacesAreComputed) {
    LocusScene s;
    const int locus = s.Build(kLocus, {16, 14});
    ASSERT_FALSE(s.v.table[locus].Undefined);
    EXPECT_GT(s.v.table.RowVerts[locus].size(), 40u);
    const TLinkType& join = s.v.table.RowJoin[locus];
    EXPECT_EQ(std::count(join.begin(), join.end(), false), 1) << "one curve, not broken";

    LocusScene r;
    // Sweeping the circle about the segment 11-15 gives one curve of the surface for each vertex
    // of the circle, so the two counts must match.
    const int sphere = r.Build(kRevolution, {13, 17});  // the circle about the x axis
    ASSERT_FALSE(r.v.table[sphere].Undefined);
    EXPECT_EQ(r.v.table.RowCurves[sphere].size(), r.v.table.RowVerts[13].size());
}

// The locus tool drives its point with a bound point, so the free point 15 offered as the second
// pick must be refused and must not land in Parents[1].
TEST(LocusTools, TheSecondPickIsABoundPoint) {
    LocusScene s;
    ASSERT_TRUE(s.v.Tools().StartTool(kLocus, 0));
    const int locus = s.v.table.LastRow;
    s.v.Click(2, 0, 16);
    s.v.Click(4, 0, 15);  // a free point: not a driver
    EXPECT_NE(s.v.table[locus].Parents[1], 15);
}

// For each tool and each language a fresh scene is set to that language before the tool starts.
// After the first pick, the host must hold both step hints in order: the first is shown when the
// tool starts and the second after the first click.
TEST(LocusTools, HintsInTheThreeLanguages) {
    using Texts = std::array<const char*, 3>;
    struct Case {
        int tag, kind, subKind;
        std::vector<Texts> steps;
    } const cases[] = {
        {kLocus,
         Kind::Locus,
         1,
         {{"1-选择轨迹点", "1-選擇軌跡點", "1-Select Point of Locus"},
          {"2-选择限制点(步长>0的约束点)", "2-選擇限制點(步長>0的約束點)",
           "2-Select a Limited Point (Step must be over zero)"}}},
        {kRevolution,
         Kind::Surface,
         1,
         {{"1-选择母线(直线、曲线)", "1-選擇母線(直線、曲線)", "1-Select a Bus(Line or Curve)"},
          {"2-选择轴线(直线)", "2-選擇軸線(直線)", "2-Select an Axis(Line)"}}},
        {kRuled,
         Kind::Surface,
         2,
         {{"1-选择第一条边际线(点、直线、圆(圆弧)、轨迹线或相贯线)",
           "1-選擇第一条邊際線(點、直線、圆(圓弧)、軌跡線或相贯線)",
           "1-Select First Side Line(Point,Line,Circle(Arc),Locus or Intersection Line)"},
          {"2-选择第二条边际线(直线、圆(圆弧)、轨迹线或相贯线)",
           "2-選擇第二条邊際線(直線、圆(圓弧)、軌跡線或相贯線)",
           "2-Select Second Side Line(Line,Circle(Arc),Locus or Intersection Line)"}}},
        {kLocusSurface,
         Kind::Surface,
         4,
         {{"1-选择轨迹点或母线(直线)", "1-選擇軌跡點或母線(直線)", "1-Select a Bus(Line)"},
          {"2-选择约束点", "2-選擇約束點", "2-Select a Bound Point"}}},
    };
    const Language languages[] = {Language::Simplified, Language::Traditional, Language::English};
    for (const Case& c : cases) {
        for (int l = 0; l < 3; ++l) {
            // The trace names the tag and the English text of the first step, so a failure shows
            // which tool and hint went wrong.
            SCOPED_TRACE(std::to_string(c.tag) + " " + c.steps[0][2]);
            LocusScene s;
            s.v.context.Lang = languages[l];
            ASSERT_TRUE(s.v.Tools().StartTool(c.tag, 0));
            // The first pick: the segment for surfaces, the midpoint for the locus.
            const int first = c.tag == kLocus ? 16 : 17;
            s.v.Click(s.v.table[first].Pos.x, s.v.table[first].Pos.y, first);
            std::vector<std::string> expected;
            for (const Texts& step : c.steps) {
                // Each hint is built as a leading space, the kind's name in that language, a
                // colon, the step text, and "...".
                expected.push_back(" " + KindName(languages[l], c.kind, c.subKind) + ": " +
                                   step[size_t(l)] + "...");
            }
            EXPECT_EQ(s.v.host.Hints, expected);
        }
    }
}

}  // namespace
}  // namespace varn3d

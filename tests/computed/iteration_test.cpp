// Iterations: the depth-first walk of every map sequence, the points collected, the last
// generation alone, random mode, and hostile depths and tables that must end fast.
#include "computed/iteration.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "geometry/construction_fixture.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

// Records the generation callbacks: how often drawing begins and ends, and the row of each drawn
// generation in call order; projection lines are ignored.
class CountingSink : public GenerationSink {
  public:
    void BeginGenerations(int) override { ++Begun; }
    void DrawGenerationRow(int, int row) override { Drawn.push_back(row); }
    void DrawProjectionLine(int, const TPos&, const TPos&, int32_t) override {}
    void EndGenerations(int) override { ++Ended; }
    int Begun = 0, Ended = 0;
    std::vector<int> Drawn;
};

// Keeps the row of each RowRecomputed call in order, ignoring its flag.
class ListenerCount : public RecomputeListener {
  public:
    void RowRecomputed(int row, bool) override { Rows.push_back(row); }
    std::vector<int> Rows;
};

// P at the origin and its translations by (1, 0, 0) and (0, 1, 0); the iteration maps P to
// the first (one map) or to both (two maps).
struct IterationDoc {
    Construction doc;
    CountingSink sink;
    int p = 0, right = 0, up = 0, iteration = 0;

    // Style holds the depth and Width the number of maps; Parents[1] names the pre-image P and
    // Parents[2], Parents[3] its images.
    explicit IterationDoc(int maps, int depth) {
        // The sink is attached before any recompute, so every drawn generation reaches it.
        doc.context.Generations = &sink;
        p = doc.Point(0, 0, 0);
        right = Translation(1, 0);
        if (maps == 2) up = Translation(0, 1);
        iteration = doc.Add(Kind::Iteration, 1);
        TmyObject& it = doc[iteration];
        it.Style = depth;
        it.Width = static_cast<float>(maps);
        it.Shape3 = 0;
        it.Return = true;
        it.Parents[1] = p;
        it.Parents[2] = right;
        if (maps == 2) it.Parents[3] = up;
    }
    int Translation(double x, double y) {
        const int row = doc.Add(Kind::Point, SubKind::Translation, {p});
        doc[row].TransVec = MakeVec(x, y, 0);
        return row;
    }
    const TPosType& Points() { return doc.table.RowVerts[iteration]; }
};

// One map of depth 5: each generation adds P's new place and its image, 5 × 2 = 10 points. For g =
// 1, points[9] is (1, 0, 0) and points[8] is (2, 0, 0); for g = 5, points[1] is (5, 0, 0) and
// points[0] is (6, 0, 0).
TEST(Iteration, OneMapDepthFiveGivesTenPointsInOrder) {
    IterationDoc it(1, 5);
    it.doc.Recompute();
    ASSERT_FALSE(it.doc[it.iteration].Undefined);
    const TPosType& points = it.Points();
    ASSERT_EQ(points.size(), 10u);
    // Generation g puts P at g and its image at g + 1; the list runs backwards.
    for (int g = 1; g <= 5; ++g) {
        EXPECT_TRUE(At(points[10 - 2 * g + 1], g, 0, 0));
        EXPECT_TRUE(At(points[10 - 2 * g], g + 1, 0, 0));
    }
    EXPECT_TRUE(At(it.doc[it.iteration].RuleX, 1, 0, 0));
    // Each generation draws the rows of P and of its image, in that order.
    EXPECT_EQ(it.sink.Drawn, (std::vector<int>{it.p, it.right, it.p, it.right, it.p, it.right, it.p,
                                               it.right, it.p, it.right}));
    EXPECT_EQ(it.sink.Begun, 1);
    EXPECT_EQ(it.sink.Ended, 1);
    // The rows it moved stand where they stood.
    EXPECT_TRUE(At(it.doc[it.p].Pos, 0, 0, 0));
    EXPECT_TRUE(At(it.doc[it.right].Pos, 1, 0, 0));
}

// Two maps of depth 3 walk 2 + 4 + 8 = 14 map sequences, each adding P and its two images, 42
// points; drawing only the last generation keeps 8 × 3 = 24.
TEST(Iteration, TwoMapsDrawEveryGenerationOrOnlyTheLast) {
    struct Case {
        bool LastOnly;
        size_t Points;
    };
    for (const Case c : {Case{false, 42}, Case{true, 24}}) {
        SCOPED_TRACE(c.LastOnly);
        IterationDoc it(2, 3);
        it.doc[it.iteration].Invert = c.LastOnly;
        it.doc.Recompute();
        EXPECT_EQ(it.Points().size(), c.Points);
    }
    // Depth first: the first sequence is right, right, right.
    IterationDoc it(2, 3);
    it.doc.Recompute();
    const TPosType& points = it.Points();
    EXPECT_TRUE(At(points[points.size() - 1], 1, 0, 0));
    EXPECT_TRUE(At(points[points.size() - 4], 2, 0, 0));
    EXPECT_TRUE(At(points[points.size() - 7], 3, 0, 0));
    EXPECT_TRUE(At(points[points.size() - 10], 2, 1, 0));  // right, right, then up
}

TEST(Iteration, DepthZeroDrawsNothing) {
    IterationDoc it(2, 0);
    it.doc.Recompute();
    EXPECT_FALSE(it.doc[it.iteration].Undefined);
    EXPECT_TRUE(it.Points().empty());
    EXPECT_TRUE(it.sink.Drawn.empty());
}

// A depth taken from a value row is truncated and clamped: 2.7 gives 2, negative and NaN give 0,
// 1e9 gives 31; the clamped depth is also written back into Style.
TEST(Iteration, DepthFromAnObjectIsClamped) {
    struct Case {
        float Value;
        int Depth;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{2.7f, 2}, Case{-4, 0}, Case{nan, 0}, Case{1e9f, 31}}) {
        Construction doc;
        const int depth = doc.Value(c.Value);
        const int iteration = doc.Add(Kind::Iteration, 1, {depth});
        EXPECT_EQ(IterationDepth(doc.table, iteration), c.Depth);
        EXPECT_EQ(doc[iteration].Style, c.Depth);
    }
}

// Depth 1000 is cut to kMaxIterationDepth and the points to kIterationPointBudget, and P must
// still stand at the origin afterwards.
TEST(Iteration, HostileDepthsAndTablesStopAtTheirBudgets) {
    IterationDoc deep(2, 1000);
    deep.doc.Recompute();
    EXPECT_EQ(deep.doc[deep.iteration].Style, kMaxIterationDepth);
    EXPECT_FALSE(deep.Points().empty());
    EXPECT_LE(deep.Points().size(), kIterationPointBudget);
    EXPECT_TRUE(At(deep.doc[deep.p].Pos, 0, 0, 0));

    struct Case {
        const char* Name;
        float Width, Shape3;
        int Cell;  // written into Parents[2]
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"no map", 0, 0, 0},
        {"more cells than slots", 10, 4, 0},
        {"negative rows", 1, -2, 0},
        {"shape not a number", nan, 0, 0},
        {"a cell naming a reserved row", 1, 0, 3},
        {"a cell naming the iteration itself", 1, 0, -1},
        {"a cell naming a row after the iteration", 1, 0, 999},
        {"an empty cell", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        IterationDoc it(1, 3);
        TmyObject& o = it.doc[it.iteration];
        o.Width = c.Width;
        o.Shape3 = c.Shape3;
        // -1 stands for the iteration's own row, which is only known once the document is built.
        o.Parents[2] = c.Cell == -1 ? it.iteration : c.Cell;
        it.doc.Recompute();
        EXPECT_TRUE(it.doc[it.iteration].Undefined);
        EXPECT_TRUE(it.Points().empty());
    }
}

// The walk recomputes P and its images many times, once per each of the 42 drawn generations, yet
// the listener must hear each row only once, in table order.
TEST(Iteration, InnerRecomputesAreNotHeardByTheListener) {
    IterationDoc it(2, 3);
    ListenerCount listener;
    it.doc.context.Listener = &listener;
    it.doc.Recompute();
    EXPECT_EQ(listener.Rows, (std::vector<int>{it.p, it.right, it.up, it.iteration}));
    EXPECT_TRUE(it.sink.Drawn.size() == 42u);
}

// A calculation serves as the pre-image and a value row holding 3 as its image; after two
// generations the calculation must have its subtype and its Size of 7 back.
TEST(Iteration, CalculationsAmongThePreImagesHoldTheirValuesAndComeBack) {
    Construction doc;
    const int calculation = doc.Add(Kind::Calculation, CalculationSub::Calculator);
    doc[calculation].Size = 7;
    const int three = doc.Value(3);
    const int point = doc.Add(Kind::Point, PointSub::Free, {calculation});
    const int iteration = doc.Add(Kind::Iteration, 1);
    TmyObject& it = doc[iteration];
    it.Style = 2;
    it.Width = 1;
    it.Return = true;
    it.Parents[1] = calculation;
    it.Parents[2] = three;
    doc.Recompute();
    ASSERT_FALSE(doc[iteration].Undefined);
    const TPosType& points = doc.table.RowVerts[iteration];
    ASSERT_EQ(points.size(), 2u);
    for (const TPos& p : points) EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_EQ(doc[calculation].SubKind, CalculationSub::Calculator);
    EXPECT_FLOAT_EQ(doc[calculation].Size, 7);
    EXPECT_TRUE(doc[point].Undefined);  // as before: the calculation has no formula
}

// Points bound to a segment at random places: the same seed draws the same picture.
TEST(Iteration, RandomModeRepeatsItsSeed) {
    const auto picture = [](float seed) {
        Construction doc;
        const int segment = doc.Segment(doc.Point(0, 0, 0), doc.Point(10, 0, 0));
        const int bound = doc.Add(Kind::Point, PointSub::Bound, {0, segment});
        doc[bound].Size = 0.5f;
        doc[bound].RuleY = MakeVec(0, 0, 1);  // the bounds of its parameter
        const int image = doc.Add(Kind::Point, SubKind::Translation, {bound});
        doc[image].TransVec = MakeVec(0, 1, 0);
        const int iteration = doc.Add(Kind::Iteration, 1);
        TmyObject& it = doc[iteration];
        it.Style = 4;
        it.Width = 1;
        it.Return = true;
        it.Shadow = true;
        it.Angle = seed;
        it.Parents[1] = bound;
        it.Parents[2] = image;
        doc.Recompute();
        return doc.table.RowVerts[iteration];
    };
    const TPosType first = picture(1234), again = picture(1234), other = picture(99);
    // Depth 4 with one map gives 4 × 2 = 8 points.
    ASSERT_EQ(first.size(), 8u);
    bool differs = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(At(first[i], again[i].x, again[i].y, again[i].z, 0));
        differs = differs || !At(first[i], other[i].x, other[i].y, other[i].z);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace varn3d

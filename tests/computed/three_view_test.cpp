// Three-view drawings: the projections of points and segments onto the chosen coordinate
// planes, the ratio and the view mask, and the drawing row left as it was.
#include "computed/three_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/construction_fixture.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

// What the renderer would be handed: each copy as it stood, and each projection line.
class RecordingSink : public GenerationSink {
  public:
    explicit RecordingSink(const ObjectTable& table) : table_(table) {}
    void BeginGenerations(int) override { ++Begun; }
    void DrawGenerationRow(int, int row) override { Copies.push_back(table_[row]); }
    void DrawProjectionLine(int, const TPos& from, const TPos& to, int32_t style) override {
        Lines.push_back({from, to, style});
    }
    void EndGenerations(int) override { ++Ended; }

    struct Line {
        TPos From, To;
        int32_t Style;
    };
    int Begun = 0, Ended = 0;
    std::vector<TmyObject> Copies;
    std::vector<Line> Lines;

  private:
    const ObjectTable& table_;
};

struct ThreeViewDoc {
    Construction doc;
    RecordingSink sink{doc.table};

    ThreeViewDoc() {
        doc.context.Generations = &sink;
        // The axes and coordinate planes, as the scene computes them before any object.
        for (int row = 1; row <= 7; ++row)
            doc.context.Routines.ByKind[doc[row].Kind](doc.context, row, false);
    }
    int Drawing(std::initializer_list<int> parents, float mask, float ratio) {
        const int row = doc.Add(Kind::Path, PathSub::ThreeViewDrawing, parents);
        doc[row].Size = mask;
        doc[row].Angle = ratio;
        doc[row].Style = 2;
        return row;
    }
};

struct Expected {
    double x, y, z;
};

TEST(ThreeView, MaskChoosesTheCoordinatePlanes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float mask;
        std::vector<int> planes;
    } cases[] = {
        {0, {5, 6, 7}}, {-4, {5, 6, 7}}, {nan, {5, 6, 7}}, {1, {5}},
        {0.6f, {5}},    {2, {7}},        {3, {6}},         {12, {6}},
    };
    for (const auto& c : cases) EXPECT_EQ(ThreeViewPlanes(c.mask), c.planes) << c.mask;
}

TEST(ThreeView, PointsProjectWithTheRatioAndAProjectionLine) {
    const struct {
        float mask, ratio;
        std::vector<Expected> images;
    } cases[] = {
        {0, 0, {{0, 2, 3}, {1, 0, 3}, {1, 2, 0}}},  // yOz, xOz, xOy
        {2, 0.5f, {{1, 2, 1.5}}},                   // half-way to xOy
        {1, -1, {{-1, 2, 3}}},                      // mirrored through yOz
        {3, 7, {{1, 2, 3}}},                        // clamped to 1: the point itself
    };
    for (const auto& c : cases) {
        ThreeViewDoc t;
        const int p = t.doc.Point(1, 2, 3);
        const int drawing = t.Drawing({p}, c.mask, c.ratio);
        t.doc.Recompute();
        ASSERT_EQ(t.sink.Copies.size(), c.images.size()) << c.mask;
        ASSERT_EQ(t.sink.Lines.size(), c.images.size()) << c.mask;
        for (size_t i = 0; i < c.images.size(); ++i) {
            const Expected& e = c.images[i];
            EXPECT_EQ(t.sink.Copies[i].Kind, Kind::Point);
            EXPECT_TRUE(At(t.sink.Copies[i].Pos, e.x, e.y, e.z)) << c.mask << " " << i;
            EXPECT_TRUE(At(t.sink.Lines[i].From, 1, 2, 3));
            EXPECT_TRUE(At(t.sink.Lines[i].To, e.x, e.y, e.z));
            EXPECT_EQ(t.sink.Lines[i].Style, 2);
        }
        EXPECT_FLOAT_EQ(t.doc[drawing].Angle, std::clamp(c.ratio, -1.0f, 1.0f));
    }
}

TEST(ThreeView, SegmentsProjectEndToEndWithoutProjectionLines) {
    ThreeViewDoc t;
    const int segment = t.doc.Segment(t.doc.Point(1, 1, 1), t.doc.Point(3, 2, 5));
    t.Drawing({segment}, 0, 0);
    t.doc.Recompute();
    const Expected starts[] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    const Expected ends[] = {{0, 2, 5}, {3, 0, 5}, {3, 2, 0}};
    ASSERT_EQ(t.sink.Copies.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const TmyObject& copy = t.sink.Copies[i];
        EXPECT_EQ(copy.Kind, Kind::Line);
        EXPECT_TRUE(At(copy.Pos, starts[i].x, starts[i].y, starts[i].z)) << i;
        EXPECT_TRUE(At(copy.RuleX, ends[i].x, ends[i].y, ends[i].z)) << i;
    }
    EXPECT_TRUE(t.sink.Lines.empty());
}

// A three-point circle keeps its third point in slot 2, where a projection would look for
// a centre of projection: the copy must not read it.
TEST(ThreeView, CopiesReadNoneOfTheSourcesOtherParents) {
    ThreeViewDoc t;
    const int circle =
        t.doc.Add(Kind::Circle, CircleSub::ThreePoint,
                  {t.doc.Point(1, 0, 2), t.doc.Point(-1, 0, 2), t.doc.Point(0, 1, 2)});
    t.Drawing({circle}, 2, 0);
    t.doc.Recompute();
    ASSERT_EQ(t.sink.Copies.size(), 1u);
    EXPECT_TRUE(At(t.sink.Copies[0].Pos, 0, 0, 0));
    EXPECT_NEAR(t.sink.Copies[0].Size, 1, 1e-5);
}

TEST(ThreeView, TheRatioComesFromAValueInSlotZero) {
    ThreeViewDoc t;
    const int ratio = t.doc.Value(0.25);
    const int p = t.doc.Point(0, 0, 4);
    const int drawing = t.Drawing({ratio, p}, 2, 0.9f);
    t.doc.Recompute();
    ASSERT_EQ(t.sink.Copies.size(), 1u);
    EXPECT_TRUE(At(t.sink.Copies[0].Pos, 0, 0, 1));
    EXPECT_FLOAT_EQ(t.doc[drawing].Angle, 0.25f);
}

// Scene rows, deleted, undefined and unprojectable parents are passed over; the drawing's
// record and arrays and the sources are as they were.
TEST(ThreeView, SkipsWhatCannotBeProjectedAndLeavesEveryRowAsItWas) {
    ThreeViewDoc t;
    const int p = t.doc.Point(1, 2, 3);
    const int gone = t.doc.Point(5, 5, 5);
    t.doc[gone].DelTag = 1;
    const int low = t.doc.Segment(t.doc.Point(0, 0, 0), t.doc.Point(1, 0, 0));
    const int high = t.doc.Segment(t.doc.Point(0, 1, 0), t.doc.Point(1, 1, 0));
    const int nowhere = t.doc.Add(Kind::Point, PointSub::Intersection, {low, high});
    const int text = t.doc.Add(Kind::Text, TextSub::Text);
    const int drawing = t.Drawing({1, p, gone, nowhere, text}, 2, 0);
    t.doc.Recompute();
    ASSERT_TRUE(t.doc[nowhere].Undefined);
    ASSERT_EQ(t.sink.Copies.size(), 1u);
    EXPECT_EQ(t.sink.Begun, 1);
    EXPECT_EQ(t.sink.Ended, 1);
    const TmyObject& o = t.doc[drawing];
    EXPECT_EQ(o.Kind, Kind::Path);
    EXPECT_EQ(o.SubKind, PathSub::ThreeViewDrawing);
    EXPECT_EQ(o.Parents[1], p);
    EXPECT_EQ(o.Size, 2);
    EXPECT_FALSE(o.Undefined);
    EXPECT_TRUE(t.doc.table.RowVerts[drawing].empty());
    EXPECT_TRUE(At(t.doc[p].Pos, 1, 2, 3));
}

// The renderer compiles one list at a time: sampling a locus through the drawing's rows
// must not draw the drawing again.
TEST(ThreeView, LocusSamplingPassesTheDrawingBy) {
    ThreeViewDoc t;
    Construction& d = t.doc;
    const int segment = d.Segment(d.Point(0, 0, 1), d.Point(4, 0, 1));
    const int driver = d.Add(Kind::Point, PointSub::Bound, {0, segment});
    d[driver].RuleY.z = 1;
    t.Drawing({driver}, 2, 0);
    const int traced = d.Add(Kind::Point, PointSub::Midpoint, {driver, d.Point(0, 2, 1)});
    const int locus = d.Add(Kind::Locus, 1, {traced, driver});
    d.Recompute();
    EXPECT_FALSE(d[locus].Undefined);
    EXPECT_EQ(t.sink.Begun, 1);
    EXPECT_EQ(t.sink.Ended, 1);
}

}  // namespace
}  // namespace varn3d

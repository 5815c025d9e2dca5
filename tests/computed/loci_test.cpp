// Loci sampled from their drivers: the traced points and their breaks, the construction
// left as it was, the faults of chains that cannot run, label anchors and images.
#include "computed/loci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "geometry/construction_fixture.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kZAxis = 4;

// A point B running round the circle of radius 2 about the origin in the xy plane, the
// midpoint M of B and A = (4, 0, 0), and the locus of M driven by B.
struct MidpointLocus : Construction {
    // The members are initialised in declaration order, so each row is added after the rows it
    // depends on, and the locus comes last.
    int circle = Circle(Point(0, 0, 0), Point(0, 0, 1), 2);
    int b = Add(Kind::Point, PointSub::Bound, {0, circle});
    int a = Point(4, 0, 0);
    int m = Add(Kind::Point, PointSub::Midpoint, {a, b});
    int locus = Add(Kind::Locus, 1, {m, b});
    MidpointLocus() {
        // B's parameter runs from 0 to a full turn and starts at 1.
        table[b].RuleY.z = float(kTurn);
        table[b].Size = 1;
        table[locus].Shape3 = 1;  // samples 0.125 apart are one curve
    }
};

// M is the midpoint of (4, 0, 0) and a point on the circle of radius 2, so it traces the circle of
// radius 1 about (2, 0, 0), starting at (3, 0, 0) when B is at (2, 0, 0).
TEST(Loci, MidpointOfAPointOnACircle) {
    MidpointLocus doc;
    doc.Recompute();
    ASSERT_FALSE(doc[doc.locus].Undefined);
    const TPosType& v = doc.table.RowVerts[doc.locus];
    // Default step 0.25 / radius: 0, 0.125, ... 6.25, then clamped onto 2π.
    ASSERT_EQ(v.size(), 52u);
    for (const TPos& p : v) {
        EXPECT_NEAR(VecDist(p, MakeVec(2, 0, 0)), 1, 1e-5);
        EXPECT_NEAR(p.z, 0, 1e-6);
    }
    EXPECT_TRUE(At(v.front(), 3, 0, 0));
    EXPECT_TRUE(At(v.back(), 3, 0, 0, 1e-4)) << "closes after one turn";
    // Each sample's w carries the length run so far, and the locus's Size is the final length.
    EXPECT_NEAR(doc[doc.locus].Size, v.back().w, 1e-6);
    EXPECT_NEAR(v.back().w, kTurn, 0.01) << "the length of the circle of radius 1";
    const TLinkType& join = doc.table.RowJoin[doc.locus];
    EXPECT_EQ(std::count(join.begin(), join.end(), false), 1) << "only the first is unjoined";
}

// Only the locus is recomputed after the copies are taken; the driver, the traced point and the
// circle must come back exactly, with tolerance 0.
TEST(Loci, LeaveTheConstructionAsItWas) {
    MidpointLocus doc;
    doc.Recompute();
    const TmyObject b = doc[doc.b], m = doc[doc.m];
    const TPosType circle = doc.table.RowVerts[doc.circle];
    RecomputeRange(doc.context, doc.locus, doc.locus);
    EXPECT_EQ(doc[doc.b].Size, b.Size);
    EXPECT_EQ(doc[doc.b].Shape3, b.Shape3) << "the default step is not kept";
    EXPECT_EQ(doc[doc.b].Angle, b.Angle);
    EXPECT_TRUE(At(doc[doc.b].Pos, b.Pos.x, b.Pos.y, b.Pos.z, 0));
    EXPECT_TRUE(At(doc[doc.m].Pos, m.Pos.x, m.Pos.y, m.Pos.z, 0));
    EXPECT_EQ(doc.table.RowVerts[doc.circle].size(), circle.size());

    // Dragging the driver's host moves the locus with it.
    doc.Move(doc[doc.circle].Parents[0], 0, 1, 0);
    doc.Move(doc[doc.circle].Parents[1], 0, 1, 1);
    ASSERT_FALSE(doc[doc.locus].Undefined);
    for (const TPos& p : doc.table.RowVerts[doc.locus]) {
        EXPECT_NEAR(VecDist(p, MakeVec(2, 0.5, 0)), 1, 1e-5);
    }
}

// Each case spoils the chain in a different way, and the locus must then be undefined.
TEST(Loci, ChainsThatCannotRunAreUndefined) {
    struct Case {
        const char* name;
        void (*Spoil)(MidpointLocus&);
    };
    const Case cases[] = {
        {"driver after the traced point",
         [](MidpointLocus& d) {
             const int late = d.Add(Kind::Point, PointSub::Bound, {0, d.circle});
             d.locus = d.Add(Kind::Locus, 1, {d.m, late});
         }},
        {"driver not a bound point or parameter",
         [](MidpointLocus& d) {
             d.locus = d.Add(Kind::Locus, 1, {d.m, d.a});
         }},
        {"undefined driver", [](MidpointLocus& d) { d[d.b].Parents[1] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MidpointLocus doc;
        c.Spoil(doc);
        doc.Recompute();
        EXPECT_TRUE(doc[doc.locus].Undefined);
    }
}

// A point running along the segment from (0, 0, 0) to (length, 0, 0), traced by itself.
struct SegmentLocus : Construction {
    int segment;
    int p;
    int locus;
    // RuleY.z = 1 lets the parameter run from 0 to 1 over the segment; the locus traces its own
    // driver.
    explicit SegmentLocus(double length) {
        segment = Segment(Point(0, 0, 0), Point(length, 0, 0));
        p = Add(Kind::Point, PointSub::Bound, {0, segment});
        table[p].RuleY.z = 1;
        locus = Add(Kind::Locus, 1, {p, p});
        table[locus].Shape3 = 1;
    }
};

// A segment of length 0 still gets a default step of 0.25, giving 5 samples, and the step is not
// stored in the driver's Shape3.
TEST(Loci, DefaultStepOfAHostWithoutSize) {
    SegmentLocus doc(0);
    doc.Recompute();
    ASSERT_FALSE(doc[doc.locus].Undefined);
    EXPECT_EQ(doc.table.RowVerts[doc.locus].size(), 5u) << "0, 0.25, 0.5, 0.75, 1";
    EXPECT_EQ(doc[doc.p].Shape3, 0);
}

// TagPos[2] places the label as a fraction along the polyline, clamped into [0, 1] with NaN read
// as 0; on the unit segment, Pos x equals that fraction.
TEST(Loci, LabelVertexIsClamped) {
    const struct {
        float along;
        double x;
    } cases[] = {
        {0.5f, 0.5}, {1, 1}, {7, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        SegmentLocus doc(1);
        doc[doc.locus].TagPos[2] = c.along;
        doc.Recompute();
        ASSERT_EQ(doc.table.RowVerts[doc.locus].size(), 5u);
        EXPECT_TRUE(At(doc[doc.locus].Pos, c.x, 0, 0)) << "along " << c.along;
    }
}

// A step of 0.25 over a segment of length 4 puts samples 1 apart, beyond the threshold of 0.5, so
// every sample starts a new piece and the length stays 0.
TEST(Loci, JumpsLongerThanTheThresholdAreBreaks) {
    SegmentLocus doc(4);  // samples a unit apart
    doc[doc.p].Shape3 = 0.25f;
    doc[doc.locus].Shape3 = 0.5f;
    doc.Recompute();
    const TPosType& v = doc.table.RowVerts[doc.locus];
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v.back().w, 0) << "no segment counts towards the length";
    const TLinkType& join = doc.table.RowJoin[doc.locus];
    EXPECT_EQ(std::count(join.begin(), join.end(), true), 0);
}

TEST(Loci, BoundPointOnAShortLocus) {
    SegmentLocus doc(0.5);  // shorter than one unit: Trunc of its length is 0
    const int on = doc.Add(Kind::Point, PointSub::Bound, {0, doc.locus});
    doc[on].Size = 0.5f;
    doc[on].RuleY.z = 1;
    doc.Recompute();
    ASSERT_FALSE(doc[on].Undefined);
    // Parameter 0.5 on the 0.5-long polyline lands at x = 0.25.
    EXPECT_TRUE(At(doc[on].Pos, 0.25, 0, 0)) << "placed along the polyline, not on the driver";
}

// The value row is the driver, with bounds -1 to 1 and step 0.5, giving -1, -0.5, 0, 0.5 and 1;
// the free point follows it along x.
TEST(Loci, ParameterDriver) {
    Construction doc;
    const int t = doc.Value(0);
    doc[t].RuleY.x = -1;
    doc[t].RuleY.z = 1;
    doc[t].Shape3 = 0.5f;
    const int p = doc.Add(Kind::Point, PointSub::Free, {t});
    const int locus = doc.Add(Kind::Locus, 1, {p, t});
    doc.Recompute();
    ASSERT_FALSE(doc[locus].Undefined);
    const TPosType& v = doc.table.RowVerts[locus];
    ASSERT_EQ(v.size(), 5u);
    EXPECT_TRUE(At(v.front(), -1, 0, 0));
    EXPECT_TRUE(At(v.back(), 1, 0, 0));
    EXPECT_EQ(doc[t].Size, 0) << "the parameter keeps its value";
}

// With Shadow on, each sample keeps the traced point's colour in RowColors and its width in the
// tag of the vertex.
TEST(Loci, ColouredLocusKeepsColoursAndWidths) {
    SegmentLocus doc(1);
    doc[doc.locus].Shadow = true;
    doc[doc.p].Color = TColor{1, 0, 0, 1};
    doc[doc.p].Width = 3;
    doc.Recompute();
    ASSERT_EQ(doc.table.RowColors[doc.locus].size(), 5u);
    EXPECT_EQ(doc.table.RowColors[doc.locus][2], (TColor{1, 0, 0, 1}));
    EXPECT_EQ(doc.table.RowVerts[doc.locus][2].tag, 3);
}

// An inner locus inside the chain of an outer one keeps the polyline it had while the outer
// one samples: a point bound on it stays where it was at every step.
TEST(Loci, NestedLociAreNotResampled) {
    // The inner locus traces the midpoint of a point on segment B–A and (0, 0, 3); the outer locus
    // is driven by B and traces a point fixed at parameter 0.5 on the inner locus.
    MidpointLocus doc;
    const int segment = doc.Segment(doc.b, doc.a);
    const int along = doc.Add(Kind::Point, PointSub::Bound, {0, segment});
    doc[along].RuleY.z = 1;
    const int middle = doc.Add(Kind::Point, PointSub::Midpoint, {along, doc.Point(0, 0, 3)});
    const int inner = doc.Add(Kind::Locus, 1, {middle, along});
    doc[inner].Shape3 = 10;
    const int onInner = doc.Add(Kind::Point, PointSub::Bound, {0, inner});
    doc[onInner].RuleY.z = 1;
    doc[onInner].Size = 0.5f;
    const int outer = doc.Add(Kind::Locus, 1, {onInner, doc.b});
    doc.Recompute();
    ASSERT_FALSE(doc[inner].Undefined);
    const TPosType before = doc.table.RowVerts[inner];
    ASSERT_GT(before.size(), 2u);
    RecomputeRange(doc.context, outer, outer);
    ASSERT_FALSE(doc[outer].Undefined);
    const TPosType& v = doc.table.RowVerts[outer];
    EXPECT_EQ(v.size(), 52u);
    // The inner polyline is not rebuilt while B moves, so all 52 outer samples fall on the same
    // place.
    for (const TPos& p : v) EXPECT_TRUE(At(p, v.front().x, v.front().y, v.front().z));
    EXPECT_EQ(doc.table.RowVerts[inner].size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_TRUE(At(doc.table.RowVerts[inner][i], before[i].x, before[i].y, before[i].z, 0));
    }
}

// A 90-degree turn about row kZAxis carries the centre (2, 0, 0) to (0, 2, 0) and keeps both the
// number of samples and the length.
TEST(Loci, RotatedImage) {
    MidpointLocus doc;
    const int image = doc.Add(Kind::Locus, SubKind::Rotation, {doc.locus, kZAxis});
    doc[image].Angle = 90;
    doc[image].Degree = true;
    doc.Recompute();
    ASSERT_FALSE(doc[image].Undefined);
    const TPosType& v = doc.table.RowVerts[image];
    ASSERT_EQ(v.size(), doc.table.RowVerts[doc.locus].size());
    for (const TPos& p : v) EXPECT_NEAR(VecDist(p, MakeVec(0, 2, 0)), 1, 1e-5);
    EXPECT_NEAR(doc[image].Size, doc[doc.locus].Size, 1e-4);
}

}  // namespace
}  // namespace varn3d

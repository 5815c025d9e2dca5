// Function curves: sampled forms, closing, clipping, jumps, implicit contours and their
// chains, bound points, linked parameters, and the faults of stored counts and links.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "computed/function_fixture.h"

namespace varn3d::testing {
namespace {

using std::numbers::pi;

TEST(FunctionCurves, ExplicitCurveSamplesAndMeasures) {
    FunctionDocument doc;
    // Range {0, 2, 2} means x from 0 to 2 in two steps, so three samples at x = 0, 1, 2.
    const int c = doc.Curve(FunctionCurveSub::Explicit, "", "x^2", "", {0, 2, 2});
    doc.Recompute();
    ASSERT_FALSE(doc[c].Undefined);
    const TPosType& v = doc.Verts(c);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(At(v[0], 0, 0, 0));
    EXPECT_TRUE(At(v[1], 1, 1, 0));
    EXPECT_TRUE(At(v[2], 2, 4, 0));
    // Size is the polyline length: sqrt(1 + 1) + sqrt(1 + 9) = 1.41421 + 3.16228 = 4.57649.
    EXPECT_NEAR(doc[c].Size, 4.5764914, 1e-5);
    // Each vertex's w holds the length run so far, here that of the first segment.
    EXPECT_NEAR(v[1].w, std::sqrt(2.0), 1e-6);
}

TEST(FunctionCurves, SampledFormsPlaceTheirPoints) {
    struct Case {
        const char* name;
        int subKind;
        const char *fx, *fy, *fz;
        Range t;
        size_t vertices;
        TPos last;
    };
    // Each form gives Steps + 1 vertices; sub-kind 3 takes fz as the radius at angle t, so the
    // spiral ends at radius pi, angle pi, on (-pi, 0, 0), and sub-kind 4 reads fx, fy, fz as m, n,
    // r.
    const Case cases[] = {
        {"parametric line",
         FunctionCurveSub::Parametric,
         "t",
         "2*t",
         "3*t",
         {0, 1, 10},
         11,
         {1, 2, 3, 0, 0}},
        {"polar circle", 3, "", "", "2", {0, float(2 * pi), 40}, 41, {2, 0, 0, 0, 0}},
        {"polar spiral", 3, "", "", "t", {0, float(pi), 4}, 5, {-float(pi), 0, 0, 0, 0}},
        // m, n, r: the point of the sphere of radius 3 at n = pi/2, m = t
        {"spherical", 4, "t", "1.5707963", "3", {0, float(pi / 2), 2}, 3, {0, 3, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        FunctionDocument doc;
        const int c = doc.Curve(k.subKind, k.fx, k.fy, k.fz, k.t);
        doc.Recompute();
        const TPosType& v = doc.Verts(c);
        ASSERT_EQ(v.size(), k.vertices) << k.name;
        EXPECT_TRUE(At(v.back(), k.last.x, k.last.y, k.last.z, 1e-4)) << k.name;
    }
    FunctionDocument doc;
    const int circle = doc.Curve(3, "", "", "2", {0, float(2 * pi), 40});
    doc.Recompute();
    for (const TPos& p : doc.Verts(circle)) EXPECT_NEAR(std::hypot(p.x, p.y), 2, 1e-5);
    // The 40-chord polygon is shorter than the circle: 160 sin(pi/40) is about 12.553 against 4
    // pi, about 12.566, inside the 0.02 allowed.
    EXPECT_NEAR(doc[circle].Size, 4 * pi, 0.02);
}

TEST(FunctionCurves, ConstantMeansReadingNoVariable) {
    FunctionDocument doc;
    // t^2 - t gives 0 at both t = 0 and t = 1, yet it reads t.
    const int moving = doc.Curve(FunctionCurveSub::Parametric, "t^2-t", "0", "0", {0, 2, 4});
    // None of these three formulas reads t, so only two vertices come out, the second offset by
    // 0.1 in each coordinate; a is 3, taken from Param[0].
    const int still = doc.Curve(FunctionCurveSub::Parametric, "1", "2", "a", {0, 2, 4});
    doc[still].Param = {3, 0, 0, 0, 0};
    doc.Recompute();
    // Reading t keeps all 4 + 1 samples.
    EXPECT_EQ(doc.Verts(moving).size(), 5u);
    ASSERT_EQ(doc.Verts(still).size(), 2u);
    EXPECT_TRUE(At(doc.Verts(still)[0], 1, 2, 3));
    EXPECT_TRUE(At(doc.Verts(still)[1], 1.1, 2.1, 3.1));
    // Pos is the first vertex.
    EXPECT_TRUE(At(doc[still].Pos, 1, 2, 3));
    EXPECT_FALSE(doc[still].Undefined);
}

TEST(FunctionCurves, FaultedSamplesBreakTheCurve) {
    FunctionDocument doc;
    // 1/x faults at x = 0; ln(x) on the negative half; tan at its poles faults or jumps.
    const int hyperbola = doc.Curve(FunctionCurveSub::Explicit, "", "1/x", "", {-2, 2, 4});
    const int log = doc.Curve(FunctionCurveSub::Explicit, "", "ln(x)", "", {-2, 2, 4});
    const int tangent = doc.Curve(FunctionCurveSub::Explicit, "", "tan(x)", "", {-4, 4, 400});
    const int nothing = doc.Curve(FunctionCurveSub::Explicit, "", "sqrt(-1-x^2)", "", {-2, 2, 8});
    doc.Recompute();
    // Samples at x = -2, -1, 0, 1, 2: the one at 0 faults, leaving four vertices in two pieces.
    EXPECT_EQ(doc.Verts(hyperbola).size(), 4u);
    EXPECT_EQ(doc.Pieces(hyperbola), 2);
    EXPECT_NEAR(doc[hyperbola].Size, 2 * std::hypot(1.0, 0.5), 1e-5);  // the gap counts nothing
    // ln keeps only x = 1 and 2, since ln(0) and the negative samples fault.
    EXPECT_EQ(doc.Verts(log).size(), 2u);
    // sqrt of a value never above -1 faults at every sample, so the curve is undefined.
    EXPECT_TRUE(doc[nothing].Undefined);
    // No joined segment of tan reaches across a pole.
    const TPosType& t = doc.Verts(tangent);
    for (size_t i = 1; i < t.size(); ++i) {
        // Only segments marked joined are checked; a vertex with a false RowJoin entry starts a
        // new piece.
        if (!doc.table.RowJoin[tangent][i]) continue;
        EXPECT_LE(VecDist(t[i - 1], t[i]), kDefaultCurveJump);
        // Both ends must give the same truncated quotient of x + pi/2 by pi.
        EXPECT_EQ(std::trunc((t[i - 1].x + pi / 2) / pi), std::trunc((t[i].x + pi / 2) / pi));
    }
}

TEST(FunctionCurves, ClosingClippingAndJumps) {
    FunctionDocument doc;
    doc[2].Size = 8, doc[2].Angle = 4;  // x axis from -4 to 4
    doc[3].Size = 8, doc[3].Angle = 4;
    doc[4].Size = 8, doc[4].Angle = 4;
    // Polar radius 1 in three steps samples four points; with Invert set the list ends on a copy
    // of the first x, five vertices in one piece.
    const int closed = doc.Curve(3, "", "", "1", {0, float(2 * pi), 3});
    doc[closed].Invert = true;
    const int clipped = doc.Curve(FunctionCurveSub::Explicit, "", "x", "", {-6, 6, 12});
    // Shadow clips to the axis range: of the samples -6 to 6 only -4 to 4 remain, nine vertices.
    doc[clipped].Shadow = true;
    const int jumpy = doc.Curve(FunctionCurveSub::Explicit, "", "x^3", "", {0, 3, 3});
    doc[jumpy].Shape3 = 0;  // raised to 0.1: every segment here is a jump
    doc.Recompute();
    const TPosType& c = doc.Verts(closed);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c.front().x, c.back().x);
    EXPECT_EQ(doc.Pieces(closed), 1);
    EXPECT_EQ(doc.Verts(clipped).size(), 9u);
    EXPECT_TRUE(At(doc.Verts(clipped).front(), -4, -4, 0));
    EXPECT_FLOAT_EQ(doc[jumpy].Shape3, 0.1f);
    // Points (0,0), (1,1), (2,8), (3,27) are all further apart than 0.1, so each vertex starts its
    // own piece and no length is counted.
    EXPECT_EQ(doc.Pieces(jumpy), 4);
    EXPECT_EQ(doc[jumpy].Size, 0);
}

TEST(FunctionCurves, ImplicitCircleIsOneClosedChain) {
    FunctionDocument doc;
    // Grid points at (+-1, 0) and (0, +-1) lie exactly on the curve.
    const int c =
        doc.Curve(FunctionCurveSub::Implicit, "", "", "x^2+y^2-1", {-2, 2, 40}, {-2, 2, 40});
    doc.Recompute();
    ASSERT_FALSE(doc[c].Undefined);
    const TPosType& v = doc.Verts(c);
    EXPECT_EQ(doc.Pieces(c), 1);
    // The chain is closed: its last vertex repeats the first.
    EXPECT_TRUE(At(v.front(), v.back().x, v.back().y, v.back().z, 1e-6));
    EXPECT_NEAR(doc[c].Size, 2 * pi, 0.01);
    // No two neighbours coincide, even where grid points lie exactly on the circle.
    for (size_t i = 1; i < v.size(); ++i) EXPECT_GT(VecDist(v[i - 1], v[i]), 0) << i;
    for (const TPos& p : v) EXPECT_NEAR(std::hypot(p.x, p.y), 1, 0.01);
}

TEST(FunctionCurves, ImplicitHyperbolaHasTwoBranches) {
    FunctionDocument doc;
    const int c =
        doc.Curve(FunctionCurveSub::Implicit, "", "", "x^2-y^2-1", {-3, 3, 30}, {-3, 3, 30});
    doc.Recompute();
    ASSERT_FALSE(doc[c].Undefined);
    EXPECT_EQ(doc.Pieces(c), 2);
    const TPosType& v = doc.Verts(c);
    const TLinkType& join = doc.table.RowJoin[c];
    // Each branch keeps to one side, and the gap between them is not counted.
    size_t second = 1;
    while (join[second]) ++second;
    for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].x * v[0].x > 0, i < second) << i;
    // The running length w does not grow across the jump between branches.
    EXPECT_EQ(v[second].w, v[second - 1].w);
}

TEST(FunctionCurves, PolarImplicitCircle) {
    FunctionDocument doc;
    // The formula is in r; its zero set is the circle of radius 1.5, traced as one piece.
    const int c = doc.Curve(6, "", "", "r-1.5", {-2, 2, 20});
    doc.Recompute();
    ASSERT_FALSE(doc[c].Undefined);
    EXPECT_EQ(doc.Pieces(c), 1);
    for (const TPos& p : doc.Verts(c)) EXPECT_NEAR(std::hypot(p.x, p.y), 1.5, 0.02);
}

TEST(FunctionCurves, ImplicitCurveWithoutCrossingIsUndefined) {
    FunctionDocument doc;
    // x^2 + y^2 + 1 is at least 1 everywhere, so no sign change is found.
    const int none =
        doc.Curve(FunctionCurveSub::Implicit, "", "", "x^2+y^2+1", {-2, 2, 10}, {-2, 2, 10});
    // Where the formula fails nothing lies on the curve, though its value reads 0 there.
    const int failed =
        doc.Curve(FunctionCurveSub::Implicit, "", "", "ln(x-5)", {-2, 2, 10}, {-2, 2, 10});
    doc.Recompute();
    EXPECT_TRUE(doc[none].Undefined);
    EXPECT_TRUE(doc[failed].Undefined);
}

TEST(FunctionCurves, StepCountsAreClamped) {
    struct Case {
        float steps;
        size_t vertices;
    };
    // Steps below 1 and NaN act as one step, 2 vertices; 2.9 is cut to 2 steps, 3 vertices; a huge
    // count is capped at 1000 vertices. The contour x = 0.5 meets each grid row once, so it yields
    // the same counts.
    const Case cases[] = {
        {0, 2}, {-5, 2}, {2.9f, 3}, {1e14f, 1000}, {std::numeric_limits<float>::quiet_NaN(), 2}};
    for (const Case& k : cases) {
        FunctionDocument doc;
        const int c = doc.Curve(FunctionCurveSub::Explicit, "", "x", "", {0, 1, k.steps});
        const int contour = doc.Curve(FunctionCurveSub::Implicit, "", "", "x-0.5", {0, 1, k.steps},
                                      {0, 1, k.steps});
        doc.Recompute();
        EXPECT_EQ(doc.Verts(c).size(), k.vertices) << k.steps;
        EXPECT_EQ(doc.Verts(contour).size(), k.vertices) << k.steps;
    }
}

TEST(FunctionCurves, LabelVertexStaysInTheList) {
    const float places[] = {0, 0.5f, 1, 7, -3, std::numeric_limits<float>::quiet_NaN()};
    // TagPos[2] picks the label vertex as a fraction of the list: on vertices x = 0 to 4, 0.5
    // gives vertex 2, 7 is held to the last vertex, and -3 and NaN to the first.
    const size_t expected[] = {0, 2, 4, 4, 0, 0};
    for (size_t k = 0; k < std::size(places); ++k) {
        FunctionDocument doc;
        const int c = doc.Curve(FunctionCurveSub::Explicit, "", "x", "", {0, 4, 4});
        doc[c].TagPos[2] = places[k];
        doc.Recompute();
        EXPECT_TRUE(At(doc[c].Pos, expected[k], expected[k], 0)) << places[k];
    }
}

TEST(FunctionCurves, ParametersFollowLinkedObjects) {
    FunctionDocument doc;
    const int a = doc.Value(2);
    const int bound = doc.Value(3);
    const int c = doc.Curve(FunctionCurveSub::Explicit, "", "a*x+b+g", "", {0, 1, 2});
    doc[c].Param = {0, 10, 0, 0, 0};
    doc[c].Parents[0] = a;
    doc[c].Parents[8] = bound;  // x max
    doc.Recompute();
    // The last point at x max 3 has a = 2 from the object in Parents[0] and b = 10 from Param[1],
    // and g reads 2 here as well, giving 2*3 + 10 + 2.
    EXPECT_TRUE(At(doc.Verts(c).back(), 3, 2 * 3 + 10 + 2, 0));
    // The linked x max is written back into RuleX.y.
    EXPECT_EQ(doc[c].RuleX.y, 3);
    doc[a].Size = 5;
    // Recomputing from a onward reaches the curve, which now gives 5*3 + 10 + 5.
    RecomputeRange(doc.context, a, doc.table.LastRow);
    EXPECT_TRUE(At(doc.Verts(c).back(), 3, 5 * 3 + 10 + 5, 0));
}

TEST(FunctionCurves, UnusableLinksMakeTheCurveUndefined) {
    enum Fault { kLater, kDeleted, kUndefined, kReserved };
    for (const Fault fault : {kLater, kDeleted, kUndefined, kReserved}) {
        FunctionDocument doc;
        const int value = doc.Value(1);
        const int failed = doc.Curve(FunctionCurveSub::Explicit, "", "sqrt(-1)", "", {0, 1, 1});
        const int c = doc.Curve(FunctionCurveSub::Explicit, "", "a*x", "", {0, 1, 2});
        const int later = doc.Value(2);
        // Indexed by Fault: a row created after the curve, a row then marked deleted, a curve
        // whose formula fails everywhere, and row 2.
        const int links[] = {later, value, failed, 2};
        // The reserved row goes into slot 10, every other link into slot 3.
        doc[c].Parents[fault == kReserved ? 10 : 3] = links[fault];
        if (fault == kDeleted) doc[value].DelTag = 1;
        doc.Recompute();
        EXPECT_TRUE(doc[c].Undefined) << fault;
        EXPECT_TRUE(doc.Verts(c).empty()) << fault;
    }
}

TEST(FunctionCurves, BoundPointsRideAlongTheCurve) {
    FunctionDocument doc;
    const int c = doc.Curve(FunctionCurveSub::Explicit, "", "0", "", {0, 4, 8});
    // The point is bound to the curve through Parents[1]; its Size 0.25 within RuleY's range 0 to
    // 1 puts it a quarter along x from 0 to 4, at x = 1.
    const int p = doc.Add(1, 2, {0, c});
    doc[p].Size = 0.25f;
    doc[p].RuleY = {0, 0, 1, 0, 0};  // the range of its parameter
    doc.Recompute();
    ASSERT_FALSE(doc[p].Undefined);
    EXPECT_TRUE(At(doc[p].Pos, 1, 0, 0));
    // Changing fy to x and recomputing from the curve moves the point to y = 1 without touching
    // the point's own row.
    doc[c].Strs[1] = "x";
    RecomputeRange(doc.context, c, doc.table.LastRow);
    EXPECT_TRUE(At(doc[p].Pos, 1, 1, 0));
}

TEST(FunctionCurves, NewCurvesKeepDefaultSegmentsJoined) {
    FunctionDocument doc;
    RecordingMessenger messages;
    const auto row = AppendObject(doc.table, Kind::FunctionCurve, 1, messages);
    ASSERT_TRUE(row);
    EXPECT_EQ(doc[*row].Shape3, kDefaultCurveJump);
    doc[*row].Strs[1] = "3*x";
    // Each segment of 3x with x spacing 0.2 is hypot(0.2, 0.6), about 0.63 long, and the expected
    // single piece means the default jump keeps it joined.
    doc[*row].RuleX = {-4, 4, 40, 0, 0};
    doc.Recompute();
    EXPECT_EQ(doc.Pieces(*row), 1);
}

}  // namespace
}  // namespace varn3d::testing

// Surfaces of revolution, ruled surfaces and locus surfaces with numbers: the rings, the
// rulings and the rows of their meshes, the bounds on sweeps and counts, and an image.
#include "computed/surfaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/construction_fixture.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

constexpr double kPi = std::numbers::pi;
constexpr int kZAxis = 4;

// The segment from (1, 0, 0) to (1, 0, 2) turned about the z axis.
struct Revolved : Construction {
    // Default member initializers run in declaration order, so the generator and axis rows are
    // added before the surface row that names them as parents.
    int generator = Segment(Point(1, 0, 0), Point(1, 0, 2));
    int axis = Segment(Point(0, 0, 0), Point(0, 0, 1));
    int surface = Add(Kind::Surface, SurfaceSub::Revolution, {generator, axis});
    // Size holds the number of pieces the generator is cut into, Shape3 the sweep, Style the steps
    // per full turn, and Degree reads the sweep in degrees rather than radians.
    Revolved(double pieces, double sweep, int style = 0, bool degrees = false) {
        table[surface].Size = float(pieces);
        table[surface].Shape3 = float(sweep);
        table[surface].Style = style;
        table[surface].Degree = degrees;
    }
    // One ring per point taken on the generator, each ring being that point's path about the axis.
    const TLocaType& Rings() const { return table.RowCurves[surface]; }
};

TEST(Surfaces, RevolutionRingsOfALine) {
    // Two pieces cut the segment into points at z = 0, 1 and 2, and a Style of 0 turns each in 36
    // steps of 10 degrees, so every ring has 37 points with the last repeating the first.
    Revolved doc(2, 2 * kPi);
    doc.Recompute();
    ASSERT_FALSE(doc[doc.surface].Undefined);
    ASSERT_EQ(doc.Rings().size(), 3u) << "two pieces: three points turned";
    for (size_t k = 0; k < 3; ++k) {
        const TPosType& ring = doc.Rings()[k];
        ASSERT_EQ(ring.size(), 37u) << "a full turn in 36 steps";
        for (const TPos& p : ring) {
            EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-5);
            EXPECT_NEAR(p.z, double(k), 1e-5);
        }
        EXPECT_TRUE(At(ring.front(), 1, 0, double(k)));
        // Nine steps of 10 degrees make a quarter turn, taking (1, 0, k) to (0, 1, k), which is
        // counter-clockwise seen from +z.
        EXPECT_TRUE(At(ring[9], 0, 1, double(k))) << "turning right-handed about the axis";
        // The looser tolerance allows for error gathered over 36 rotation steps.
        EXPECT_TRUE(At(ring.back(), 1, 0, double(k), 1e-4));
    }
}

// Worked cases: 180 degrees at 10 per step is 18 steps and 19 points. A sweep of -pi/2 is 9 steps
// the other way, ending at (0, -1). Style 12 makes steps of about 0.524 rad, so a 1 rad sweep is 2
// steps with the second shortened, 3 points, ending at angle 1. A sweep of 100 stops at one full
// turn. Style 100000 is held to 360 steps, giving 361 points. 1000 pieces are held to 128, giving
// 129 rings, and -3 pieces rise to 1, giving 2 rings.
TEST(Surfaces, RevolutionSweepsAndCounts) {
    const struct {
        const char* name;
        double pieces, sweep;
        int style;
        bool degrees;
        size_t rings, perRing;
        double endX, endY;
    } cases[] = {
        {"half a turn in degrees", 1, 180, 0, true, 2, 19, -1, 0},
        {"the other way", 1, -kPi / 2, 0, false, 2, 10, 0, -1},
        {"last step shortened", 1, 1, 12, false, 2, 3, std::cos(1), std::sin(1)},
        {"sweep beyond a turn", 1, 100, 0, false, 2, 37, 1, 0},
        {"steps per turn bounded", 1, 2 * kPi, 100000, false, 2, 361, 1, 0},
        {"pieces bounded above", 1000, kPi, 0, false, 129, 19, -1, 0},
        {"pieces bounded below", -3, kPi, 0, false, 2, 19, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Revolved doc(c.pieces, c.sweep, c.style, c.degrees);
        doc.Recompute();
        ASSERT_FALSE(doc[doc.surface].Undefined);
        ASSERT_EQ(doc.Rings().size(), c.rings);
        EXPECT_EQ(doc.Rings()[0].size(), c.perRing);
        EXPECT_TRUE(At(doc.Rings()[0].back(), c.endX, c.endY, 0, 1e-4));
    }
    // A sweep that is not a number leaves the surface undefined instead of producing rings.
    Revolved notANumber(1, std::nan(""));
    notANumber.Recompute();
    EXPECT_TRUE(notANumber[notANumber.surface].Undefined);
}

TEST(Surfaces, RevolutionOfACurve) {
    Construction doc;
    // A circle of radius 1 about (3, 0, 0) in the xz plane: a torus about z.
    const int circle = doc.Circle(doc.Point(3, 0, 0), doc.Point(3, 1, 0), 1);
    const int axis = doc.Segment(doc.Point(0, 0, 0), doc.Point(0, 0, 1));
    const int torus = doc.Add(Kind::Surface, SurfaceSub::Revolution, {circle, axis});
    doc[torus].Shape3 = float(2 * kPi);
    doc.Recompute();
    ASSERT_FALSE(doc[torus].Undefined);
    const TPosType& generator = doc.table.RowVerts[circle];
    const TLocaType& rings = doc.table.RowCurves[torus];
    // Each vertex of the circle gives one ring, which keeps that vertex's distance from the z axis
    // and its height.
    ASSERT_EQ(rings.size(), generator.size());
    for (size_t k = 0; k < rings.size(); ++k) {
        const double radius = std::hypot(generator[k].x, generator[k].y);
        for (const TPos& p : rings[k]) {
            EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-4);
            EXPECT_NEAR(p.z, generator[k].z, 1e-5);
        }
    }
}

TEST(Surfaces, RuledBetweenAPointAndASegment) {
    Construction doc;
    const int segment = doc.Segment(doc.Point(0, 0, 0), doc.Point(2, 0, 0));
    const int apex = doc.Point(0, 0, 1);
    // Given the segment first: the guide of the lower kind (the point) still comes first.
    const int ruled = doc.Add(Kind::Surface, SurfaceSub::Ruled, {segment, apex});
    // Style sets the pieces of the segment guide. Four pieces of length 0.5 give 5 rulings, the
    // k-th running from the apex (0, 0, 1) to (0.5k, 0, 0).
    doc[ruled].Style = 4;
    doc.Recompute();
    ASSERT_FALSE(doc[ruled].Undefined);
    const TLocaType& rulings = doc.table.RowCurves[ruled];
    ASSERT_EQ(rulings.size(), 5u);
    for (size_t k = 0; k < rulings.size(); ++k) {
        ASSERT_EQ(rulings[k].size(), 2u);
        EXPECT_TRUE(At(rulings[k][0], 0, 0, 1));
        EXPECT_TRUE(At(rulings[k][1], 0.5 * double(k), 0, 0));
    }
}

TEST(Surfaces, RuledBetweenCurves) {
    Construction doc;
    const int low = doc.Circle(doc.Point(0, 0, 0), doc.Point(0, 0, 1), 1);
    const int high = doc.Segment(doc.Point(-1, 0, 2), doc.Point(1, 0, 2));
    const int ruled = doc.Add(Kind::Surface, SurfaceSub::Ruled, {low, high});
    // With Shadow set, the colors per ruling are recorded, and the end on the circle takes the
    // circle's green.
    doc[ruled].Shadow = true;
    doc[low].Color = TColor{0, 1, 0, 1};
    doc.Recompute();
    ASSERT_FALSE(doc[ruled].Undefined);
    const TPosType& circle = doc.table.RowVerts[low];
    const TLocaType& rulings = doc.table.RowCurves[ruled];
    // The segment is sampled at as many points as the circle has vertices, from (-1, 0, 2) to (1,
    // 0, 2), pairing each with one circle vertex.
    ASSERT_EQ(rulings.size(), circle.size()) << "one ruling per vertex of the curve";
    // The line (kind 2) comes first; the circle's vertices follow its points.
    EXPECT_TRUE(At(rulings.front()[0], -1, 0, 2));
    EXPECT_TRUE(At(rulings.back()[0], 1, 0, 2));
    for (size_t k = 0; k < rulings.size(); ++k) {
        EXPECT_TRUE(At(rulings[k][1], circle[k].x, circle[k].y, circle[k].z));
    }
    ASSERT_EQ(doc.table.RowCurveColors[ruled].size(), rulings.size());
    EXPECT_EQ(doc.table.RowCurveColors[ruled][3][1], (TColor{0, 1, 0, 1}));

    const int points = doc.Add(Kind::Surface, SurfaceSub::Ruled, {doc.Point(0, 0, 0), 11});
    doc.Recompute();
    EXPECT_TRUE(doc[points].Undefined) << "two points give no rulings";
}

// A point running along the segment from (0, 0, 0) to (1, 0, 0) in 2048 steps, and its
// locus of 2049 vertices.
struct LongLocus : Construction {
    int segment = Segment(Point(0, 0, 0), Point(1, 0, 0));
    int p = Add(Kind::Point, PointSub::Bound, {0, segment});
    // The locus traces p while p is also its driver, so its vertices run along the segment itself.
    int locus = Add(Kind::Locus, 1, {p, p});
    LongLocus() {
        // RuleY.z ends the driver's run at 1, and Shape3 is its step. Since 1/2048 is exact in
        // float, the run has exactly 2048 steps.
        table[p].RuleY.z = 1;
        table[p].Shape3 = 1.0f / 2048;
    }
};

TEST(Surfaces, RulingsAreBounded) {
    LongLocus doc;
    const int ruled = doc.Add(Kind::Surface, SurfaceSub::Ruled, {doc.locus, doc.Point(0, 0, 1)});
    doc.Recompute();
    ASSERT_EQ(doc.table.RowVerts[doc.locus].size(), 2049u);
    ASSERT_FALSE(doc[ruled].Undefined);
    // Although the locus has 2049 vertices, the rulings stop at kMaxRulings. The last one still
    // reaches (1, 0, 0), the far end, so the cap samples the whole locus rather than cutting it
    // short.
    EXPECT_EQ(doc.table.RowCurves[ruled].size(), size_t(kMaxRulings));
    EXPECT_TRUE(At(doc.table.RowCurves[ruled].back()[1], 1, 0, 0));
}

TEST(Surfaces, LocusSurfaceOfASegment) {
    Construction doc;
    const int circle = doc.Circle(doc.Point(0, 0, 0), doc.Point(0, 0, 1), 1);
    const int b = doc.Add(Kind::Point, PointSub::Bound, {0, circle});
    // The driver b runs from 0 to 2pi along the circle.
    doc[b].RuleY.z = float(2 * kPi);
    const int segment = doc.Segment(doc.Point(0, 0, 1), b);
    const int cone = doc.Add(Kind::Surface, SurfaceSub::LocusSurface, {segment, b});
    doc.Recompute();
    ASSERT_FALSE(doc[cone].Undefined);
    const TLocaType& rows = doc.table.RowCurves[cone];
    // The run takes 0, 0.25, ..., 6.25 (26 values) and then 2pi itself, making 27 rows. Each row
    // is the segment from (0, 0, 1) to where b stands on the unit circle.
    ASSERT_EQ(rows.size(), 27u) << "steps of 0.25 over a full turn";
    for (const TPosType& line : rows) {
        ASSERT_EQ(line.size(), 2u);
        EXPECT_TRUE(At(line[0], 0, 0, 1));
        EXPECT_NEAR(std::hypot(line[1].x, line[1].y), 1, 1e-5);
    }
    // Sampling moves the driver, so its Size must be put back to 0 once the rows are made.
    EXPECT_EQ(doc[b].Size, 0) << "the driver is back where it was";
}

TEST(Surfaces, LocusSurfaceVerticesAreBounded) {
    LongLocus doc;
    const int surface = doc.Add(Kind::Surface, SurfaceSub::LocusSurface, {doc.locus, doc.p});
    doc.Recompute();
    ASSERT_FALSE(doc[surface].Undefined);
    const TLocaType& rows = doc.table.RowCurves[surface];
    // The vertex budget is shared out in whole rows of 2049 vertices each, so the row count is the
    // integer quotient.
    EXPECT_EQ(rows.size(), size_t(kMaxLocusSurfaceVerts / 2049));
}

TEST(Surfaces, RotatedImage) {
    Revolved doc(1, kPi);
    const int image = doc.Add(Kind::Surface, SubKind::Rotation, {doc.surface, kZAxis});
    // Half-turn surface turned 90 degrees about z: ring 0 starts at (1, 0, 0) and moves to (0, 1,
    // 0). Ring 1 at z = 2 ends its half turn at (-1, 0, 2), which moves to (0, -1, 2).
    doc[image].Angle = 90;
    doc[image].Degree = true;
    doc.Recompute();
    ASSERT_FALSE(doc[image].Undefined);
    const TLocaType& rings = doc.table.RowCurves[image];
    ASSERT_EQ(rings.size(), doc.Rings().size());
    EXPECT_TRUE(At(rings[0].front(), 0, 1, 0));
    EXPECT_TRUE(At(rings[1].back(), 0, -1, 2, 1e-4));
}

}  // namespace
}  // namespace varn3d

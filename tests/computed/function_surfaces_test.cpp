// Explicit, parametric and implicit function surfaces: grids, undefined samples, colours,
// texture coordinates, marching cubes with its normals, and the faults of stored values.
#include "computed/function_surfaces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "computed/function_fixture.h"
#include "computed/hue_ramp.h"
#include "computed/implicit_surfaces.h"
#include "geometry/mesh_count.h"

namespace varn3d::testing {
namespace {

using std::numbers::pi;
constexpr int kImplicit = FunctionSurfaceSub::Implicit;

// A range {-8, 8, 48} reads as minimum, maximum and step count, so 48 steps give 49 samples per
// axis, and the last sample must land on 8 itself rather than short of it; x*y there is 64.
TEST(FunctionSurfaces, ExplicitGridEndsExactlyOnTheMaximum) {
    FunctionDocument doc;
    const int s = doc.Surface(1, "x*y", {-8, 8, 48}, {-8, 8, 48});
    doc.Recompute();
    const TLocaType& grid = doc.Grid(s);
    ASSERT_EQ(grid.size(), 49u);
    for (const TPosType& row : grid) ASSERT_EQ(row.size(), 49u);
    const TPos last = grid.back().back();
    EXPECT_EQ(last.x, 8);
    EXPECT_EQ(last.y, 8);
    EXPECT_EQ(last.z, 64);
    // The first sample (-8, -8) gives (-8)*(-8) = 64, and the surface's Pos is expected at that
    // same first vertex.
    EXPECT_TRUE(At(grid[0][0], -8, -8, 64));
    EXPECT_TRUE(At(doc[s].Pos, -8, -8, 64));
    // Two triangles per grid cell: 48 × 48 cells give 4608 triangles.
    EXPECT_EQ(TriangleCount(doc.table, s), 2 * 48 * 48);
}

// Each case builds one surface subtype by its number and checks every grid vertex against a
// sphere, a cylinder or, when radius is negative, the plane z = x + y.
TEST(FunctionSurfaces, FormsPlaceTheirGrids) {
    struct Case {
        const char* name;
        int subKind;
        const char *fx, *fy, *fz;
        Range u, v;
        double radius;  // distance of every grid vertex from the z axis (cylinder) or origin
        // Selects the distance from the z axis, hypot(x, y), instead of the distance from the
        // origin.
        bool fromAxis;
    };
    const Case cases[] = {
        {"spherical r=2", 3, "", "", "2", {0, float(2 * pi), 8}, {0, float(pi), 4}, 2, false},
        {"parametric sphere", 4, "u", "v", "3", {0, float(2 * pi), 8}, {0, float(pi), 4}, 3, false},
        {"cylinder z=m", 5, "", "", "m", {0, float(2 * pi), 8}, {1.5f, 1.5f, 1}, 1.5, true},
        {"parametric cylinder", 6, "u", "2", "v", {0, float(2 * pi), 8}, {0, 1, 2}, 2, true},
        {"parametric plane", 2, "u", "v", "u+v", {0, 1, 2}, {0, 1, 2}, -1, false},
    };
    for (const Case& k : cases) {
        FunctionDocument doc;
        // The three formula strings are the x, y and z expressions, and u, v are the two parameter
        // ranges; the cylinder case gives v a range of zero width at 1.5 and expects every vertex
        // 1.5 from the axis.
        const int s = doc.Function(Kind::FunctionSurface, k.subKind, k.fx, k.fy, k.fz, k.u, k.v);
        doc.Recompute();
        ASSERT_FALSE(doc[s].Undefined) << k.name;
        for (const TPosType& row : doc.Grid(s)) {
            for (const TPos& p : row) {
                const double r = k.fromAxis ? std::hypot(p.x, p.y) : Len3(p.x, p.y, p.z);
                // A negative radius marks the plane case, which checks the formula z = u + v
                // instead of a distance.
                if (k.radius > 0) {
                    EXPECT_NEAR(r, k.radius, 1e-5) << k.name;
                } else {
                    EXPECT_NEAR(p.z, p.x + p.y, 1e-6) << k.name;
                }
            }
        }
    }
}

// With x from -2 to 2 in 4 steps the columns are x = -2, -1, 0, 1, 2; column i = 2 is x = 0, where
// 1/x faults, so it must become the all-zero vertex with w = -1 while every other column keeps w
// >= 0.
TEST(FunctionSurfaces, FaultedSamplesAreUndefinedAndLeaveNothingBehind) {
    FunctionDocument doc;
    const int s = doc.Surface(1, "x*y+5", {-2, 2, 4}, {0, 1, 2});
    doc.Recompute();
    // Strs[2] holds the z formula; only the surface and the rows after it are recomputed, so the
    // grid must be rebuilt in place from the new formula.
    doc[s].Strs[2] = "1/x";
    RecomputeRange(doc.context, s, doc.table.LastRow);
    const TLocaType& grid = doc.Grid(s);
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 2; ++j) {
            const TPos& p = grid[size_t(i)][size_t(j)];
            if (i == 2) {
                EXPECT_EQ(p, (TPos{0, 0, 0, -1, 0}));
            } else {
                EXPECT_GE(p.w, 0);
                EXPECT_FLOAT_EQ(p.z, 1 / p.x);
            }
        }
    }
    // Values too large for a float, or not numbers, are no vertices either.
    doc[s].Strs[2] = "exp(x*1000)";
    RecomputeRange(doc.context, s, doc.table.LastRow);
    EXPECT_LT(doc.Grid(s)[4][0].w, 0);
    EXPECT_GE(doc.Grid(s)[0][0].w, 0);
}

TEST(FunctionSurfaces, PosIsTheFirstDefinedVertex) {
    FunctionDocument doc;
    const int s = doc.Surface(1, "sqrt(x)", {-1, 1, 2}, {0, 1, 1});
    // ln(0) faults at every sample, so no vertex is defined and the whole row must be marked
    // Undefined.
    const int none = doc.Surface(1, "ln(0)", {-1, 1, 2}, {0, 1, 1});
    doc.Recompute();
    EXPECT_TRUE(At(doc[s].Pos, 1, 0, 1));
    EXPECT_TRUE(doc[none].Undefined);
}

// Every coordinate is constant, so the grid collapses to a single row; b is expected to read 2
// from the second entry of Param, giving Pos (1, 2, 3).
TEST(FunctionSurfaces, ConstantParametricSurfaceIsOnePoint) {
    FunctionDocument doc;
    const int s = doc.Function(Kind::FunctionSurface, 2, "1", "b", "3", {0, 1, 4}, {0, 1, 4});
    doc[s].Param = {0, 2, 0, 0, 0};
    doc.Recompute();
    ASSERT_EQ(doc.Grid(s).size(), 1u);
    EXPECT_TRUE(At(doc[s].Pos, 1, 2, 3));
}

// Width 1 colours each grid row by one hue, Width 2 each column, and the default Width stores no
// colours at all.
TEST(FunctionSurfaces, HueColoursByRowOrColumn) {
    FunctionDocument doc;
    const int rows = doc.Surface(1, "0", {0, 1, 6}, {0, 1, 3});
    doc[rows].Width = 1;
    const int columns = doc.Surface(1, "0", {0, 1, 6}, {0, 1, 3});
    doc[columns].Width = 2;
    const int single = doc.Surface(1, "0", {0, 1, 1}, {0, 1, 1});  // a row range of no width
    doc[single].Width = 1;
    const int plain = doc.Surface(1, "0", {0, 1, 2}, {0, 1, 2});
    doc.Recompute();
    const TLocaColor& r = doc.table.RowCurveColors[rows];
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0][0], HueRamp(0, 5, 1));
    EXPECT_EQ(r[5][2], HueRamp(5, 5, 1));
    // One row shares one colour across its columns.
    EXPECT_EQ(r[2][0], r[2][3]);
    const TLocaColor& c = doc.table.RowCurveColors[columns];
    EXPECT_EQ(c[0][3], HueRamp(3, 3, 1));
    // One column shares one colour down all seven rows.
    EXPECT_EQ(c[0][1], c[6][1]);
    // The one-step grid must still give finite colour channels, with no NaN from its small range.
    for (const TPosColor& row : doc.table.RowCurveColors[single]) {
        for (const TColor& k : row) EXPECT_TRUE(std::isfinite(k.g));
    }
    EXPECT_TRUE(doc.table.RowCurveColors[plain].empty());
}

// The hue runs red, yellow, green, cyan, blue, magenta over equal sixths of the range: 0.5 of 6 is
// halfway from red to yellow, (1, 0.5, 0). Out-of-range values, a zero range and a NaN range each
// have a fixed expected colour, and none of them may produce NaN channels.
TEST(FunctionSurfaces, HueRampRunsThroughTheColours) {
    struct Case {
        double v, range;
        TColor expected;
    };
    const Case cases[] = {
        {0, 6, {1, 0, 0, 1}},
        {0.5, 6, {1, 0.5f, 0, 1}},
        {1.5, 6, {0.5f, 1, 0, 1}},
        {2.5, 6, {0, 1, 0.5f, 1}},
        {3.5, 6, {0, 0.5f, 1, 1}},
        {4.5, 6, {0.5f, 0, 1, 1}},
        {5.5, 6, {1, 0, 0.5f, 1}},
        {-1, 6, {1, 1, 0, 1}},
        {9, 6, {1, 0, 0, 1}},
        {3, 0, {1, 0, 0, 1}},
        {3, std::numeric_limits<double>::quiet_NaN(), {1, 0, 0, 1}},
    };
    // The last argument shows up as the fourth component of every expected colour.
    for (const Case& k : cases) EXPECT_EQ(HueRamp(k.v, k.range, 1), k.expected) << k.v;
}

// Extreme aspect ratios such as 1 × 999 must still keep both texture coordinates within [0, 1] for
// a picture of size 1 × 1.
TEST(FunctionSurfaces, TextureCoordinatesStayInThePicture) {
    for (const auto& [nu, nv] : {std::pair{40, 3}, {3, 40}, {1, 999}, {999, 1}}) {
        // std::max keeps the stride at least 1: for nu = 3, 3 / 7 is 0 and the loop would never
        // advance; for nu = 999 the stride is 142.
        for (int i = 0; i <= nu; i += std::max(1, nu / 7)) {
            for (int j = 0; j <= nv; j += std::max(1, nv / 7)) {
                const auto [s, t] = GridTextureCoord(i, j, nu, nv, 1, 1);
                EXPECT_GE(s, 0);
                EXPECT_LE(s, 1);
                EXPECT_GE(t, 0);
                EXPECT_LE(t, 1);
            }
        }
    }
}

// Each triangle entry stores three vertices followed by their normals at v + 3; with Shadow off
// the normals must point away from the origin, with a dot product above 0.98 of the radius.
TEST(ImplicitSurfaces, UnitSphere) {
    FunctionDocument doc;
    const int s = doc.Implicit(0, "x^2+y^2+z^2-1", {-2, 2, 40}, {-2, 2, 40}, {-2, 2, 40});
    doc[s].Shadow = false;
    doc.Recompute();
    ASSERT_FALSE(doc[s].Undefined);
    const TLocaType& triangles = doc.Grid(s);
    ASSERT_GT(triangles.size(), 1000u);
    EXPECT_EQ(TriangleCount(doc.table, s), int(triangles.size()));
    for (const TPosType& t : triangles) {
        ASSERT_EQ(t.size(), size_t(kTriangleEntry));
        for (int v = 0; v < 3; ++v) {
            const double r = Len3(t[v].x, t[v].y, t[v].z);
            EXPECT_NEAR(r, 1, 0.01);
            // Normals point outwards, along the radius.
            EXPECT_GT(VecDot(t[v + 3], t[v]) / r, 0.98);
        }
    }
    // The lower bound is sampled at -2.0001, so each axis spans 4.0001; Size is half the box
    // diagonal, about 3.4642, and PlaneEq holds the box centre, (-2.0001 + 2) / 2 = -0.00005 on
    // each axis.
    EXPECT_NEAR(doc[s].Size, Len3(4.0001, 4.0001, 4.0001) / 2, 1e-5);
    EXPECT_TRUE(At(doc[s].PlaneEq, -0.00005, -0.00005, -0.00005));
    // The stored minimum is sampled lower, never written back lowered.
    EXPECT_EQ(doc[s].RuleX.x, -2);
    EXPECT_EQ(doc[s].RuleZ.x, -2);
}

// The x of each triangle's centroid gives its cell index; the index must never fall along the
// list, so the two halves are joined in cell order.
TEST(ImplicitSurfaces, TrianglesComeInCellOrderFromBothThreads) {
    FunctionDocument doc;
    // Large enough to be sampled and triangulated in two halves.
    const int s = doc.Implicit(0, "x^2+y^2+z^2-1", {-2, 2, 64}, {-2, 2, 64}, {-2, 2, 64});
    doc.Recompute();
    // lo repeats the lowered minimum and d the cell width, 4.0001 / 64, about 0.0625.
    const double lo = -2 - 0.0001, d = (2 - lo) / 64;
    int previous = 0;
    for (const TPosType& t : doc.Grid(s)) {
        const double x = (double{t[0].x} + t[1].x + t[2].x) / 3;
        const int cell = int(std::floor((x - lo) / d));
        ASSERT_GE(cell, previous);
        previous = cell;
    }
    // The sphere reaches x = 1, near cell (1 + 2.0001) / 0.0625 ≈ 48, so the list must run past
    // the middle cell 32 into the second half.
    EXPECT_GT(previous, 32);
}

// A surface computed again refills the lists it already has: whatever was there before,
// grown or shrunk, the result is that of a first computation.
TEST(FunctionSurfaces, ComputedAgainEqualsComputedAfresh) {
    struct Case {
        const char* name;
        bool implicit;
        const char *before, *after;
        float stepsBefore, stepsAfter;
    } const cases[] = {
        {"implicit, fewer triangles", true, "x^2+y^2+z^2-3", "x^2+y^2+z^2-1", 64, 64},
        {"implicit, more triangles", true, "x^2+y^2+z^2-1", "x^2+y^2+z^2-3", 40, 64},
        {"implicit, same size", true, "x^2+y^2+z^2-1", "x^2+2*y^2+z^2-1", 48, 48},
        {"explicit, larger grid", false, "x*y", "sin(x)*cos(y)", 20, 90},
        {"explicit, smaller grid", false, "x*y", "x^2-y", 90, 20},
    };
    // One document is computed, then given a new formula and new step counts and computed again;
    // its grid and Pos must equal exactly those of a document computed only once with the new
    // settings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto make = [&](FunctionDocument& doc, const char* f, float steps) {
            const Range r{-2, 2, steps};
            return c.implicit ? doc.Implicit(0, f, r, r, r) : doc.Surface(1, f, r, r);
        };
        FunctionDocument again, fresh;
        const int s = make(again, c.before, c.stepsBefore);
        again.Recompute();
        again[s].Strs[2] = c.after;
        // All three step counts are changed, so the implicit cases resample the whole box.
        again[s].RuleX.z = again[s].RuleY.z = again[s].RuleZ.z = c.stepsAfter;
        again.Recompute();
        const int t = make(fresh, c.after, c.stepsAfter);
        fresh.Recompute();
        EXPECT_EQ(again.Grid(s), fresh.Grid(t));
        EXPECT_EQ(again[s].Pos, fresh[t].Pos);
    }
}

// With Shadow on, the normals of the same sphere must point towards the origin, so each normal's
// dot product with its vertex is negative.
TEST(ImplicitSurfaces, FlippedNormalsPointInwards) {
    FunctionDocument doc;
    const int s = doc.Implicit(0, "x^2+y^2+z^2-1", {-2, 2, 10}, {-2, 2, 10}, {-2, 2, 10});
    doc[s].Shadow = true;
    doc.Recompute();
    for (const TPosType& t : doc.Grid(s)) {
        for (int v = 0; v < 3; ++v) EXPECT_LT(VecDot(t[v + 3], t[v]), 0);
    }
}

TEST(ImplicitSurfaces, SphericalAndCylindricalCoordinates) {
    struct Case {
        int style;
        const char* f;
        Range x, y, z;
    };
    // r = 1.5 in spherical (m, n, r) and cylindrical (m, r, z) coordinates.
    const Case cases[] = {
        {1, "r-1.5", {0, float(2 * pi), 24}, {-float(pi / 2), float(pi / 2), 12}, {0, 2, 8}},
        {2, "r-1.5", {0, float(2 * pi), 24}, {0, 2, 8}, {-1, 1, 4}},
    };
    // Style 1 reads the axes as spherical and style 2 as cylindrical coordinates; r - 1.5 must
    // give vertices 1.5 from the origin or from the z axis, within 0.02.
    for (const Case& k : cases) {
        FunctionDocument doc;
        const int s = doc.Implicit(k.style, k.f, k.x, k.y, k.z);
        doc.Recompute();
        ASSERT_FALSE(doc[s].Undefined) << k.style;
        for (const TPosType& t : doc.Grid(s)) {
            for (int v = 0; v < 3; ++v) {
                const double r =
                    k.style == 1 ? Len3(t[v].x, t[v].y, t[v].z) : std::hypot(t[v].x, t[v].y);
                EXPECT_NEAR(r, 1.5, 0.02) << k.style;
            }
        }
    }
}

// Only the x range is spoiled in each case; a zero extent, a NaN bound and negative steps make the
// surface undefined, while huge step counts and a reversed range must still yield a surface.
TEST(ImplicitSurfaces, HostileBoxesAndSteps) {
    struct Case {
        const char* name;
        Range x;
        bool undefined;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"zero extent", {1, 1, 10}, true},     {"no number", {nan, 2, 10}, true},
        {"steps 200", {-2, 2, 200}, false},    {"steps 1e14", {-2, 2, 1e14f}, false},
        {"negative steps", {-2, 2, -7}, true},  // one step across: no crossing in one cell
        {"reversed", {2, -2, 10}, false},
    };
    for (const Case& k : cases) {
        FunctionDocument doc;
        const int s = doc.Implicit(0, "x^2+y^2+z^2-1", k.x, {-2, 2, 10}, {-2, 2, 10});
        doc.Recompute();
        EXPECT_EQ(doc[s].Undefined, k.undefined) << k.name;
        // An undefined implicit surface must also leave its triangle list empty.
        if (k.undefined) {
            EXPECT_TRUE(doc.Grid(s).empty()) << k.name;
        }
    }
}

TEST(ImplicitSurfaces, FailedSamplesLieOnNoSurface) {
    FunctionDocument doc;
    // ln faults for x <= 0, where the value would read 0.
    const int s = doc.Implicit(0, "ln(x)*0+x^2+y^2+z^2-1", {-2, 2, 20}, {-2, 2, 20}, {-2, 2, 20});
    doc.Recompute();
    ASSERT_FALSE(doc[s].Undefined);
    // No vertex may lie at x <= 0, where ln faults, and every vertex must still lie on the unit
    // sphere.
    for (const TPosType& t : doc.Grid(s)) {
        for (int v = 0; v < 3; ++v) {
            EXPECT_GT(t[v].x, 0);
            EXPECT_NEAR(Len3(t[v].x, t[v].y, t[v].z), 1, 0.02);
        }
    }
}

// Width 1 colours by distance from the box centre against Size; Width 2 colours by height above
// the lowered minimum z.
TEST(ImplicitSurfaces, HueByDistanceAndHeight) {
    FunctionDocument doc;
    const int byDistance = doc.Implicit(0, "x^2+y^2+z^2-1", {-2, 2, 8}, {-2, 2, 8}, {-2, 2, 8});
    doc[byDistance].Width = 1;
    const int byHeight = doc.Implicit(0, "z-0.5", {-2, 2, 4}, {-2, 2, 4}, {0, 1, 4});
    doc[byHeight].Width = 2;
    doc.Recompute();
    const TLocaColor& d = doc.table.RowCurveColors[byDistance];
    // One colour row per triangle.
    ASSERT_EQ(d.size(), doc.Grid(byDistance).size());
    const TPos& p = doc.Grid(byDistance)[0][0];
    EXPECT_EQ(d[0][0], HueRamp(VecDist(p, doc[byDistance].PlaneEq), doc[byDistance].Size, 1));
    const TLocaColor& h = doc.table.RowCurveColors[byHeight];
    ASSERT_FALSE(h.empty());
    const TPos& q = doc.Grid(byHeight)[0][0];
    EXPECT_NEAR(q.z, 0.5, 1e-6);
    // The plane z = 0.5 is coloured at 0.5 - (-0.0001) = 0.5001 of a span of 1.0001.
    EXPECT_EQ(h[0][0], HueRamp(q.z - (0 - 0.0001), 1 - (0 - 0.0001), 1));
}

TEST(ImplicitSurfaces, LinkedBoundsAreUsedAsTheyAre) {
    FunctionDocument doc;
    const int lo = doc.Value(-2);
    const int s = doc.Implicit(0, "x^2+y^2+z^2-1", {-3, 2, 10}, {-2, 2, 10}, {-2, 2, 10});
    // Parents[7] links the x minimum to the value row holding -2, which replaces the stored -3.
    doc[s].Parents[7] = lo;
    doc.Recompute();
    EXPECT_EQ(doc[s].RuleX.x, -2);
    EXPECT_NEAR(doc[s].PlaneEq.x, 0, 1e-6);  // not lowered: the box runs from -2 exactly
}

}  // namespace
}  // namespace varn3d::testing

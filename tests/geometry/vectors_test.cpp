// Tests of the vector arithmetic: operand order of the vector product, which fields each
// operation writes, normalisation fallbacks, polygon normals and the tolerance tests.
#include "geometry/vectors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "geometry/tolerance.h"

namespace varn3d {
namespace {

using std::numbers::pi;
using testing::FieldsAre;
using testing::FloatNear;

// Sets all five fields, so an expected result can state w and tag, which MakeVec leaves at 0.
TPos Rec(float x, float y, float z, float w, float tag) { return TPos{x, y, z, w, tag}; }

TEST(VecCross, IsTheProductOfTheSecondByTheFirst) {
    struct Case {
        TPos a, b, expected;
    };
    const TPos x = MakeVec(1, 0, 0), y = MakeVec(0, 1, 0), z = MakeVec(0, 0, 1);
    // VecCross(a, b) returns b × a, so x with y gives −z; it also sets w to 1, which the loop adds
    // to each expected value.
    const Case cases[] = {
        {x, y, MakeVec(0, 0, -1)},
        {y, x, MakeVec(0, 0, 1)},
        {y, z, MakeVec(-1, 0, 0)},
        {z, x, MakeVec(0, -1, 0)},
        {MakeVec(2, 0, 0), MakeVec(0, 3, 0), MakeVec(0, 0, -6)},
    };
    for (const Case& c : cases) {
        TPos expected = c.expected;
        expected.w = 1;
        EXPECT_EQ(VecCross(c.a, c.b), expected);
    }
}

TEST(VecCross, IsPerpendicularToBothAndAntisymmetric) {
    const TPos a = MakeVec(1.5, -2, 0.25), b = MakeVec(-0.5, 3, 4);
    const TPos n = VecCross(a, b);
    EXPECT_NEAR(VecDot(n, a), 0, 1e-5);
    EXPECT_NEAR(VecDot(n, b), 0, 1e-5);
    TPos reversed = VecCross(b, a);
    VecNegate(reversed);
    EXPECT_EQ(reversed, n);
    EXPECT_LT(TripleProduct(n, a, b), 0);  // n = b × a, opposite to a × b
}

TEST(VectorOperations, WriteOnlyTheFieldsTheyName) {
    // Both operands carry nonzero w and tag, so each expected result shows whether an operation
    // sums, scales or clears them; for instance VecAdd sums w to 5 and VecScale scales it to −4,
    // while tag always comes back 0.
    const TPos a = Rec(1, 2, 3, 2, 7), b = Rec(4, -6, 0.5, 3, 5);
    struct Case {
        const char* name;
        std::function<TPos()> op;
        TPos expected;
    };
    // VecAddScaled is a + 2b = (9, −10, 4) and VecSubScaled is a − 2b = (−7, 14, 2); the cross
    // product is b × a = (−6·3 − 0.5·2, 0.5·1 − 4·3, 4·2 + 6·1) = (−19, −11.5, 14).
    const Case cases[] = {
        {"VecSub", [&] { return VecSub(a, b); }, Rec(-3, 8, 2.5, 0, 0)},
        {"VecAdd", [&] { return VecAdd(a, b); }, Rec(5, -4, 3.5, 5, 0)},
        {"VecMid", [&] { return VecMid(a, b); }, Rec(2.5, -2, 1.75, 0, 0)},
        {"VecScale", [&] { return VecScale(a, -2); }, Rec(-2, -4, -6, -4, 0)},
        {"VecAddScaled", [&] { return VecAddScaled(a, b, 2); }, Rec(9, -10, 4, 0, 0)},
        {"VecSubScaled", [&] { return VecSubScaled(a, b, 2); }, Rec(-7, 14, 2, 0, 0)},
        {"VecMax", [&] { return VecMax(a, b); }, Rec(4, 2, 3, 0, 0)},
        {"VecMin", [&] { return VecMin(a, b); }, Rec(1, -6, 0.5, 0, 0)},
        {"VecCross", [&] { return VecCross(a, b); }, Rec(-19, -11.5, 14, 1, 0)},
        {"MakeVec", [] { return MakeVec(1, 2, 3); }, Rec(1, 2, 3, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.op(), c.expected);
    }
    // The zero vertex has w 1, not 0.
    EXPECT_EQ(kZeroVertex, Rec(0, 0, 0, 1, 0));
}

TEST(VectorOperations, InPlaceOperationsKeepTagAndStatedW) {
    struct Case {
        const char* name;
        std::function<void(TPos&)> op;
        TPos expected;
    };
    // Starting from (0,1,0) with w 4 and tag 7: VecAddTo and VecNegate keep both w and tag, while
    // the rotations keep tag 7 but set w to 1; a quarter turn about x takes y to z, and about z
    // takes y to −x.
    const Case cases[] = {
        {"VecAddTo", [](TPos& a) { VecAddTo(a, Rec(1, 1, 1, 9, 9)); }, Rec(1, 2, 1, 4, 7)},
        {"VecNegate", [](TPos& a) { VecNegate(a); }, Rec(0, -1, 0, 4, 7)},
        {"RotateAboutX a quarter", [](TPos& a) { RotateAboutX(a, pi / 2); }, Rec(0, 0, 1, 1, 7)},
        {"RotateAboutZ a quarter", [](TPos& a) { RotateAboutZ(a, pi / 2); }, Rec(-1, 0, 0, 1, 7)},
        {"RotateAboutX a half", [](TPos& a) { RotateAboutX(a, pi); }, Rec(0, -1, 0, 1, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPos a = Rec(0, 1, 0, 4, 7);
        c.op(a);
        // Coordinates use FloatNear because values such as cos(π/2) are not exactly zero in float,
        // while w and tag must match exactly.
        EXPECT_THAT(a, FieldsAre(FloatNear(c.expected.x, 1e-6), FloatNear(c.expected.y, 1e-6),
                                 FloatNear(c.expected.z, 1e-6), c.expected.w, c.expected.tag));
    }
}

TEST(VectorOperations, RotationsTurnAboutTheirAxisAndKeepLength) {
    const double theta = 0.7;
    // Each vector has a component of 5 on the rotation axis, which must stay 5, and a unit
    // component off the axis, which must end at (cos θ, sin θ) in the turning plane.
    TPos aboutX = MakeVec(5, 1, 0), aboutZ = MakeVec(1, 0, 5);
    RotateAboutX(aboutX, theta);
    RotateAboutZ(aboutZ, theta);
    EXPECT_THAT(aboutX, FieldsAre(5, FloatNear(std::cos(theta), 1e-6),
                                  FloatNear(std::sin(theta), 1e-6), 1, 0));
    EXPECT_THAT(aboutZ, FieldsAre(FloatNear(std::cos(theta), 1e-6),
                                  FloatNear(std::sin(theta), 1e-6), 5, 1, 0));
}

TEST(VectorOperations, ScalarResults) {
    const TPos x = MakeVec(1, 0, 0), y = MakeVec(0, 1, 0), z = MakeVec(0, 0, 1);
    struct Case {
        const char* name;
        double value, expected;
    };
    // The rounding case shows VecDot returns a float-precision result: 0.1f·3 computed in double
    // and cast to float. The others: 4 − 10 + 18 = 12, 1·4 − 2·3 = −2, and the 3-4 right triangle
    // has area 6.
    const Case cases[] = {
        {"VecDot", VecDot(MakeVec(1, 2, 3), MakeVec(4, -5, 6)), 12},
        {"VecDot rounds to float", VecDot(MakeVec(0.1, 0, 0), MakeVec(3, 0, 0)),
         static_cast<float>(double{0.1f} * 3)},
        {"VecLen", VecLen(MakeVec(3, -4, 12)), 13},
        {"Len3", Len3(2, 3, 6), 7},
        {"VecDist", VecDist(MakeVec(1, 1, 1), MakeVec(4, 5, 1)), 5},
        {"Det2", Det2(1, 2, 3, 4), -2},
        {"TripleProduct right-handed", TripleProduct(x, y, z), 1},
        {"TripleProduct left-handed", TripleProduct(y, x, z), -1},
        {"TripleProduct flat", TripleProduct(x, y, MakeVec(1, 1, 0)), 0},
        {"TriangleArea", TriangleArea(MakeVec(0, 0, 2), MakeVec(4, 0, 2), MakeVec(0, 3, 2)), 6},
        {"ScreenDistance ignores z", ScreenDistance(3, 4, MakeVec(0, 0, 9)), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.value, c.expected);
    }
}

TEST(VecNormalize, DividesByTheLengthOrReportsDegenerate) {
    struct Case {
        TPos in;
        bool degenerate;
        TPos expected;
    };
    // VecNormalize returns true when degenerate: a zero vector gets w 0, a 1e-9 vector is left
    // unscaled with its length in w, and a good vector is scaled to unit length with its old
    // length in w; tag 2 survives in every case.
    const Case cases[] = {
        {Rec(0, 0, 0, 3, 2), true, Rec(0, 0, 0, 0, 2)},
        {Rec(1e-9f, 0, 0, 3, 2), true, Rec(1e-9f, 0, 0, 1e-9f, 2)},
        {Rec(3, 4, 0, 0, 2), false, Rec(0.6f, 0.8f, 0, 5, 2)},
        {Rec(0, 0, -2, 0, 2), false, Rec(0, 0, -1, 2, 2)},
    };
    for (const Case& c : cases) {
        TPos v = c.in;
        EXPECT_EQ(VecNormalize(v), c.degenerate);
        EXPECT_EQ(v, c.expected);
    }
}

TEST(UnitDirection, PointsFromSecondToFirstWithDistanceInW) {
    struct Case {
        const char* name;
        TPos a, b, expected;
    };
    const TPos a = MakeVec(1, 2, 3);
    // The result is (a − b) over its length, with the length in w; for equal points, or points
    // within Eps, it falls back to (0,0,1) with w 0.
    const Case cases[] = {
        {"equal points", a, a, Rec(0, 0, 1, 0, 0)},
        {"within Eps", a, MakeVec(1, 2, 3 + 1e-7), Rec(0, 0, 1, 0, 0)},
        {"along z", a, MakeVec(1, 2, 1), Rec(0, 0, 1, 2, 0)},
        {"3-4-5", MakeVec(4, 0, 3), MakeVec(0, 0, 0), Rec(0.8f, 0, 0.6f, 5, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnitDirection(c.a, c.b), c.expected);
    }
}

TEST(PlaneNormal, IsTheUnitProductOfTheEdgesAtTheMiddlePoint) {
    struct Case {
        TPos p1, p2, p3;
        bool degenerate;
        TPos expected;
    };
    // The normal is the unit (p3 − p2) × (p1 − p2): for the third case that is (0,0,4) × (3,0,0) =
    // (0,12,0), giving (0,1,0). Collinear points report degenerate and a zero normal.
    const Case cases[] = {
        {MakeVec(1, 0, 0), MakeVec(0, 0, 0), MakeVec(0, 1, 0), false, MakeVec(0, 0, -1)},
        {MakeVec(0, 1, 0), MakeVec(0, 0, 0), MakeVec(1, 0, 0), false, MakeVec(0, 0, 1)},
        {MakeVec(3, 0, 1), MakeVec(0, 0, 1), MakeVec(0, 0, 5), false, MakeVec(0, 1, 0)},
        {MakeVec(0, 0, 0), MakeVec(1, 1, 1), MakeVec(2, 2, 2), true, MakeVec(0, 0, 0)},
    };
    for (const Case& c : cases) {
        const NormalResult n = PlaneNormal(c.p1, c.p2, c.p3);
        EXPECT_EQ(n.degenerate, c.degenerate);
        EXPECT_NEAR(VecDist(n.normal, c.expected), 0, 1e-6);
    }
}

TEST(PlaneNormal, IsPerpendicularToATiltedTriangle) {
    const TPos p1 = MakeVec(1, 2, 0.5), p2 = MakeVec(-1, 0.5, 2), p3 = MakeVec(0.3, -2, 1);
    const NormalResult n = PlaneNormal(p1, p2, p3);
    ASSERT_FALSE(n.degenerate);
    EXPECT_NEAR(VecLen(n.normal), 1, 1e-6);
    EXPECT_NEAR(VecDot(n.normal, VecSub(p1, p2)), 0, 1e-6);
    EXPECT_NEAR(VecDot(n.normal, VecSub(p3, p2)), 0, 1e-6);
    // A positive triple product confirms the normal's side agrees with the operand order of
    // VecCross.
    EXPECT_GT(TripleProduct(n.normal, VecSub(p3, p2), VecSub(p1, p2)), 0);
}

TEST(PolygonNormal, FallsBackToOtherEdgesWhereVerticesCoincide) {
    const TPos o = MakeVec(0, 0, 0), x = MakeVec(1, 0, 0), xy = MakeVec(1, 1, 0),
               y = MakeVec(0, 1, 0);
    struct Case {
        const char* name;
        TPos a, b, c, d;
        bool normalise;
        TPos expected;
    };
    // The result has w 1 except for the zero normal; with normalise false the product keeps its
    // length, here 4, and when vertices coincide the edges named in each case are used instead.
    const Case cases[] = {
        {"square", o, x, xy, y, true, Rec(0, 0, -1, 1, 0)},
        {"square, not normalised", o, VecScale(x, 2), VecScale(xy, 2), y, false,
         Rec(0, 0, -4, 1, 0)},
        {"a = b: first edge d - c", o, o, x, xy, true, Rec(0, 0, 1, 1, 0)},
        {"b = c: second edge d - c", o, x, x, xy, true, Rec(0, 0, -1, 1, 0)},
        {"c = a: second edge a - d", o, x, o, y, true, Rec(0, 0, 1, 1, 0)},
        {"a = b = c: a zero normal", o, o, o, y, true, Rec(0, 0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PolygonNormal(c.a, c.b, c.c, c.d, c.normalise), c.expected);
    }
}

TEST(ToleranceTests, CompareAgainstEps) {
    const TPos a = MakeVec(1, -2, 3);
    TPos minusA = a;
    VecNegate(minusA);
    struct Case {
        const char* name;
        bool value, expected;
    };
    // VecEqual and IsZeroVec compare each component against the initial Eps, so a 0.001 difference
    // fails while 5e-9 passes; SameOrOpposite accepts either direction; SameSigns lets a zero
    // component match any sign.
    const Case cases[] = {
        {"VecEqual exact", VecEqual(a, a), true},
        {"VecEqual beyond Eps", VecEqual(a, MakeVec(1, -2, 3.001)), false},
        {"IsZeroVec within Eps", IsZeroVec(MakeVec(5e-9, -5e-9, 0)), true},
        {"IsZeroVec beyond Eps", IsZeroVec(MakeVec(0, 0, 1e-6)), false},
        {"SameOrOpposite same", SameOrOpposite(a, a), true},
        {"SameOrOpposite opposite", SameOrOpposite(a, minusA), true},
        {"SameOrOpposite other", SameOrOpposite(a, MakeVec(1, 2, 3)), false},
        {"SameSigns with a zero", SameSigns(MakeVec(1, 0, -2), MakeVec(3, -4, -1)), true},
        {"SameSigns differing", SameSigns(MakeVec(1, 1, -2), MakeVec(3, -4, -1)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
}

TEST(ToleranceTests, FixedToleranceTests) {
    const TPos o = MakeVec(0, 0, 0), x = MakeVec(1, 0, 0), y = MakeVec(0, 1, 0);
    struct Case {
        const char* name;
        bool value, expected;
    };
    // These cut-offs do not follow Eps: Collinear accepts 5e-5 off the line but not 1e-3,
    // InRangeTol accepts reversed bounds and widens them by between 9e-5 and 2e-4, and NotCoplanar
    // needs a height between 0.005 and 0.02 to count as off the plane.
    const Case cases[] = {
        {"Collinear exact", Collinear(o, x, MakeVec(3, 0, 0)), true},
        {"Collinear within 1e-4", Collinear(o, x, MakeVec(3, 5e-5, 0)), true},
        {"Collinear beyond 1e-4", Collinear(o, x, MakeVec(3, 1e-3, 0)), false},
        {"Collinear coincident", Collinear(o, o, y), true},
        {"InRangeTol reversed bounds", InRangeTol(2, 1, 1.5), true},
        {"InRangeTol widened", InRangeTol(1, 2, 2.00009), true},
        {"InRangeTol outside", InRangeTol(1, 2, 2.0002), false},
        {"InBox inside", InBox(MakeVec(0.5, 0.5, 0), o, MakeVec(1, 1, 0)), true},
        {"InBox z outside", InBox(MakeVec(0.5, 0.5, 0.01), o, MakeVec(1, 1, 0)), false},
        {"NotCoplanar flat", NotCoplanar(o, x, y, MakeVec(0, 0, 0.005)), false},
        {"NotCoplanar tall", NotCoplanar(o, x, y, MakeVec(0, 0, 0.02)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
}

TEST(ToleranceTests, BetweenTestsHaveNoTolerance) {
    const TPos a = MakeVec(0, 0, 0);
    struct Case {
        const char* name;
        bool value, expected;
    };
    // BetweenOnMainAxis compares only the coordinate along which a and b differ most, with x
    // winning a tie, bounds inclusive and in either order, and any point passes when a = b;
    // Between2D checks x and y inclusively with no margin, so 2.0001 falls outside.
    const Case cases[] = {
        {"main axis y: x ignored", BetweenOnMainAxis(MakeVec(9, 1, 0), a, MakeVec(1, 2, 0)), true},
        {"main axis y: outside", BetweenOnMainAxis(MakeVec(0.5, 2.001, 0), a, MakeVec(1, 2, 0)),
         false},
        {"tie picks x", BetweenOnMainAxis(MakeVec(1.5, 0.5, 0), a, MakeVec(2, 2, 0)), true},
        {"tie picks x: outside", BetweenOnMainAxis(MakeVec(2.5, 0.5, 0), a, MakeVec(2, 2, 0)),
         false},
        {"main axis z, reversed", BetweenOnMainAxis(MakeVec(0, 0, -2), MakeVec(0, 1, -3), a), true},
        {"end point included", BetweenOnMainAxis(MakeVec(0, 0, 3), a, MakeVec(0, 1, 3)), true},
        {"a = b", BetweenOnMainAxis(MakeVec(5, 5, 5), a, a), true},
        {"Between2D ignores z", Between2D(MakeVec(1, 1, 9), a, MakeVec(2, 2, 0)), true},
        {"Between2D edges included", Between2D(MakeVec(2, 0, 0), a, MakeVec(2, 2, 0)), true},
        {"Between2D just outside", Between2D(MakeVec(2.0001, 1, 0), a, MakeVec(2, 2, 0)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
}

TEST(Orientation2D, SignOfTheTurnInEachProjection) {
    struct Case {
        const char* name;
        TPos a, b, c;
        DroppedAxis axis;
        int expected;
    };
    const TPos o = MakeVec(0, 0, 0);
    // The dropped axis is removed and the sign of the turn from a to b to c is read in the
    // remaining two coordinates; a point within Eps of the line gives 0.
    const Case cases[] = {
        {"xy counter-clockwise", o, MakeVec(1, 0, 7), MakeVec(0, 1, -3), DroppedAxis::Z, 1},
        {"xy clockwise", o, MakeVec(0, 1, 0), MakeVec(1, 0, 0), DroppedAxis::Z, -1},
        {"xz counter-clockwise", o, MakeVec(1, 5, 0), MakeVec(0, 0, 1), DroppedAxis::Y, 1},
        {"xz clockwise", o, MakeVec(0, 0, 1), MakeVec(1, 0, 0), DroppedAxis::Y, -1},
        {"yz counter-clockwise", o, MakeVec(3, 1, 0), MakeVec(0, 0, 1), DroppedAxis::X, 1},
        {"yz collinear", o, MakeVec(0, 1, 1), MakeVec(5, 2, 2), DroppedAxis::X, 0},
        {"xy within Eps", o, MakeVec(1, 0, 0), MakeVec(2, 5e-9, 0), DroppedAxis::Z, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Orientation2D(c.a, c.b, c.c, c.axis), c.expected);
    }
}

}  // namespace
}  // namespace varn3d

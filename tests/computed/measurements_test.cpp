// Measurements with numbers for every subtype and pair, calculations with their faults,
// and the labels exactly as they are drawn.
#include "computed/measurements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../geometry/construction_fixture.h"
#include "computed/calculations.h"
#include "computed/value_label.h"
#include "document/member_rows.h"

namespace varn3d {
namespace {

using std::numbers::pi;
using testing::Construction;

// Adds a calculation labelled "m" with Style 2, which shows two decimals in the labels below.
int Measure(Construction& doc, int subKind, std::initializer_list<int> parents) {
    const int row = doc.Add(Kind::Calculation, subKind, parents);
    doc[row].Tag = "m";
    doc[row].Style = 2;
    return row;
}

// a = (1, 2, 3) and b = (4, 6, 3) differ by (3, 4, 0), which gives 5. From a to the x axis is
// sqrt(2² + 3²) = sqrt(13), and to the plane z = 1 it is 3 - 1 = 2. Both the skew line (x = 0, z =
// 5) and the parallel line (y = 3, z = 4) lie 5 from the x axis.
TEST(Measurements, DistancesOfEveryPair) {
    Construction doc;
    const int a = doc.Point(1, 2, 3), b = doc.Point(4, 6, 3);
    const int xAxisLine = doc.Segment(doc.Point(0, 0, 0), doc.Point(1, 0, 0));
    const int plane = doc.Add(Kind::Plane, PlaneSub::ThreePoint,
                              {doc.Point(0, 0, 1), doc.Point(1, 0, 1), doc.Point(0, 1, 1)});
    const int skew = doc.Segment(doc.Point(0, 0, 5), doc.Point(0, 1, 5));
    const int parallel = doc.Segment(doc.Point(0, 3, 4), doc.Point(2, 3, 4));
    struct Case {
        const char* Name;
        int P, Q;
        double Value;
    } const cases[] = {{"point-point", a, b, 5},
                       {"point-line", a, xAxisLine, std::sqrt(13.0)},
                       {"point-plane", a, plane, 2},
                       {"skew lines", xAxisLine, skew, 5},
                       {"parallel lines", xAxisLine, parallel, 5}};
    std::vector<int> rows;
    for (const Case& c : cases) rows.push_back(Measure(doc, CalculationSub::Distance, {c.P, c.Q}));
    doc.Recompute();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_FALSE(doc[rows[i]].Undefined);
        EXPECT_NEAR(doc[rows[i]].Size, cases[i].Value, 1e-5);
    }
}

// The U is 9 - 2 = 7; the sphere of radius 2 has area 4π·2² = 16π and volume 4/3·π·2³ = 32π/3;
// 2.5980762 is 3√3/2, the area of a regular hexagon of side 1.
TEST(Measurements, AreasOfPolygonsPlanesAndSolids) {
    Construction doc;
    // A concave U: 3 x 3 square without the 1 x 2 notch at the top middle.
    const std::vector<std::array<double, 2>> u = {{0, 0}, {3, 0}, {3, 3}, {2, 3},
                                                  {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    std::vector<int> corners;
    for (const auto& p : u) corners.push_back(doc.Point(p[0], p[1], 0));
    const int shape = doc.Add(Kind::Plane, PlaneSub::Polygon);
    // A polygon's corners fill the Parents slots one by one, beyond the few an initializer list
    // passes.
    for (size_t k = 0; k < corners.size(); ++k) doc[shape].Parents[k] = corners[k];
    const int hexagon =
        doc.Add(Kind::Plane, PlaneSub::Polygon, {doc.Point(0, 0, 0), doc.Point(0, 0, 1)});
    doc[hexagon].Invert = true;
    doc[hexagon].Width = 106;
    doc[hexagon].Size = 1;
    const int cube =
        doc.Add(Kind::Solid, SolidSub::Polyhedron, {doc.Point(0, 0, 0), doc.Point(0, 0, 1)});
    doc[cube].Style = 2;
    doc[cube].Size = 1;
    const int sphere =
        doc.Add(Kind::Solid, SolidSub::Sphere, {doc.Point(0, 0, 0), doc.Point(0, 0, 1)});
    doc[sphere].Size = 2;
    struct Case {
        const char* Name;
        int Sub, Object;
        double Value;
    } const cases[] = {{"concave polygon", CalculationSub::Area, shape, 7},
                       {"regular hexagon", CalculationSub::Area, hexagon, 2.5980762},
                       {"cube area", CalculationSub::Area, cube, 8},
                       {"cube volume", CalculationSub::Volume, cube, 1.5396},
                       {"sphere area", CalculationSub::Area, sphere, 16 * pi},
                       {"sphere volume", CalculationSub::Volume, sphere, 32 * pi / 3}};
    std::vector<int> rows;
    for (const Case& c : cases) rows.push_back(Measure(doc, c.Sub, {c.Object}));
    doc.Recompute();
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_FALSE(doc[rows[i]].Undefined);
        EXPECT_NEAR(doc[rows[i]].Size, cases[i].Value, 1e-4);
    }
}

// All three angle rows measure the right angle at o; Invert gives it in degrees. With o repeated,
// the ratio has no finite value: the row is undefined, Return is set, and the label shows ∞.
TEST(Measurements, AnglesInBothUnitsAndTheInfiniteRatio) {
    Construction doc;
    const int a = doc.Point(1, 0, 0), o = doc.Point(0, 0, 0), c = doc.Point(0, 1, 0);
    const int radians = Measure(doc, CalculationSub::Angle, {a, o, c});
    const int degrees = Measure(doc, CalculationSub::Angle, {a, o, c});
    doc[degrees].Invert = true;
    const int supplement = Measure(doc, CalculationSub::Angle, {a, o, c});
    doc[supplement].Shadow = true;
    const int ratio = Measure(doc, CalculationSub::Ratio, {o, o, c});
    const int between = Measure(doc, CalculationSub::Ratio, {o, a, doc.Point(-2, 0, 0)});
    doc.Recompute();
    EXPECT_NEAR(doc[radians].Size, pi / 2, 1e-6);
    EXPECT_NEAR(doc[degrees].Size, 90, 1e-4);
    EXPECT_NEAR(doc[supplement].Size, pi / 2, 1e-6);
    EXPECT_TRUE(doc[ratio].Undefined);
    EXPECT_TRUE(doc[ratio].Return);
    EXPECT_EQ(ValueLabelText(doc.table, ratio, Language::English), "m = ∞");
    // The second ratio is expected to be -2 for a at (1, 0, 0) and the third point at (-2, 0, 0),
    // measured from o.
    EXPECT_NEAR(doc[between].Size, -2, 1e-6);
}

// Missing parents, a parent row past the table, parents of the wrong kind, a parent marked deleted
// by DelTag and an angle whose arm meets its vertex each leave the value undefined and reset to 0.
TEST(Measurements, FaultyParentsAreUndefinedWithValueZero) {
    Construction doc;
    const int a = doc.Point(0, 0, 0);
    const int missing = Measure(doc, CalculationSub::Diameter, {});
    const int later = Measure(doc, CalculationSub::Distance, {a, a + 100});
    const int wrongKind = Measure(doc, CalculationSub::Slope, {a, a});
    const int deleted = doc.Point(1, 1, 1);
    const int ofDeleted = Measure(doc, CalculationSub::CoordinateX, {deleted});
    doc[deleted].DelTag = deleted;
    const int vertex = Measure(doc, CalculationSub::Angle, {a, a, doc.Point(1, 0, 0)});
    doc.Recompute();
    for (const int row : {missing, later, wrongKind, ofDeleted, vertex}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(doc[row].Undefined);
        EXPECT_EQ(doc[row].Size, 0);
    }
}

// The point at x = 1 lies a quarter of the way along the 4-long segment; x = -2 lies before its
// start and clamps to 0.
TEST(Measurements, BoundValueAlongASegmentIsClamped) {
    Construction doc;
    const int s = doc.Segment(doc.Point(0, 0, 0), doc.Point(4, 0, 0));
    const int p = doc.Point(1, 0, 0), beyond = doc.Point(-2, 0, 0);
    const int inside = Measure(doc, CalculationSub::BoundValue, {p, s});
    const int clamped = Measure(doc, CalculationSub::BoundValue, {beyond, s});
    doc.Recompute();
    EXPECT_NEAR(doc[inside].Size, 0.25, 1e-6);
    EXPECT_NEAR(doc[clamped].Size, 0, 1e-6);
}

// Names become letters in order of first appearance, AB as a and CD as b; the numeral 2e-3 and the
// surrounding spaces are handled without either being read as a name. Back from letters, pi and
// sin stay as they are.
TEST(Calculations, NamesBecomeLettersAndBackWithoutTouchingNumbers) {
    Construction doc;
    const int ab = doc.Point(0, 0, 0), cd = doc.Point(0, 0, 0);
    doc[ab].Tag = "AB";
    doc[cd].Tag = "CD";
    const int calc = doc.Add(Kind::Calculation, CalculationSub::Calculator);
    const LetterFormula f = NamesToLetters(doc.table, calc, " AB + CD*2e-3 - AB ");
    EXPECT_EQ(f.Letters, "a + b*2e-3 - a");
    ASSERT_EQ(f.Rows, (std::vector<int>{ab, cd}));
    doc[calc].Parents[0] = ab;
    doc[calc].Parents[1] = cd;
    EXPECT_EQ(LettersToNames(doc.table, calc, "a+b*2e-3-a+pi+sin(b)"), "AB+CD*2e-3-AB+pi+sin(CD)");
}

// Ten named objects are more than one formula may reference; the calculation's own name is not
// taken as a reference and is left as text.
TEST(Calculations, TenObjectsAreRefusedAndLaterOnesAreNoReferences) {
    Construction doc;
    std::string text;
    for (int k = 0; k < 10; ++k) {
        const int p = doc.Point(0, 0, 0);
        doc[p].Tag = "P" + std::to_string(k);
        text += (k ? "+" : "") + doc[p].Tag;
    }
    const int calc = doc.Add(Kind::Calculation, CalculationSub::Calculator);
    EXPECT_TRUE(NamesToLetters(doc.table, calc, text).TooManyObjects);
    doc[calc].Tag = "self";
    EXPECT_EQ(NamesToLetters(doc.table, calc, "self+1").Letters, "self+1");
}

// a is the value 2 and b the value 0, so a*3 gives 6, a/b divides by zero and shows ∞, sqrt(-2)
// has no value, and a^5000 overflows; each case adds a new row and recomputes the whole document.
TEST(Calculations, FaultsAndLabels) {
    Construction doc;
    const int x = doc.Value(2);
    const int zero = doc.Value(0);
    struct Case {
        const char* Letters;
        bool Defined;
        const char* Label;
    } const cases[] = {{"a*3", true, "c = 6.00"},
                       {"a/b", false, "c = ∞"},
                       {"sqrt(-a)", false, "c = Undefined"},
                       {"a^5000", false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Letters);
        const int calc = doc.Add(Kind::Calculation, CalculationSub::Calculator, {x, zero});
        doc[calc].Tag = "c";
        doc[calc].Style = 2;
        doc[calc].Strs[1] = c.Letters;
        doc.Recompute();
        EXPECT_EQ(doc[calc].Undefined, !c.Defined);
        if (c.Label) {
            EXPECT_EQ(ValueLabelText(doc.table, calc, Language::English), c.Label);
        }
    }
}

// Style 2 gives two decimals and Style 12 four; Mask drops the name, and an angle with Degree and
// Style 1 shows one decimal and a degree sign.
TEST(ValueLabels, DecimalsMaskAndDegrees) {
    Construction doc;
    const int a = doc.Point(3, 0, 0), b = doc.Point(0, 0, 0), c = doc.Point(0, 3, 0);
    const int d = Measure(doc, CalculationSub::Distance, {a, b});
    doc[d].Tag = "d";
    const int wide = Measure(doc, CalculationSub::Distance, {a, b});
    doc[wide].Style = 12;
    const int masked = Measure(doc, CalculationSub::Distance, {a, b});
    doc[masked].Mask = true;
    const int angle = Measure(doc, CalculationSub::Angle, {a, b, c});
    doc[angle].Degree = true;
    doc[angle].Style = 1;
    doc.Recompute();
    EXPECT_EQ(ValueLabelText(doc.table, d, Language::English), "d = 3.00");
    EXPECT_EQ(ValueLabelText(doc.table, wide, Language::English), "m = 3.0000");
    EXPECT_EQ(ValueLabelText(doc.table, masked, Language::English), "3.00");
    EXPECT_EQ(ValueLabelText(doc.table, angle, Language::English), "m = 90.0°");
}

}  // namespace
}  // namespace varn3d

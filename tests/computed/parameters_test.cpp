// Parameters: bounds taken from other objects, the slider's thumb and dragged values, and
// the two passes of the control rules.
#include "computed/parameters.h"

#include <gtest/gtest.h>

#include <limits>

#include "geometry/construction_fixture.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

TmyObject Parameter(double lo, double hi, int length = 100, int decimals = 2) {
    TmyObject p;
    p.Kind = Kind::Calculation;
    p.SubKind = CalculationSub::Parameter;
    p.RuleY.x = static_cast<float>(lo);
    p.RuleY.z = static_cast<float>(hi);
    p.TraceLen = length;
    p.Style = decimals;
    return p;
}

TEST(Slider, ThumbPositions) {
    struct Case {
        double Lo, Hi, Value;
        int Length, Thumb;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {-99, 99, 1, 100, 54},                          // a new parameter
        {-99, 99, -99, 100, 4},                         // the left end
        {-99, 99, 99, 100, 104},  {3, 3, 3, 100, 4},    // bounds that coincide: the start
        {0, 1, nan, 100, 4},      {0, 1, 0.5, 20, 29},  // shorter than the slider allows: 50
        {0, 1, 50, 100, 108},                           // far beyond the bounds: the slider's end
        {0, 1, 0.5, 100000, 254},                       // longer than the slider allows: 500
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(ThumbPosition(Parameter(c.Lo, c.Hi, c.Length), c.Value), c.Thumb);
    }
}

TEST(Slider, DraggedValuesAreCutToTheDecimalsAndClamped) {
    struct Case {
        double Lo, Hi;
        int Decimals, X;
        double Value;
    };
    const Case cases[] = {
        {-99, 99, 2, 4, -99},    {-99, 99, 2, 104, 99},
        {-99, 99, 1, 47, -13.8},  // -13.86 cut toward zero, not rounded
        {-99, 99, 0, 47, -13},   {-99, 99, 2, -500, -99},
        {-99, 99, 2, 900, 99},   {5, -5, 2, 0, 5},  // bounds the wrong way round still clamp
        {5, -5, 2, 104, -5},     {5, -5, 2, 54, 0},
        {0, 1, 100, 54, 0.5},  // decimals out of range count as 4
        {7, 7, 2, 80, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.X);
        EXPECT_NEAR(SliderValue(Parameter(c.Lo, c.Hi, 100, c.Decimals), c.X), c.Value,
                    1e-9 * std::max(1.0, std::abs(c.Value)));
    }
    // Eight decimals of a huge value: no overflow, nothing lost.
    const double huge = SliderValue(Parameter(-1e30, 1e30, 100, 8), 79);
    EXPECT_NEAR(huge, 0.5 * double(1e30f), 1e16);
}

TEST(Parameter, BoundsFromObjectsKeepTheValueWithin) {
    Construction doc;
    const int low = doc.Value(-1);
    const int high = doc.Value(2.5);
    const int undefined = doc.Value(-50);
    doc[undefined].Undefined = true;
    const int p = doc.Value(5);
    doc[p].RuleY.x = -99;
    doc[p].RuleY.z = 99;
    doc[p].TraceLen = 100;
    doc[p].Parents[3] = low;
    doc[p].Parents[4] = high;
    doc.Recompute();
    EXPECT_FLOAT_EQ(doc[p].Size, 2.5f);
    EXPECT_FLOAT_EQ(ParamMax(doc[p]), 2.5f);
    EXPECT_EQ(ThumbPosition(doc[p], doc[p].Size), 104);

    doc[p].Parents[3] = undefined;  // skipped: the last bound stays
    doc[p].Parents[4] = p + 1;      // a later row: skipped
    doc.Value(-7);
    doc.Recompute();
    EXPECT_FLOAT_EQ(ParamMin(doc[p]), -1);
    EXPECT_FLOAT_EQ(ParamMax(doc[p]), 2.5f);
}

// A circle whose radius the parameter drives, with rules added as (x1, x2, y1, y2).
struct RuleDoc {
    Construction doc;
    int circle = 0, parameter = 0;
    RuleDoc() {
        circle = doc.Circle(doc.Point(0, 0, 0), doc.Point(0, 0, 1), 1);
        parameter = doc.Value(0);
    }
    void Rule(int target, double x1, double x2, double y1, double y2) {
        TmyObject& p = doc[parameter];
        int slot = kFirstRuleSlot;
        while (p.Parents[slot] > 0) ++slot;
        p.Parents[slot] = target;
        p.Links[slot] = doc[target].Id;
        p.SlotPos[slot] = TPos{float(x1), float(x2), float(y1), float(y2), 0};
    }
    double At(double v) {
        doc[parameter].Size = float(v);
        ApplyControlRules(doc.context, parameter);
        return doc[circle].Size;
    }
};

TEST(ControlRules, TwoPassesOverTheSameTarget) {
    RuleDoc d;
    d.Rule(d.circle, 0, 1, 0, 10);
    d.Rule(d.circle, 1, 2, 10, 0);
    d.doc.Recompute();
    EXPECT_NEAR(d.At(0.5), 5, 1e-5);
    EXPECT_NEAR(d.At(1.5), 5, 1e-5);
    EXPECT_NEAR(d.At(3), 0, 1e-5);    // the second rule's end, applied last
    EXPECT_NEAR(d.At(-1), 10, 1e-5);  // below both: the first's start, then the second's
    for (const TPos& v : d.doc.table.RowVerts[d.circle]) EXPECT_NEAR(VecLen(v), 10, 1e-4);
}

TEST(ControlRules, AnEmptyRangeGivesItsFirstValue) {
    RuleDoc d;
    d.Rule(d.circle, 2, 2, 7, 9);
    EXPECT_NEAR(d.At(2), 7, 1e-6);
}

TEST(ControlRules, ARotationImageTakesTheValueAsItsAngle) {
    RuleDoc d;
    const int image = d.doc.Add(Kind::Point, SubKind::Rotation, {d.doc.Point(1, 0, 0)});
    d.doc[image].Degree = true;
    // Rules reach rows after the parameter too.
    d.Rule(image, 0, 1, 0, 90);
    d.doc.Recompute();
    d.doc[d.parameter].Size = 1;
    ApplyControlRules(d.doc.context, d.parameter);
    EXPECT_FLOAT_EQ(d.doc[image].Angle, 90);
    EXPECT_FLOAT_EQ(d.doc[image].Size, 90);
    EXPECT_TRUE(At(d.doc[image].Pos, 0, 1, 0));
}

TEST(ControlRules, TargetsAreKeptByObjectNumber) {
    RuleDoc d;
    const int other = d.doc.Circle(d.doc.Point(5, 0, 0), d.doc.Point(5, 0, 1), 1);
    d.Rule(d.circle, 0, 1, 0, 10);
    // The rule's row is stale: the number it keeps now stands in another row.
    std::swap(d.doc[d.circle].Id, d.doc[other].Id);
    d.doc.Recompute();
    d.At(1);
    EXPECT_NEAR(d.doc[other].Size, 10, 1e-6);
    EXPECT_NEAR(d.doc[d.circle].Size, 1, 1e-6);

    // A number no row holds any more: the rule serves nothing.
    d.doc[d.parameter].Links[kFirstRuleSlot] = 998;
    d.At(0.5);
    EXPECT_NEAR(d.doc[other].Size, 10, 1e-6);
    EXPECT_NEAR(d.doc[d.circle].Size, 1, 1e-6);
}

TEST(ControlRules, ThirtySevenRulesInSlotsElevenToFortySeven) {
    Construction doc;
    std::vector<int> targets;
    for (int i = 0; i < 38; ++i) targets.push_back(doc.Value(0));
    const int p = doc.Value(1);
    for (int i = 0; i < 38; ++i) {
        const int slot = kFirstRuleSlot + i;
        doc[p].Parents[slot] = targets[size_t(i)];
        doc[p].Links[slot] = doc[targets[size_t(i)]].Id;
        doc[p].SlotPos[slot] = TPos{0, 2, 0, 2, 0};
    }
    EXPECT_EQ(ControlRules(doc.table, p).size(), 37u);
    ApplyControlRules(doc.context, p);
    for (int i = 0; i < 37; ++i) EXPECT_FLOAT_EQ(doc[targets[size_t(i)]].Size, 1);
    EXPECT_FLOAT_EQ(doc[targets[37]].Size, 0);  // slot 48 holds no rule
}

}  // namespace
}  // namespace varn3d

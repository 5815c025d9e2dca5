// The + and − keys: a parameter steps (one undo step per run of one key) or jumps to a
// random value within its bounds; an iteration changes its depth within 0..31.
#include "interact/parameter_step.h"

#include <gtest/gtest.h>

#include "computed/parameters.h"
#include "geometry/vectors.h"
#include "interact/new_parameter.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using Viewport = testing::BasicViewport<>;

// Shape3 is the step: three pluses take 1 to 2.5 and one minus brings it to 2. Each run of one key
// is a single undo step, so the first undo gives back 2.5, the second gives 1, and then nothing is
// left to undo.
TEST(ParameterStep, ARunOfOneKeyIsOneUndoStep) {
    Viewport v;
    const int p = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
    v.table[p].Size = 1;
    v.table[p].Shape3 = 0.5f;
    v.table.CurrentRow = p;
    ParameterStepper stepper;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(stepper.Step(v.context, StepKey::Plus));
    EXPECT_FLOAT_EQ(v.table[p].Size, 2.5f);
    EXPECT_TRUE(stepper.Step(v.context, StepKey::Minus));
    EXPECT_FLOAT_EQ(v.table[p].Size, 2);
    ASSERT_TRUE(UndoStep(v.table, v.history).Applied);
    EXPECT_FLOAT_EQ(v.table[p].Size, 2.5f);
    ASSERT_TRUE(UndoStep(v.table, v.history).Applied);
    EXPECT_FLOAT_EQ(v.table[p].Size, 1);
    EXPECT_FALSE(CanUndo(v.history));
}

// With its slider shown the parameter drives its rules as a drag would, and its text
// follows the stepped value; without the slider the rules wait.
TEST(ParameterStep, AShownSliderAppliesTheRulesAndTheTextFollows) {
    // The parameter's first rule slot drives the circle's size. In the checks below a value of 1
    // gives size 10 and 0.5 gives size 5.
    Viewport v;
    const int centre = v.AddPoint(0, 0);
    const int circle = AddObject(v.table, Kind::Circle, CircleSub::PointNormal, {centre, 4});
    v.table[circle].Size = 1;
    const int p = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
    TmyObject& param = v.table[p];
    param.Tag = "t";
    param.Size = 0;
    param.Shape3 = 0.5f;
    param.Style = 2;
    param.Parents[kFirstRuleSlot] = circle;
    param.Links[kFirstRuleSlot] = v.table[circle].Id;
    param.SlotPos[kFirstRuleSlot] = TPos{0, 1, 0, 10, 0};
    // Every row is recomputed so the circle has vertices before the first step.
    RecomputeRange(v.compute, kFirstObjectRow, v.table.LastRow);
    v.table.CurrentRow = p;
    ParameterStepper stepper;

    ASSERT_TRUE(stepper.Step(v.context, StepKey::Plus));
    // Trace is still false, so stepping from 0 to 0.5 changes only the parameter and its text.
    EXPECT_FLOAT_EQ(v.table[circle].Size, 1);  // no slider: the rule waits
    EXPECT_EQ(v.table[p].Strs[2], "t =0.50");

    v.table[p].Trace = true;
    ASSERT_TRUE(stepper.Step(v.context, StepKey::Plus));
    EXPECT_NEAR(v.table[circle].Size, 10, 1e-5);
    // The circle is recomputed as well as resized: its first vertex lies 10 from the centre at the
    // origin.
    EXPECT_NEAR(VecLen(v.table.RowVerts[circle].front()), 10, 1e-4);
    EXPECT_EQ(v.table[p].Strs[2], "t =1.00");
    // With Return set, the text written after the step drops the tag "t" and keeps " =0.50".
    v.table[p].Return = true;
    ASSERT_TRUE(stepper.Step(v.context, StepKey::Minus));
    EXPECT_NEAR(v.table[circle].Size, 5, 1e-5);
    EXPECT_EQ(v.table[p].Strs[2], " =0.50");
}

// RuleY (-1, 0, 2) bounds the random values to [-1, 2). Multiplying by 1000 must give a whole
// number within 0.01, which shows the value was rounded to three decimals.
TEST(ParameterStep, RandomValuesStayWithinTheBoundsWithThreeDecimals) {
    Viewport v;
    const int p = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
    v.table[p].Rand = true;
    v.table[p].RuleY = TPos{-1, 0, 2, 0, 0};
    v.table.CurrentRow = p;
    ParameterStepper stepper;
    for (int i = 0; i < 50; ++i) {
        // The return value is not checked here; only the value left in Size is.
        stepper.Step(v.context, StepKey::Plus);
        const double value = v.table[p].Size;
        EXPECT_GE(value, -1);
        EXPECT_LT(value, 2);
        EXPECT_NEAR(value * 1000, std::round(value * 1000), 1e-2);
    }
}

// Style is the depth: a minus at 0 stays 0 and a plus at 31 stays 31. A point is neither a
// parameter nor an iteration, so Step reports false.
TEST(ParameterStep, AnIterationChangesItsDepthWithinItsLimits) {
    Viewport v;
    const int it = AddObject(v.table, Kind::Iteration, 1);
    v.table.CurrentRow = it;
    ParameterStepper stepper;
    stepper.Step(v.context, StepKey::Minus);
    EXPECT_EQ(v.table[it].Style, 0);
    v.table[it].Style = 31;
    stepper.Step(v.context, StepKey::Plus);
    EXPECT_EQ(v.table[it].Style, 31);
    const int point = v.AddPoint(0, 0);
    v.table.CurrentRow = point;
    EXPECT_FALSE(stepper.Step(v.context, StepKey::Plus));
}

// Each new parameter starts at 1 with step 1 and bounds -99..99, and its label sits below the one
// before. The newest becomes the current row. One undo deletes only the second parameter.
TEST(NewParameter, StartsAtOneWithinItsRangeStepsByOneAndStacksItsLabel) {
    Viewport v;
    const auto first = CreateParameter(v.context);
    const auto second = CreateParameter(v.context);
    ASSERT_TRUE(first && second);
    const TmyObject& p = v.table[*first];
    EXPECT_EQ(p.Kind, Kind::Calculation);
    EXPECT_EQ(p.SubKind, CalculationSub::Parameter);
    EXPECT_FLOAT_EQ(p.Size, 1);
    EXPECT_FLOAT_EQ(p.Shape3, 1);
    EXPECT_FLOAT_EQ(ParamMin(p), -99);
    EXPECT_FLOAT_EQ(ParamMax(p), 99);
    EXPECT_EQ(ThumbPosition(p, p.Size), 54);
    EXPECT_GT(v.table[*second].Pos.y, p.Pos.y);
    EXPECT_EQ(v.table.CurrentRow, *second);
    ASSERT_TRUE(UndoStep(v.table, v.history).Applied);
    EXPECT_NE(v.table[*second].DelTag, 0);
}

}  // namespace
}  // namespace varn3d

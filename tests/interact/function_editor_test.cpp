// The function dialog's model: forms and their subtypes, the fields and their links, the
// defaults of a new form, refusing a bad formula, and drawing as one undo step.
#include "interact/function_editor.h"

#include <gtest/gtest.h>

#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

// A fresh viewport in English, so texts compare against English, plus a parameter k with Size 2
// that the tests link to and change.
struct FunctionScene {
    Viewport v;
    int parameter = 0;
    FunctionScene() {
        v.context.Lang = Language::English;
        parameter = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
        v.table[parameter].Tag = "k";
        v.table[parameter].Size = 2;
    }
};

// Images of functions have no formulas of their own: they have no dialog to open.
TEST(FunctionEditor, ADoubleClickOnAFunctionOpensItsDialog) {
    // Double-clicking the surface, the curve, the row named image and the parameter leaves only
    // the surface and the curve in the host's list, with their kinds, in click order.
    FunctionScene scene;
    ObjectTable& t = scene.v.table;
    const int surface = AddObject(t, Kind::FunctionSurface, FunctionSurfaceSub::Implicit);
    const int curve = AddObject(t, Kind::FunctionCurve, 1);
    const int image = AddObject(t, Kind::FunctionCurve, 7);
    for (const int row : {surface, curve, image, scene.parameter}) {
        // All four clicks share one position and only the hit row differs, so the hit decides.
        scene.v.controller.DoubleClick(PointerEvent{MouseButton::Left, 50, 105, {}, row, {}});
    }
    const std::vector<std::pair<int, int>> expected = {{Kind::FunctionSurface, surface},
                                                       {Kind::FunctionCurve, curve}};
    EXPECT_EQ(scene.v.host.EditedFunctions, expected);
}

// For each form, the labels of the used formulas are joined in index order 0 to 2, so m=r=z= means
// formula 0 is m. Every formula is set to 2*a so each compiles whatever the form's variables are.
// Reopening by row, with kind 0, must return the same shape and axis.
TEST(FunctionEditor, EachFormDrawsItsSubtypeWithTheFormulasItUses) {
    struct Case {
        int Kind;
        FunctionShape Shape;
        int Axis;
        int SubKind, Style;
        const char* Caption;
        const char* Labels;  // the labels of the used formulas
    } const cases[] = {
        {Kind::FunctionSurface, FunctionShape::Explicit, 0, 1, 0, "z=F(x,y)", "z="},
        {Kind::FunctionSurface, FunctionShape::Parametric, 0, 2, 0, "x,y,z=F(u,v)", "x=y=z="},
        {Kind::FunctionSurface, FunctionShape::Explicit, 1, 3, 0, "r=F(m,n)", "r="},
        {Kind::FunctionSurface, FunctionShape::Parametric, 2, 6, 0, "r,m,z=F(u,v)", "m=r=z="},
        {Kind::FunctionSurface, FunctionShape::Implicit, 1, 13, 1, "F(r,m,n)=0", "0="},
        {Kind::FunctionSurface, FunctionShape::Implicit, 2, 13, 2, "F(r,m,z)=0", "0="},
        {Kind::FunctionCurve, FunctionShape::Explicit, 0, 1, 0, "y=F(x)", "y="},
        {Kind::FunctionCurve, FunctionShape::Parametric, 1, 4, 0, "r,m,n=F(t)", "m=n=r="},
        {Kind::FunctionCurve, FunctionShape::Explicit, 1, 3, 0, "r=F(t)", "r="},
        {Kind::FunctionCurve, FunctionShape::Implicit, 0, 5, 0, "F(x,y)=0", "0="},
        {Kind::FunctionCurve, FunctionShape::Implicit, 1, 6, 0, "F(r,t)=0", "0="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        FunctionScene scene;
        // A zero row starts a new object of the given kind; the reopening below passes kind 0 and
        // the drawn row instead.
        FunctionEditor editor(scene.v.context, c.Kind, 0);
        editor.SetForm(c.Shape, c.Axis);
        EXPECT_EQ(editor.ShapeCaption(c.Shape), c.Caption);
        std::string labels;
        for (int k = 0; k < 3; ++k) {
            if (editor.UsesFormula(k)) labels += editor.FormulaLabel(k);
            editor.SetFormula(k, "2*a");  // no variable is common to every set
        }
        EXPECT_EQ(labels, c.Labels);
        const FunctionDrawResult result = editor.Draw();
        ASSERT_TRUE(result.Drawn);
        const TmyObject& o = scene.v.table[editor.Row()];
        EXPECT_EQ(o.Kind, c.Kind);
        EXPECT_EQ(o.SubKind, c.SubKind);
        EXPECT_EQ(o.Style, c.Style);
        FunctionEditor reopened(scene.v.context, 0, editor.Row());
        EXPECT_EQ(reopened.Shape(), c.Shape);
        EXPECT_EQ(reopened.Axis(), c.Axis);
    }
}

// Formula 1, v*(, fails to compile. FailedFormula counts from 0, the message quotes the text, and
// LastRow shows that no row was added. A refused change to a drawn object leaves its stored
// formula and the history as they were.
TEST(FunctionEditor, AFormulaThatDoesNotCompileIsRefusedAndChangesNothing) {
    FunctionScene scene;
    ObjectTable& t = scene.v.table;
    FunctionEditor editor(scene.v.context, Kind::FunctionSurface, 0);
    editor.SetForm(FunctionShape::Parametric, 0);
    editor.SetFormula(0, "u");
    editor.SetFormula(1, "v*(");
    editor.SetFormula(2, "u+v");
    const int last = t.LastRow;
    FunctionDrawResult result = editor.Draw();
    EXPECT_FALSE(result.Drawn);
    EXPECT_EQ(result.FailedFormula, 1);
    EXPECT_EQ(result.Message, "Expression v*( Error!");
    EXPECT_EQ(t.LastRow, last);

    editor.SetFormula(1, "v");
    ASSERT_TRUE(editor.Draw().Drawn);
    const int row = editor.Row();
    const int top = scene.v.history.HistTop;
    FunctionEditor again(scene.v.context, 0, row);
    again.SetFormula(2, "sin(");
    EXPECT_EQ(again.Draw().FailedFormula, 2);
    EXPECT_EQ(t[row].Strs[2], "u+v");
    EXPECT_EQ(scene.v.history.HistTop, top);
}

// The surface is z = a·x·y over x and y in [0, 2], with 4 steps each and a linked to k, so the
// last sample of the last curve is the corner (2, 2). After k becomes 3 it reads 3·2·2 = 12, and
// one undo removes the drawn row.
TEST(FunctionEditor, ALinkedParameterDrivesTheSurfaceAndDrawingIsOneUndoStep) {
    FunctionScene scene;
    ObjectTable& t = scene.v.table;
    FunctionEditor editor(scene.v.context, Kind::FunctionSurface, 0);
    editor.SetFormula(2, "a*x*y");
    for (const FunctionField f : {XMin, YMin}) editor.CommitField(f, "0");
    for (const FunctionField f : {XMax, YMax}) editor.CommitField(f, "2");
    editor.CommitField(XSteps, "4");
    editor.CommitField(YSteps, "4");
    editor.Link(ParA, scene.parameter);
    // A linked field shows the tag of its object.
    EXPECT_EQ(editor.FieldText(ParA), "k");
    ASSERT_TRUE(editor.Draw().Drawn);
    const int row = editor.Row();
    // The link is stored twice: as a parent row and as the object's Id.
    EXPECT_EQ(t[row].Parents[0], scene.parameter);
    EXPECT_EQ(t[row].Links[0], t[scene.parameter].Id);
    EXPECT_FLOAT_EQ(t.RowCurves[row].back().back().z, 8);  // 2·2·2

    t[scene.parameter].Size = 3;
    // The range starts at the parameter, so the surface, which comes later in the table, is
    // recomputed from the new value.
    RecomputeRange(scene.v.compute, scene.parameter, t.LastRow);
    EXPECT_FLOAT_EQ(t.RowCurves[row].back().back().z, 12);

    ASSERT_TRUE(UndoStep(t, scene.v.history).Applied);
    EXPECT_FALSE(t[row].Alive() && row <= t.LastRow);
}

// Committing text to a linked ParA drops the link unless the text is k. A number is shown as
// typed, while empty text or a lone minus shows the value held, 2.0000 from k, in four decimals.
// An empty unlinked ParB shows 0.0000. With empty text, XSteps shows 2 outside drawing and 4
// during it. A linked XMin emptied while drawing shows 0.0000 and loses its link.
TEST(FunctionEditor, LeavingAFieldUnlinksOrPutsBackAValue) {
    struct Case {
        FunctionField Field;
        bool Linked;
        const char* Typed;
        bool Drawing;
        const char* Shown;
        int Link;  // 1: still linked
    } const cases[] = {
        {ParA, true, "2.5", false, "2.5", 0},      {ParA, true, "", false, "2.0000", 0},
        {ParA, true, "-", false, "2.0000", 0},     {ParA, true, "k", false, "k", 1},
        {ParB, false, "", false, "0.0000", 0},     {XSteps, false, "", false, "2", 0},
        {XSteps, false, "", true, "4", 0},         {XMin, true, "", true, "0.0000", 0},
        {XMax, false, "-3.25", false, "-3.25", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Typed) + " into field " + std::to_string(c.Field));
        FunctionScene scene;
        FunctionEditor editor(scene.v.context, Kind::FunctionSurface, 0);
        if (c.Linked) editor.Link(c.Field, scene.parameter);
        editor.CommitField(c.Field, c.Typed, c.Drawing);
        EXPECT_EQ(editor.FieldText(c.Field), c.Shown);
        EXPECT_EQ(editor.LinkOf(c.Field), c.Link ? scene.parameter : 0);
    }
}

// 5000 steps fall to 999 and -3 rise to 1, and the field shows the 999 it was cut to. The x range
// [1, 1.05] is widened, so its upper end becomes 1.1.
TEST(FunctionEditor, DrawingClampsStepsAndWidensEmptyRanges) {
    FunctionScene scene;
    ObjectTable& t = scene.v.table;
    FunctionEditor editor(scene.v.context, Kind::FunctionSurface, 0);
    editor.SetFormula(2, "");  // an empty formula is the constant 1
    editor.CommitField(XSteps, "5000");
    editor.CommitField(YSteps, "-3");
    editor.CommitField(XMin, "1");
    editor.CommitField(XMax, "1.05");
    ASSERT_TRUE(editor.Draw().Drawn);
    const TmyObject& o = t[editor.Row()];
    EXPECT_EQ(o.Strs[2], "1");
    EXPECT_EQ(o.RuleX.z, 999);
    EXPECT_EQ(o.RuleY.z, 1);
    EXPECT_FLOAT_EQ(o.RuleX.y, 1.1f);
    EXPECT_EQ(editor.FieldText(XSteps), "999");
}

// With the axes not centred, the plain ranges of a new form are [0, 8]; centred, they are [-4, 4].
// Angle ranges come as 6.2832, 3.1416 and 1.5708, and the 1e-9 tolerance holds the fields to
// exactly those four-decimal texts. Implicit forms start with 40, 20 and 10 steps, the others with
// 40 each.
TEST(FunctionEditor, ANewFormStartsFromTheAxesAndItsOwnRanges) {
    struct Case {
        int Kind;
        FunctionShape Shape;
        int Axis;
        bool CenteredAxes;
        double X0, X1, Y0, Y1;
        int Steps[3];
        const char* RangeLabels;
    } const cases[] = {
        {Kind::FunctionSurface,
         FunctionShape::Explicit,
         0,
         false,
         0,
         8,
         0,
         8,
         {40, 40, 40},
         "x=y="},
        {Kind::FunctionSurface,
         FunctionShape::Explicit,
         0,
         true,
         -4,
         4,
         -4,
         4,
         {40, 40, 40},
         "x=y="},
        {Kind::FunctionSurface,
         FunctionShape::Parametric,
         1,
         false,
         0,
         6.2832,
         0,
         1.5708,
         {40, 40, 40},
         "u=v="},
        {Kind::FunctionSurface,
         FunctionShape::Explicit,
         1,
         false,
         0,
         6.2832,
         -1.5708,
         1.5708,
         {40, 40, 40},
         "m=n="},
        {Kind::FunctionSurface,
         FunctionShape::Implicit,
         0,
         true,
         -4,
         4,
         -4,
         4,
         {40, 20, 10},
         "x=y=z="},
        {Kind::FunctionCurve,
         FunctionShape::Parametric,
         0,
         false,
         0,
         3.1416,
         0,
         8,
         {40, 40, 40},
         "t="},
        {Kind::FunctionCurve, FunctionShape::Implicit, 0, false, 0, 8, 0, 8, {40, 20, 10}, "x=y="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + " " + std::to_string(int(c.Shape)) + " " +
                     std::to_string(c.Axis));
        FunctionScene scene;
        // Set before the editor is made, so the defaults it proposes see whether the axes are
        // centred.
        for (int axis = 2; axis <= 4; ++axis) scene.v.table[axis].Return = c.CenteredAxes;
        FunctionEditor editor(scene.v.context, c.Kind, 0);
        editor.SetForm(c.Shape, c.Axis);
        const double shown[] = {
            std::stod(editor.FieldText(XMin)), std::stod(editor.FieldText(XMax)),
            std::stod(editor.FieldText(YMin)), std::stod(editor.FieldText(YMax))};
        EXPECT_NEAR(shown[0], c.X0, 1e-9);
        EXPECT_NEAR(shown[1], c.X1, 1e-9);
        EXPECT_NEAR(shown[2], c.Y0, 1e-9);
        EXPECT_NEAR(shown[3], c.Y1, 1e-9);
        EXPECT_EQ(editor.FieldText(XSteps), std::to_string(c.Steps[0]));
        EXPECT_EQ(editor.FieldText(YSteps), std::to_string(c.Steps[1]));
        EXPECT_EQ(editor.FieldText(ZSteps), std::to_string(c.Steps[2]));
        std::string labels;
        for (int axis = 0; axis < 3; ++axis) {
            // Range labels are joined in axis order for the ranges the form uses.
            if (editor.UsesRange(axis)) labels += editor.RangeLabel(axis);
        }
        EXPECT_EQ(labels, c.RangeLabels);
    }
}

// 1/x over [-1, 1] with 2 x steps samples x at -1, 0 and 1, and 3 y steps give 4 y samples, so the
// x = 0 column yields the 4 samples without a value. The count comes only in the result, with
// nothing sent through the messenger, and a later good draw returns an empty message.
TEST(FunctionEditor, FaultedSamplesAreReportedOnceAfterDrawing) {
    FunctionScene scene;
    FunctionEditor editor(scene.v.context, Kind::FunctionSurface, 0);
    editor.SetFormula(2, "1/x");
    for (const FunctionField f : {XMin, YMin}) editor.CommitField(f, "-1");
    for (const FunctionField f : {XMax, YMax}) editor.CommitField(f, "1");
    editor.CommitField(XSteps, "2");
    editor.CommitField(YSteps, "3");
    const FunctionDrawResult result = editor.Draw();
    ASSERT_TRUE(result.Drawn);
    EXPECT_EQ(result.Message.rfind("4 samples have no value", 0), 0u) << result.Message;
    EXPECT_TRUE(scene.v.messenger.Shown.empty());

    editor.SetFormula(2, "x+y");
    EXPECT_EQ(editor.Draw().Message, "");
}

// Only the bound point P, the segment s and the parameter k are offered, in that order; the free
// points and the untagged circle are not. Linking ParB to free point a leaves the field unlinked.
TEST(FunctionEditor, OnlyBoundPointsLinesAndValuesBeforeTheObjectCanBeLinked) {
    FunctionScene scene;
    ObjectTable& t = scene.v.table;
    const int a = scene.v.AddPoint(0, 0), b = scene.v.AddPoint(4, 0);
    const int segment = AddObject(t, Kind::Line, LineSub::TwoPoint, {a, b});
    t[segment].Tag = "s";
    const int bound = AddObject(t, Kind::Point, PointSub::Bound, {0, segment});
    t[bound].Tag = "P";
    AddObject(t, Kind::Circle, CircleSub::PointNormal, {a, b});
    FunctionEditor editor(scene.v.context, Kind::FunctionCurve, 0);
    std::vector<std::string> names;
    for (const FormulaObject& o : editor.LinkableObjects()) names.push_back(o.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"P", "s", "k"}));
    editor.Link(ParB, a);  // a free point has no value to give
    EXPECT_EQ(editor.LinkOf(ParB), 0);
}

}  // namespace
}  // namespace varn3d

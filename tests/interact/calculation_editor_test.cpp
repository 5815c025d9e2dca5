// The calculation dialog's model: what a formula compiles to and shows, why OK is refused,
// the objects a formula may name, and storing a new or changed calculation as one undo step.
#include "interact/calculation_editor.h"

#include <gtest/gtest.h>

#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

// 11 the value d = 2, 12 the value zero = 0, 13 the bound point P, 14 a segment s.
struct CalcScene {
    Viewport v;
    CalcScene() {
        // Adding d before zero is what puts them in rows 11 and 12; later tests expect exactly
        // these rows as parents, so this order must stay.
        Value("d", 2);
        Value("zero", 0);
        // The expected messages below are English text, so the language is fixed here rather than
        // taken from the context's default.
        v.context.Lang = Language::English;
    }
    // Adds a parameter calculation whose name is its tag and whose value is its size, and returns
    // its row so a test can refer to it.
    int Value(const char* name, float value) {
        const int row = AddObject(v.table, Kind::Calculation, CalculationSub::Parameter);
        v.table[row].Tag = name;
        v.table[row].Size = value;
        return row;
    }
};

TEST(CalculationEditor, ShowsTheLettersTheValueOrWhyOkIsRefused) {
    struct Case {
        const char* Formula;
        const char* Letters;
        const char* Result;
        bool Confirmable;
        const char* Message;
    } const cases[] = {
        {"d*3", "a*3", "6.0000", true, ""},
        {" d*2e-3 ", "a*2e-3", "0.0040", true, ""},
        {"d/zero", "a/b", "∞", true, ""},
        {"sqrt(-d)", "sqrt(-a)", "undefined", true, ""},
        {"d+", "a+", "?", false, "Expression d+ Error!"},
        {"dd*2", "dd*2", "?", false, "Expression dd*2 Error!"},
        {"   ", "", "?", false, ""},
    };
    // Each case builds a fresh scene, so a calculation confirmed by one case never becomes a
    // nameable object in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Formula);
        CalcScene scene;
        // Row 0 opens the editor for a new calculation; the editing test below passes an existing
        // row instead.
        CalculationEditor editor(scene.v.context, 0);
        editor.SetFormula(c.Formula);
        EXPECT_EQ(editor.Letters(), c.Letters);
        EXPECT_EQ(editor.ResultText(), c.Result);
        EXPECT_EQ(editor.CanConfirm(), c.Confirmable);
        EXPECT_EQ(editor.Message(), c.Message);
        // Confirm yields a row exactly when OK is allowed, and nothing when it is refused.
        EXPECT_EQ(editor.Confirm().has_value(), c.Confirmable);
    }
}

// The formula "d+v0+…+v8" names ten objects: d plus the nine values added below. That is one more
// than the limit the message states.
TEST(CalculationEditor, TenObjectsAreRefusedWithAMessage) {
    CalcScene scene;
    std::string formula = "d";
    for (int k = 0; k < 9; ++k) {
        const std::string name = "v" + std::to_string(k);
        scene.Value(name.c_str(), 1);
        formula += "+" + name;
    }
    CalculationEditor editor(scene.v.context, 0);
    editor.SetFormula(formula);
    EXPECT_FALSE(editor.CanConfirm());
    EXPECT_EQ(editor.Message(), "A formula can refer to 9 objects at most!");
}

TEST(CalculationEditor, ANewCalculationIsOneUndoStep) {
    CalcScene scene;
    ObjectTable& t = scene.v.table;
    CalculationEditor editor(scene.v.context, 0);
    editor.SetFormula("d^2+2e-3");
    const std::optional<int> row = editor.Confirm();
    ASSERT_TRUE(row);
    // Traced: d is 2, so 2²+0.002 = 4.002. The only parent is d at row 11, linked by that row's
    // id. Strs[0] keeps the names and Strs[1] the letters. A first new calculation lands at (40,
    // 100) with a red tag.
    const TmyObject& o = t[*row];
    EXPECT_EQ(o.Kind, Kind::Calculation);
    EXPECT_EQ(o.SubKind, CalculationSub::Calculator);
    EXPECT_EQ(o.Parents[0], 11);
    EXPECT_EQ(o.Links[0], t[11].Id);
    EXPECT_EQ(o.Strs[0], "d^2+2e-3");
    EXPECT_EQ(o.Strs[1], "a^2+2e-3");
    EXPECT_FLOAT_EQ(o.Size, 4.002f);
    EXPECT_FALSE(o.Undefined);
    EXPECT_EQ(o.TagColor, 255);  // red
    EXPECT_EQ(o.Pos.x, 40);
    EXPECT_EQ(o.Pos.y, 100);
    ASSERT_TRUE(UndoStep(t, scene.v.history).Applied);
    // After undo the new row is either dead or beyond the last row; redo brings the same row back
    // with its letters.
    EXPECT_FALSE(t[*row].Alive() && *row <= t.LastRow);
    ASSERT_TRUE(RedoStep(t, scene.v.history).Applied);
    EXPECT_EQ(t[*row].Strs[1], "a^2+2e-3");
}

// The confirmed calculation is tagged c, and "later" is added after it. While editing c, neither c
// itself nor "later" may be named. "d*zero" gives 2·0 = 0 with zero as the second parent. Undo
// restores "d+1", whose second parent slot is empty.
TEST(CalculationEditor, EditingRefersOnlyToEarlierObjectsAndUndoesAsOneStep) {
    CalcScene scene;
    ObjectTable& t = scene.v.table;
    CalculationEditor first(scene.v.context, 0);
    first.SetFormula("d+1");
    const int row = *first.Confirm();
    t[row].Tag = "c";
    const int later = scene.Value("later", 5);
    CalculationEditor editor(scene.v.context, row);
    EXPECT_EQ(editor.Formula(), "d+1");  // the letters back into names
    editor.SetFormula("c+later");        // neither itself nor a later object
    EXPECT_FALSE(editor.CanConfirm());
    editor.SetFormula("d*zero");
    ASSERT_TRUE(editor.Confirm());
    EXPECT_EQ(t[row].Strs[0], "d*zero");
    EXPECT_EQ(t[row].Parents[1], 12);
    EXPECT_FLOAT_EQ(t[row].Size, 0);
    ASSERT_TRUE(UndoStep(t, scene.v.history).Applied);
    EXPECT_EQ(t[row].Strs[0], "d+1");
    EXPECT_EQ(t[row].Parents[1], 0);
    EXPECT_NE(later, row);
}

// The host measures each label; here it reports 70×24. The label text "tag =∞" is kept in Strs[2],
// with its width in Pos.z and height in Pos.y's neighbour Pos.w. The next new calculation goes
// below by the height plus 10: 100+24+10 = 134.
TEST(CalculationEditor, OkKeepsTheLabelSizeAndPlacesANewCalculationBelowByIt) {
    CalcScene scene;
    ObjectTable& t = scene.v.table;
    scene.v.host.LabelSize = PixelSize{70, 24};
    CalculationEditor first(scene.v.context, 0);
    first.SetFormula("d/zero");
    const int row = *first.Confirm();
    EXPECT_EQ(scene.v.host.MeasuredLabels.back(), t[row].Tag + " =∞");
    EXPECT_EQ(t[row].Strs[2], t[row].Tag + " =∞");
    EXPECT_EQ(t[row].Pos.z, 70);
    EXPECT_EQ(t[row].Pos.w, 24);
    EXPECT_EQ(t[row].Pos.y, 100);
    CalculationEditor second(scene.v.context, 0);
    second.SetFormula("d+1");
    const int next = *second.Confirm();
    EXPECT_EQ(t[next].Pos.y, 100 + 24 + 10);
}

// The tool's unfinished distance sits in the last row. It is hidden from the object list and
// cannot be named. Confirming inside SetAside turns that row into the calculation d+1 = 3. The
// tool then starts its next distance in the following row, which the clicks on (0,0) and (3,4)
// finish as 5.
TEST(CalculationEditor, ANewCalculationBesideAToolTakesTheRowOfTheObjectBeingBuilt) {
    CalcScene scene;
    ObjectTable& t = scene.v.table;
    ToolMachine& tools = scene.v.Tools();
    const int a = scene.v.AddPoint(0, 0), b = scene.v.AddPoint(3, 4);
    ASSERT_TRUE(tools.StartTool(113, CalculationSub::Distance));
    const int building = t.LastRow;
    t[building].Tag = "m";
    CalculationEditor editor(scene.v.context, 0, building);
    for (const FormulaObject& o : editor.Objects()) EXPECT_NE(o.Row, building);
    editor.SetFormula("m+d");
    EXPECT_FALSE(editor.CanConfirm()) << "the object being built is no value yet";
    editor.SetFormula("d+1");
    std::optional<int> row;
    tools.SetAside([&] { row = editor.Confirm(); });
    ASSERT_EQ(row, building);
    EXPECT_EQ(t[building].SubKind, CalculationSub::Calculator);
    EXPECT_FLOAT_EQ(t[building].Size, 3);
    // The tool goes on building its next distance after the calculation.
    ASSERT_TRUE(tools.State().constructing);
    EXPECT_EQ(t.LastRow, building + 1);
    EXPECT_EQ(t[t.LastRow].SubKind, CalculationSub::Distance);
    scene.v.Click(0, 0, a);
    scene.v.Click(3, 4, b);
    EXPECT_FLOAT_EQ(t[building + 1].Size, 5);
}

TEST(CalculationEditor, ADoubleClickOnACalculationOpensItsDialog) {
    CalcScene scene;
    CalculationEditor editor(scene.v.context, 0);
    editor.SetFormula("d+1");
    const int calculation = *editor.Confirm();
    // Only the calculator row opens a dialog; the parameter d at row 11 and row -1 record nothing.
    for (const int row : {calculation, 11, -1}) {
        scene.v.controller.DoubleClick(PointerEvent{MouseButton::Left, 50, 105, {}, row, {}});
    }
    EXPECT_EQ(scene.v.host.EditedCalculations, std::vector<int>{calculation});
}

// The expected list holds the bound point P, the segment s, the generated line e1 (but not e2),
// the circle k, then the values d and zero. Groups must never decrease along the list, so each
// group stays together.
TEST(CalculationEditor, TheObjectMenuListsFourGroupsInOrder) {
    CalcScene scene;
    ObjectTable& t = scene.v.table;
    const int a = scene.v.AddPoint(0, 0), b = scene.v.AddPoint(4, 0);
    const int segment = AddObject(t, Kind::Line, LineSub::TwoPoint, {a, b});
    t[segment].Tag = "s";
    const int bound = AddObject(t, Kind::Point, PointSub::Bound, {0, segment});
    t[bound].Tag = "P";
    const int circle = AddObject(t, Kind::Circle, CircleSub::PointNormal, {a, b});
    t[circle].Tag = "k";
    for (const char* edge : {"e1", "e2"}) {
        const int row = AddObject(t, Kind::Line, SubKind::Generated, {circle});
        t[row].Tag = edge;
    }
    CalculationEditor editor(scene.v.context, 0);
    std::vector<std::string> names;
    std::vector<FormulaObjectGroup> groups;
    for (const FormulaObject& o : editor.Objects()) {
        names.push_back(o.Name);
        groups.push_back(o.Group);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"P", "s", "e1", "k", "d", "zero"}));
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
}

}  // namespace
}  // namespace varn3d

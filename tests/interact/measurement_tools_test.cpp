// The measurement tools driven by clicks: the parents each takes and the value it shows,
// the places new values take on the screen, their hints, and value labels dragged by the
// mouse as one undo step.
#include <gtest/gtest.h>

#include <numbers>

#include "interact/tool_prompt.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

constexpr int kMeasureTag = 113;  // the measurement menu items: the value is the subtype

// 11 (0,0,0), 12 (3,4,0), 13 (0,4,0), 14 (4,0,0), 15 (4,4,0), 16 the segment 11-14,
// 17 the square 11-14-15-13, 18 (0,0,3), 19 the circle of radius 2 about 11 along 11-18.
struct MeasureScene {
    // The fixture viewport that the measurement tools and the label drag act on.
    Viewport v;
    MeasureScene() {
        v.AddPoint(0, 0);
        v.AddPoint(3, 4);
        v.AddPoint(0, 4);
        v.AddPoint(4, 0);
        v.AddPoint(4, 4);
        // Each object is computed right after it is added, so the ones added later find their
        // parents already computed.
        Compute(AddObject(v.table, Kind::Line, LineSub::TwoPoint, {11, 14}));
        const int square = AddObject(v.table, Kind::Plane, PlaneSub::Polygon, {11, 14, 15, 13});
        v.table[square].Width = 104;
        Compute(square);
        v.AddPoint(0, 0, 3);
        const int circle = AddObject(v.table, Kind::Circle, CircleSub::PointNormal, {11, 18});
        v.table[circle].Size = 2;
        Compute(circle);
    }
    // Recomputes just the one row.
    void Compute(int row) { RecomputeRange(v.compute, row, row); }
    // Starts the measurement and clicks each row where it stands; the row it took.
    int Measure(int subKind, const std::vector<int>& picks) {
        // EXPECT rather than ASSERT, so a refused start still lets the clicks run and the case
        // report its other failures.
        EXPECT_TRUE(v.Tools().StartTool(kMeasureTag, subKind));
        const int row = v.table.LastRow;
        for (const int pick : picks) v.Click(v.table[pick].Pos.x, v.table[pick].Pos.y, pick);
        return row;
    }
};

// Worked values on the scene above: the 4×4 square has area 16, and (0,0)-(3,4) is 5 apart. Point
// (3,4) is 4 from the x-axis segment. The angle at 11 between the x and y directions is π/2, and
// the diameter of the radius-2 circle is 4. For coordinates and for vectors the Size checked
// equals the length: |(3,4,0)| = 5, and the segment gives 4.
TEST(MeasurementTools, PicksGiveTheValueItsParentsAndItsValue) {
    using std::numbers::pi;
    struct Case {
        const char* Name;
        int SubKind;
        std::vector<int> Picks;
        double Value;
    } const cases[] = {
        {"area of a square", CalculationSub::Area, {17}, 16},
        {"distance of two points", CalculationSub::Distance, {11, 12}, 5},
        {"distance of a point from a line", CalculationSub::Distance, {12, 16}, 4},
        {"angle at a vertex", CalculationSub::Angle, {14, 11, 13}, pi / 2},
        {"ratio of three points", CalculationSub::Ratio, {11, 12, 13}, 0.8},
        {"length of a segment", CalculationSub::Length, {16}, 4},
        {"slope of a line in its plane", CalculationSub::Slope, {16, 17}, 0},
        {"coordinate x", CalculationSub::CoordinateX, {12}, 3},
        {"coordinates", CalculationSub::Coordinates, {12}, 5},
        {"diameter", CalculationSub::Diameter, {19}, 4},
        {"vector of two points", CalculationSub::Vector, {11, 12}, 5},
        {"vector of a segment", CalculationSub::Vector, {16}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MeasureScene scene;
        const int row = scene.Measure(c.SubKind, c.Picks);
        const TmyObject& o = scene.v.table[row];
        ASSERT_EQ(o.Kind, Kind::Calculation);
        EXPECT_EQ(o.SubKind, c.SubKind);
        // Every pick must land in the parent slot of the same index as its click.
        for (size_t slot = 0; slot < c.Picks.size(); ++slot) {
            EXPECT_EQ(o.Parents[slot], c.Picks[slot]) << "slot " << slot;
        }
        EXPECT_FALSE(o.Undefined);
        // Size holds the measured number, compared within 1e-5 because it is stored as a float.
        EXPECT_NEAR(o.Size, c.Value, 1e-5);
        // A finished measurement leaves no clicks pending, so the next click starts a new
        // measurement of the same kind.
        EXPECT_FALSE(scene.v.Tools().State().clickCount > 0);  // done, ready for the next
        // The host must have recorded exactly one entry, and that entry is 0 rather than the row
        // of the new value.
        EXPECT_EQ(scene.v.host.EditedCalculations, std::vector<int>{0})
            << "a finished measurement opens the calculation panel once";
    }
}

// Vector 11-12 is (3,4,0) and segment 16 as a vector is (4,0,0). Their sum (7,4,0) has length √65,
// about 8.06, which is the Size expected.
TEST(MeasurementTools, VectorOperationsTakeVectorValuesAndLines) {
    MeasureScene scene;
    const int ab = scene.Measure(CalculationSub::Vector, {11, 12});
    const int sum = scene.Measure(CalculationSub::VectorOperation, {ab, 16});
    EXPECT_EQ(scene.v.table[sum].Parents[1], 16);
    EXPECT_NEAR(scene.v.table[sum].Size, std::hypot(7.0, 4.0), 1e-5);
    // Measure starts the Area tool anyway, so the vector operation started here is replaced before
    // any pick is made for it.
    ASSERT_TRUE(scene.v.Tools().StartTool(kMeasureTag, CalculationSub::VectorOperation));
    const int area = scene.Measure(CalculationSub::Area, {17});
    // Accepts judges a candidate for the current step of the vector operation: the area value
    // carries no vector and is refused, while the vector value 11-12 is taken.
    ASSERT_TRUE(scene.v.Tools().StartTool(kMeasureTag, CalculationSub::VectorOperation));
    EXPECT_FALSE(scene.v.Tools().Accepts(area));  // a value with no vector
    EXPECT_TRUE(scene.v.Tools().Accepts(ab));
}

// The decimals come from row 1's RuleY.w, which is set to 2 here. New values start at (40, 100),
// and each later one sits 30 pixels lower, so the second is at y = 130. The second takes Style 2
// from those decimals and the "Arial" font.
TEST(MeasurementTools, NewValuesStackDownTheScreenWithTheDocumentsDecimals) {
    MeasureScene scene;
    scene.v.table[1].RuleY.w = 2;
    const int first = scene.Measure(CalculationSub::Distance, {11, 12});
    const int second = scene.Measure(CalculationSub::Length, {16});
    EXPECT_EQ(scene.v.table[first].Pos.x, 40);
    EXPECT_EQ(scene.v.table[first].Pos.y, 100);
    EXPECT_EQ(scene.v.table[second].Pos.y, 130);
    EXPECT_EQ(scene.v.table[second].Style, 2);
    EXPECT_EQ(scene.v.table[second].TagFont, "Arial");
}

// The second step's hint depends on the kind of the first pick. With a point first, a point, line
// or plane is offered; with a line first, only a line.
TEST(MeasurementTools, HintsFollowTheFirstPickInEveryLanguage) {
    MeasureScene scene;
    ASSERT_TRUE(scene.v.Tools().StartTool(kMeasureTag, CalculationSub::Distance));
    const TmyObject& distance = scene.v.table[scene.v.table.LastRow];
    struct Case {
        Language Lang;
        int Step, FirstKind;
        const char* Hint;
    } const cases[] = {
        {Language::English, 0, 0, " Distance: 1-Select a Point or Line..."},
        {Language::English, 1, Kind::Point, " Distance: 2-Select Point,Line or Plane..."},
        {Language::English, 1, Kind::Line, " Distance: 2-Select Line..."},
        {Language::Simplified, 1, Kind::Point, " 距离: 2-选择点、直线或平面..."},
        {Language::Traditional, 1, Kind::Line, " 距離: 2-選擇直線..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolPrompt(c.Lang, distance, c.Step, c.FirstKind), c.Hint);
    }
    // Every key that the prompts look up must have its texts.
    EXPECT_TRUE(MissingPromptKeys().empty());
}

// The drag starts from where the label was drawn, not from its saved place. When the two agree,
// (40,100) moved by (30,20) gives (70,120). When the saved place (900,-40) lies off the window and
// the label is drawn at (760,50), the result is (790,70). Either way one undo puts the saved place
// back.
TEST(ValueLabelDrag, MovesFromWhereTheLabelIsDrawnAsOneUndoStep) {
    struct Case {
        const char* Name;
        MouseButton Button;
        TPos Saved;
        int DrawnX, DrawnY;
        float X, Y;  // the saved place after a drag by (30, 20) pixels
    } const cases[] = {
        {"left button", MouseButton::Left, TPos{40, 100, 0, 0, 0}, 40, 100, 70, 120},
        {"right button", MouseButton::Right, TPos{40, 100, 0, 0, 0}, 40, 100, 70, 120},
        {"saved outside the window", MouseButton::Left, TPos{900, -40, 0, 0, 0}, 760, 50, 790, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MeasureScene scene;
        const int row = scene.Measure(CalculationSub::Distance, {11, 12});
        // The drag is made with the selection arrow, so it moves the label and does not feed the
        // measurement tool that is still active after Measure.
        scene.v.Tools().ChooseSelectionArrow();
        TmyObject& o = scene.v.table[row];
        o.Pos = c.Saved;
        o.TagScreenX = c.DrawnX;  // as the renderer leaves it
        o.TagScreenY = c.DrawnY;
        // The label's pixel box is 60×14, so a press 5 pixels in from its drawn corner falls
        // inside it.
        o.TagPixW = 60;
        o.TagPixH = 14;
        // Presses at the drawn corner plus (5,5), then drags by (30,20).
        scene.v.Drag(PointerEvent{c.Button, c.DrawnX + 5, c.DrawnY + 5, {}, row, {}}, 30, 20);
        EXPECT_FLOAT_EQ(o.Pos.x, c.X);
        EXPECT_FLOAT_EQ(o.Pos.y, c.Y);
        EXPECT_FLOAT_EQ(o.Size, 5);  // the value stays
        ASSERT_TRUE(UndoStep(scene.v.table, scene.v.history).Applied);
        EXPECT_FLOAT_EQ(scene.v.table[row].Pos.x, c.Saved.x);
        EXPECT_FLOAT_EQ(scene.v.table[row].Pos.y, c.Saved.y);
    }
}

}  // namespace
}  // namespace varn3d

// The property panel's rows without a window: which rows each kind shows and how they are
// called, the values shown, and the edits made through them with their undo steps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "document/history.h"
#include "document/scene_switches.h"
#include "interact/interact_fixture.h"
#include "interact/property_cutters.h"
#include "interact/property_edit.h"
#include "interact/property_view.h"

namespace varn3d {
namespace {

using R = PanelRow;
using testing::AddObject;

// Fixture shared by the panel tests. It builds free points a at (0,0,0) and b at (3,0,0) and a
// two-point segment between them, so each test starts from a known length of 3. It uses the table,
// compute state, history, context and viewport that testing::Viewport supplies.
struct Panel : testing::Viewport {
    // Row indices of the two points and the segment. Tests pass them as parents of the objects
    // they add and as targets for binding.
    int a = 0, b = 0, segment = 0;

    // The segment is recomputed here so its derived values, such as its length 3 in Size, are
    // filled before any test reads or binds to them.
    Panel() {
        a = AddPoint(0, 0, 0);
        b = AddPoint(3, 0, 0);
        segment = AddObject(table, Kind::Line, LineSub::TwoPoint, {a, b});
        Recompute(segment);
    }
    // Recomputes from the given row through table.LastRow, so every later row built on it is
    // refreshed as well. An example is the circle bound to the segment in the binding test.
    void Recompute(int row) { RecomputeRange(compute, row, table.LastRow); }
    // Sets the row the panel shows and the edit calls act on. It returns the same row so a test
    // can add an object and make it current in one expression.
    int Current(int row) {
        table.CurrentRow = row;
        return row;
    }
    // Builds the panel description for the current row. English is the default, so only the
    // caption tests pass another language.
    PanelView View(Language language = Language::English) {
        return ViewOf(table, table.CurrentRow, language);
    }
    // Collects the PanelRow values whose Visible flag is set, in enum order. The expected lists in
    // the cases are written in that same order so the vectors compare directly.
    std::vector<R> Visible() {
        std::vector<R> rows;
        const PanelView view = View();
        for (int i = 0; i < kPanelRowCount; ++i) {
            if (view.Rows[size_t(i)].Visible) rows.push_back(R(i));
        }
        return rows;
    }
    // Both return whether a history step was actually applied. When there is nothing left to undo
    // the result is false, which lets tests check that an edit made exactly one step.
    bool Undo() { return UndoStep(table, history).Applied; }
    bool Redo() { return RedoStep(table, history).Applied; }
};

// ---- Visible rows and panel height per kind ----

struct VisibleCase {
    // Case label for failure messages, a builder that adds the object under test and returns its
    // row, and the rows expected to be visible.
    const char* name;
    std::function<int(Panel&)> build;
    std::vector<R> rows;
};

// For each kind, the visible rows must match exactly. The panel height must grow by 15 for each
// row after the first, on a base of 74.
TEST(PropertyRows, VisibleRowsAndHeightPerKind) {
    const std::vector<VisibleCase> cases = {
        {"free point",
         [](Panel& p) { return p.a; },
         {R::Header, R::Name, R::Colour, R::X, R::Y, R::Z, R::W, R::Shape, R::A, R::Lock,
          R::Selectable, R::Show, R::Trace, R::TraceLength, R::Family}},
        {"segment",
         [](Panel& p) { return p.segment; },
         {R::Header, R::Name, R::Colour, R::W, R::L, R::Fill, R::A, R::PointColour, R::Mask, R::Way,
          R::Section, R::Block, R::Lock, R::Selectable, R::Show, R::Trace, R::TraceLength,
          R::Arrows, R::Family}},
        {"point bound to a segment",
         [](Panel& p) {
             // A point bound onto the segment, which is the second parent slot.
             return AddObject(p.table, Kind::Point, PointSub::Bound, {0, p.segment});
         },
         {R::Header,     R::Name, R::Colour,      R::X,           R::Y,     R::Z,
          R::W,          R::L,    R::S,           R::R,           R::Shape, R::Radios,
          R::A,          R::T,    R::PointColour, R::Solid,       R::Block, R::Lock,
          R::Selectable, R::Show, R::Trace,       R::TraceLength, R::Family}},
        {"point-normal circle",
         [](Panel& p) {
             return AddObject(p.table, Kind::Circle, CircleSub::PointNormal, {p.a, p.b});
         },
         {R::Header, R::Name,       R::Colour, R::W,     R::L,           R::H,       R::R,
          R::Radios, R::Fill,       R::A,      R::T,     R::Solid,       R::Section, R::Block,
          R::Lock,   R::Selectable, R::Show,   R::Trace, R::TraceLength, R::Family}},
        {"three-point plane",
         [](Panel& p) {
             // A third point off the a–b line gives the plane three points that do not lie on one
             // line.
             const int c = p.AddPoint(0, 3, 0);
             return AddObject(p.table, Kind::Plane, PlaneSub::ThreePoint, {p.a, p.b, c});
         },
         {R::Header, R::Name, R::Colour, R::R, R::Shape, R::Fill, R::A, R::T, R::PointColour,
          R::Solid, R::Mask, R::Section, R::Block, R::Selectable, R::Show, R::Trace, R::TraceLength,
          R::Family}},
        {"sphere",
         [](Panel& p) { return AddObject(p.table, Kind::Solid, SolidSub::Sphere, {p.a}); },
         {R::Header, R::Name,    R::Colour, R::X,    R::Y,          R::Z,    R::W,
          R::L,      R::S,       R::H,      R::R,    R::Radios,     R::A,    R::Solid,
          R::Mask,   R::Section, R::Block,  R::Lock, R::Selectable, R::Show, R::Family}},
        {"parameter",
         [](Panel& p) { return AddObject(p.table, Kind::Calculation, CalculationSub::Parameter); },
         {R::Header, R::Name, R::X, R::Y, R::Z, R::L, R::S, R::R, R::T, R::Solid, R::Mask, R::Block,
          R::Lock, R::Selectable, R::Show, R::Trace, R::TraceLength, R::Accuracy, R::Family}},
        {"distance measurement",
         [](Panel& p) {
             return AddObject(p.table, Kind::Calculation, CalculationSub::Distance, {p.a, p.b});
         },
         {R::Header, R::Name, R::X, R::Y, R::Z, R::L, R::Mask, R::Lock, R::Selectable, R::Show,
          R::Accuracy, R::Family}},
        {"function curve",
         [](Panel& p) {
             return AddObject(p.table, Kind::FunctionCurve, FunctionCurveSub::Explicit);
         },
         {R::Header, R::Name, R::Colour, R::W, R::L, R::H, R::Fill, R::A, R::PointColour, R::Solid,
          R::Section, R::Block, R::Selectable, R::Show, R::Trace, R::TraceLength, R::Family}},
        {"function surface",
         [](Panel& p) { return AddObject(p.table, Kind::FunctionSurface, 1); },
         {R::Header, R::Name, R::Colour, R::A, R::Solid, R::Mask, R::Section, R::Selectable,
          R::Show, R::Colourful, R::Family}},
        {"animation button",
         [](Panel& p) { return AddObject(p.table, Kind::Button, ButtonSub::Animation); },
         {R::Header, R::Name, R::X, R::Y, R::W, R::S, R::H, R::PointColour, R::Section, R::Lock,
          R::Selectable, R::Show, R::Family}},
        {"text",
         [](Panel& p) { return AddObject(p.table, Kind::Text, TextSub::Text); },
         {R::Header, R::Name, R::X, R::Y, R::Z, R::S, R::R, R::A, R::T, R::PointColour, R::Lock,
          R::Selectable, R::Show, R::Family}},
        {"surface of revolution",
         [](Panel& p) {
             return AddObject(p.table, Kind::Surface, SurfaceSub::Revolution, {p.segment, p.a});
         },
         {R::Header, R::Name, R::Colour, R::L, R::S, R::H, R::R, R::Radios, R::A, R::PointColour,
          R::Solid, R::Mask, R::Section, R::Selectable, R::Show, R::Trace, R::TraceLength,
          R::Colourful, R::Family}},
        {"angle marker",
         [](Panel& p) { return AddObject(p.table, Kind::Marker, MarkerSub::Angle); },
         {R::Header, R::Name,        R::Colour,   R::W,     R::L,           R::H,
          R::R,      R::Radios,      R::A,        R::T,     R::PointColour, R::Solid,
          R::Way,    R::Section,     R::Block,    R::Lock,  R::Selectable,  R::Show,
          R::Trace,  R::TraceLength, R::Accuracy, R::Family}},
        {"parabola",
         [](Panel& p) { return AddObject(p.table, Kind::Conic, ConicSub::Parabola); },
         {R::Header, R::Name, R::Colour, R::W, R::L, R::H, R::Fill, R::A, R::Solid, R::Way,
          R::Section, R::Block, R::Selectable, R::Show, R::Trace, R::TraceLength, R::Family}},
    };
    // A fresh Panel per case keeps the rows added by one case from changing the next.
    for (const VisibleCase& c : cases) {
        Panel p;
        p.Current(c.build(p));
        EXPECT_EQ(p.Visible(), c.rows) << c.name;
        // Worked example: the free point has 15 visible rows, giving (15 − 1) × 15 + 74 = 284, as
        // checked again below.
        EXPECT_EQ(p.View().Height, int(c.rows.size() - 1) * 15 + 74) << c.name;
    }
    Panel p;
    p.Current(p.a);
    EXPECT_EQ(p.View().Height, 284);  // the free point's fifteen rows
}

// A lone point has no parents and nothing built on it. Point a has the segment built on it, so its
// children button applies.
TEST(PropertyRows, ParentsAndChildrenButtons) {
    Panel p;
    const int lone = p.AddPoint(5, 5, 0);
    p.Current(lone);
    EXPECT_TRUE(p.View().Parents.empty());
    EXPECT_FALSE(p.View().HasChildren);
    p.Current(p.a);
    EXPECT_TRUE(p.View().HasChildren);
    // A parent named twice is listed once.
    const int doubled = AddObject(p.table, Kind::Line, LineSub::TwoPoint, {p.a, p.b, p.a});
    // The parents {a, b, a} reduce to {a, b}: duplicates are dropped and the order of first
    // appearance is kept.
    p.Current(doubled);
    EXPECT_EQ(p.View().Parents, (std::vector<int>{p.a, p.b}));
}

// ---- Captions per kind and language ----

struct CaptionCase {
    // A row's caption for one object and language, checked against the expected text.
    const char* name;
    std::function<int(Panel&)> build;
    Language language;
    R row;
    std::string caption;
};

// Adds a point bound to the segment. The Invert flag switches the L row's caption from "Ratio" to
// "Distance", per the caption cases.
int BoundToSegment(Panel& p, bool invert) {
    const int row = AddObject(p.table, Kind::Point, PointSub::Bound, {0, p.segment});
    p.table[row].Invert = invert;
    return row;
}

// A polygon with Invert set and a Width of 5. The panel treats it as a regular polygon, whose S
// row shows that Width as its side count.
int RegularPentagon(Panel& p) {
    const int row = AddObject(p.table, Kind::Plane, PlaneSub::Polygon, {p.a, p.b});
    p.table[row].Invert = true;
    p.table[row].Width = 5;
    return row;
}

// These templates and small helpers have the build signature, so they can sit in the case tables
// directly in place of lambdas.
template <int Sub>
int Button(Panel& p) {
    return AddObject(p.table, Kind::Button, Sub);
}
template <int Sub>
int Surface(Panel& p) {
    // The surface takes the segment and point a as its parents.
    return AddObject(p.table, Kind::Surface, Sub, {p.segment, p.a});
}
template <int Sub>
int Path(Panel& p) {
    return AddObject(p.table, Kind::Path, Sub);
}
int Text(Panel& p) { return AddObject(p.table, Kind::Text, TextSub::Text); }
int Marker(Panel& p) { return AddObject(p.table, Kind::Marker, MarkerSub::Angle); }
int Conic(Panel& p) { return AddObject(p.table, Kind::Conic, ConicSub::Parabola); }
int Iteration(Panel& p) { return AddObject(p.table, Kind::Iteration, 1); }

// The same row changes its caption with the object's kind and subkind, with flags such as Invert
// and Degree, and with the chosen language.
TEST(PropertyRows, CaptionsFollowKindAndLanguage) {
    const std::vector<CaptionCase> cases = {
        {"point size", [](Panel& p) { return p.a; }, Language::Simplified, R::W, "点径"},
        {"point size", [](Panel& p) { return p.a; }, Language::Traditional, R::W, "點經"},
        {"point size", [](Panel& p) { return p.a; }, Language::English, R::W, "Size"},
        {"bound point ratio", [](Panel& p) { return BoundToSegment(p, false); }, Language::English,
         R::L, "Ratio"},
        {"bound point distance", [](Panel& p) { return BoundToSegment(p, true); },
         Language::English, R::L, "Distance"},
        {"bound point distance", [](Panel& p) { return BoundToSegment(p, true); },
         Language::Traditional, R::L, "距離"},
        {"segment width", [](Panel& p) { return p.segment; }, Language::English, R::W,
         "Line Width"},
        {"segment ray box", [](Panel& p) { return p.segment; }, Language::English, R::Mask, "Ray"},
        {"regular polygon edge", RegularPentagon, Language::English, R::W, "Edge Num"},
        {"regular polygon sides", RegularPentagon, Language::English, R::S, "边数"},
        {"sphere top gap",
         [](Panel& p) { return AddObject(p.table, Kind::Solid, SolidSub::Sphere, {p.a}); },
         Language::English, R::X, "Top Gap"},
        {"parameter start",
         [](Panel& p) { return AddObject(p.table, Kind::Calculation, CalculationSub::Parameter); },
         Language::Simplified, R::S, "起值"},
        {"angle in degrees",
         [](Panel& p) {
             const int row = AddObject(p.table, Kind::Calculation, CalculationSub::Angle);
             p.table[row].Degree = true;
             return row;
         },
         Language::English, R::L, "Angle"},
        {"circle radius",
         [](Panel& p) {
             return AddObject(p.table, Kind::Circle, CircleSub::PointNormal, {p.a, p.b});
         },
         Language::English, R::L, "Radius"},
        {"button width", Button<ButtonSub::Animation>, Language::Simplified, R::W, "宽"},
        {"button frequency", Button<ButtonSub::Animation>, Language::English, R::S, "Frequency"},
        {"animation once", Button<ButtonSub::Animation>, Language::English, R::Section, "Single"},
        {"movement follows", Button<ButtonSub::Movement>, Language::Traditional, R::Section,
         "跟隨"},
        {"hide button's box", Button<ButtonSub::HideShow>, Language::English, R::Section, "Hide"},
        {"hide button's order", Button<ButtonSub::HideShow>, Language::English, R::Block, "Order"},
        {"revolution slices", Surface<SurfaceSub::Revolution>, Language::English, R::L, "Slices"},
        {"revolution start", Surface<SurfaceSub::Revolution>, Language::English, R::R,
         "Start Angle"},
        {"surface colour", Surface<SurfaceSub::Revolution>, Language::Simplified, R::PointColour,
         "色随线"},
        {"text spacing", Text, Language::English, R::S, "Spacing"},
        {"text anchor", Text, Language::English, R::Z, "Bound"},
        {"text forward", Text, Language::English, R::PointColour, "Forward"},
        {"marker nick", Marker, Language::Traditional, R::TraceLength, "比劃"},
        {"marker radius", Marker, Language::English, R::R, "Ratio"},
        {"marker in radians", Marker, Language::English, R::L, "Radian"},
        {"marker major", Marker, Language::Simplified, R::Section, "优角"},
        {"conic single", Conic, Language::English, R::Way, "Single"},
        {"conic density", Conic, Language::English, R::H, "Density"},
        {"path smooth", Path<PathSub::Path>, Language::English, R::Way, "Smooth"},
        {"three-view plane", Path<PathSub::ThreeViewDrawing>, Language::English, R::Shape,
         "Shadow Plane"},
        {"iteration views", Iteration, Language::English, R::S, "Views"},
        {"iteration last image", Iteration, Language::Simplified, R::Mask, "终像"},
    };
    // Each case gets a fresh Panel and reads only the caption of its one row in its one language.
    for (const CaptionCase& c : cases) {
        Panel p;
        p.Current(c.build(p));
        EXPECT_EQ(p.View(c.language)[c.row].Caption, c.caption) << c.name;
    }
}

TEST(PropertyRows, HeadersReplacedForPolygonsAndPolyhedra) {
    // The header comes from the polygon's or polyhedron's own data, not only from its kind.
    Panel p;
    p.Current(RegularPentagon(p));
    const PanelView pentagon = p.View();
    EXPECT_EQ(pentagon.Header, "Regular Polygon");
    EXPECT_EQ(pentagon[R::S].Value, "5");
    // The side count is shown but cannot be edited in this row.
    EXPECT_FALSE(pentagon[R::S].Enabled);
    // The view rereads the record each time, so changing Width after the first view changes the
    // header of the next one.
    p.table[p.table.CurrentRow].Width = 99;
    EXPECT_EQ(p.View(Language::Simplified).Header, "矩形");
    const int cuboid = p.Current(AddObject(p.table, Kind::Solid, SolidSub::Polyhedron, {p.a, p.b}));
    // A polyhedron whose Style is 6 is headed "Cuboid".
    p.table[cuboid].Style = 6;
    EXPECT_EQ(p.View().Header, "Cuboid");
    p.Current(p.a);
    EXPECT_EQ(p.View().Header, "Free Point");
}

TEST(PropertyRows, VectorOperationShowsItsEntry) {
    Panel p;
    const int vector = p.Current(AddObject(p.table, Kind::Line, LineSub::Vector, {p.a, p.b}));
    p.table[vector].Angle = 4;  // the cross product
    const PanelView view = p.View();
    EXPECT_EQ(view[R::Shape].Caption, "Calculate");
    // The stored code 4 appears as combo index 2, so the view maps the stored value to its item
    // position rather than using it directly.
    EXPECT_EQ(view.ShapeIndex, 2);
    EXPECT_EQ(view.ShapeItems.at(2), "Cross Product");
}

// ---- Values ----

TEST(PropertyRows, ValuesShowDecimalsOrTheBoundName) {
    // Values are shown with four decimals, rounded: 1.23456 becomes "1.2346".
    Panel p;
    const int circle =
        p.Current(AddObject(p.table, Kind::Circle, CircleSub::PointNormal, {p.a, p.b}));
    p.table[circle].Size = 1.23456f;
    EXPECT_EQ(p.View()[R::L].Value, "1.2346");
    // Integer digits are never cut.
    p.table[circle].Size = 123456789;
    // The float nearest 123456789 is 123456792. It is shown whole, with no decimals.
    EXPECT_EQ(p.View()[R::L].Value, "123456792");
    p.table[circle].Parents[2] = p.segment;
    p.table[p.segment].Tag = "s";
    // Once the slot holds a live earlier row, the value shows that row's Tag instead of a number.
    // Bound gives the row, and the value can no longer be dragged.
    EXPECT_EQ(p.View()[R::L].Value, "s");
    EXPECT_EQ(p.View()[R::L].Bound, p.segment);
    EXPECT_FALSE(p.View()[R::L].Draggable);
}

TEST(PropertyRows, ScreenObjectsShowWholePixelsAndOffsets) {
    // Screen objects round their pixel places to whole numbers: 120.4 shows "120" and 88.6 shows
    // "89".
    Panel p;
    const int button = p.Current(Button<ButtonSub::Animation>(p));
    p.table[button].Pos = {120.4f, 88.6f, 0, 0, 0};
    p.table[button].Style = 250;
    EXPECT_EQ(p.View()[R::X].Value, "120");
    EXPECT_EQ(p.View()[R::Y].Value, "89");
    EXPECT_EQ(p.View()[R::S].Value, "250");

    const int iteration = p.Current(Iteration(p));
    // Size 2 shows as "3" and cannot be edited from the panel.
    p.table[iteration].Size = 2;  // stored from 0, shown from 1
    EXPECT_EQ(p.View()[R::L].Value, "3");
    EXPECT_FALSE(p.View()[R::L].Enabled);

    // A text anchored to a point shows its offsets from it and the point's name.
    const int text = p.Current(Text(p));
    p.table[text].Pos.x = 300;
    p.table[text].RuleY = {0, -12, 0, 7, 0};
    // Before the text is anchored, X shows Pos.x directly.
    EXPECT_EQ(p.View()[R::X].Value, "300");
    p.table[text].Parents[10] = p.segment;
    p.table[p.segment].Tag = "s";
    // After Parents[10] names the segment, X and Y show the second and fourth RuleY components,
    // -12 and 7, and Z shows the anchor's name.
    EXPECT_EQ(p.View()[R::X].Value, "-12");
    EXPECT_EQ(p.View()[R::Y].Value, "7");
    EXPECT_EQ(p.View()[R::Z].Value, "s");
}

TEST(PropertyRows, AngleMarkerDirectionOnlyBetweenFlatLines) {
    // The steep line from a to (0,0,3) is recomputed so its direction exists before the marker's
    // view reads it.
    Panel p;
    const int c = p.AddPoint(0, 0, 3);
    const int steep = AddObject(p.table, Kind::Line, LineSub::TwoPoint, {p.a, c});
    p.Recompute(steep);
    const int marker =
        p.Current(AddObject(p.table, Kind::Marker, MarkerSub::Angle, {0, p.segment, steep}));
    p.table[marker].Rand = true;
    // A line rising out of the plane: the box shows clear, cannot be ticked, and the
    // record keeps its flag.
    PanelView view = p.View();
    // The Rand flag is drawn in the PointColour row. Between a flat line and a steep one it shows
    // clear and disabled, yet the record's flag stays true.
    EXPECT_FALSE(view[R::PointColour].Checked);
    EXPECT_FALSE(view[R::PointColour].Enabled);
    EXPECT_TRUE(view[R::Section].Enabled);
    EXPECT_TRUE(p.table[marker].Rand);

    // With both measured lines flat, the box shows Rand as checked. Section and Block turn
    // disabled instead.
    p.table[marker].Parents[2] = p.segment;
    view = p.View();
    EXPECT_TRUE(view[R::PointColour].Checked);
    EXPECT_FALSE(view[R::Section].Enabled);
    EXPECT_FALSE(view[R::Block].Enabled);
}

// Three bad slot values: a row past LastRow, a row marked deleted, and the circle itself. Each
// must fall back to the stored Size, shown as "2.0000", with Bound 0.
TEST(PropertyRows, SlotsNamingNoLiveEarlierRowShowUnbound) {
    struct Case {
        const char* name;
        int slotValue;
        bool deleteIt;
    };
    for (const Case c :
         {Case{"past LastRow", 900, false}, Case{"dead row", 0, true}, Case{"itself", -1, false}}) {
        Panel p;
        const int circle =
            p.Current(AddObject(p.table, Kind::Circle, CircleSub::PointNormal, {p.a, p.b}));
        p.table[circle].Size = 2;
        int slot = c.slotValue == -1 ? circle : c.slotValue;
        if (c.deleteIt) {
            slot = p.segment;
            // The segment is marked deleted by setting its DelTag to its own row.
            p.table[p.segment].DelTag = p.segment;
        }
        p.table[circle].Parents[2] = slot;
        EXPECT_EQ(p.View()[R::L].Value, "2.0000") << c.name;
        EXPECT_EQ(p.View()[R::L].Bound, 0) << c.name;
    }
}

TEST(PropertyRows, FillingWritesNothing) {
    // Building a view must not write into the table, not even while clamping values for display.
    Panel p;
    const int parameter =
        p.Current(AddObject(p.table, Kind::Calculation, CalculationSub::Parameter));
    p.table[parameter].TraceLen = 10;
    const int line = p.Current(AddObject(p.table, Kind::Line, LineSub::TwoPoint, {p.a, p.b}));
    p.table[line].Shape3 = 7;  // an arrow code out of range
    // Row 0's Parents are copied so the test can show afterwards that the view left them
    // untouched.
    const auto scratch = p.table[0].Parents;
    p.View();
    EXPECT_EQ(p.table[line].Shape3, 7);
    // The out-of-range code 7 is shown as arrows at both ends, while the stored 7 stays as it is.
    EXPECT_TRUE(p.View().LeftArrow && p.View().RightArrow);  // clamped to both ends
    p.Current(parameter);
    p.View();
    EXPECT_EQ(p.table[parameter].TraceLen, 10);
    EXPECT_EQ(p.table[0].Parents, scratch);
}

// ---- Typed values and names ----

TEST(PropertyEdit, TypedTextIsParsedStrictly) {
    // Only an optional leading minus and one decimal point are accepted. An exponent, a plus sign,
    // a comma, an empty string or a lone minus are all refused. 99999 is accepted but clamped to
    // 9999.
    struct Case {
        const char* text;
        bool accepted;
        float value;
    };
    const std::vector<Case> cases = {
        {"-3", true, -3}, {"0.25", true, 0.25f}, {"1-2", false, 0},     {"abc", false, 0},
        {"", false, 0},   {"-", false, 0},       {"1.5.2", false, 0},   {"1e3", false, 0},
        {"+4", false, 0}, {"1,5", false, 0},     {"99999", true, 9999},
    };
    for (const Case& c : cases) {
        Panel p;
        p.Current(p.b);
        EXPECT_EQ(TypeValue(p.context, R::X, c.text), c.accepted) << c.text;
        // A refused text leaves b at x = 3 and adds no history step. An accepted one adds exactly
        // one step.
        EXPECT_FLOAT_EQ(p.table[p.b].Pos.x, c.accepted ? c.value : 3) << c.text;
        EXPECT_EQ(p.history.HistTop, c.accepted ? 1 : 0) << c.text;
    }
}

TEST(PropertyEdit, TypedValueMovesDependantsAndIsOneUndoStep) {
    // Typing into a point recomputes what is built on it. With b moved to -3, the segment's stored
    // end becomes -3 and its length stays 3. One undo and one redo move b back and forth.
    Panel p;
    p.Current(p.b);
    ASSERT_TRUE(TypeValue(p.context, R::X, "-3"));
    EXPECT_FLOAT_EQ(p.table[p.segment].RuleX.x, -3);
    EXPECT_FLOAT_EQ(p.table[p.segment].Size, 3);
    ASSERT_TRUE(p.Undo());
    EXPECT_FLOAT_EQ(p.table[p.b].Pos.x, 3);
    ASSERT_TRUE(p.Redo());
    EXPECT_FLOAT_EQ(p.table[p.b].Pos.x, -3);
}

TEST(PropertyEdit, TypingUnbindsAndShownOnlyRowsRefuse) {
    // Typing into a bound value clears the slot to 0 and stores the typed number, so the circle
    // stops following the parameter.
    Panel p;
    const int value = AddObject(p.table, Kind::Calculation, CalculationSub::Parameter);
    p.table[value].Size = 2;
    const int circle =
        p.Current(AddObject(p.table, Kind::Circle, CircleSub::PointNormal, {p.a, p.b}));
    p.table[circle].Parents[2] = value;
    ASSERT_TRUE(TypeValue(p.context, R::L, "1.5"));
    EXPECT_EQ(p.table[circle].Parents[2], 0);
    EXPECT_FLOAT_EQ(p.table[circle].Size, 1.5f);
    // A three-point circle's radius is its own result.
    const int c = p.AddPoint(0, 3, 0);
    // A three-point circle's radius is computed from its points, so typing into it is refused.
    p.Current(AddObject(p.table, Kind::Circle, CircleSub::ThreePoint, {p.a, p.b, c}));
    EXPECT_FALSE(TypeValue(p.context, R::L, "2"));
}

TEST(PropertyEdit, TypedRangesAreOrderedBeforeClamping) {
    // The sphere's top gap, TransVec.x, is clamped to at most 1 minus the bottom gap. With a
    // bottom gap of 0.5, a typed 0.9 becomes 0.5.
    Panel p;
    const int sphere = p.Current(AddObject(p.table, Kind::Solid, SolidSub::Sphere, {p.a}));
    p.table[sphere].TransVec.y = 0.5f;
    ASSERT_TRUE(TypeValue(p.context, R::X, "0.9"));
    EXPECT_FLOAT_EQ(p.table[sphere].TransVec.x, 0.5f);  // top gap at most 1 - bottom gap
    p.table[sphere].TransVec.x = 0;
    p.table[sphere].TransVec.y = 1.5f;  // a bottom gap over 1 leaves no room at all
    // With a bottom gap of 1.5 the bounds are 0 and -0.5. They are put in order as [-0.5, 0], then
    // 0.3 is clamped to 0.
    ASSERT_TRUE(TypeValue(p.context, R::X, "0.3"));
    EXPECT_FLOAT_EQ(p.table[sphere].TransVec.x, 0);
    // A parameter with Start above Finish still takes a value between them.
    const int parameter =
        p.Current(AddObject(p.table, Kind::Calculation, CalculationSub::Parameter));
    p.table[parameter].RuleY.x = 5;
    p.table[parameter].RuleY.z = 1;
    // Start 5 and Finish 1 are put in order as [1, 5], so the typed 7 becomes 5. That value is
    // written to both Size and Angle.
    ASSERT_TRUE(TypeValue(p.context, R::L, "7"));
    EXPECT_FLOAT_EQ(p.table[parameter].Size, 5);
    EXPECT_FLOAT_EQ(p.table[parameter].Angle, 5);
}

TEST(PropertyEdit, NameTakesFreeTextCutToItsLength) {
    // Names are cut to 32 characters, not bytes. 40 'x' become 32, and 40 three-byte UTF-8
    // characters become 96 bytes. Each accepted name is one history step, giving 3 here.
    Panel p;
    p.Current(p.a);
    ASSERT_TRUE(TypeName(p.context, "Apex 1"));
    EXPECT_EQ(p.table[p.a].Tag, "Apex 1");
    ASSERT_TRUE(TypeName(p.context, std::string(40, 'x')));
    EXPECT_EQ(p.table[p.a].Tag, std::string(32, 'x'));
    std::string chinese;
    for (int i = 0; i < 40; ++i) chinese += "点";
    ASSERT_TRUE(TypeName(p.context, chinese));
    EXPECT_EQ(p.table[p.a].Tag.size(), 32u * 3);  // 32 whole characters
    EXPECT_EQ(p.history.HistTop, 3);
}

// ---- Dragging ----

TEST(PropertyEdit, DragScalesByTheRowStep) {
    // A drag of 10 right and 2 down changes nothing. In that case End returns false and leaves no
    // history step.
    Panel p;
    p.Current(p.b);
    ValueDrag drag;
    ASSERT_TRUE(drag.Begin(p.context, R::X, 100, 100));
    drag.Move(p.context, 110, 102);  // 10 right, 2 down: no step at all
    EXPECT_FLOAT_EQ(p.table[p.b].Pos.x, 3);
    EXPECT_FALSE(drag.End(p.context));
    EXPECT_EQ(p.history.HistTop, 0);

    ASSERT_TRUE(drag.Begin(p.context, R::X, 0, 0));
    // The drag ends 20 right and 10 up from its start. It moves b from 3 to 3.07, and the
    // segment's length follows during the drag. The whole drag is one undo step.
    drag.Move(p.context, 20, 0);
    drag.Move(p.context, 20, -10);
    EXPECT_NEAR(p.table[p.b].Pos.x, 3.07, 1e-5);
    EXPECT_NEAR(p.table[p.segment].Size, 3.07, 1e-5);
    EXPECT_TRUE(drag.End(p.context));
    EXPECT_EQ(p.history.HistTop, 1);
    ASSERT_TRUE(p.Undo());
    EXPECT_FLOAT_EQ(p.table[p.b].Pos.x, 3);
}

TEST(PropertyEdit, CountersFollowTheHorizontalMovement) {
    // The member pointer lets one loop seed and read a different int field for each case.
    struct Case {
        const char* name;
        std::function<int(Panel&)> build;
        R row;
        int dx, dy;
        int32_t TmyObject::*field;
        int32_t start, expected;
    };
    // Worked numbers: the frequency gains 10 per pixel right (100 + 3 × 10 = 130) and ignores the
    // 40 down. The frequency cannot fall below 1. The marker strokes go from 2 to 6 after 9 right.
    // The text spacing goes from 5 to 3 after 2 left.
    const std::vector<Case> cases = {
        {"button frequency, ten a pixel", Button<ButtonSub::Animation>, R::S, 3, 40,
         &TmyObject::Style, 100, 130},
        {"button frequency floor", Button<ButtonSub::Animation>, R::S, -50, 0, &TmyObject::Style,
         100, 1},
        {"marker strokes", Marker, R::TraceLength, 9, 0, &TmyObject::TraceLen, 2, 6},
        {"text spacing", Text, R::S, -2, -30, &TmyObject::Style, 5, 3},
    };
    for (const Case& c : cases) {
        Panel p;
        const int row = p.Current(c.build(p));
        p.table[row].*c.field = c.start;
        ValueDrag drag;
        ASSERT_TRUE(drag.Begin(p.context, c.row, 0, 0)) << c.name;
        drag.Move(p.context, c.dx, c.dy);
        EXPECT_EQ(p.table[row].*c.field, c.expected) << c.name;
        EXPECT_TRUE(drag.End(p.context)) << c.name;
    }
}

TEST(PropertyEdit, ScreenPlacesKeepInsideTheViewport) {
    // In a 640 × 480 viewport, typed screen places are clamped to it: a text X of 5000 becomes 640
    // and a button H of 9000 becomes 480.
    Panel p;
    p.view.Width = 640;
    p.view.Height = 480;
    const int text = p.Current(Text(p));
    EXPECT_TRUE(TypeValue(p.context, R::X, "5000"));
    EXPECT_FLOAT_EQ(p.table[text].Pos.x, 640);
    const int button = p.Current(Button<ButtonSub::Animation>(p));
    EXPECT_TRUE(TypeValue(p.context, R::H, "9000"));
    EXPECT_FLOAT_EQ(p.table[button].Shape3, 480);
    // A typed button width of 10 is raised to 60.
    EXPECT_TRUE(TypeValue(p.context, R::W, "10"));
    EXPECT_FLOAT_EQ(p.table[button].Width, 60);
}

TEST(PropertyEdit, TransparencyDragPassesToTheSelectionInOneStep) {
    // The drag is given extra rows beyond the current point. The point, the selected plane and the
    // marked text reach the alpha floor of 0.02, while the selected text keeps 0.5.
    Panel p;
    const int c = p.AddPoint(0, 3, 0);
    const int plane = AddObject(p.table, Kind::Plane, PlaneSub::ThreePoint, {p.a, p.b, c});
    const int text = AddObject(p.table, Kind::Text, TextSub::Text);  // selected, no alpha
    const int marked = AddObject(p.table, Kind::Text, TextSub::Text);
    for (const int r : {plane, text, marked, p.b}) p.table[r].Color.a = 0.5f;
    p.table[plane].Selected = p.table[text].Selected = true;
    p.table[marked].Marked = true;
    p.Current(p.b);
    ValueDrag drag;
    ASSERT_TRUE(drag.Begin(p.context, R::A, 0, 0, {p.b, plane, text, marked}));
    drag.Move(p.context, -1000, 0);  // far below the floor
    EXPECT_FLOAT_EQ(p.table[p.b].Color.a, 0.02f);
    EXPECT_FLOAT_EQ(p.table[plane].Color.a, 0.02f);
    EXPECT_FLOAT_EQ(p.table[marked].Color.a, 0.02f);
    EXPECT_FLOAT_EQ(p.table[text].Color.a, 0.5f);
    ASSERT_TRUE(drag.End(p.context));
    // One undo restores every changed alpha. A second undo finds nothing, so the whole drag was a
    // single step.
    ASSERT_TRUE(p.Undo());
    for (const int r : {plane, marked, p.b}) EXPECT_FLOAT_EQ(p.table[r].Color.a, 0.5f) << r;
    EXPECT_FALSE(p.Undo());
}

TEST(PropertyEdit, DragClampsAndSkipsBoundRows) {
    // Dragging far right stops X at 20.
    Panel p;
    p.Current(p.b);
    ValueDrag drag;
    ASSERT_TRUE(drag.Begin(p.context, R::X, 0, 0));
    drag.Move(p.context, 100000, 0);
    EXPECT_FLOAT_EQ(p.table[p.b].Pos.x, 20);
    // End's result is not needed here. The test only needs the drag closed before the next Begin.
    drag.End(p.context);
    const int value = AddObject(p.table, Kind::Calculation, CalculationSub::Parameter);
    const int circle =
        p.Current(AddObject(p.table, Kind::Circle, CircleSub::PointNormal, {p.a, p.b}));
    p.table[circle].Parents[2] = value;
    // A value bound to another row cannot be dragged.
    EXPECT_FALSE(drag.Begin(p.context, R::L, 0, 0));
    // A polygon's sides follow the horizontal movement only.
    const int polygon = p.Current(RegularPentagon(p));
    p.table[polygon].Width = 105;
    // A polygon's side count follows only the horizontal movement: 105 plus 2 right gives 107,
    // whatever the 40 up.
    ASSERT_TRUE(drag.Begin(p.context, R::S, 0, 0));
    drag.Move(p.context, 2, -40);
    EXPECT_FLOAT_EQ(p.table[polygon].Width, 107);
}

// ---- Binding ----

TEST(PropertyEdit, BindingTakesOnlyLiveEarlierIndependentRows) {
    // The circle is recomputed so it has its own values before binding. The distance is added
    // after the circle, and a parameter is marked deleted.
    Panel p;
    const int circle = AddObject(p.table, Kind::Circle, CircleSub::PointNormal, {p.a, p.b});
    p.Recompute(circle);
    const int later = AddObject(p.table, Kind::Calculation, CalculationSub::Distance, {p.a, p.b});
    const int dead = AddObject(p.table, Kind::Calculation, CalculationSub::Parameter);
    p.table[dead].DelTag = dead;
    p.Current(circle);
    // Refused targets are the circle itself, a row added after it, row 0, row 9 and a row past the
    // end.
    for (const int refused : {circle, later, 0, 9, 5000}) {
        EXPECT_FALSE(BindValue(p.context, R::L, refused)) << refused;
    }
    // The segment is built on the circle's parents, not on the circle: it may drive it.
    ASSERT_TRUE(BindValue(p.context, R::L, p.segment));
    // Binding stores both the row and the target's Id in slot 2. The circle at once takes the
    // segment's length, 3.
    EXPECT_EQ(p.table[circle].Parents[2], p.segment);
    EXPECT_EQ(p.table[circle].Links[2], p.table[p.segment].Id);
    EXPECT_FLOAT_EQ(p.table[circle].Size, 3);
    // The circle follows the segment's length from now on.
    p.table[p.b].Pos.x = 5;
    // After b moves to x = 5, recomputing from b reaches the circle through the segment, so its
    // radius becomes 5.
    p.Recompute(p.b);
    EXPECT_FLOAT_EQ(p.table[circle].Size, 5);
    ASSERT_TRUE(p.Undo());
    EXPECT_EQ(p.table[circle].Parents[2], 0);
    // A dependant may not drive its ancestor.
    p.Current(p.a);
    // The segment is built on a, so binding a's X to it would make a depend on itself. It is
    // refused.
    EXPECT_FALSE(BindValue(p.context, R::X, p.segment));
}

// ---- Switches ----

TEST(PropertyEdit, CheckBoxesAreOneUndoStepEach) {
    // Ticking Way sets Return and makes the Size 40. Unticking recomputes the length back to 3.
    // Each box is one step, giving three here, and undo reverses only the last.
    Panel p;
    p.Current(p.segment);
    p.table[p.segment].Size = 3;
    ASSERT_TRUE(SetCheck(p.context, R::Way, true));
    EXPECT_TRUE(p.table[p.segment].Return);
    EXPECT_FLOAT_EQ(p.table[p.segment].Size, 40);
    ASSERT_TRUE(SetCheck(p.context, R::Way, false));
    EXPECT_FLOAT_EQ(p.table[p.segment].Size, 3);  // a segment again: its own length
    ASSERT_TRUE(SetCheck(p.context, R::Selectable, false));
    EXPECT_TRUE(p.table[p.segment].NoSel);
    EXPECT_EQ(p.history.HistTop, 3);
    ASSERT_TRUE(p.Undo());
    EXPECT_FALSE(p.table[p.segment].NoSel);
    // A box the object does not show changes nothing.
    EXPECT_FALSE(SetCheck(p.context, R::Colourful, true));
    EXPECT_EQ(p.history.HistTop, 2);
}

TEST(PropertyEdit, TraceStartsWithALength) {
    // Turning the trace on with no length starts it at 10. Typing a length of 0 turns the trace
    // off.
    Panel p;
    p.Current(p.a);
    p.table[p.a].TraceLen = 0;
    ASSERT_TRUE(SetCheck(p.context, R::Trace, true));
    EXPECT_EQ(p.table[p.a].TraceLen, 10);
    ASSERT_TRUE(TypeValue(p.context, R::TraceLength, "0"));
    EXPECT_FALSE(p.table[p.a].Trace);
}

TEST(PropertyEdit, RadiosConvertTheStoredValue) {
    // Switching the angle to degrees converts the stored value: 1 radian becomes 57.29578 (180/π).
    // Picking the radio already chosen is refused and adds no step.
    Panel p;
    const int angle = p.Current(AddObject(p.table, Kind::Calculation, CalculationSub::Angle));
    p.table[angle].Angle = 1;
    ASSERT_TRUE(SetRadio(p.context, 1));
    EXPECT_TRUE(p.table[angle].Degree);
    EXPECT_FLOAT_EQ(p.table[angle].Angle, 57.29578f);
    EXPECT_FALSE(SetRadio(p.context, 1));  // already chosen
    EXPECT_EQ(p.history.HistTop, 1);
    // Ratio to distance along a segment of length 3; none of no length.
    const int bound = p.Current(BoundToSegment(p, false));
    p.table[bound].RuleY = TPos{-999, 0, 999, 0, 0};  // no limits in the way
    p.table[bound].Size = 0.5f;
    ASSERT_TRUE(SetRadio(p.context, 1));
    EXPECT_FLOAT_EQ(p.table[bound].Size, 1.5f);
    p.table[p.segment].Size = 0;
    // With the segment's length at 0, switching back cannot divide by it, so 1.5 is kept as it is.
    ASSERT_TRUE(SetRadio(p.context, 0));
    EXPECT_FLOAT_EQ(p.table[bound].Size, 1.5f);
}

TEST(PropertyEdit, VectorTransformSwitchConvertsByTheVectorsLength) {
    // The same ratio-to-distance switch for a vector transform. It converts by the vector's
    // length, 0.5 × 3 = 1.5 and back, and a zero-length vector leaves 0.5 both ways.
    struct Case {
        const char* name;
        float endX;  // the vector runs from (0,0,0) to (endX,0,0)
        float ratio, distance;
    };
    for (const Case& c : {Case{"length 3", 3, 0.5f, 1.5f}, Case{"no length", 0, 0.5f, 0.5f}}) {
        Panel p;
        const int end = p.AddPoint(c.endX, 0, 0);
        const int image =
            p.Current(AddObject(p.table, Kind::Point, SubKind::VectorTransform, {p.b, p.a, end}));
        p.table[image].Angle = c.ratio;
        ASSERT_TRUE(SetRadio(p.context, 1)) << c.name;
        EXPECT_FLOAT_EQ(p.table[image].Angle, c.distance) << c.name;
        ASSERT_TRUE(SetRadio(p.context, 0)) << c.name;
        EXPECT_FLOAT_EQ(p.table[image].Angle, c.ratio) << c.name;
    }
}

TEST(PropertyEdit, SectionPassesToTheRealMemberBlock) {
    Panel p;
    // A polygon whose Width claims nine sides while three edges and three vertices follow.
    const int polygon = AddObject(p.table, Kind::Plane, PlaneSub::Polygon, {p.a, p.b});
    p.table[polygon].Width = 9;
    // Kinds 2 and 1 give three generated rows of each, all with the polygon as parent.
    for (const int kind : {2, 2, 2, 1, 1, 1})
        AddObject(p.table, kind, SubKind::Generated, {polygon});
    const int stranger = p.AddPoint(1, 1, 1);
    p.Current(polygon);
    ASSERT_TRUE(SetCheck(p.context, R::Section, true));
    for (int m = polygon + 1; m < stranger; ++m) EXPECT_TRUE(p.table[m].Sected) << m;
    EXPECT_FALSE(p.table[stranger].Sected);

    // A cube's members take its cutters too, and one undo takes all back.
    const int cube = p.Current(testing::AddCube(p.table, p.a));
    // A cutter set on the cube is copied to its member at cube + 20 when the section is ticked.
    // One undo clears both the flags and the copied cutter.
    p.table[cube].Cutters[0] = TCutter{99, 12, 1};
    ASSERT_TRUE(SetCheck(p.context, R::Section, true));
    EXPECT_TRUE(p.table[cube + 20].Sected);
    EXPECT_EQ(p.table[cube + 20].Cutters[0].Id, 99);
    ASSERT_TRUE(p.Undo());
    EXPECT_FALSE(p.table[cube].Sected);
    EXPECT_FALSE(p.table[cube + 20].Sected);
    EXPECT_EQ(p.table[cube + 20].Cutters[0].Id, 0);
}

TEST(PropertyEdit, ArrowEndsToggleOneEnd) {
    struct Case {
        float code;
        bool left;
        float result;
    };
    // Left flips bit 1 and right flips bit 2: left takes 0 to 1 and 2 to 3, right takes 0 to 2 and
    // 1 to 3. Out-of-range codes are clamped first: 7 becomes 3 and then left gives 2; -4 becomes
    // 0 and then right gives 2.
    const std::vector<Case> cases = {
        {0, true, 1},  {1, true, 0},  {2, true, 3},  {3, true, 2}, {0, false, 2},
        {1, false, 3}, {2, false, 0}, {3, false, 1}, {7, true, 2}, {-4, false, 2},
    };
    for (const Case& c : cases) {
        Panel p;
        p.Current(p.segment);
        p.table[p.segment].Shape3 = c.code;
        ASSERT_TRUE(ToggleArrow(p.context, c.left));
        EXPECT_FLOAT_EQ(p.table[p.segment].Shape3, c.result) << c.code << " " << c.left;
    }
}

TEST(PropertyEdit, CombosStoreTheirIndex) {
    Panel p;
    p.Current(p.a);
    // A point's shape index is stored in Style and copied to row 1's RuleX.tag. Index 4 is
    // refused.
    ASSERT_TRUE(SetShape(p.context, 3));
    EXPECT_EQ(p.table[p.a].Style, 3);
    EXPECT_FLOAT_EQ(p.table[1].RuleX.tag, 3);  // the style of new points
    EXPECT_FALSE(SetShape(p.context, 4));
    const int plane = p.Current(AddObject(p.table, Kind::Plane, PlaneSub::PointNormal, {p.a, p.b}));
    // A plane's shape index is stored in Size instead.
    ASSERT_TRUE(SetShape(p.context, 2));
    EXPECT_FLOAT_EQ(p.table[plane].Size, 2);
    p.Current(p.segment);
    p.table[p.segment].Style = 3;
    // SetFill(9) on a Style of 3 gives 23, and FillIndexOf maps 23 back to 9. The test checks
    // three accepted edits, so the refused accuracy adds no step.
    ASSERT_TRUE(SetFill(p.context, 9));
    EXPECT_EQ(p.table[p.segment].Style, 23);  // the tens set, the units kept
    EXPECT_EQ(FillIndexOf(Kind::Line, 23), 9);
    EXPECT_FALSE(SetAccuracy(p.context, 2));  // a segment has no accuracy
    EXPECT_EQ(p.history.HistTop, 3);
}

TEST(PropertyEdit, ColourKeepsAlphaAndIsOneStep) {
    Panel p;
    p.Current(p.a);
    p.table[p.a].Color = {0, 0, 0, 0.5f};
    // The low byte of 0x0000FF becomes the red channel, so the colour becomes red while the old
    // alpha of 0.5 is kept. One undo restores black.
    ASSERT_TRUE(SetColour(p.context, false, 0x0000FF));
    EXPECT_EQ(p.table[p.a].Color, (TColor{1, 0, 0, 0.5f}));
    ASSERT_TRUE(p.Undo());
    EXPECT_EQ(p.table[p.a].Color, (TColor{0, 0, 0, 0.5f}));
}

TEST(PropertyEdit, PinIsKeptInTheSceneAndDefaults) {
    Panel p;
    // Toggling flips the PanelPinned switch in row 1 and sets row 8 to the same. It also copies
    // row 1's Strs[0] into row 8. A second toggle returns row 1 to where it started.
    const bool pinned = SwitchOn(p.table[1], SceneSwitch::PanelPinned);
    TogglePinned(p.table);
    EXPECT_NE(SwitchOn(p.table[1], SceneSwitch::PanelPinned), pinned);
    EXPECT_NE(SwitchOn(p.table[8], SceneSwitch::PanelPinned), pinned);
    EXPECT_EQ(p.table[8].Strs[0], p.table[1].Strs[0]);
    TogglePinned(p.table);
    EXPECT_EQ(SwitchOn(p.table[1], SceneSwitch::PanelPinned), pinned);
}

}  // namespace
}  // namespace varn3d

namespace varn3d {
namespace {

// ---- Cutters and colour modes ----

struct CutterPanel : Panel {
    // Adds two planes through the same three points taken in a different order. The test cube is
    // made current so cutters go onto it.
    int plane = 0, plane2 = 0, cube = 0;

    CutterPanel() {
        const int c = AddPoint(0, 3, 0);
        plane = AddObject(table, Kind::Plane, PlaneSub::ThreePoint, {a, b, c});
        plane2 = AddObject(table, Kind::Plane, PlaneSub::ThreePoint, {a, c, b});
        cube = Current(testing::AddCube(table, a));
    }
};

TEST(PropertyCutters, PickedPlanesClipTheObjectAndItsMembers) {
    // Only planes can be cutters, and the same plane cannot be added twice. The second plane fills
    // slot 1 with Side 1 and is copied to the member at cube + 20.
    CutterPanel p;
    EXPECT_FALSE(AddCutter(p.context, p.segment));  // no plane
    ASSERT_TRUE(AddCutter(p.context, p.plane));
    EXPECT_FALSE(AddCutter(p.context, p.plane));  // there already
    ASSERT_TRUE(AddCutter(p.context, p.plane2));
    const TmyObject& cube = p.table[p.cube];
    EXPECT_TRUE(cube.Sected);
    EXPECT_EQ(cube.Cutters[1].Row, p.plane2);
    EXPECT_EQ(cube.Cutters[1].Side, 1);
    EXPECT_EQ(p.table[p.cube + 20].Cutters[1].Row, p.plane2);
    const PanelView view = p.View();
    ASSERT_EQ(view.Cutters.size(), 2u);
    EXPECT_EQ(view.Cutters[1].Index, 1);

    // The side of a cutter can be set to 2 but not to 3. Slot 4 holds no cutter, so setting its
    // side is refused.
    ASSERT_TRUE(SetCutterSide(p.context, 1, 2));
    EXPECT_EQ(p.table[p.cube].Cutters[1].Side, 2);
    EXPECT_FALSE(SetCutterSide(p.context, 1, 3));
    EXPECT_FALSE(SetCutterSide(p.context, 4, 1));  // an empty entry

    // Removing moves the later entries up; the last one gone ends the section.
    ASSERT_TRUE(RemoveCutter(p.context, 0));
    EXPECT_EQ(p.table[p.cube].Cutters[0].Row, p.plane2);
    EXPECT_EQ(p.table[p.cube].Cutters[1].Id, 0);
    ASSERT_TRUE(RemoveCutter(p.context, 0));
    EXPECT_FALSE(p.table[p.cube].Sected);
    EXPECT_FALSE(p.table[p.cube + 20].Sected);

    // Each change was one step.
    for (int step = 0; step < 5; ++step) ASSERT_TRUE(p.Undo());
    EXPECT_EQ(p.table[p.cube].Cutters[0].Id, 0);
    EXPECT_FALSE(p.table[p.cube].Sected);
}

TEST(PropertyCutters, SixAtMostAndOnlyOnObjectsThatTakeThem) {
    CutterPanel p;
    // Six cutters fill every slot, so a seventh is refused. A point takes none at all.
    for (int k = 0; k < 6; ++k) {
        const int c = p.AddPoint(float(k), 5, 1);
        ASSERT_TRUE(AddCutter(
            p.context, AddObject(p.table, Kind::Plane, PlaneSub::ThreePoint, {p.a, p.b, c})));
    }
    EXPECT_FALSE(AddCutter(p.context, p.plane));
    p.Current(p.a);  // points take no cutters
    EXPECT_FALSE(AddCutter(p.context, p.plane));
}

TEST(PropertyEdit, ColourModesSwitchASurfacesHues) {
    // Mode 1 stores 1 in Width, clears Shadow and makes the view show horizontal colours. Picking
    // the mode already set returns Width to 0. Mode 3 and a segment are both refused.
    Panel p;
    const int surface =
        p.Current(AddObject(p.table, Kind::Surface, SurfaceSub::Revolution, {p.segment, p.a}));
    p.table[surface].Shadow = true;
    ASSERT_TRUE(ToggleColourMode(p.context, 1));
    EXPECT_EQ(p.table[surface].Width, 1);
    EXPECT_FALSE(p.table[surface].Shadow);
    EXPECT_TRUE(p.View().HorizontalColours);
    ASSERT_TRUE(ToggleColourMode(p.context, 2));
    EXPECT_EQ(p.table[surface].Width, 2);
    ASSERT_TRUE(ToggleColourMode(p.context, 2));
    EXPECT_EQ(p.table[surface].Width, 0);
    EXPECT_FALSE(ToggleColourMode(p.context, 3));
    p.Current(p.segment);
    EXPECT_FALSE(ToggleColourMode(p.context, 1));
}

// A swatch click takes a surface out of its colour mode, or a locus or path out of its traced
// colours, before any colour is chosen; everything else goes on to the colour pad.
TEST(PropertyEdit, ASwatchFirstLeavesAColourMode) {
    // All cases share one Panel, so each records HistTop before it runs. A case that leaves its
    // colour mode must clear Width and Shadow in exactly one new step. A plain surface, a plain
    // locus and a circle are left alone.
    Panel p;
    struct Case {
        const char* name;
        int kind, subKind;
        float width;
        bool shadow, leaves;
    } const cases[] = {
        {"surface hued by rows", Kind::Surface, SurfaceSub::Revolution, 1, false, true},
        {"surface coloured with its line", Kind::Surface, SurfaceSub::Revolution, 0, true, true},
        {"function surface hued", Kind::FunctionSurface, 1, 2, false, true},
        {"plain surface", Kind::Surface, SurfaceSub::Revolution, 0, false, false},
        {"locus in traced colours", Kind::Locus, 1, 0, true, true},
        {"plain locus", Kind::Locus, 1, 0, false, false},
        {"circle", Kind::Circle, 1, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = p.Current(AddObject(p.table, c.kind, c.subKind, {p.segment, p.a}));
        p.table[row].Width = c.width;
        p.table[row].Shadow = c.shadow;
        const int32_t top = p.history.HistTop;
        EXPECT_EQ(LeaveColourMode(p.context), c.leaves);
        if (!c.leaves) continue;
        EXPECT_EQ(p.table[row].Width, 0);
        EXPECT_FALSE(p.table[row].Shadow);
        EXPECT_EQ(p.history.HistTop, top + 1);
    }
}

}  // namespace
}  // namespace varn3d

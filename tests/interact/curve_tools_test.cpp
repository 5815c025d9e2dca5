// The path and conic tools driven by clicks: the parents they take, when they finish, and
// their hints in the three languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/text_tables.h"
#include "interact/tool_prompt.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

// Tool tags handed to StartTool; the tests name each tool only through these constants.
constexpr int kPath = 171, kThreeView = 172, kMarker = 181, kAngleMarker = 182, kParabola = 191,
              kEllipse = 192, kHyperbola = 193;

// 11 (-3,0,0), 12 (3,0,0), 13 (0,4,0), 14 the line 11-12, 15 the plane 11-12-13,
// 16 (1,3,0).
struct CurveScene {
    Viewport v;
    // The three points take rows 11 to 13. The line and the plane are each recomputed over their
    // own row, so they carry geometry before any tool picks them. Point (1,3) comes last so it
    // lands at row 16.
    CurveScene() {
        v.AddPoint(-3, 0);
        v.AddPoint(3, 0);
        v.AddPoint(0, 4);
        for (const int row : {AddObject(v.table, Kind::Line, LineSub::TwoPoint, {11, 12}),
                              AddObject(v.table, Kind::Plane, PlaneSub::ThreePoint, {11, 12, 13})})
            RecomputeRange(v.compute, row, row);
        v.AddPoint(1, 3);
    }
    // Starts the tool with second argument 0 and reads LastRow straight after, which is the row of
    // the object the tool has begun. The clicks then fill that row, so the returned row is the
    // object built.
    int Build(int tag, const std::vector<int>& picks) {
        EXPECT_TRUE(v.Tools().StartTool(tag, 0));
        const int row = v.table.LastRow;
        // Each pick is clicked at its stored position, with its own row passed as the hit object.
        for (const int pick : picks) v.Click(v.table[pick].Pos.x, v.table[pick].Pos.y, pick);
        return row;
    }
};

// Every case runs in a fresh scene, so history and LastRow start alike. A conic's picks fill its
// parents from slot 0 in pick order, and the last case shows the parabola tool accepting a line as
// its first pick.
TEST(CurveTools, ConicsTakeTheirDefiningObjects) {
    struct Case {
        const char* name;
        int tag;
        std::vector<int> picks;
        int subKind;
    } const cases[] = {
        {"ellipse", kEllipse, {11, 12, 13}, ConicSub::Ellipse},
        {"hyperbola", kHyperbola, {11, 12, 16}, ConicSub::Hyperbola},
        {"parabola by two points and a focus", kParabola, {11, 12, 13}, ConicSub::Parabola},
        {"parabola by a line and a focus", kParabola, {14, 13}, ConicSub::Parabola},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveScene s;
        const int conic = s.Build(c.tag, c.picks);
        const TmyObject& o = s.v.table[conic];
        EXPECT_EQ(o.Kind, Kind::Conic);
        EXPECT_EQ(o.SubKind, c.subKind);
        for (size_t slot = 0; slot < c.picks.size(); ++slot)
            EXPECT_EQ(o.Parents[slot], c.picks[slot]);
        EXPECT_FALSE(o.Undefined);
        // The conic's row must hold at least five vertices, so a conic marked defined whose
        // outline came out near-empty still fails.
        EXPECT_GE(s.v.table.RowVerts[size_t(conic)].size(), 5u);
        // Done: recorded, and the next conic of the same sort begun.
        EXPECT_EQ(s.v.history.HistTop, 1);
        EXPECT_EQ(s.v.table.LastRow, conic + 1);
    }
}

// A path finishes on the right button after three points or after a plane alone. After a single
// point the right button records nothing.
TEST(CurveTools, PathsEndAtTheRightButton) {
    struct Case {
        const char* name;
        std::vector<int> picks;
        bool finished;
    } const cases[] = {
        {"three points", {11, 12, 13}, true},
        {"one point", {11}, false},
        {"a plane alone", {15}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveScene s;
        const int path = s.Build(kPath, c.picks);
        // Read before the right click, so the check below proves that finishing leaves the width
        // as it was.
        const float width = s.v.table[path].Width;
        s.v.RightClick();
        EXPECT_EQ(s.v.history.HistTop, c.finished ? 1 : 0);
        if (!c.finished) continue;
        const TmyObject& o = s.v.table[path];
        EXPECT_EQ(o.Kind, Kind::Path);
        for (size_t slot = 0; slot < c.picks.size(); ++slot)
            EXPECT_EQ(o.Parents[slot], c.picks[slot]);
        EXPECT_EQ(o.Parents[c.picks.size()], 0);  // the slot that followed the mouse
        EXPECT_FALSE(o.Undefined);
        EXPECT_EQ(o.Width, width);  // a line width, not a count of members
    }
}

// A marker built from a single pick keeps that pick in slot 1. The test expects exactly one curve
// and one recorded step.
TEST(CurveTools, AMarkerMarksTheMiddleOfOnePick) {
    CurveScene s;
    const int marker = s.Build(kMarker, {14});
    const TmyObject& o = s.v.table[marker];
    EXPECT_EQ(o.Kind, Kind::Marker);
    EXPECT_EQ(o.Parents[1], 14);
    EXPECT_FALSE(o.Undefined);
    ASSERT_EQ(s.v.table.RowCurves[size_t(marker)].size(), 1u);
    EXPECT_NEAR(o.RuleX.x, 0, 1e-5);  // the middle of the line from (-3,0) to (3,0)
    EXPECT_EQ(s.v.history.HistTop, 1);
}

// Slot 0 stays 0 and the sides fill slots 1 and 2 in pick order. The second side, from (-3,0) to
// (0,4), is made here because the scene holds only one line.
TEST(CurveTools, AnAngleMarkerTakesItsTwoSidesInSlotsOneAndTwo) {
    CurveScene s;
    const int side = AddObject(s.v.table, Kind::Line, LineSub::TwoPoint, {11, 13});
    RecomputeRange(s.v.compute, side, side);
    const int marker = s.Build(kAngleMarker, {14, side});
    const TmyObject& o = s.v.table[marker];
    EXPECT_EQ(o.Kind, Kind::Marker);
    EXPECT_EQ(o.SubKind, MarkerSub::Angle);
    EXPECT_EQ(o.Parents[0], 0);
    EXPECT_EQ(o.Parents[1], 14);
    EXPECT_EQ(o.Parents[2], side);
    EXPECT_FALSE(o.Undefined);
    EXPECT_FALSE(s.v.table.RowCurves[size_t(marker)].empty());
    EXPECT_EQ(s.v.history.HistTop, 1);
}

// A three-view drawing takes any number of objects and ends at the right button; neither
// it nor a path takes a three-view drawing as a member.
TEST(CurveTools, AThreeViewDrawingProjectsWhatWasPickedAndIsNoMember) {
    CurveScene s;
    const int drawing = s.Build(kThreeView, {11});
    // A direct click carrying row 14 as the hit adds the line as the second member, after the
    // point picked through Build.
    s.v.Click(0, 0, 14);
    s.v.RightClick();
    EXPECT_EQ(s.v.history.HistTop, 1);
    const TmyObject& o = s.v.table[drawing];
    EXPECT_EQ(o.Kind, Kind::Path);
    EXPECT_EQ(o.SubKind, PathSub::ThreeViewDrawing);
    EXPECT_EQ(o.Parents[0], 11);
    EXPECT_EQ(o.Parents[1], 14);
    EXPECT_EQ(o.Parents[2], 0);
    EXPECT_EQ(o.Size, 0);  // all three views
    // For each tool a new object is started with no picks, and a click on the finished drawing
    // must not become its first parent.
    for (const int tag : {kThreeView, kPath}) {
        SCOPED_TRACE(tag);
        const int next = s.Build(tag, {});
        s.v.Click(0, 0, drawing);
        EXPECT_NE(s.v.table[next].Parents[0], drawing);
    }
}

// The expected text is a space, the KindName result, a colon, the prompt and three dots, so the
// test does not depend on the kind names. Steps count from 0 but prompts count from 1, so step 0
// shows 1- and step 2 shows 3-. firstKind is the kind of the first pick: for a parabola at step 1,
// a first point leads to a prompt for a second point and a first line to a prompt for one point.
TEST(CurveTools, HintsInThreeLanguages) {
    constexpr Language S = Language::Simplified, T = Language::Traditional, E = Language::English;
    struct Case {
        Language language;
        int subKind, step, firstKind;
        const char* prompt;
    } const cases[] = {
        {E, ConicSub::Parabola, 0, 0, "1-Select a Point or Line"},
        {S, ConicSub::Parabola, 1, Kind::Point, "2-选择第二点"},
        {T, ConicSub::Parabola, 1, Kind::Line, "2-選擇焦點"},
        {E, ConicSub::Parabola, 1, Kind::Line, "2-Select a Point"},
        {E, ConicSub::Parabola, 2, Kind::Point, "3-Select Third Point"},
        {S, ConicSub::Ellipse, 1, Kind::Point, "2-选择第二焦点"},
        {T, ConicSub::Hyperbola, 0, 0, "1-選擇焦點"},
        {E, ConicSub::Hyperbola, 2, Kind::Point, "3-Select Third Point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        TmyObject o;
        o.Kind = Kind::Conic;
        o.SubKind = c.subKind;
        const std::string expected =
            " " + KindName(c.language, o.Kind, o.SubKind) + ": " + c.prompt + "...";
        EXPECT_EQ(ToolPrompt(c.language, o, c.step, c.firstKind), expected);
    }
    TmyObject path;
    path.Kind = Kind::Path;
    path.SubKind = PathSub::Path;
    // A path at step 3, after a point, gets its member prompt without a step number.
    EXPECT_EQ(ToolPrompt(T, path, 3, Kind::Point),
              " " + KindName(T, Kind::Path, PathSub::Path) + ": 選擇路經構件(按右鍵結束選取...");
    TmyObject marker;
    marker.Kind = Kind::Marker;
    marker.SubKind = MarkerSub::Line;
    EXPECT_EQ(ToolPrompt(E, marker, 0, 0),
              " " + KindName(E, Kind::Marker, MarkerSub::Line) + ": Select Line...");
    marker.SubKind = MarkerSub::Angle;
    EXPECT_EQ(ToolPrompt(S, marker, 1, Kind::Line),
              " " + KindName(S, Kind::Marker, MarkerSub::Angle) + ": 选择直线或平面...");
    path.SubKind = PathSub::ThreeViewDrawing;
    // A three-view drawing at step 0 also gets an unnumbered member prompt.
    EXPECT_EQ(ToolPrompt(S, path, 0, 0), " " + KindName(S, Kind::Path, PathSub::ThreeViewDrawing) +
                                             ": 选取路径构件(按右键结束选取...");
}

}  // namespace
}  // namespace varn3d

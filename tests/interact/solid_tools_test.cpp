// The solid tools driven by clicks: parents, style, measures and members of what they
// build, the preview that follows the mouse, and their hints in the three languages.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "document/members.h"
#include "document/text_tables.h"
#include "geometry/vectors.h"
#include "interact_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

// Tool tags passed to StartTool; the value passed with them picks the variant, such as the
// polyhedron's sort or the frustum's number of sides.
constexpr int kSphere = 61, kCone = 62, kPolyhedron = 63, kFrustum = 64, kConvex = 65,
              kSphere3 = 66;

// 11 (0,0,0), 12 (0,0,3), 13 (4,0,0), 14 (0,4,0), 15 the line 11-13, 16 (4,4,0), 17 the
// square 11-13-16-14.
struct SolidScene {
    Viewport v;
    // On an empty viewport each AddPoint and AddObject takes the next row, so these objects land
    // on rows 11 to 17 as listed above.
    SolidScene() {
        v.AddPoint(0, 0);
        v.AddPoint(0, 0, 3);
        v.AddPoint(4, 0);
        v.AddPoint(0, 4);
        const int line = AddObject(v.table, Kind::Line, LineSub::TwoPoint, {11, 13});
        // Each constructed object is recomputed right after it is added, so the later objects and
        // the picks that read Pos see its geometry.
        RecomputeRange(v.compute, line, line);
        v.AddPoint(4, 4);
        const int square = AddObject(v.table, Kind::Plane, PlaneSub::Polygon, {11, 13, 16, 14});
        // Width 104 is what the polygon tool gives a polygon of four picks in the tool machine
        // tests.
        v.table[square].Width = 104;
        RecomputeRange(v.compute, square, square);
    }
    // Starts the tool and clicks each row where it stands; the row the solid took.
    int Build(int tag, int value, const std::vector<int>& picks) {
        // StartTool adds the solid it will build at once, so LastRow right after it is the solid's
        // row.
        EXPECT_TRUE(v.Tools().StartTool(tag, value));
        const int solid = v.table.LastRow;
        // Each pick clicks at the picked row's own position and passes that row as what lies under
        // the mouse.
        for (const int pick : picks) v.Click(v.table[pick].Pos.x, v.table[pick].Pos.y, pick);
        return solid;
    }
};

TEST(SolidTools, PicksGiveTheSolidItsParentsStyleAndMembers) {
    // slots pairs a parent slot with the row expected there; a row of 0 means the slot stays
    // empty, and its Link is then expected to be 0 rather than an Id.
    struct Case {
        const char* name;
        int tag, value;
        std::vector<int> picks;
        int subKind, style;
        std::vector<std::pair<int, int>> slots;  // slot, row
        int edges, vertices;
    } const cases[] = {
        {"sphere", kSphere, 0, {11, 12}, 1, 0, {{0, 11}, {1, 12}}, 0, 0},
        {"cone on a line", kCone, 0, {11, 15}, 2, 0, {{0, 11}, {1, 15}}, 0, 0},
        {"tetrahedron", kPolyhedron, 1, {11, 12}, 3, 1, {{0, 11}, {1, 12}}, 6, 4},
        {"cube", kPolyhedron, 2, {11, 12}, 3, 2, {{0, 11}, {1, 12}}, 12, 8},
        {"octahedron", kPolyhedron, 3, {11, 12}, 3, 3, {{1, 12}}, 12, 6},
        {"dodecahedron", kPolyhedron, 4, {11, 12}, 3, 4, {{1, 12}}, 30, 20},
        {"icosahedron", kPolyhedron, 5, {11, 12}, 3, 5, {{1, 12}}, 30, 12},
        {"cuboid on a plane's normal", kPolyhedron, 6, {11, 17}, 3, 6, {{1, 17}}, 12, 8},
        {"pentagonal frustum", kFrustum, 5, {11, 12}, 4, 5, {{0, 11}, {1, 12}}, 15, 10},
        {"dodecagonal frustum", kFrustum, 12, {11, 12}, 4, 12, {{1, 12}}, 36, 24},
        {"frustum whose sides a value counts", kFrustum, 103, {11, 12}, 4, 103, {{1, 12}}, 0, 0},
        {"frustum over a square", kFrustum, 0, {17}, 4, 0, {{0, 17}, {1, 0}}, 12, 8},
        {"sphere through three points",
         kSphere3,
         0,
         {11, 13, 14},
         6,
         0,
         {{0, 11}, {1, 13}, {2, 0}, {4, 14}},
         0,
         0},
    };
    // For a frustum of n sides the members are 3n edges and 2n vertices: 5 sides give 15 and 10,
    // 12 sides give 36 and 24. The sphere through three points leaves slot 2 empty and puts its
    // third point in slot 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolidScene s;
        Viewport& v = s.v;
        const int solid = s.Build(c.tag, c.value, c.picks);
        const TmyObject& o = v.table[solid];
        EXPECT_EQ(o.Kind, Kind::Solid);
        EXPECT_EQ(o.SubKind, c.subKind);
        EXPECT_EQ(o.Style, c.style);
        EXPECT_TRUE(o.Return);
        EXPECT_FALSE(o.Undefined);
        // The finished solid must already have drawn curves.
        EXPECT_FALSE(v.table.RowCurves[size_t(solid)].empty());
        for (const auto& [slot, row] : c.slots) {
            EXPECT_EQ(o.Parents[size_t(slot)], row) << "slot " << slot;
            EXPECT_EQ(o.Links[size_t(slot)], row > 0 ? v.table[row].Id : 0) << "slot " << slot;
        }
        // GeneratedMembers counts the edge and vertex rows the solid owns.
        const MemberBlock members = GeneratedMembers(v.table, solid);
        EXPECT_EQ(members.Edges, c.edges);
        EXPECT_EQ(members.Vertices, c.vertices);
        const int count = c.edges + c.vertices;
        // Members take the rows right after the solid with consecutive Ids: for a cube, rows solid
        // + 1 to solid + 20 hold Ids o.Id + 1 to o.Id + 20.
        for (int k = 1; k <= count; ++k) {
            EXPECT_EQ(v.table[solid + k].Id, o.Id + k);
            EXPECT_FALSE(v.table[solid + k].Undefined);
        }
        // The tool goes on with the next solid of the same sort.
        ASSERT_EQ(v.history.HistTop, 1);
        // The next solid starts just past the members, for a cube on row solid + 21, with the same
        // SubKind and Style.
        EXPECT_EQ(v.table.LastRow, solid + count + 1);
        EXPECT_EQ(v.table[v.table.LastRow].SubKind, c.subKind);
        EXPECT_EQ(v.table[v.table.LastRow].Style, c.style);
    }
}

// Every solid starts at a size the default view shows, its Width a measure of its own
// rather than the line width of the appearance defaults.
TEST(SolidTools, NewSolidsStartWithTheirOwnMeasures) {
    struct Case {
        const char* name;
        int tag, value;
        std::vector<int> picks;
        // The measures each new solid is expected to start with; a measure a solid does not use is
        // expected to be 0.
        float size, width, shape3;
    } const cases[] = {
        {"sphere", kSphere, 0, {11, 12}, 3, 0, 0},
        {"cone", kCone, 0, {11, 12}, 3, 0, 6},
        {"cube by its edge of 4", kPolyhedron, 2, {11, 12}, 4 * 0.8660254f, 4, 0},
        {"tetrahedron by its edge of 4", kPolyhedron, 1, {11, 12}, 4 * 0.61237246f, 4, 0},
        {"cuboid", kPolyhedron, 6, {11, 12}, 5, 4, 3},
        {"hexagonal frustum", kFrustum, 6, {11, 12}, 3, 0.5f, 5},
        {"sphere through three points", kSphere3, 0, {11, 13, 14}, 4 / std::sqrt(2.f), 0, 0},
    };
    // For the cube, Size is the distance from centre to vertex, √3/2 of the edge: 4 × 0.866 ≈
    // 3.464. The tetrahedron's factor 0.61237 is √6/4. Three points (0,0), (4,0) and (0,4) lie on
    // a circle whose diameter is the hypotenuse 4√2, so the radius is 4/√2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolidScene s;
        const TmyObject& o = s.v.table[s.Build(c.tag, c.value, c.picks)];
        EXPECT_NEAR(o.Size, c.size, 1e-5);
        EXPECT_NEAR(o.Width, c.width, 1e-6);
        EXPECT_NEAR(o.Shape3, c.shape3, 1e-6);
    }
}

TEST(SolidTools, ACubeOfEdgeFourStandsOnItsCentreAndAxis) {
    SolidScene s;
    const int cube = s.Build(kPolyhedron, 2, {11, 12});
    const ObjectTable& t = s.v.table;
    // Rows cube + 1 to cube + 12 hold the edges: generated lines whose Pos and RuleX are 4 apart,
    // the length of the edge.
    for (int e = 1; e <= 12; ++e) {
        EXPECT_EQ(t[cube + e].Kind, Kind::Line);
        EXPECT_EQ(t[cube + e].SubKind, SubKind::Generated);
        EXPECT_NEAR(VecDist(t[cube + e].Pos, t[cube + e].RuleX), 4, 1e-4);
    }
    // Rows cube + 13 to cube + 20 hold the 8 vertices. The centre is at the origin and the axis
    // runs to (0, 0, 3), so each vertex sits at height ±2 (half the edge) and at 2√2 from the axis
    // (half a face diagonal); together that is √12 ≈ 3.464, the Size above.
    for (int k = 13; k <= 20; ++k) {
        const TPos& p = t[cube + k].Pos;
        EXPECT_EQ(t[cube + k].Kind, Kind::Point);
        EXPECT_EQ(t[cube + k].Parents[0], cube);
        EXPECT_NEAR(std::fabs(p.z), 2, 1e-5);  // the axis is Z
        EXPECT_NEAR(std::hypot(p.x, p.y), 2 * std::sqrt(2.f), 1e-5);
    }
}

TEST(SolidTools, EmptyClicksMakeTheFreePointsTheSolidStandsOn) {
    struct Case {
        const char* name;
        int tag, value;
        std::vector<std::pair<float, float>> clicks;
        std::vector<int> slots;  // where the new points went
        int members;
    } const cases[] = {
        {"cube", kPolyhedron, 2, {{1, 1}, {5, 1}}, {0, 1}, 20},
        {"cone", kCone, 0, {{1, 1}, {1, 6}}, {0, 1}, 0},
        {"octagonal frustum", kFrustum, 8, {{1, 1}, {1, 6}}, {0, 1}, 40},
        {"dodecahedron", kPolyhedron, 4, {{1, 1}, {5, 1}}, {0, 1}, 50},
        {"sphere through three points", kSphere3, 0, {{0, 0}, {4, 0}, {0, 4}}, {0, 1, 4}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        ASSERT_TRUE(v.Tools().StartTool(c.tag, c.value));
        for (const auto& [x, y] : c.clicks) v.Click(x, y);
        const int points = int(c.clicks.size());
        // On an empty viewport the click points take rows 11 onward and the solid follows them:
        // two clicks put the solid on row 13.
        const int solid = 11 + points;
        const TmyObject& o = v.table[solid];
        EXPECT_EQ(o.Kind, Kind::Solid);
        EXPECT_FALSE(o.Undefined);
        for (int i = 0; i < points; ++i) {
            const TmyObject& p = v.table[11 + i];
            EXPECT_EQ(p.Kind, Kind::Point);
            EXPECT_EQ(p.SubKind, PointSub::Free);
            EXPECT_EQ(p.Pos.x, c.clicks[size_t(i)].first);
            EXPECT_EQ(p.Pos.y, c.clicks[size_t(i)].second);
            EXPECT_EQ(o.Parents[size_t(c.slots[size_t(i)])], 11 + i);
        }
        const MemberBlock members = GeneratedMembers(v.table, solid);
        EXPECT_EQ(members.Edges + members.Vertices, c.members);
        // One undo step takes the points, the solid and its members away, and redo brings
        // them all back, however many members there are.
        ASSERT_EQ(v.history.HistTop, 1);
        // Choosing the selection arrow removes the next solid the tool had already started, so
        // only the finished rows are left to undo.
        v.Tools().ChooseSelectionArrow();
        const int last = solid + c.members;
        // Undo deletes the points, the solid and every member at once: for the cube that is 2 + 1
        // + 20 = 23 rows.
        EXPECT_EQ(int(UndoStep(v.table, v.history).Deleted.size()), points + 1 + c.members);
        for (int row = 11; row <= last; ++row) EXPECT_FALSE(v.table[row].Alive());
        RedoStep(v.table, v.history);
        for (int row = 11; row <= last; ++row) EXPECT_TRUE(v.table[row].Alive());
    }
}

TEST(SolidTools, AClickOnALineGivesTheCentreAsAPointBoundToIt) {
    SolidScene s;
    Viewport& v = s.v;
    ASSERT_TRUE(v.Tools().StartTool(kCone));
    // A click on the line (row 15) makes a new point bound to that line, and that point becomes
    // the cone's centre in place of the line itself.
    v.Click(2.5f, 0, 15);
    v.Click(0, 0, 12);
    // The new centre point takes row 18 ahead of the cone, which ends up on row 19.
    const int centre = 18, cone = 19;
    EXPECT_EQ(v.table[centre].Kind, Kind::Point);
    EXPECT_EQ(v.table[centre].SubKind, PointSub::Bound);
    EXPECT_EQ(v.table[centre].Parents[1], 15);
    EXPECT_NEAR(v.table[centre].Pos.x, 2.5f, 1e-5);
    EXPECT_EQ(v.table[cone].Parents[0], centre);
    EXPECT_EQ(v.table[cone].Parents[1], 12);
    EXPECT_FALSE(v.table[cone].Undefined);
}

TEST(SolidTools, HoverAcceptsWhatEachStepCanUse) {
    SolidScene s;
    Viewport& v = s.v;
    // Accepts only needs these rows' kinds, so they are not recomputed.
    const int circle = AddObject(v.table, Kind::Circle, CircleSub::PointNormal, {11, 12});
    const int sphere = AddObject(v.table, Kind::Solid, SolidSub::Sphere, {11, 12});
    struct Case {
        const char* name;
        int tag, value;
        std::vector<int> picks;
        int hovered;
        bool accepted;
    } const cases[] = {
        {"a sphere's centre on a point", kSphere, 0, {}, 11, true},
        {"a sphere's centre on a circle", kSphere, 0, {}, circle, true},
        {"a sphere's centre on a plane", kSphere, 0, {}, 17, true},
        {"a sphere's centre on a sphere", kSphere, 0, {}, sphere, false},
        {"a cone's axis along a line", kCone, 0, {11}, 15, true},
        {"a cone's axis normal to a plane", kCone, 0, {11}, 17, true},
        {"a cone's axis along a sphere", kCone, 0, {11}, sphere, false},
        {"a cube's axis to a point", kPolyhedron, 2, {11}, 12, true},
        {"a regular frustum's base on a point", kFrustum, 4, {}, 11, true},
        {"a frustum's polygon", kFrustum, 0, {}, 17, true},
        {"a frustum's polygon, not a point", kFrustum, 0, {}, 11, false},
        {"a sphere's second point, not a line", kSphere3, 0, {11}, 15, false},
        {"a sphere's third point", kSphere3, 0, {11, 13}, 14, true},
    };
    // Each case starts the tool again, clicks its earlier picks, asks Accepts about the hovered
    // row, then ends the tool with the selection arrow before the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(v.Tools().StartTool(c.tag, c.value));
        for (const int row : c.picks) v.Click(0, 0, row);
        EXPECT_EQ(v.Tools().Accepts(c.hovered), c.accepted);
        v.Tools().ChooseSelectionArrow();
    }
}

// Until the next click the solid shows where that click would put it.
TEST(SolidTools, ThePreviewFollowsTheMouse) {
    struct Case {
        const char* name;
        int tag, value;
        std::vector<std::pair<float, float>> clicks;
        std::function<void(const TmyObject&, float x, float y)> check;
    } const cases[] = {
        {"a cone's axis turns to the mouse",
         kCone,
         0,
         {{0, 0}},
         [](const TmyObject& o, float x, float y) {
             // The cone's centre is the click at the origin, so its axis is the unit vector
             // towards the mouse: at (3, 4) PlaneEq starts (0.6, 0.8).
             EXPECT_NEAR(o.PlaneEq.x, x / std::hypot(x, y), 1e-5);
             EXPECT_NEAR(o.PlaneEq.y, y / std::hypot(x, y), 1e-5);
         }},
        {"a sphere's centre follows the mouse",
         kSphere,
         0,
         {},
         [](const TmyObject& o, float x, float y) {
             EXPECT_NEAR(o.Pos.x, x, 1e-5);
             EXPECT_NEAR(o.Pos.y, y, 1e-5);
         }},
        {"a sphere through three points reaches the mouse",
         kSphere3,
         0,
         {{0, 0}, {4, 0}},
         [](const TmyObject& o, float x, float y) {
             // With (0, 0) and (4, 0) clicked, the mouse serves as the third point, so its
             // distance from the centre equals the radius Size.
             EXPECT_NEAR(VecDist(o.Pos, TPos{x, y, 0, 0, 0}), o.Size, 1e-4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        ASSERT_TRUE(v.Tools().StartTool(c.tag, c.value));
        for (const auto& [x, y] : c.clicks) v.Click(x, y);
        // The reference is taken once, so the preview must update this same row on each move
        // rather than add another.
        const TmyObject& o = v.table[v.table.LastRow];
        // Two positions check that the preview follows the mouse rather than being placed only
        // once.
        for (const auto& [x, y] : {std::pair{3.f, 4.f}, std::pair{-2.f, 5.f}}) {
            v.controller.Move(Viewport::At(MouseButton::None, x, y));
            EXPECT_FALSE(o.Undefined);
            EXPECT_FALSE(v.table.RowCurves[size_t(v.table.LastRow)].empty());
            c.check(o, x, y);
        }
    }
}

TEST(SolidTools, RightButtonCancelsASphereThatLacksItsThirdPoint) {
    Viewport v;
    ASSERT_TRUE(v.Tools().StartTool(kSphere3));
    v.Click(0, 0);
    v.Click(4, 0);
    // With only two of its three points, the right button removes the click points and the solid:
    // LastRow falls back to 10 and no history entry remains.
    v.RightClick();
    EXPECT_EQ(v.table.LastRow, 10);
    EXPECT_FALSE(v.Tools().State().constructing);
    EXPECT_EQ(v.history.HistTop, 0);
}

// The hint after the tool starts and after each click but the last, in every language.
TEST(SolidTools, HintsNameTheSolidAndWhatToPickNext) {
    using Texts = std::array<const char*, 3>;  // simplified, traditional, English
    const Texts centre = {"1-选择中心点", "1-選擇中心點", "1-Select a Center Point"};
    const Texts normal = {"2-选择法线(点、直线、圆或平面)", "2-選擇法線(點、直線、圓或平面)",
                          "2-Select a Normal Line (Point,Line,Circle or Plane)"};
    const Texts baseAndAxis = {"选择基点和法线", "選擇基點和法線",
                               "Select a Base Point and a Normal Line"};
    const Texts polygon = {"选择多边形", "選擇多边形", "Select a Polygon"};
    const Texts vertices = {"逐点选取多面体的顶点(按右键结束选取)",
                            "逐點選取多面體的顶點(按右键結束選取)",
                            "Select Vertices of Polyhedron(Right Click to Finish)"};
    const Texts threePoints = {"选择三点...", "選擇三點...", "Select 3 Points..."};
    struct Case {
        int tag, value, subKind;
        std::vector<Texts> steps;
    } const cases[] = {
        {kSphere, 0, SolidSub::Sphere, {centre, normal}},
        {kCone, 0, SolidSub::Cone, {centre, normal}},
        {kPolyhedron, 4, SolidSub::Polyhedron, {centre, normal}},
        {kFrustum, 6, SolidSub::Frustum, {baseAndAxis, baseAndAxis}},
        {kFrustum, 0, SolidSub::Frustum, {polygon}},
        {kConvex, 0, SolidSub::Convex, {vertices, vertices, vertices, vertices}},
        {kSphere3, 0, SolidSub::ThreePointSphere, {threePoints, threePoints, threePoints}},
    };
    // The order matches the three entries of each Texts array.
    const Language languages[] = {Language::Simplified, Language::Traditional, Language::English};
    for (const Case& c : cases) {
        for (int l = 0; l < 3; ++l) {
            SCOPED_TRACE(std::to_string(c.tag) + " " + std::to_string(c.value) + " " +
                         c.steps[0][2]);
            Viewport v;
            v.context.Lang = languages[l];
            ASSERT_TRUE(v.Tools().StartTool(c.tag, c.value));
            std::vector<std::string> expected;
            for (size_t i = 0; i < c.steps.size(); ++i) {
                // Each hint is a space, the solid's kind name in that language, ": ", the step
                // text and "...".
                expected.push_back(" " + KindName(languages[l], Kind::Solid, c.subKind) + ": " +
                                   c.steps[i][size_t(l)] + "...");
                // The clicks fall at (0, 0), (1, 3), (2, 1) and (3, 4), since 3i mod 5 gives 0, 3,
                // 1 and 4.
                if (i + 1 < c.steps.size()) v.Click(float(i), float(3 * i % 5));
            }
            // Hints holds every hint in the order sent, so the whole sequence is compared at once.
            EXPECT_EQ(v.host.Hints, expected);
        }
    }
}

}  // namespace
}  // namespace varn3d

// Commands on the selection without a window: relations, quick construction, joining
// points, the creation order, renaming, nudging, formats, and the undo of each.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "command_fixture.h"
#include "interact/format_commands.h"
#include "interact/label_names.h"
#include "interact/merge_detach.h"
#include "interact/object_order.h"
#include "interact/quick_build.h"

namespace varn3d {
namespace {

using testing::CommandPage;
using testing::kCtrl;
using testing::kShift;
using testing::Summary;

// Members are initialised in declaration order, so rows come as a = (0,0), b = (4,0), the segment
// ab on them, then its midpoint m; m is thus a grandchild of a and b.
struct Chain : CommandPage {
    int a = Point(0, 0), b = Point(4, 0);
    int ab = Add(Kind::Line, LineSub::TwoPoint, {a, b});
    int m = Add(Kind::Point, PointSub::Midpoint, {ab});
};

// A vertex of a cube given a font passes it to the cube and the other vertices, not to the
// edges; the axes take the scene's label font, outside the history.
TEST(ApplyFont, PassesFromAMemberToItsFamilyAndToTheAxes) {
    // Built on a bare table and history, without a command page, so the call sees only the cube,
    // its base point and what the table holds from the start.
    ObjectTable table;
    TBackObj history;
    const int base = testing::AddObject(table, Kind::Point, PointSub::Free);
    const int cube = testing::AddCube(table, base);
    // The test relies on the cube's layout: edges start one row after the cube and the eight
    // vertices occupy the eight rows from cube + 13.
    const int firstEdge = cube + 1, firstVertex = cube + 13;
    Selection selection;
    // Only the third vertex is selected; the loop below still expects all eight vertices to get
    // size 14.
    selection.Rows = {firstVertex + 2};
    // The three fields come back as Name, Size and Colour from DefaultLabelFont below.
    ASSERT_TRUE(ApplyFont(table, history, selection, {"Serif", 14, 255}));
    EXPECT_EQ(table[cube].TagFont, "Serif");
    for (int v = firstVertex; v < firstVertex + 8; ++v) EXPECT_EQ(table[v].TagSize, 14) << v;
    EXPECT_EQ(table[firstEdge].TagFont, "");
    EXPECT_EQ(table[base].TagFont, "");
    // Rows 2 to 4 are the ones checked as the axes.
    for (int axis = 2; axis <= 4; ++axis) EXPECT_EQ(table[axis].TagFont, "Serif") << axis;
    const LabelFont defaults = DefaultLabelFont(table);
    EXPECT_EQ(defaults.Name, "Serif");
    EXPECT_EQ(defaults.Size, 14);
    EXPECT_EQ(defaults.Colour, 255);
    // Setting the default to what it already holds returns false.
    EXPECT_FALSE(SetDefaultLabelFont(table, defaults));  // nothing new
    // One undo clears the font from both the cube and the vertices, so the whole family change was
    // recorded as a single step.
    ASSERT_TRUE(UndoStep(table, history).Applied);
    EXPECT_EQ(table[cube].TagFont, "");
    EXPECT_EQ(table[firstVertex].TagFont, "");
}

TEST(SelectRelations, DirectParentsAndChildrenOnly) {
    Chain p;
    // From a alone, the first SelectChildren gives only ab, and the second, run on ab, gives only
    // m.
    p.Select({p.a});
    p.runner.Run(Command::SelectChildren);
    EXPECT_EQ(p.Selected(), std::vector<int>{p.ab});  // not M, a grandchild
    p.runner.Run(Command::SelectChildren);
    EXPECT_EQ(p.Selected(), std::vector<int>{p.m});
    p.runner.Run(Command::SelectParents);
    EXPECT_EQ(p.Selected(), std::vector<int>{p.ab});
    p.runner.Run(Command::SelectParents);
    EXPECT_EQ(p.Selected(), (std::vector<int>{p.a, p.b}));
    // After selecting both parents, the current row is b, the later of the two.
    EXPECT_EQ(p.table.CurrentRow, p.b);
}

TEST(SelectMatching, ByKindAndSubtype) {
    Chain p;
    // Row 0 as current row means there is nothing to match by, so Ctrl+A selects all four rows.
    p.table.CurrentRow = 0;
    p.Press('A', kCtrl);
    EXPECT_EQ(p.Selected(), (std::vector<int>{p.a, p.b, p.ab, p.m}));  // nothing current
    p.Select({p.a});
    p.Press('A', kCtrl);
    EXPECT_EQ(p.Selected(), (std::vector<int>{p.a, p.b, p.m}));  // every point
    p.Select({p.a});
    p.Press('A', kShift);
    EXPECT_EQ(p.Selected(), (std::vector<int>{p.a, p.b}));  // free points only
    // Hiding b in layer 0 takes it out of Shift+A, even though it is a free point.
    p.table[p.b].ObjShow[0] = false;
    p.Select({p.a});
    p.Press('A', kShift);
    EXPECT_EQ(p.Selected(), std::vector<int>{p.a});  // what this layer shows
}

TEST(HideOrShow, MixedSelectionIsShownFirstThenFlipped) {
    Chain p;
    // a is shown and b hidden, so the selection is mixed when H is first pressed.
    p.table[p.b].ObjShow[0] = false;
    p.Select({p.a, p.b});
    p.Press('H');
    EXPECT_TRUE(p.table[p.a].ObjShow[0]);
    EXPECT_TRUE(p.table[p.b].ObjShow[0]);
    p.Press('H');
    EXPECT_FALSE(p.table[p.a].ObjShow[0]);
    EXPECT_TRUE(p.Selected().empty());
    // Two presses gave two history steps.
    EXPECT_EQ(p.history.HistTop, 2);
}

TEST(QuickBuild, SegmentsFromTwoAndThreePoints) {
    CommandPage p;
    const int a = p.Point(0, 0), b = p.Point(4, 0), c = p.Point(0, 3);
    p.Select({a, b});
    // Tag 21 must be among the offered buttons before it is built.
    const auto shown = p.runner.State().QuickButtons;
    ASSERT_NE(std::find(shown.begin(), shown.end(), 21), shown.end());
    ASSERT_EQ(p.runner.QuickBuild(21).size(), 1u);
    // The segment's parents follow the selection order, a then b.
    EXPECT_EQ(p.table[p.table.LastRow].Parents[0], a);
    EXPECT_EQ(p.table[p.table.LastRow].Parents[1], b);

    p.Select({a, b, c});
    // Three points give a closed chain a-b, b-c, c-a; the sizes checked below are the lengths:
    // |ab| = 4, |bc| = sqrt(16 + 9) = 5, |ca| = 3.
    const auto built = p.runner.QuickBuild(21);
    ASSERT_EQ(built.size(), 3u);
    const std::pair<int, int> ends[] = {{a, b}, {b, c}, {c, a}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.table[built[i]].Parents[0], ends[i].first);
        EXPECT_EQ(p.table[built[i]].Parents[1], ends[i].second);
        EXPECT_NEAR(p.table[built[i]].Size, i == 0 ? 4 : i == 1 ? 5 : 3, 1e-5);
    }
    // Only the last segment built stays selected.
    EXPECT_EQ(p.Selected(), std::vector<int>{built.back()});
    p.Press('Z', kCtrl);  // the three go in one step
    EXPECT_FALSE(p.table[built[0]].Alive());
    EXPECT_FALSE(p.table[built[2]].Alive());
    // The row just before the three outlives the undo, so the undo removed only this build.
    EXPECT_TRUE(p.table[built[0] - 1].Alive());
}

TEST(QuickBuild, ButtonsForThreePointsAndMore) {
    CommandPage p;
    const int a = p.Point(0, 0), b = p.Point(4, 0), c = p.Point(0, 3);
    p.Select({a, b, c});
    const auto shown = p.runner.State().QuickButtons;
    // All six tags must be offered for three points.
    for (const int tag : {21, 27, 28, 32, 34, 41}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), tag), shown.end()) << tag;
    }
    const auto circle = p.runner.QuickBuild(32);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(p.table[circle[0]].Kind, Kind::Circle);
    // The three points form a right triangle with hypotenuse 5, whose circumscribed circle has
    // radius 2.5.
    EXPECT_NEAR(p.table[circle[0]].Size, 2.5, 1e-5);
    p.Select({a});
    EXPECT_TRUE(p.runner.QuickBuild(21).empty());  // one point builds no segment
}

// Selections that offer a drop-down item or one of the later buttons, what it builds and
// from which parents, and that one undo takes it all back.
TEST(QuickBuild, DropDownItemsAndLaterButtons) {
    // Tag and Value go to QuickItemFits and QuickBuild; Button is the tag that must be shown,
    // which is not always Tag: the frustum case builds 64 while expecting button 63, and the
    // cuboid case the other way round.
    struct Case {
        const char* Name;
        std::function<std::vector<int>(CommandPage&)> Setup;  // returns the selection
        int Tag, Value, Button;                               // what is clicked, on which button
        int Kind, SubKind;
        // Maps the selection to the leading parents expected on the first built row; only that
        // many parents are compared.
        std::function<std::vector<int>(const std::vector<int>&)> Parents;  // from the selection
        size_t Built = 1;
    };
    auto twoPoints = [](CommandPage& p) { return std::vector<int>{p.Point(0, 0), p.Point(3, 0)}; };
    // A segment from the origin to (0,0,4), along z; its row is returned.
    auto line = [](CommandPage& p) {
        const int a = p.Point(0, 0, 0), b = p.Point(0, 0, 4);
        return p.Add(Kind::Line, LineSub::TwoPoint, {a, b});
    };
    using V = std::vector<int>;
    const Case cases[] = {
        {"vector from a point", [](CommandPage& p) { return V{p.Point(1, 2)}; }, 22, 1, 22,
         Kind::Line, LineSub::Vector, [](const V& s) { return V{s[0]}; }},
        {"sum of two vectors",
         [](CommandPage& p) {
             const int o = p.Point(0, 0), a = p.Point(1, 0), b = p.Point(0, 1);
             return V{p.Add(Kind::Line, LineSub::Vector, {o, a}),
                      p.Add(Kind::Line, LineSub::Vector, {o, b})};
         },
         22, 2, 22, Kind::Line, LineSub::Vector,
         [](const V& s) {
             // The sum expects three zero parents ahead of the two vectors.
             return V{0, 0, 0, s[0], s[1]};
         }},
        {"square on two points", twoPoints, 46, 4, 46, Kind::Plane, PlaneSub::Polygon,
         [](const V& s) { return s; }},
        {"polygon through four points",
         [](CommandPage& p) {
             return V{p.Point(0, 0), p.Point(2, 0), p.Point(2, 2), p.Point(0, 2)};
         },
         46, 0, 46, Kind::Plane, PlaneSub::Polygon, [](const V& s) { return s; }},
        {"regular frustum", twoPoints, 64, 5, 63, Kind::Solid, SolidSub::Frustum,
         [](const V& s) { return s; }},
        {"cuboid", twoPoints, 63, 6, 64, Kind::Solid, SolidSub::Polyhedron,
         [](const V& s) { return s; }},
        {"intersection line of two planes",
         [](CommandPage& p) {
             const int a = p.Point(0, 0), b = p.Point(1, 0), c = p.Point(0, 1),
                       d = p.Point(0, 0, 1);
             return V{p.Add(Kind::Plane, PlaneSub::ThreePoint, {a, b, c}),
                      p.Add(Kind::Plane, PlaneSub::ThreePoint, {a, b, d})};
         },
         26, 0, 26, Kind::Line, LineSub::Intersection, [](const V& s) { return s; }},
        {"perpendicular plane, the point first",
         [&](CommandPage& p) {
             const int l = line(p);
             return V{l, p.Point(5, 5)};
         },
         44, 0, 44, Kind::Plane, PlaneSub::Perpendicular,
         [](const V& s) {
             // The selection is line then point, and the perpendicular plane is expected to list
             // the point first.
             return V{s[1], s[0]};
         }},
        {"distance of a point to a line, the lower kind first",
         [&](CommandPage& p) {
             const int l = line(p);
             return V{l, p.Point(5, 5)};
         },
         113, 5, 113, Kind::Calculation, CalculationSub::Distance,
         [](const V& s) {
             // The same swap: the point is the first parent though the line was selected first.
             return V{s[1], s[0]};
         }},
        {"tangent from a point to a circle",
         [](CommandPage& p) {
             const int c = p.Add(Kind::Circle, CircleSub::ThreePoint,
                                 {p.Point(1, 0), p.Point(0, 1), p.Point(-1, 0)});
             return V{p.Point(5, 0), c};
         },
         29, 0, 29, Kind::Line, LineSub::Tangent, [](const V& s) { return s; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CommandPage p;
        const std::vector<int> selection = c.Setup(p);
        // The selection is rebuilt with ToggleSelect in the order Setup returned, because the
        // expected parents depend on that order.
        p.tools.ClearSelection();
        for (const int row : selection) p.tools.ToggleSelect(row);
        const auto shown = p.runner.State().QuickButtons;
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.Button), shown.end());
        // The fit check runs on the same selection before building, so a case cannot pass on a
        // build alone.
        ASSERT_TRUE(QuickItemFits(p.table, p.Selected(), c.Tag, c.Value));
        // Snapshot before building; after one Ctrl+Z the table must match it, so the whole build
        // is one undo step.
        const auto before = Summary(p.table);
        const std::vector<int> built = p.runner.QuickBuild(c.Tag, c.Value);
        ASSERT_EQ(built.size(), c.Built);
        const TmyObject& o = p.table[built[0]];
        EXPECT_EQ(o.Kind, c.Kind);
        EXPECT_EQ(o.SubKind, c.SubKind);
        const std::vector<int> parents = c.Parents(selection);
        // Only the first parents.size() parents are compared; later parents are not checked.
        EXPECT_EQ(std::vector<int>(o.Parents.begin(), o.Parents.begin() + long(parents.size())),
                  parents);
        p.Press('Z', kCtrl);
        EXPECT_EQ(Summary(p.table), before);
    }
}

// Items that do not fit stay out: no sum from one point, no vector from two vectors, no
// polygon by vertices from two points, no frustum over a regular polygon.
TEST(QuickBuild, ItemsThatDoNotFit) {
    CommandPage p;
    const int a = p.Point(0, 0), b = p.Point(3, 0);
    p.Select({a});
    // One point does not fit the sum of vectors (22, 2).
    EXPECT_FALSE(QuickItemFits(p.table, p.Selected(), 22, 2));
    p.Select({a, b});
    EXPECT_FALSE(QuickItemFits(p.table, p.Selected(), 46, 0));
    EXPECT_FALSE(QuickItemFits(p.table, p.Selected(), 22, 1));
    // Two points do fit the square (46, 4); the square built here becomes the selection below.
    const auto square = p.runner.QuickBuild(46, 4);
    ASSERT_EQ(square.size(), 1u);
    p.Select({square[0]});
    EXPECT_FALSE(QuickItemFits(p.table, p.Selected(), 64, 0)) << "a regular polygon";
    // With the square alone selected, the same item builds nothing.
    EXPECT_TRUE(p.runner.QuickBuild(46, 4).empty());
}

// Ctrl goes both to PlanJoin and to the runner's CtrlHeld; Check runs after the command whether or
// not it joined anything.
struct JoinCase {
    const char* Name;
    std::function<std::vector<int>(CommandPage&)> Setup;  // returns the selection
    bool Ctrl;
    JoinKind Expected;
    std::function<void(CommandPage&)> Check;
};

TEST(MergeOrDetach, Cases) {
    const JoinCase cases[] = {
        {"a later free point binds to a segment",
         [](CommandPage& p) {
             const int s = p.Add(Kind::Line, LineSub::TwoPoint, {p.Point(0, 0), p.Point(10, 0)});
             // The point is made after the segment, so it is the later row and may bind to it.
             return std::vector<int>{p.Point(3, 2), s};
         },
         false, JoinKind::BindToCurve,
         [](CommandPage& p) {
             const TmyObject& q = p.table[p.table.LastRow];
             EXPECT_EQ(q.SubKind, PointSub::Bound);
             EXPECT_EQ(q.Parents[1], p.table.LastRow - 1);
             // Size is the fraction along the segment: (3,2) projects onto (3,0), which is 3 of
             // the segment's 10 units, 0.3.
             EXPECT_NEAR(q.Size, 0.3, 1e-5);
             EXPECT_NEAR(q.Pos.x, 3, 1e-4);
             EXPECT_NEAR(q.Pos.y, 0, 1e-4);
         }},
        {"a free point before the curve is refused",
         [](CommandPage& p) {
             const int q = p.Point(3, 2);
             const int s = p.Add(Kind::Line, LineSub::TwoPoint, {p.Point(0, 0), p.Point(10, 0)});
             // Here the point's row precedes the segment, and the join is expected to be refused.
             return std::vector<int>{s, q};
         },
         false, JoinKind::None, [](CommandPage&) {}},
        {"Ctrl merges two free points, the later into the earlier",
         [](CommandPage& p) {
             const int a = p.Point(0, 0), b = p.Point(1, 1);
             // The checks below rely on a fresh page giving a row 11 and b row 12; the point (5,5)
             // then takes 13 and the segment 14, so b is used by that segment.
             p.Add(Kind::Line, LineSub::TwoPoint, {p.Point(5, 5), b});
             return std::vector<int>{a, b};
         },
         true, JoinKind::Merge,
         [](CommandPage& p) {
             // b's row is dead, and the segment's second parent and its stored link both point at
             // a instead.
             EXPECT_FALSE(p.table[12].Alive());
             EXPECT_EQ(p.table[14].Parents[1], 11);
             EXPECT_EQ(p.table[14].Links[1], p.table[11].Id);
         }},
        {"without Ctrl the later point binds to the earlier",
         [](CommandPage& p) {
             return std::vector<int>{p.Point(0, 0), p.Point(1, 1)};
         },
         false, JoinKind::BindToPoint,
         [](CommandPage& p) {
             // Without Ctrl the later point, b, is kept but bound to a.
             EXPECT_EQ(p.table[12].SubKind, PointSub::Bound);
             EXPECT_EQ(p.table[12].Parents[1], 11);
         }},
        {"a free point used by three segments splits",
         [](CommandPage& p) {
             const int a = p.Point(0, 0);
             // a becomes the first end of all three segments.
             for (int k = 0; k < 3; ++k) p.Add(Kind::Line, LineSub::TwoPoint, {a, p.Point(k, 5)});
             return std::vector<int>{a};
         },
         false, JoinKind::Split,
         [](CommandPage& p) {
             // The two new points take rows 12 and 13, right after a, and afterwards each segment
             // starts at its own point among 11, 12 and 13.
             EXPECT_EQ(p.table[12].Kind, Kind::Point);
             EXPECT_EQ(p.table[13].Kind, Kind::Point);
             std::set<int> ends;
             for (int row = 14; row <= p.table.LastRow; ++row) {
                 if (p.table[row].Kind == Kind::Line) ends.insert(p.table[row].Parents[0]);
             }
             EXPECT_EQ(ends, (std::set<int>{11, 12, 13}));
             EXPECT_NEAR(p.table[12].Pos.x, -1, 1e-5);  // at a + (cos π, sin π)
         }},
        {"a midpoint detaches as a free point",
         [](CommandPage& p) {
             const int s = p.Add(Kind::Line, LineSub::TwoPoint, {p.Point(0, 0), p.Point(4, 0)});
             return std::vector<int>{p.Add(Kind::Point, PointSub::Midpoint, {s})};
         },
         false, JoinKind::Detach,
         [](CommandPage& p) {
             const TmyObject& q = p.table[p.table.LastRow];
             EXPECT_EQ(q.SubKind, PointSub::Free);
             // The detached point no longer refers to the segment: its subtype is free and its
             // first parent is 0.
             EXPECT_EQ(q.Parents[0], 0);
             EXPECT_NEAR(q.Pos.x, 2.5, 1e-5);
         }},
        {"a segment is never converted",
         [](CommandPage& p) {
             return std::vector<int>{
                 p.Add(Kind::Line, LineSub::TwoPoint, {p.Point(0, 0), p.Point(4, 0)})};
         },
         false, JoinKind::None, [](CommandPage&) {}},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CommandPage p;
        const std::vector<int> selected = c.Setup(p);
        p.tools.ClearSelection();
        for (const int row : selected) p.tools.ToggleSelect(row);
        // The plan is taken from the same selection and Ctrl state the command then uses, and
        // Run(Join) must succeed exactly when the plan is not None.
        EXPECT_EQ(PlanJoin(p.table, selected, c.Ctrl).Kind, c.Expected);
        const auto before = Summary(p.table);
        p.runner.CtrlHeld = c.Ctrl;
        const bool ran = p.runner.Run(Command::Join);
        EXPECT_EQ(ran, c.Expected != JoinKind::None);
        c.Check(p);
        // A refused join changed nothing, so there is nothing to undo.
        if (!ran) continue;
        p.Press('Z', kCtrl);
        EXPECT_EQ(Summary(p.table), before);
    }
}

TEST(ObjectOrder, ASegmentMovesBetweenItsEndsAndItsChildren) {
    CommandPage p;
    // Rows come as a, c, b, d, then ab, e, m; c is used only as an order target.
    const int a = p.Point(0, 0), c = p.Point(9, 9), b = p.Point(4, 0), d = p.Point(1, 1);
    const int ab = p.Add(Kind::Line, LineSub::TwoPoint, {a, b});
    const int e = p.Point(2, 2);
    const int m = p.Add(Kind::Point, PointSub::Midpoint, {ab});
    (void)c;
    // ab can move only between its later end b and its child m, skipping itself: d or e.
    EXPECT_EQ(OrderTargets(p.table, ab).Targets, (std::vector<int>{d, e}));
    // a can move up to the row before ab, its first child: c, b or d.
    EXPECT_EQ(OrderTargets(p.table, a).Targets, (std::vector<int>{c, b, d}));
    EXPECT_EQ(OrderTargets(p.table, m).Targets, (std::vector<int>{e}));

    const auto before = Summary(p.table);
    p.table.CurrentRow = ab;
    // ab takes d's row, the current row follows it, and m, now at its old place, names d as its
    // parent and is recomputed at x = 2.
    ASSERT_TRUE(p.runner.MoveTo(d));
    EXPECT_EQ(p.table[d].Kind, Kind::Line);
    EXPECT_EQ(p.table.CurrentRow, d);
    EXPECT_EQ(p.table[m].Parents[0], d);
    EXPECT_NEAR(p.table[m].Pos.x, 2, 1e-5);
    p.Press('Z', kCtrl);
    EXPECT_EQ(Summary(p.table), before);
}

TEST(ObjectOrder, MemberBlocksMoveWholeAndAreNeverSplit) {
    CommandPage p;
    const int base = p.Point(0, 0);
    const int cube = testing::AddCube(p.table, base);
    const int lone = p.Point(5, 5);
    p.Recompute();
    // A member row of the cube cannot be moved on its own.
    EXPECT_EQ(OrderTargets(p.table, cube + 1).Problem, OrderProblem::CannotMove);
    // The cube's block counts as one target, at its head row.
    EXPECT_EQ(OrderTargets(p.table, lone).Targets, (std::vector<int>{base, cube}));
    p.table.CurrentRow = lone;
    // Moving lone to the cube's head puts lone there and shifts the whole block down one row, so
    // the last vertex, at cube + 20 before, is now at cube + 21 and names cube + 1.
    ASSERT_TRUE(p.runner.MoveTo(cube));
    EXPECT_EQ(p.table[cube].Kind, Kind::Point);
    EXPECT_EQ(p.table[cube + 1].Kind, Kind::Solid);
    EXPECT_EQ(p.table[cube + 21].Parents[0], cube + 1);  // the last vertex names its owner
}

TEST(LabelNames, Runs) {
    struct Case {
        const char* Typed;
        std::vector<std::string> Names;
    };
    const Case cases[] = {
        {"P9", {"P9", "P10", "P11"}},
        {"A\\'", {"A'", "B'", "C'"}},
        {"Z", {"Z", "Z1", "Z2"}},
        {"AB", {"AB", "AC", "AD"}},
        {"x_1\\^2", {"x_1^2", "x_2^2", "x_3^2"}},
        {"Q99999999999999999999",
         {"Q99999999999999999999", "Q100000000000000000000", "Q100000000000000000001"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LabelRun(c.Typed, 3), c.Names) << c.Typed;
    // Refused: an empty name, blanks only, a lone backslash, and an escape with no name before it.
    for (const char* refused : {"", "  ", "\\", "\\'"}) {
        EXPECT_FALSE(LabelRun(refused, 3)) << refused;
    }
}

TEST(LabelNames, RenamesInSelectionOrder) {
    Chain p;
    // The selection order b, a, m decides who gets which name, not the row order.
    p.Select({p.b, p.a, p.m});
    ASSERT_TRUE(p.runner.Rename("P9"));
    EXPECT_EQ(p.table[p.b].Tag, "P9");
    EXPECT_EQ(p.table[p.a].Tag, "P10");
    EXPECT_EQ(p.table[p.m].Tag, "P11");
    p.Press('Z', kCtrl);
    // The undo does not bring back b's old tag; the test expects P12.
    EXPECT_EQ(p.table[p.b].Tag, "P12");
}

TEST(Nudge, ShiftArrowsAndOneUndoForARun) {
    CommandPage p;
    const int a = p.Point(1, 1);
    p.Select({a});
    // Each Shift+Right adds 0.01 to x: 1 + 3 × 0.01 = 1.03.
    for (int k = 0; k < 3; ++k) p.Press(Key::Right, kShift);
    EXPECT_NEAR(p.table[a].Pos.x, 1.03, 1e-5);
    // The third argument marks a keypad key; keypad 2 adds 0.01 to y and each keypad 8 takes 0.01
    // off, so 1 + 0.01 - 0.02 = 0.99.
    p.Press('2', kShift, true);  // keypad 2 goes with Up
    p.Press('8', kShift, true);
    p.Press('8', kShift, true);
    EXPECT_NEAR(p.table[a].Pos.y, 0.99, 1e-5);
    // Ctrl+Shift+Up moves z by 0.01.
    p.Press(Key::Up, testing::kCtrlShift);
    EXPECT_NEAR(p.table[a].Pos.z, 0.01, 1e-5);
    EXPECT_EQ(p.history.HistTop, 4);  // right x3, keypad 2, keypad 8 x2, Ctrl+Shift+Up
    p.Press('Z', kCtrl);
    p.Press('Z', kCtrl);
    p.Press('Z', kCtrl);
    p.Press('Z', kCtrl);
    // Four undos, one per recorded step, bring x and y back to 1.
    EXPECT_NEAR(p.table[a].Pos.x, 1, 1e-6);
    EXPECT_NEAR(p.table[a].Pos.y, 1, 1e-6);
}

// Three texts 20 pixels high, scattered; Shift+Enter lines them up, then each press adds a
// pixel between neighbours, Ctrl+Enter takes one away.
TEST(StackTexts, LineUpThenSpaceAPixelPerPress) {
    CommandPage p;
    // Two texts and a calculation, all handled as texts and each 20 pixels high.
    const int texts[] = {testing::AddObject(p.table, Kind::Text, TextSub::Text),
                         testing::AddObject(p.table, Kind::Calculation, CalculationSub::Calculator),
                         testing::AddObject(p.table, Kind::Text, TextSub::Text)};
    // The first text starts at (50.7, 100.9), which the stack keeps as its top.
    const float start[][2] = {{50.7f, 100.9f}, {80, 300}, {10, 40}};
    for (size_t k = 0; k < 3; ++k) {
        p.table[texts[k]].Pos = TPos{start[k][0], start[k][1], 0, 0, 0};
        p.table[texts[k]].TagPixH = 20;
    }
    const int point = p.Point(0, 0);
    p.Select({texts[2], point});
    p.Press(Key::Enter, kShift);
    EXPECT_EQ(p.table[texts[2]].Pos.y, 40) << "one text alone is not a stack";
    // Selected in the order 2, 0, 1, but stacked by row order.
    p.Select({texts[2], texts[0], texts[1]});
    EXPECT_FALSE(p.Press(Key::Enter)) << "plain Enter is left to the control with the focus";
    const auto before = Summary(p.table);
    auto ys = [&] {
        return std::vector<float>{p.table[texts[0]].Pos.y, p.table[texts[1]].Pos.y,
                                  p.table[texts[2]].Pos.y};
    };
    p.Press(Key::Enter, kShift);
    // Each Shift+Enter after the line-up adds one pixel per gap, so the second text moves by 1 and
    // the third by 2: 121 and 142.
    EXPECT_EQ(ys(), (std::vector<float>{100.9f, 120, 140})) << "in row order, under the first";
    EXPECT_EQ(p.table[texts[2]].Pos.x, 50.7f);
    p.Press(Key::Enter, kShift);
    EXPECT_EQ(ys(), (std::vector<float>{100.9f, 121, 142}));
    // Two Ctrl+Enter take the gap from +1 to -1: 120 - 1 = 119 and 140 - 2 = 138.
    p.Press(Key::Enter, kCtrl);
    p.Press(Key::Enter, kCtrl);
    EXPECT_EQ(ys(), (std::vector<float>{100.9f, 119, 138}));
    // Four steps: the line-up, one spacing, and two tightenings.
    EXPECT_EQ(p.history.HistTop, 4);
    for (int k = 0; k < 4; ++k) p.Press('Z', kCtrl);
    EXPECT_EQ(Summary(p.table), before);
}

// A point bound to an iteration steps through the iteration's points, not past either end.
TEST(StepKeys, APointOnAnIterationWalksItsPoints) {
    CommandPage p;
    // The iteration's three points at x = 0, 1 and 2 are written straight into RowVerts.
    const int iteration = testing::AddObject(p.table, Kind::Iteration, 1);
    p.table.RowVerts[size_t(iteration)] = {TPos{0, 0, 0, 0, 0}, TPos{1, 0, 0, 0, 0},
                                           TPos{2, 0, 0, 0, 0}};
    const int point = testing::AddObject(p.table, Kind::Point, PointSub::Bound);
    p.table[point].Parents[1] = iteration;
    // Size holds the index of the point it sits on, starting at 1.
    p.table[point].Size = 1;
    p.table[point].RuleY.z = 100;  // its parameter range lets every index through
    p.table.CurrentRow = point;
    const struct {
        int Key;
        float Index, X;
    } presses[] = {{'+', 2, 2}, {'=', 2, 2}, {'-', 1, 1}, {'-', 0, 0}, {'-', 0, 0}};
    for (const auto& press : presses) {
        p.Press(press.Key);
        EXPECT_EQ(p.table[point].Size, press.Index);
        EXPECT_EQ(p.table[point].Pos.x, press.X);
    }
}

// F fills and opens solids: filled loses the texture, opened a polyhedron shows its
// inside; a sphere opened does not; a point does not fill.
TEST(FillKey, SolidsByTheirSubtype) {
    struct Case {
        const char* Name;
        int Tag, Value;
        bool InsideWhenOpen;
    };
    // Each case is a quick-build item from two points and whether the opened solid should show its
    // inside through Invert.
    const Case cases[] = {{"cube", 63, 2, true}, {"sphere", 61, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CommandPage p;
        const int a = p.Point(0, 0), b = p.Point(0, 0, 2);
        p.Select({a});
        // F on a single point is not handled.
        EXPECT_FALSE(p.Press('F'));
        p.Select({a, b});
        const int solid = p.runner.QuickBuild(c.Tag, c.Value).at(0);
        TmyObject& o = p.table[solid];
        // A known start: not filled, Mask on, Invert off.
        o.Return = false;
        o.Mask = true;
        o.Invert = false;
        const auto before = Summary(p.table);
        p.Press('F');
        // The first F sets Return and clears Mask; the second clears Return and sets Invert only
        // for the cube.
        EXPECT_TRUE(o.Return);
        EXPECT_FALSE(o.Mask);
        p.Press('F');
        EXPECT_FALSE(o.Return);
        EXPECT_EQ(o.Invert, c.InsideWhenOpen);
        p.Press('Z', kCtrl);
        p.Press('Z', kCtrl);
        // The two presses are two undo steps.
        EXPECT_EQ(Summary(p.table), before);
    }
}

// With the pen down the line and colour commands set the pen and leave the selection alone.
TEST(PenDown, LineStyleAndColourGoToThePen) {
    Chain p;
    p.Select({p.ab});
    p.runner.PenDown = true;
    const auto before = Summary(p.table);
    // Neither the table nor the history may change while the pen is down.
    const int top = p.history.HistTop;
    EXPECT_TRUE(p.runner.Run(Command::LineStyle, 8));
    EXPECT_TRUE(p.runner.Run(Command::LineStyle, 4));
    EXPECT_TRUE(p.runner.Run(Command::Colour, 1));
    // The two LineStyle values 8 and 4 end up as the pen's LineStyle 1 and Width 4.
    EXPECT_EQ(p.runner.Pen.LineStyle, 1);
    EXPECT_EQ(p.runner.Pen.Width, 4);
    EXPECT_EQ(p.runner.Pen.Colour, kColourTable[1]);
    EXPECT_EQ(Summary(p.table), before);
    EXPECT_EQ(p.history.HistTop, top);
    p.runner.PenDown = false;
    p.runner.Run(Command::LineStyle, 8);
    // With the pen up, the same command changes the selected segment instead.
    EXPECT_EQ(p.table[p.ab].Style, 1);
}

// The join item says what it would do: merge with Ctrl, else bind; split; or all three.
TEST(JoinCaption, FollowsTheSelectionAndCtrl) {
    Chain p;
    const int free = p.Point(7, 7);
    struct Case {
        std::vector<int> Selection;
        bool Ctrl;
        const char* Caption;
    };
    // For a free pair Ctrl decides between Merge and Bound; the midpoint alone gives Split; the
    // segment alone gives all three.
    const Case cases[] = {{{p.a, free}, true, "&Merge"},
                          {{p.a, free}, false, "Bound"},
                          {{p.m}, false, "&Split"},
                          {{p.ab}, false, "Bound/Merge(Ctrl)/Split"}};
    // English is set so the captions compare as plain strings.
    p.context.Lang = Language::English;
    for (const Case& c : cases) {
        p.tools.ClearSelection();
        for (const int row : c.Selection) p.tools.ToggleSelect(row);
        p.runner.CtrlHeld = c.Ctrl;
        EXPECT_EQ(p.runner.State().JoinCaption, c.Caption);
    }
}

// The face-on item is there for one plane alone and names it.
TEST(FacePlane, EnabledForOnePlaneAndNamesIt) {
    Chain p;
    const int c = p.Point(0, 3);
    const int plane = p.Add(Kind::Plane, PlaneSub::ThreePoint, {p.a, p.b, c});
    p.table[plane].Tag = "Base";
    p.context.Lang = Language::English;
    const struct {
        std::vector<int> Selection;
        const char* Caption;
    } cases[] = {{{plane}, "&Face to Plane Base"},
                 {{plane, p.a}, "&Face to Plane ..."},
                 {{p.ab}, "&Face to Plane ..."}};
    for (const auto& k : cases) {
        p.tools.ClearSelection();
        for (const int row : k.Selection) p.tools.ToggleSelect(row);
        const CommandState state = p.runner.State();
        // The item is enabled only for the plane selected alone.
        EXPECT_EQ(state.IsEnabled(Command::FacePlane),
                  k.Selection.size() == 1 && k.Selection[0] == plane);
        // A single plane is named by its tag; any other selection gets the "..." caption.
        EXPECT_EQ(state.FaceCaption, k.Caption);
    }
    p.Select({plane});
    // Ctrl+Q is handled, and it passes FacePlane on to the window, where it is the last command
    // recorded.
    EXPECT_TRUE(p.Press('Q', kCtrl));
    EXPECT_EQ(p.window.Window.back().first, Command::FacePlane);
}

TEST(Formats, EachIsOneUndoStep) {
    struct Case {
        const char* Name;
        std::function<void(Chain&)> Run;
        std::function<void(Chain&)> Check;
    };
    // Each case changes the same start: two layers, a hidden in layer 1, every label flag of a on,
    // and a with ab selected.
    const Case cases[] = {
        {"large point", [](Chain& p) { p.runner.Run(Command::DotStyle, 5); },
         [](Chain& p) { EXPECT_EQ(p.table[p.a].Width, 10); }},
        {"sphere point", [](Chain& p) { p.runner.Run(Command::DotStyle, 7); },
         [](Chain& p) { EXPECT_EQ(p.table[p.a].Style, 1); }},
        {"dashed line", [](Chain& p) { p.runner.Run(Command::LineStyle, 8); },
         [](Chain& p) { EXPECT_EQ(p.table[p.ab].Style, 1); }},
        {"red", [](Chain& p) { p.runner.Run(Command::Colour, 1); },
         [](Chain& p) {
             EXPECT_EQ(p.table[p.ab].Color, (TColor{1, 0, 0, 1}));
         }},
        {"font",
         [](Chain& p) {
             p.runner.ApplyFont({"Times New Roman", 14, 255, true});
         },
         [](Chain& p) {
             EXPECT_EQ(p.table[p.a].TagFont, "Times New Roman");
             EXPECT_EQ(p.table[p.a].TagStyle, "1000");
         }},
        {"trace", [](Chain& p) { p.Press('T', kCtrl); },
         [](Chain& p) { EXPECT_TRUE(p.table[p.ab].Trace); }},
        {"bold labels", [](Chain& p) { p.Press('B', kCtrl); },
         [](Chain& p) {
             EXPECT_EQ(p.table[p.a].TagStyle, "1000");
             EXPECT_EQ(p.table[p.ab].TagStyle, "");  // its label is not shown
             // Row 1, outside the selection, also gets the bold style.
             EXPECT_EQ(p.table[1].TagStyle, "1000");
         }},
        {"larger labels", [](Chain& p) { p.Press('.', testing::kAlt); },
         [](Chain& p) { EXPECT_EQ(p.table[p.a].TagSize, 9); }},
        {"labels", [](Chain& p) { p.Press('K'); },
         [](Chain& p) { EXPECT_TRUE(p.table[p.ab].TagShow[5]); }},
        {"layer inserted", [](Chain& p) { p.runner.SetLayerCount(3); },
         [](Chain& p) { EXPECT_EQ(p.doc.LayerMax, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Chain p;
        p.Layers(2, 0);
        p.table[p.a].ObjShow[1] = false;
        p.table[p.a].TagShow.fill(true);
        p.Select({p.a, p.ab});
        const auto before = Summary(p.table);
        c.Run(p);
        c.Check(p);
        // Each format must change the table, so the undo check below is not met trivially.
        EXPECT_NE(Summary(p.table), before);
        p.Press('Z', kCtrl);
        EXPECT_EQ(Summary(p.table), before);
        // The layer count returns to 2 after the undo, the inserted layer included.
        EXPECT_EQ(p.doc.LayerMax, 2);
    }
}

}  // namespace
}  // namespace varn3d

// Commands on the selection without a window: relations, quick construction, joining
// points, the creation order, renaming, nudging, formats, and the undo of each.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "command_fixture.h"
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

struct Chain : CommandPage {
    int a = Point(0, 0), b = Point(4, 0);
    int ab = Add(Kind::Line, LineSub::TwoPoint, {a, b});
    int m = Add(Kind::Point, PointSub::Midpoint, {ab});
};

TEST(SelectRelations, DirectParentsAndChildrenOnly) {
    Chain p;
    p.Select({p.a});
    p.runner.Run(Command::SelectChildren);
    EXPECT_EQ(p.Selected(), std::vector<int>{p.ab});  // not M, a grandchild
    p.runner.Run(Command::SelectChildren);
    EXPECT_EQ(p.Selected(), std::vector<int>{p.m});
    p.runner.Run(Command::SelectParents);
    EXPECT_EQ(p.Selected(), std::vector<int>{p.ab});
    p.runner.Run(Command::SelectParents);
    EXPECT_EQ(p.Selected(), (std::vector<int>{p.a, p.b}));
    EXPECT_EQ(p.table.CurrentRow, p.b);
}

TEST(SelectMatching, ByKindAndSubtype) {
    Chain p;
    p.table.CurrentRow = 0;
    p.Press('A', kCtrl);
    EXPECT_EQ(p.Selected(), (std::vector<int>{p.a, p.b, p.ab, p.m}));  // nothing current
    p.Select({p.a});
    p.Press('A', kCtrl);
    EXPECT_EQ(p.Selected(), (std::vector<int>{p.a, p.b, p.m}));  // every point
    p.Select({p.a});
    p.Press('A', kShift);
    EXPECT_EQ(p.Selected(), (std::vector<int>{p.a, p.b}));  // free points only
    p.table[p.b].ObjShow[0] = false;
    p.Select({p.a});
    p.Press('A', kShift);
    EXPECT_EQ(p.Selected(), std::vector<int>{p.a});  // what this layer shows
}

TEST(HideOrShow, MixedSelectionIsShownFirstThenFlipped) {
    Chain p;
    p.table[p.b].ObjShow[0] = false;
    p.Select({p.a, p.b});
    p.Press('H');
    EXPECT_TRUE(p.table[p.a].ObjShow[0]);
    EXPECT_TRUE(p.table[p.b].ObjShow[0]);
    p.Press('H');
    EXPECT_FALSE(p.table[p.a].ObjShow[0]);
    EXPECT_TRUE(p.Selected().empty());
    EXPECT_EQ(p.history.HistTop, 2);
}

TEST(QuickBuild, SegmentsFromTwoAndThreePoints) {
    CommandPage p;
    const int a = p.Point(0, 0), b = p.Point(4, 0), c = p.Point(0, 3);
    p.Select({a, b});
    const auto shown = p.runner.State().QuickButtons;
    ASSERT_NE(std::find(shown.begin(), shown.end(), 21), shown.end());
    ASSERT_EQ(p.runner.QuickBuild(21).size(), 1u);
    EXPECT_EQ(p.table[p.table.LastRow].Parents[0], a);
    EXPECT_EQ(p.table[p.table.LastRow].Parents[1], b);

    p.Select({a, b, c});
    const auto built = p.runner.QuickBuild(21);
    ASSERT_EQ(built.size(), 3u);
    const std::pair<int, int> ends[] = {{a, b}, {b, c}, {c, a}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.table[built[i]].Parents[0], ends[i].first);
        EXPECT_EQ(p.table[built[i]].Parents[1], ends[i].second);
        EXPECT_NEAR(p.table[built[i]].Size, i == 0 ? 4 : i == 1 ? 5 : 3, 1e-5);
    }
    EXPECT_EQ(p.Selected(), std::vector<int>{built.back()});
    p.Press('Z', kCtrl);  // the three go in one step
    EXPECT_FALSE(p.table[built[0]].Alive());
    EXPECT_FALSE(p.table[built[2]].Alive());
    EXPECT_TRUE(p.table[built[0] - 1].Alive());
}

TEST(QuickBuild, ButtonsForThreePointsAndMore) {
    CommandPage p;
    const int a = p.Point(0, 0), b = p.Point(4, 0), c = p.Point(0, 3);
    p.Select({a, b, c});
    const auto shown = p.runner.State().QuickButtons;
    for (const int tag : {21, 27, 28, 32, 34, 41}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), tag), shown.end()) << tag;
    }
    const auto circle = p.runner.QuickBuild(32);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(p.table[circle[0]].Kind, Kind::Circle);
    EXPECT_NEAR(p.table[circle[0]].Size, 2.5, 1e-5);
    p.Select({a});
    EXPECT_TRUE(p.runner.QuickBuild(21).empty());  // one point builds no segment
}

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
             return std::vector<int>{p.Point(3, 2), s};
         },
         false, JoinKind::BindToCurve,
         [](CommandPage& p) {
             const TmyObject& q = p.table[p.table.LastRow];
             EXPECT_EQ(q.SubKind, PointSub::Bound);
             EXPECT_EQ(q.Parents[1], p.table.LastRow - 1);
             EXPECT_NEAR(q.Size, 0.3, 1e-5);
             EXPECT_NEAR(q.Pos.x, 3, 1e-4);
             EXPECT_NEAR(q.Pos.y, 0, 1e-4);
         }},
        {"a free point before the curve is refused",
         [](CommandPage& p) {
             const int q = p.Point(3, 2);
             const int s = p.Add(Kind::Line, LineSub::TwoPoint, {p.Point(0, 0), p.Point(10, 0)});
             return std::vector<int>{s, q};
         },
         false, JoinKind::None, [](CommandPage&) {}},
        {"Ctrl merges two free points, the later into the earlier",
         [](CommandPage& p) {
             const int a = p.Point(0, 0), b = p.Point(1, 1);
             p.Add(Kind::Line, LineSub::TwoPoint, {p.Point(5, 5), b});
             return std::vector<int>{a, b};
         },
         true, JoinKind::Merge,
         [](CommandPage& p) {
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
             EXPECT_EQ(p.table[12].SubKind, PointSub::Bound);
             EXPECT_EQ(p.table[12].Parents[1], 11);
         }},
        {"a free point used by three segments splits",
         [](CommandPage& p) {
             const int a = p.Point(0, 0);
             for (int k = 0; k < 3; ++k) p.Add(Kind::Line, LineSub::TwoPoint, {a, p.Point(k, 5)});
             return std::vector<int>{a};
         },
         false, JoinKind::Split,
         [](CommandPage& p) {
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
        EXPECT_EQ(PlanJoin(p.table, selected, c.Ctrl).Kind, c.Expected);
        const auto before = Summary(p.table);
        p.runner.CtrlHeld = c.Ctrl;
        const bool ran = p.runner.Run(Command::Join);
        EXPECT_EQ(ran, c.Expected != JoinKind::None);
        c.Check(p);
        if (!ran) continue;
        p.Press('Z', kCtrl);
        EXPECT_EQ(Summary(p.table), before);
    }
}

TEST(ObjectOrder, ASegmentMovesBetweenItsEndsAndItsChildren) {
    CommandPage p;
    const int a = p.Point(0, 0), c = p.Point(9, 9), b = p.Point(4, 0), d = p.Point(1, 1);
    const int ab = p.Add(Kind::Line, LineSub::TwoPoint, {a, b});
    const int e = p.Point(2, 2);
    const int m = p.Add(Kind::Point, PointSub::Midpoint, {ab});
    (void)c;
    EXPECT_EQ(OrderTargets(p.table, ab).Targets, (std::vector<int>{d, e}));
    EXPECT_EQ(OrderTargets(p.table, a).Targets, (std::vector<int>{c, b, d}));
    EXPECT_EQ(OrderTargets(p.table, m).Targets, (std::vector<int>{e}));

    const auto before = Summary(p.table);
    p.table.CurrentRow = ab;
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
    EXPECT_EQ(OrderTargets(p.table, cube + 1).Problem, OrderProblem::CannotMove);
    EXPECT_EQ(OrderTargets(p.table, lone).Targets, (std::vector<int>{base, cube}));
    p.table.CurrentRow = lone;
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
    for (const char* refused : {"", "  ", "\\", "\\'"}) {
        EXPECT_FALSE(LabelRun(refused, 3)) << refused;
    }
}

TEST(LabelNames, RenamesInSelectionOrder) {
    Chain p;
    p.Select({p.b, p.a, p.m});
    ASSERT_TRUE(p.runner.Rename("P9"));
    EXPECT_EQ(p.table[p.b].Tag, "P9");
    EXPECT_EQ(p.table[p.a].Tag, "P10");
    EXPECT_EQ(p.table[p.m].Tag, "P11");
    p.Press('Z', kCtrl);
    EXPECT_EQ(p.table[p.b].Tag, "P12");
}

TEST(Nudge, ShiftArrowsAndOneUndoForARun) {
    CommandPage p;
    const int a = p.Point(1, 1);
    p.Select({a});
    for (int k = 0; k < 3; ++k) p.Press(Key::Right, kShift);
    EXPECT_NEAR(p.table[a].Pos.x, 1.03, 1e-5);
    p.Press('2', kShift, true);  // keypad 2 goes with Up
    p.Press('8', kShift, true);
    p.Press('8', kShift, true);
    EXPECT_NEAR(p.table[a].Pos.y, 0.99, 1e-5);
    p.Press(Key::Up, testing::kCtrlShift);
    EXPECT_NEAR(p.table[a].Pos.z, 0.01, 1e-5);
    EXPECT_EQ(p.history.HistTop, 4);  // right x3, keypad 2, keypad 8 x2, Ctrl+Shift+Up
    p.Press('Z', kCtrl);
    p.Press('Z', kCtrl);
    p.Press('Z', kCtrl);
    p.Press('Z', kCtrl);
    EXPECT_NEAR(p.table[a].Pos.x, 1, 1e-6);
    EXPECT_NEAR(p.table[a].Pos.y, 1, 1e-6);
}

TEST(Formats, EachIsOneUndoStep) {
    struct Case {
        const char* Name;
        std::function<void(Chain&)> Run;
        std::function<void(Chain&)> Check;
    };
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
        EXPECT_NE(Summary(p.table), before);
        p.Press('Z', kCtrl);
        EXPECT_EQ(Summary(p.table), before);
        EXPECT_EQ(p.doc.LayerMax, 2);
    }
}

}  // namespace
}  // namespace varn3d

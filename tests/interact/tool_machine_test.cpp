// The construction tool machine driven by injected picks: what each click creates, the
// kind changes on the way, finishing, cancelling, and the object limit.
#include <gtest/gtest.h>

#include <functional>

#include "document/members.h"
#include "document/reserved_rows.h"
#include "document/scene_switches.h"
#include "interact_fixture.h"
#include "io/document_file.h"
#include "io/sgf_writer.h"

namespace varn3d {
namespace {

using testing::AddObject;
using testing::Viewport;

TEST(ToolMachine, SegmentByTwoEmptyClicksMakesTwoFreePointsAndTheSegment) {
    Viewport v;
    ASSERT_TRUE(v.Tools().StartTool(21));
    // Each click in empty space becomes a free point (rows 11 and 12), and the segment ends up on
    // row 13.
    v.Click(1, 2);
    v.Click(5, 2);

    const TmyObject& a = v.table[11];
    const TmyObject& b = v.table[12];
    const TmyObject& segment = v.table[13];
    EXPECT_EQ(a.Kind, 1);
    EXPECT_EQ(a.SubKind, 1);
    // The w component is compared with itself, so only x, y, z and the last field are checked.
    EXPECT_EQ(a.Pos, (TPos{1, 2, 0, a.Pos.w, 0}));
    EXPECT_EQ(b.Pos.x, 5);
    EXPECT_EQ(segment.Kind, 2);
    EXPECT_EQ(segment.Parents[0], 11);
    EXPECT_EQ(segment.Parents[1], 12);
    EXPECT_EQ(segment.Links[0], a.Id);
    EXPECT_EQ(segment.Links[1], b.Id);
    // The length from (1, 2) to (5, 2) is 4.
    EXPECT_NEAR(segment.Size, 4, 1e-6);
    EXPECT_TRUE(segment.Selected);
    // One undo step for all three rows, and the tool goes on with the next segment.
    ASSERT_EQ(v.history.HistTop, 1);
    EXPECT_EQ(v.history.HistEntries[0].Action, HistCreate);
    EXPECT_EQ(v.history.HistEntries[0].Count, 3);
    EXPECT_TRUE(v.Tools().State().constructing);
    // A new segment is already started on row 14 for the next pair of clicks.
    EXPECT_EQ(v.table.LastRow, 14);
    EXPECT_EQ(v.table[14].Kind, 2);
}

TEST(ToolMachine, RightButtonAfterTheFirstClickRemovesWhatTheToolAdded) {
    Viewport v;
    ASSERT_TRUE(v.Tools().StartTool(21));
    v.Click(1, 2);
    // After one click the free point is on row 11 and the unfinished segment on row 12.
    ASSERT_EQ(v.table.LastRow, 12);
    v.RightClick();

    EXPECT_EQ(v.table.LastRow, 10);
    EXPECT_FALSE(v.Tools().State().constructing);
    EXPECT_EQ(v.Tools().State().toolKind, 0);
    // The host is told the removed range as a pair, here rows 11 to 12.
    EXPECT_EQ(v.host.Removed, (std::vector<std::pair<int, int>>{{11, 12}}));
    EXPECT_EQ(v.table[11].Kind, 0);
    // The freed Ids let the restarted tool reuse Id 11.
    EXPECT_FALSE(v.table.IdInUse[11]);
    EXPECT_FALSE(v.table.IdInUse[12]);
    EXPECT_EQ(v.history.HistTop, 0);
    // The numbers are free again.
    ASSERT_TRUE(v.Tools().StartTool(21));
    EXPECT_EQ(v.table[11].Id, 11);
}

TEST(ToolMachine, PolygonByPicksFinishesWithTheRightButton) {
    struct Case {
        int picks;
        int subKind;
        float width;
    } const cases[] = {{3, 1, 3}, {4, 6, 104}};
    // Three picks give sub-kind 1 with Width 3; four give sub-kind 6 with Width 104.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picks);
        Viewport v;
        const int corners[4] = {v.AddPoint(0, 0), v.AddPoint(4, 0), v.AddPoint(4, 3),
                                v.AddPoint(0, 3)};
        ASSERT_TRUE(v.Tools().StartTool(46));
        const int polygon = v.table.LastRow;
        for (int i = 0; i < c.picks; ++i) {
            v.Click(v.table[corners[i]].Pos.x, v.table[corners[i]].Pos.y, corners[i]);
        }
        EXPECT_TRUE(v.Tools().State().constructing);
        // The right button finishes the polygon with the picks made so far.
        v.RightClick();

        const TmyObject& o = v.table[polygon];
        EXPECT_EQ(o.Kind, 4);
        EXPECT_EQ(o.SubKind, c.subKind);
        EXPECT_EQ(o.Width, c.width);
        EXPECT_FALSE(o.Undefined);
        for (int i = 0; i < c.picks; ++i) EXPECT_EQ(o.Parents[i], corners[i]);
        // The slot after the last pick stays 0, which ends the vertex list.
        EXPECT_EQ(o.Parents[c.picks], 0);
        // All the corners lie at z = 0, so the normal runs along z.
        EXPECT_NEAR(std::fabs(o.PlaneEq.z), 1, 1e-6);
        EXPECT_EQ(v.history.HistTop, 1);
    }
}

TEST(ToolMachine, CircleByCentreOnTheLockedTopViewNeedsOnlyItsCentre) {
    struct Case {
        bool locked;
        bool finished;
    } const cases[] = {{true, true}, {false, false}};
    // On the locked view, one click finishes the circle with row 4 as its second parent; unlocked,
    // it waits with one click counted and no history.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locked);
        Viewport v;
        v.view.viewLocked = c.locked;
        ASSERT_TRUE(v.Tools().StartTool(31));
        v.Click(2, 3);
        const TmyObject& circle = v.table[12];
        EXPECT_EQ(circle.Kind, 3);
        EXPECT_EQ(circle.Parents[0], 11);
        EXPECT_EQ(circle.Parents[1], c.finished ? 4 : 0);
        EXPECT_EQ(v.table[11].Pos.z, 0);
        EXPECT_EQ(v.history.HistTop, c.finished ? 1 : 0);
        EXPECT_EQ(v.Tools().State().clickCount, c.finished ? 0 : 1);
    }
}

// File > New, then the point tool: A, B and C show their labels, and the file keeps them
// shown; the points a segment makes on the way too. With the label switch off, none do.
TEST(ToolMachine, NewPointsShowTheirLabelsWhileTheLabelSwitchIsOn) {
    for (const bool labels : {true, false}) {
        SCOPED_TRACE(labels);
        Document document;
        // A fresh document from the factory defaults, as File > New gives, is copied into the
        // viewport's table.
        ClearDocument(document, FactoryDefaults());
        Viewport v;
        v.table = document.Table;
        // Row 1 holds the scene switches; the label switch decides whether new points show their
        // labels.
        SetSwitch(v.table[1], SceneSwitch::Labels, labels);
        ASSERT_TRUE(v.Tools().StartTool(11));
        for (const float x : {1, 3, 5}) v.Click(x, 2);
        ASSERT_TRUE(v.Tools().StartTool(21));
        // The segment's two free points become D and E on rows 14 and 15, and the segment takes
        // row 16.
        v.Click(1, -2);
        v.Click(4, -2);
        v.Tools().ChooseSelectionArrow();
        const std::pair<int, const char*> points[] = {
            {11, "A"}, {12, "B"}, {13, "C"}, {14, "D"}, {15, "E"}};
        for (const auto& [row, name] : points) {
            EXPECT_EQ(v.table[row].Tag, name);
            EXPECT_EQ(v.table[row].TagShow[v.table.CurrentLayer], labels) << name;
        }
        EXPECT_FALSE(v.table[16].TagShow[v.table.CurrentLayer]);  // the segment

        document.Table = v.table;
        // The saved text is searched for "TagSho1": five matches with labels on, none with them
        // off.
        const std::string file = WriteSgf(SavedContent(document));
        size_t shown = 0;
        for (size_t at = file.find("TagSho1"); at != std::string::npos;
             at = file.find("TagSho1", at + 1)) {
            ++shown;
        }
        EXPECT_EQ(shown, labels ? 5u : 0u);
    }
}

TEST(ToolMachine, CircleThroughThreeClickedPoints) {
    Viewport v;
    ASSERT_TRUE(v.Tools().StartTool(32));
    // The three clicks lie on the circle of radius 5 about the origin; the circle ends on row 14,
    // with the third point (row 13) in slot 2 and 4 rows in one history entry.
    v.Click(0, 5);
    v.Click(5, 0);
    v.Click(0, -5);
    const TmyObject& circle = v.table[14];
    EXPECT_EQ(circle.Kind, 3);
    EXPECT_EQ(circle.SubKind, 2);
    EXPECT_EQ(circle.Parents[2], 13);
    EXPECT_NEAR(circle.Size, 5, 1e-5);
    EXPECT_EQ(v.history.HistEntries[0].Count, 4);
}

// A line from (0, 0) to (10, 0) on rows 11..13.
int AddLine(Viewport& v) {
    const int a = v.AddPoint(0, 0);
    const int b = v.AddPoint(10, 0);
    // On an empty viewport the points take rows 11 and 12 and the line row 13; recomputing the
    // line gives it the geometry that clicks on it read.
    const int line = AddObject(v.table, 2, 1, {a, b});
    RecomputeRange(v.compute, line, line);
    return line;
}

// A point made by a click on a line sits under the click, wherever the line's drawn
// extent begins, and may run over the whole of what is drawn.
TEST(ToolMachine, PointsClickedOnALineLandUnderTheClick) {
    struct Case {
        const char* name;
        int tag;
        std::function<int(Viewport&)> line;  // the carrier under the click
        float x;
        float lower, upper;  // the point's limits
    };
    // Row 2 serves as the carrier line, set up through SetAxis with 13 and 4.5.
    auto xAxis = [](Viewport& v) {
        v.SetAxis(2, 13, 4.5f);
        return 2;
    };
    // With the ends 10 apart and Size 40, the limits below come out in units of that distance: a
    // ray runs from 0 to 40 (0 to 4), and a centred line spans 40 about the midpoint at 5, from
    // -15 to 25 (-1.5 to 2.5).
    auto fixedLength = [](bool ray) {
        return [ray](Viewport& v) {
            const int line = AddLine(v);  // (0, 0) to (10, 0)
            v.table[line].Invert = ray;
            v.table[line].Return = !ray;
            v.table[line].Size = 40;
            RecomputeRange(v.compute, line, line);
            return line;
        };
    };
    const Case cases[] = {
        {"the X axis on its positive side", 11, xAxis, 3.3f, -4.5f / 8.5f, 1},
        {"the X axis on its negative side", 11, xAxis, -2.2f, -4.5f / 8.5f, 1},
        {"a segment's first end on the axis", 21, xAxis, -3, -4.5f / 8.5f, 1},
        {"a ray beyond its second point", 11, fixedLength(true), 31, 0, 4},
        {"a centred line before its first point", 11, fixedLength(false), -12, -1.5f, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        const int line = c.line(v);
        ASSERT_TRUE(v.Tools().StartTool(c.tag));
        const int point = v.table.LastRow;
        v.Click(c.x, 0, line);
        const TmyObject& p = v.table[point];
        EXPECT_EQ(p.Kind, 1);
        EXPECT_EQ(p.SubKind, 2);
        EXPECT_EQ(p.Parents[1], line);
        EXPECT_NEAR(p.Pos.x, c.x, 1e-4);
        EXPECT_NEAR(p.Pos.y, 0, 1e-6);
        // RuleY.x and RuleY.z carry the bound point's lower and upper limits.
        EXPECT_NEAR(p.RuleY.x, c.lower, 1e-6);
        EXPECT_NEAR(p.RuleY.z, c.upper, 1e-6);
    }
}

TEST(ToolMachine, VectorOfTwoVectorsNamesThemInSlotsThreeAndFour) {
    struct Case {
        int mode;
        TPos end;
    } const cases[] = {{2, {4, 3, 0, 0, 0}}, {3, {4, -3, 0, 0, 0}}, {4, {0, 0, 12, 0, 0}}};
    // With u = (4, 0, 0) and w = (0, 3, 0), mode 2 gives their sum (4, 3, 0), mode 3 their
    // difference (4, -3, 0), and mode 4 (0, 0, 12), their cross product.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Viewport v;
        const int o = v.AddPoint(0, 0), x = v.AddPoint(4, 0), y = v.AddPoint(0, 3);
        const int u = AddObject(v.table, 2, 1, {o, x}), w = AddObject(v.table, 2, 1, {o, y});
        RecomputeRange(v.compute, u, u);
        RecomputeRange(v.compute, w, w);
        ASSERT_TRUE(v.Tools().StartTool(22, c.mode));
        const int vector = v.table.LastRow;
        v.Click(2, 0, u);
        v.Click(0, 2, w);
        const TmyObject& sum = v.table[vector];
        EXPECT_EQ(sum.Parents[3], u);
        EXPECT_EQ(sum.Parents[4], w);
        // Slot 1 stays empty; the two vectors sit in slots 3 and 4.
        EXPECT_EQ(sum.Parents[1], 0);
        EXPECT_EQ(sum.Links[3], v.table[u].Id);
        EXPECT_FALSE(sum.Undefined);
        EXPECT_NEAR(sum.RuleX.x, c.end.x, 1e-5);
        EXPECT_NEAR(sum.RuleX.y, c.end.y, 1e-5);
        EXPECT_NEAR(sum.RuleX.z, c.end.z, 1e-5);
    }
}

TEST(ToolMachine, ToolsChangeWhatTheyBuildOnTheWay) {
    struct Case {
        const char* name;
        std::function<void(Viewport&)> run;
        std::function<void(Viewport&)> check;
    } const cases[] = {
        {"a click on a line makes the point tool a bound point",
         [](Viewport& v) {
             const int line = AddLine(v);
             v.Tools().StartTool(11);
             v.Click(2.5, 0, line);
         },
         [](Viewport& v) {
             const TmyObject& p = v.table[14];
             EXPECT_EQ(p.SubKind, 2);
             EXPECT_EQ(p.Parents[0], 0);
             EXPECT_EQ(p.Parents[1], 13);
             // The line's points are 10 apart, so a click at x = 2.5 gives Size 0.25.
             EXPECT_NEAR(p.Size, 0.25, 1e-6);
             EXPECT_NEAR(p.Pos.x, 2.5, 1e-5);
         }},
        {"a click on empty space makes the point tool a free point",
         [](Viewport& v) {
             v.Tools().StartTool(12);
             v.Click(3, 4);
         },
         [](Viewport& v) {
             EXPECT_EQ(v.table[11].SubKind, 1);
             EXPECT_EQ(v.table[11].Pos.y, 4);
             EXPECT_EQ(v.history.HistTop, 1);
         }},
        {"two points make the plane tool a 3-point plane that goes on",
         [](Viewport& v) {
             const int a = v.AddPoint(0, 0), b = v.AddPoint(1, 0);
             v.Tools().StartTool(42);
             v.Click(0, 0, a);
             v.Click(1, 0, b);
         },
         [](Viewport& v) {
             // After two point picks the plane tool has become a 3-point plane, still constructing
             // and waiting for its third pick.
             EXPECT_EQ(v.table[13].SubKind, 1);
             EXPECT_TRUE(v.Tools().State().constructing);
             EXPECT_EQ(v.Tools().State().clickCount, 2);
         }},
        {"a point then a line give the plane with the line in slot 1",
         [](Viewport& v) {
             const int line = AddLine(v);
             const int p = v.AddPoint(0, 5);
             v.Tools().StartTool(42);
             v.Click(0, 5, p);
             v.Click(5, 0, line);
         },
         [](Viewport& v) {
             const TmyObject& plane = v.table[15];
             // The point goes in slot 0 and the line in slot 1.
             EXPECT_EQ(plane.SubKind, 2);
             EXPECT_EQ(plane.Parents[0], 14);
             EXPECT_EQ(plane.Parents[1], 13);
             EXPECT_FALSE(plane.Undefined);
             EXPECT_EQ(v.history.HistTop, 1);
         }},
        {"a line then a point give the same plane",
         [](Viewport& v) {
             const int line = AddLine(v);
             const int p = v.AddPoint(0, 5);
             v.Tools().StartTool(42);
             v.Click(5, 0, line);
             v.Click(0, 5, p);
         },
         [](Viewport& v) {
             const TmyObject& plane = v.table[15];
             // Picking the line first still puts the point in slot 0 and the line in slot 1.
             EXPECT_EQ(plane.Parents[0], 14);
             EXPECT_EQ(plane.Links[1], v.table[13].Id);
             EXPECT_FALSE(plane.Undefined);
         }},
        {"a midline's third point goes to slot 3, not to the length slot",
         [](Viewport& v) {
             const int a = v.AddPoint(4, 0), b = v.AddPoint(0, 0), c = v.AddPoint(0, 4);
             v.Tools().StartTool(25);
             v.Click(4, 0, a);
             v.Click(0, 0, b);
             v.Click(0, 4, c);
         },
         [](Viewport& v) {
             // The points are rows 11 to 13 and the bisector row 14; slot 2 stays empty and the
             // third point goes to slot 3.
             const TmyObject& bisector = v.table[14];
             EXPECT_EQ(bisector.Parents[2], 0);
             EXPECT_EQ(bisector.Parents[3], 13);
             EXPECT_FALSE(bisector.Undefined);
             // The bisector of the right angle at (0, 0).
             EXPECT_NEAR(std::fabs(bisector.PlaneEq.x), std::sqrt(0.5), 1e-5);
             EXPECT_NEAR(std::fabs(bisector.PlaneEq.y), std::sqrt(0.5), 1e-5);
         }},
        {"a solid makes the intersection line an intersection curve",
         [](Viewport& v) {
             const int sphere = AddObject(v.table, 6, 1);
             const int plane = AddObject(v.table, 4, 3);
             v.Tools().StartTool(26);
             v.Click(0, 0, sphere);
             v.Click(0, 0, plane);
         },
         [](Viewport& v) {
             // The sphere turned the line tool's result into kind 15, the intersection curve.
             EXPECT_EQ(v.table[13].Kind, 15);
             EXPECT_EQ(v.table[13].SubKind, 1);
         }},
        {"an intersection point orders its parents and adds its group",
         [](Viewport& v) {
             const int circle = AddObject(v.table, 3, 1);
             const int line = AddObject(v.table, 2, 1);
             v.Tools().StartTool(14);
             v.Click(0, 0, circle);
             v.Click(0, 0, line);
         },
         [](Viewport& v) {
             const TmyObject& owner = v.table[13];
             const TmyObject& member = v.table[14];
             // The circle was picked first yet lands in slot 1, with the line in slot 0.
             EXPECT_EQ(owner.Parents[0], 12);
             EXPECT_EQ(owner.Parents[1], 11);
             EXPECT_EQ(owner.Shape3, 1);
             EXPECT_TRUE(member.Invert);
             EXPECT_EQ(member.Parents[2], 13);
             EXPECT_EQ(member.Id, owner.Id + 1);
             EXPECT_EQ(member.Tag, owner.Tag + "_1");
             EXPECT_EQ(v.history.HistEntries[0].Count, 1);  // the members follow the owner
             EXPECT_EQ(v.table[15].Kind, 1);                // the next intersection point
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        c.run(v);
        c.check(v);
    }
}

// Every construction of points, lines, circles and planes, built from picks: it finishes
// after the picks its tool takes, is defined, and starts with something to see.
TEST(ToolMachine, EveryConstructionFinishesDefinedAndVisible) {
    struct Case {
        const char* name;
        int tag, value;
        std::vector<int> picks;  // rows of the scene below
    };
    // 11 (0,0,0), 12 (0,0,3), 13 (4,1,0), 14 (1,4,0), 15 the line 11-13, 16 (0,0,1),
    // 17 the plane 11-13-14, 18 the plane 11-13-16.
    const Case cases[] = {
        {"closest point", 13, 0, {14, 15}},
        {"midpoint of a segment, one pick", 15, 0, {15}},
        {"midpoint of two points", 15, 0, {11, 13}},
        {"segment", 21, 0, {11, 13}},
        {"angle vector", 22, 0, {11}},
        {"vector by components", 22, 1, {11}},
        {"parallel line", 23, 0, {14, 15}},
        {"perpendicular", 24, 0, {11, 12}},
        {"bisector of three points", 25, 0, {13, 11, 14}},
        {"common line of two planes", 26, 0, {17, 18}},
        {"ray", 27, 0, {11, 13}},
        {"line", 28, 0, {11, 13}},
        {"tangent from a point to a line, two picks", 29, 0, {12, 15}},
        {"circle by centre and normal", 31, 0, {11, 12}},
        {"circle through three points", 32, 0, {11, 13, 14}},
        {"arc by its start and axis", 33, 0, {13, 11}},
        {"arc through three points", 34, 0, {11, 13, 14}},
        {"3-point plane", 41, 0, {11, 13, 14}},
        {"plane of a point and a line", 42, 0, {12, 15}},
        {"parallel plane", 43, 0, {12, 17}},
        {"perpendicular plane, two picks", 44, 0, {12, 15}},
        {"middle plane of two points", 45, 0, {11, 12}},
        {"middle plane of two planes", 45, 0, {17, 18}},
        {"regular pentagon", 46, 5, {11, 12}},
        {"rectangle", 46, 99, {11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        v.AddPoint(0, 0);
        v.AddPoint(0, 0, 3);
        v.AddPoint(4, 1);
        v.AddPoint(1, 4);
        const int line = AddObject(v.table, 2, 1, {11, 13});
        RecomputeRange(v.compute, line, line);
        v.AddPoint(0, 0, 1);
        for (const int third : {14, 16}) {
            const int plane = AddObject(v.table, 4, 1, {11, 13, third});
            RecomputeRange(v.compute, plane, plane);
        }
        ASSERT_TRUE(v.Tools().StartTool(c.tag, c.value));
        // StartTool adds the construction at once, so it is read from the row it took.
        const int row = v.table.LastRow;
        for (const int pick : c.picks) v.Click(v.table[pick].Pos.x, v.table[pick].Pos.y, pick);
        const TmyObject& o = v.table[row];
        EXPECT_EQ(v.history.HistTop, 1);
        EXPECT_FALSE(o.Undefined);
        // Lines and circles must start longer than 0.5 to count as visible.
        if (o.Kind == 2 || o.Kind == 3) {
            EXPECT_GT(std::fabs(o.Size), 0.5);
        }
        if (o.Kind == 3 && o.SubKind >= 3) {
            EXPECT_GT(std::fabs(o.Shape3), 0.5);  // an arc's sweep
        }
        // A plane must have at least four drawn vertices.
        if (o.Kind == 4) {
            EXPECT_GE(v.table.RowVerts[size_t(row)].size(), 4u);
        }
    }
}

TEST(ToolMachine, HoverAcceptsWhatTheToolCanUseNext) {
    Viewport v;
    const int point = v.AddPoint(0, 0);
    const int line = AddObject(v.table, 2, 1);
    const int circle = AddObject(v.table, 3, 1);
    const int circle3 = AddObject(v.table, 3, 2);
    const int plane = AddObject(v.table, 4, 1);
    const int sphere = AddObject(v.table, 6, 1);
    const int cube = AddObject(v.table, 6, 3);
    const int text = AddObject(v.table, 10, 1);
    const int gone = AddObject(v.table, 1, 1);
    // A nonzero DelTag marks the row deleted and NoSel makes it unpickable; both are refused even
    // by a tool that takes points.
    v.table[gone].DelTag = gone;
    const int hidden = AddObject(v.table, 1, 1);
    v.table[hidden].NoSel = true;
    struct Case {
        const char* name;
        int tag;
        std::vector<int> picks;
        int hovered;
        bool accepted;
    } const cases[] = {
        {"point tool on a line", 11, {}, line, true},
        {"point tool on a plane", 11, {}, plane, true},
        {"point tool on a sphere", 11, {}, sphere, true},
        {"point tool on a cube", 11, {}, cube, false},
        {"point tool on a point", 11, {}, point, false},
        {"point tool on a coordinate plane", 11, {}, 7, true},
        {"midpoint of a 3-point circle", 15, {}, circle3, true},
        {"midpoint of a circle by centre", 15, {}, circle, false},
        {"segment from a point", 21, {}, point, true},
        {"segment from a solid", 21, {}, sphere, false},
        {"segment from a text", 21, {}, text, false},
        {"segment from a deleted point", 21, {}, gone, false},
        {"segment from an unpickable point", 21, {}, hidden, false},
        {"segment from the defaults row", 21, {}, 8, false},
        {"intersection of a plane with a plane", 14, {plane}, plane, false},
        {"intersection of a plane with a line", 14, {plane}, line, true},
        {"perpendicular from a point to a circle", 24, {point}, circle, false},
        {"perpendicular from a line to a circle", 24, {line}, circle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(v.Tools().StartTool(c.tag));
        for (const int row : c.picks) v.Click(0, 0, row);
        EXPECT_EQ(v.Tools().Accepts(c.hovered), c.accepted);
        v.Tools().ChooseSelectionArrow();
    }
}

TEST(ToolMachine, ObjectLimitShowsTheMessageAndCreatesNothing) {
    struct Case {
        const char* name;
        // Rows are filled with points until LastRow reaches 10 + objects.
        int objects;  // rows filled before the tool starts
        std::function<void(Viewport&)> run;
        int lastRow;
        bool constructing;
    } const cases[] = {
        {"starting a tool with 989 objects", 989,
         [](Viewport& v) { EXPECT_FALSE(v.Tools().StartTool(21)); }, 999, false},
        {"a point made on the fly", 988,
         [](Viewport& v) {
             ASSERT_TRUE(v.Tools().StartTool(21));
             v.Click(1, 1);
         },
         999, true},
        {"the members of an intersection group", 986,
         [](Viewport& v) {
             ASSERT_TRUE(v.Tools().StartTool(14));
             v.Click(0, 0, 11);
             v.Click(0, 0, 12);
         },
         996, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Viewport v;
        // Two circles come first, on rows 11 and 12, so the intersection case has something to
        // pick.
        AddObject(v.table, 3, 1);
        AddObject(v.table, 3, 1);
        while (v.table.LastRow < 10 + c.objects) AddObject(v.table, 1, 1);
        c.run(v);
        // The limit message is shown exactly once. With 989 objects the tool will not start; with
        // 988 the segment row takes 999 and the click's point is refused; with 986 the
        // intersection's members do not fit, so the tool ends with LastRow 996.
        EXPECT_EQ(v.messenger.Shown, (std::vector<MessageId>{MessageId::ObjectLimit}));
        EXPECT_EQ(v.table.LastRow, c.lastRow);
        EXPECT_EQ(v.Tools().State().constructing, c.constructing);
        EXPECT_EQ(v.Tools().State().clickCount, 0);
        EXPECT_EQ(v.history.HistTop, 0);
        // Row 1000 stays empty in every case.
        EXPECT_EQ(v.table[1000].Kind, 0);
    }
}

TEST(ToolMachine, ConvexPolyhedronFinishesAtItsThirtyTwoPointMaximum) {
    Viewport v;
    std::vector<int> points;
    for (int i = 0; i < 32; ++i)
        points.push_back(v.AddPoint(float(i % 8), float(i / 8), float(i % 3)));
    ASSERT_TRUE(v.Tools().StartTool(65));
    const int solid = v.table.LastRow;
    for (int i = 0; i < 31; ++i) v.Click(0, 0, points[size_t(i)]);
    // After 31 picks Width already counts 32, because the vertex following the mouse is included;
    // the 32nd pick finishes the solid.
    EXPECT_EQ(v.table[solid].Width, 32);  // the vertex following the mouse counts
    EXPECT_TRUE(v.Tools().State().constructing);
    EXPECT_EQ(v.table.LastRow, solid);
    v.Click(0, 0, points[31]);
    EXPECT_EQ(v.table[solid].Width, 32);
    EXPECT_EQ(v.table[solid].Parents[31], points[31]);
    EXPECT_EQ(v.history.HistTop, 1);
    // Its edges (as many as a hull of 32 points can have), then the tool started again.
    EXPECT_EQ(GeneratedMembers(v.table, solid).Edges, 3 * 32 - 6);
    // The next solid starts right after those 90 edges, on row solid + 91.
    EXPECT_EQ(v.table.LastRow, solid + 3 * 32 - 6 + 1);
}

TEST(ToolMachine, CancellingKeepsOnlyAPolygonOfThreeVertices) {
    struct Case {
        int clicks;
        int lastRow;
    } const cases[] = {{3, 14}, {2, 10}};
    // Three clicks leave three points and the polygon on row 14, kept with Width 103; two clicks
    // are all removed, back to row 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        Viewport v;
        ASSERT_TRUE(v.Tools().StartTool(46));
        const float xs[] = {0, 4, 4};
        const float ys[] = {0, 0, 3};
        for (int i = 0; i < c.clicks; ++i) v.Click(xs[i], ys[i]);
        v.Tools().CancelTool();
        EXPECT_FALSE(v.Tools().State().constructing);
        EXPECT_EQ(v.table.LastRow, c.lastRow);
        if (c.lastRow == 14) {
            EXPECT_EQ(v.table[14].Kind, 4);
            EXPECT_EQ(v.table[14].Width, 103);
            // The kept points get Width 2 and the polygon's colour.
            EXPECT_EQ(v.table[11].Width, 2);
            EXPECT_EQ(v.table[11].Color, v.table[14].Color);
            EXPECT_EQ(v.history.HistTop, 1);
        }
    }
}

TEST(ToolMachine, ToolFromTheMenuClearsTheSelectionFirst) {
    Viewport v;
    const int p = v.AddPoint(0, 0);
    v.Tools().ToggleSelect(p);
    ASSERT_TRUE(v.table[p].Selected);
    // The third argument marks a start from the menu, which clears the selection first.
    ASSERT_TRUE(v.Tools().StartTool(21, 0, true));
    EXPECT_FALSE(v.table[p].Selected);
    EXPECT_TRUE(v.Tools().CurrentSelection().Rows.empty());
}

TEST(ToolMachine, UndoRemovesAFinishedConstructionInOneStep) {
    Viewport v;
    ASSERT_TRUE(v.Tools().StartTool(21));
    v.Click(1, 2);
    v.Click(5, 2);
    v.Tools().ChooseSelectionArrow();
    EXPECT_EQ(v.table.LastRow, 13);
    const HistoryStep step = UndoStep(v.table, v.history);
    // The deleted rows are the two free points and the segment, in row order.
    EXPECT_EQ(step.Deleted, (std::vector<int>{11, 12, 13}));
    for (int row = 11; row <= 13; ++row) EXPECT_FALSE(v.table[row].Alive());
}

TEST(ToolMachine, CursorShowsTheHoveredKindOrTheAppendCursor) {
    Viewport v;
    const int p = v.AddPoint(0, 0);
    const int sphere = AddObject(v.table, 6, 1);
    struct Case {
        bool tool;
        int hovered;
        CursorId cursor;
    } const cases[] = {{false, p, CursorId::Dot},
                       {false, -1, CursorId::Default},
                       {false, sphere, CursorId::Solid},
                       {true, p, CursorId::Dot},
                       {true, sphere, CursorId::Append}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hovered);
        // Without a tool each hovered kind has its own cursor; with the segment tool a point keeps
        // the dot, but a sphere shows the append cursor.
        if (c.tool) v.Tools().StartTool(21);
        v.controller.Move(Viewport::At(MouseButton::None, 0, 0, c.hovered));
        EXPECT_EQ(v.host.Cursor, c.cursor);
        v.Tools().ChooseSelectionArrow();
    }
}

}  // namespace
}  // namespace varn3d

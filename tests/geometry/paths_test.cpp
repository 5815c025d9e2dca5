// Paths: members chained in slot order, pieces turned to meet the chain, the source row of
// every vertex kept apart from its length, and bound points along the result.
#include "geometry/paths.h"

#include <gtest/gtest.h>

#include "geometry/construction_fixture.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

// Builds paths from points and segments, and one path holding a degenerate ellipse, then
// recomputes. It checks the chained vertices in RowVerts, their source rows from PathSourceRows,
// the joins in RowJoin and bound points placed along the result. A vertex's w holds the running
// length along the path and its tag holds the source point's Width, so source rows have to come
// from PathSourceRows and never from w.
TEST(Paths, PointsChainWithSourcesAndBoundPoints) {
    Construction doc;
    const int a = doc.Point(0, 0, 0), b = doc.Point(2, 0, 0), c = doc.Point(2, 2, 0);
    doc[b].Width = 5;
    const int path = doc.Add(Kind::Path, PathSub::Path, {a, b, c});
    struct Case {
        double at;
        TPos expected;
    };
    // The path a→b→c is 4 long. At 0.25 the point is 1 along, (1,0,0). At 0.5 it lands on b. At
    // 0.75 it is 1 up the second leg, (2,1,0).
    const Case cases[] = {{0.25, {1, 0, 0, 0, 0}}, {0.5, {2, 0, 0, 0, 0}}, {0.75, {2, 1, 0, 0, 0}}};
    std::vector<int> points;
    for (const Case& k : cases) {
        // A bound point takes the path in slot 1, with slot 0 empty, and takes its fraction of the
        // path from Size.
        points.push_back(doc.Add(Kind::Point, PointSub::Bound, {0, path}));
        doc[points.back()].Size = float(k.at);
        doc[points.back()].RuleY = MakeVec(0, 0, 1);
    }
    doc.Recompute();
    ASSERT_FALSE(doc[path].Undefined);
    const TPosType& v = doc.table.RowVerts[path];
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(PathSourceRows(doc.table, path), (std::vector<int>{a, b, c}));
    EXPECT_FLOAT_EQ(v[1].w, 2);  // lengths, not rows
    EXPECT_FLOAT_EQ(v[2].w, 4);
    EXPECT_FLOAT_EQ(v[1].tag, 5);  // the point's width rides along
    for (size_t i = 0; i < points.size(); ++i) {
        const TPos& e = cases[i].expected;
        EXPECT_TRUE(At(doc[points[i]].Pos, e.x, e.y, e.z)) << cases[i].at;
    }
}

TEST(Paths, PiecesTurnToMeetTheChainAndLongStepsStay) {
    Construction doc;
    const int first = doc.Segment(doc.Point(0, 0, 0), doc.Point(20, 0, 0));
    const int second = doc.Segment(doc.Point(30, 0, 0), doc.Point(20, 0, 0));
    const int path = doc.Add(Kind::Path, PathSub::Path, {first, second});
    doc.Recompute();
    const TPosType& v = doc.table.RowVerts[path];
    ASSERT_EQ(v.size(), 4u);
    // The second segment runs from 30 back to 20, so it is turned to start at 20, where the first
    // one ends. The shared point appears twice, once for each source.
    EXPECT_TRUE(At(v[2], 20, 0, 0));
    EXPECT_TRUE(At(v[3], 30, 0, 0));
    EXPECT_EQ(PathSourceRows(doc.table, path), (std::vector<int>{first, first, second, second}));
    EXPECT_EQ(doc.table.RowJoin[path], TLinkType(4, true));
    // The running length reaches 20 + 10 = 30 at the end.
    EXPECT_FLOAT_EQ(v.back().w, 30);
}

TEST(Paths, AnUndefinedMemberOrTooFewVerticesLeaveItUndefined) {
    Construction doc;
    // A single point gives too few vertices for a path.
    const int lone = doc.Add(Kind::Path, PathSub::Path, {doc.Point(1, 1, 1)});
    const int broken = doc.Add(Kind::Conic, ConicSub::Ellipse,
                               {doc.Point(0, 0, 0), doc.Point(0, 0, 0), doc.Point(0, 0, 0)});
    // An ellipse on three coincident points is expected to be undefined, and that member alone
    // must make this path undefined.
    const int withBroken = doc.Add(Kind::Path, PathSub::Path, {doc.Point(5, 0, 0), broken});
    doc.Recompute();
    EXPECT_TRUE(doc[lone].Undefined);
    EXPECT_TRUE(doc[withBroken].Undefined);
    // An undefined path reports no source rows.
    EXPECT_TRUE(PathSourceRows(doc.table, withBroken).empty());
}

}  // namespace
}  // namespace varn3d

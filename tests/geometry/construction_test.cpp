// Whole constructions recomputed by the standard routines: a point dragged through a
// vanishing intersection and back, and the records a damaged file may leave.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "construction_fixture.h"

namespace varn3d {
namespace {

using testing::At;
using testing::Construction;

// A horizontal line through a dragged point, meeting the unit circle about the origin, and
// what is built on the two intersection points.
struct LineThroughCircle {
    Construction doc;
    int dragged, owner, member, mid, chord, onChord, plane;
    LineThroughCircle() {
        const int o = doc.Point(0, 0, 0), up = doc.Point(0, 0, 1);
        const int circle = doc.Circle(o, up, 1);
        const int alongX = doc.Segment(doc.Point(-1, 0, 0), doc.Point(1, 0, 0));
        dragged = doc.Point(0, 0, 0);
        const int line = doc.Add(2, 3, {dragged, alongX});
        doc[line].Size = 6;
        doc[line].Return = true;
        owner = testing::AddIntersectionGroup(doc.table, line, circle, 1);
        member = owner + 1;
        mid = doc.Add(1, 5, {owner, member});
        chord = doc.Segment(owner, member);
        onChord = doc.Add(1, 2, {0, chord});
        doc[onChord].Size = 0.25f;
        doc[onChord].RuleY = MakeVec(0, 0, 1);
        plane = doc.Add(4, 1, {owner, member, up});
        doc.Recompute();
    }
    std::vector<int> Dependants() const { return {owner, member, mid, chord, onChord, plane}; }
};

TEST(Dragging, ThroughAMissedIntersectionAndBack) {
    struct Step {
        const char* name;
        double y;
        bool defined;
        double halfChord;
    } const steps[] = {
        {"through the centre", 0, true, 1}, {"off the circle", 2, false, 0},
        {"touching it", 1, true, 0},        {"off it again", 1.5, false, 0},
        {"back across it", 0.6, true, 0.8},
    };
    LineThroughCircle f;
    for (const Step& s : steps) {
        f.doc.Move(f.dragged, 0, s.y, 0);
        for (const int row : f.Dependants()) {
            // Two touching points span no plane.
            const bool defined = s.defined && (row != f.plane || s.halfChord > 0);
            EXPECT_EQ(f.doc[row].Undefined, !defined) << s.name << " row " << row;
        }
        if (!s.defined) continue;
        EXPECT_TRUE(At(f.doc[f.owner].Pos, -s.halfChord, s.y, 0)) << s.name;
        EXPECT_TRUE(At(f.doc[f.member].Pos, s.halfChord, s.y, 0)) << s.name;
        EXPECT_TRUE(At(f.doc[f.mid].Pos, 0, s.y, 0)) << s.name;
        EXPECT_NEAR(f.doc[f.chord].Size, 2 * s.halfChord, 1e-5) << s.name;
        EXPECT_TRUE(At(f.doc[f.onChord].Pos, -s.halfChord / 2, s.y, 0)) << s.name;
    }
    EXPECT_NEAR(f.doc[f.plane].PlaneEq.x, 0, 1e-6);  // the plane holds the chord along x
}

TEST(Dragging, RecomputesOnlyWhatDependsOnTheDraggedPoint) {
    LineThroughCircle f;
    const int unrelatedMid = f.doc.Add(1, 5, {f.doc.Point(5, 5, 5), f.doc.Point(7, 7, 7)});
    f.doc.Recompute();
    f.doc[unrelatedMid].Pos = MakeVec(9, 9, 9);
    f.doc.Move(f.dragged, 0, 0.6, 0);
    EXPECT_TRUE(At(f.doc[unrelatedMid].Pos, 9, 9, 9));
    EXPECT_TRUE(At(f.doc[f.mid].Pos, 0, 0.6, 0));
}

// Records as a damaged file may leave them: any kind and subtype, parents anywhere,
// sizes, counts and flags of any value. Recomputing them must stay within the table.
TEST(Recompute, SurvivesHostileRecords) {
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = {0,   1,   -1,   0.5f,  3,      99,  100, 106,
                            150, 999, 1000, 1e30f, -1e30f, inf, NAN};
    std::mt19937 random(4);
    const auto pick = [&](auto& list) { return list[random() % std::size(list)]; };
    for (int round = 0; round < 20; ++round) {
        Construction doc;
        doc.Point(0, 0, 0);
        doc.Point(1, 0, 0);
        doc.Point(0, 1, 0);
        for (int n = 0; n < 150; ++n) {
            const int row = doc.Add(1 + random() % 4, random() % 22);
            TmyObject& o = doc[row];
            const int parents[] = {0, -1, row - 1, row - 2, row - 3, row + 5, 5000, 8, 1, 2, 5};
            for (int slot = 0; slot < 13; ++slot) o.Parents[slot] = pick(parents);
            for (float* field : {&o.Size, &o.Width, &o.Shape3, &o.Angle, &o.Thick, &o.Angle0}) {
                *field = pick(values);
            }
            o.Pos = MakeVec(pick(values), random() % 3, random() % 3);
            o.PlaneEq = MakeVec(0, 0, 1);
            o.PlaneEq.w = pick(values);
            o.Invert = random() % 2;
            o.Shadow = random() % 2;
            o.Mask = random() % 2;
            o.Return = random() % 2;
        }
        doc.Recompute();
        doc.context.ShiftDown = true;
        doc.Move(kFirstObjectRow, 0.5, 0.5, 0);
        for (int row = kFirstObjectRow; row <= doc.table.LastRow; ++row) {
            EXPECT_LE(doc.table.RowVerts[row].size(), 20000u) << row;
        }
    }
}

}  // namespace
}  // namespace varn3d

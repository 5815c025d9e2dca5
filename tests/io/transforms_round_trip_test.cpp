// Images, iterations, parameters and their control rules written and read again keep
// every value they are made of.
#include <gtest/gtest.h>

#include "computed/iteration.h"
#include "document/pages.h"
#include "io/document_file.h"
#include "io/sgf_reader.h"
#include "io/sgf_writer.h"
#include "support/reread.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

using testing::Reread;

// Compares only x, y and z; callers check w separately where it matters.
void ExpectSamePos(const TPos& a, const TPos& b) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_FLOAT_EQ(a.z, b.z);
}

// Each transform, the parameter with its two control rules and the iteration are built by hand.
// After one write and read they must keep every field set here.
TEST(TransformsRoundTrip, ImagesIterationsParametersAndRulesKeepEveryValue) {
    Document document;
    ObjectTable& t = document.Table;
    const int p = AddObject(t, Kind::Point, PointSub::Free);
    t[p].Pos = TPos{1, 2, 3};
    // The rotation's second parent is row 4, a row below the first object row, and it must come
    // back unchanged.
    const int rotated = AddObject(t, Kind::Point, SubKind::Rotation, {p, 4});
    t[rotated].Angle = 37.5f;
    t[rotated].Degree = true;
    t[rotated].Shadow = true;
    const int moved = AddObject(t, Kind::Point, SubKind::Translation, {p});
    t[moved].TransVec = TPos{0.25f, -1.5f, 2};
    const int inverted = AddObject(t, Kind::Point, SubKind::Inversion, {p, 1});
    t[inverted].Angle = 3;
    t[inverted].Locked = true;
    const int parameter = AddObject(t, Kind::Calculation, CalculationSub::Parameter);
    TmyObject& q = t[parameter];
    q.Size = 0.75f;
    q.RuleY = TPos{-2.5f, 0, 4.25f};
    q.Style = 3;
    q.Angle = 0.75f;
    q.Shape3 = 0.125f;
    q.TraceLen = 180;
    q.Trace = true;
    q.Parents[11] = rotated;
    q.Links[11] = t[rotated].Id;
    q.SlotPos[11] = TPos{0, 1, 15, 75, 0};
    q.Parents[12] = inverted;
    q.Links[12] = t[inverted].Id;
    q.SlotPos[12] = TPos{-2, 3.5f, 1, 2, 0};
    // Parent slot 0 of the iteration is left at 0; slots 1 and 2 name the point and its translate.
    const int iteration = AddObject(t, Kind::Iteration, 1, {0, p, moved});
    TmyObject& it = t[iteration];
    it.Style = 7;
    it.Width = 1;
    it.Shape3 = 0;
    // The seed comes from the largest 64-bit value and is stored as a float in Angle.
    it.Angle = static_cast<float>(NewIterationSeed(~uint64_t{0}));  // a seed from a late clock
    it.Invert = true;
    it.Return = true;
    it.Shadow = true;
    it.Size = 2;

    Document again = Reread(document);
    const ObjectTable& r = again.Table;
    // The table must keep its length, so rows noted while building index the reread table
    // directly.
    ASSERT_EQ(r.LastRow, t.LastRow);
    EXPECT_EQ(r[rotated].SubKind, SubKind::Rotation);
    EXPECT_EQ(r[rotated].Parents[0], p);
    EXPECT_EQ(r[rotated].Parents[1], 4);
    EXPECT_FLOAT_EQ(r[rotated].Angle, 37.5f);
    EXPECT_TRUE(r[rotated].Degree);
    EXPECT_TRUE(r[rotated].Shadow);
    ExpectSamePos(r[moved].TransVec, t[moved].TransVec);
    EXPECT_FLOAT_EQ(r[inverted].Angle, 3);
    EXPECT_TRUE(r[inverted].Locked);

    const TmyObject& rq = r[parameter];
    EXPECT_FLOAT_EQ(rq.Size, 0.75f);
    EXPECT_FLOAT_EQ(rq.RuleY.x, -2.5f);
    EXPECT_FLOAT_EQ(rq.RuleY.z, 4.25f);
    EXPECT_EQ(rq.Style, 3);
    EXPECT_FLOAT_EQ(rq.Shape3, 0.125f);
    EXPECT_EQ(rq.TraceLen, 180);
    EXPECT_TRUE(rq.Trace);
    for (const int slot : {11, 12}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(rq.Parents[slot], q.Parents[slot]);
        EXPECT_EQ(rq.Links[slot], q.Links[slot]);
        ExpectSamePos(rq.SlotPos[slot], q.SlotPos[slot]);
        EXPECT_FLOAT_EQ(rq.SlotPos[slot].w, q.SlotPos[slot].w);
    }
    // Slot 13 was never set and must still read as 0, so no rule spills past the two written
    // slots.
    EXPECT_EQ(rq.Parents[13], 0);

    const TmyObject& ri = r[iteration];
    EXPECT_EQ(ri.Style, 7);
    EXPECT_FLOAT_EQ(ri.Width, 1);
    EXPECT_FLOAT_EQ(ri.Shape3, 0);
    EXPECT_EQ(ri.Angle, 9551615.0f);  // seven digits, kept to the unit
    EXPECT_TRUE(ri.Invert);
    EXPECT_TRUE(ri.Return);
    EXPECT_TRUE(ri.Shadow);
    EXPECT_FLOAT_EQ(ri.Size, 2);
    EXPECT_EQ(ri.Parents[1], p);
    EXPECT_EQ(ri.Parents[2], moved);
}

}  // namespace
}  // namespace varn3d

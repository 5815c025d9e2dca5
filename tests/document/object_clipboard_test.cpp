// Copying a selection with what it is built on, and pasting it renumbered and relinked
// on another page, refused when it does not fit, undone in one step.
#include "document/object_clipboard.h"

#include <gtest/gtest.h>

#include <set>

#include "document/kinds.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddCube;
using testing::AddIntersectionGroup;
using testing::AddObject;
using testing::RecordingMessenger;

// Collects the object numbers of a buffer in buffer order, so a vector comparison checks both
// which objects were copied and the order they come in. The copy cases compare these numbers with
// rows, so they rely on each object added by AddObject to a fresh table taking its row as its
// number.
std::vector<int> IdsOf(const TObjType& buffer) {
    std::vector<int> ids;
    for (const TmyObject& o : buffer) ids.push_back(o.Id);
    return ids;
}

// A page whose object numbers do not follow its rows: A (row 11) is 13, B is 11 and the
// segment AB is 12, as after reordering or deleting and creating again.
struct SegmentPage {
    ObjectTable Table;
    int A, B, AB;
    // AddObject puts A, B and AB on rows 11, 12 and 13. The steps below then renumber them 13, 11
    // and 12, so any code that confuses a row with a number lands on the wrong object.
    SegmentPage() {
        A = AddObject(Table, Kind::Point, PointSub::Free);
        B = AddObject(Table, Kind::Point, PointSub::Free);
        Table[A].Pos = TPos{1, 2, 3, 0, 0};
        Table[B].Pos = TPos{-4, 0, 5, 0, 0};
        // AddObject links AB to the rows of A and B. The reset on the next lines replaces those
        // rows with the new numbers.
        AB = AddObject(Table, Kind::Line, LineSub::TwoPoint, {A, B});
        Table[A].Id = 13;
        Table[B].Id = 11;
        Table[AB].Id = 12;
        // Clearing first leaves no entry but the two written next. Links hold object numbers: 13
        // is A and 11 is B.
        Table[AB].Links = {};
        Table[AB].Links[0] = 13;
        Table[AB].Links[1] = 11;
        // Cleared and refilled so that exactly the three numbers now carried by A, B and AB count
        // as taken.
        Table.IdInUse = {};
        for (const int id : {11, 12, 13}) Table.IdInUse[size_t(id)] = true;
    }
};

// One copy case: the row to select, and the numbers expected in the buffer, in order.
struct CopyCase {
    const char* Name;
    int Selected;  // index into the rows the case builds
    std::vector<int> Copied;
};

// The expected lists are in ascending row order. An object's ancestors therefore come before it,
// and every member of a group is copied with its owner.
TEST(CopyObjects, TakesAncestorsAndWholeMemberBlocks) {
    // Rows: 11 P, 12 Q, 13 segment PQ, 14 point on the X axis, 15 cube on P (edges
    // 16..27, vertices 28..35), 36 intersection owner on P, Q with members 37, 38.
    ObjectTable t;
    const int p = AddObject(t, Kind::Point, PointSub::Free);
    const int q = AddObject(t, Kind::Point, PointSub::Free);
    const int pq = AddObject(t, Kind::Line, LineSub::TwoPoint, {p, q});
    // The only link is to row 2, a reserved axis row. Copying the point adds nothing else.
    const int onAxis = AddObject(t, Kind::Point, PointSub::Bound, {2});
    const int cube = AddCube(t, p);
    const int owner = AddIntersectionGroup(t, p, q, 2);
    std::vector<int> cubeRows{p};
    // The cube and its 12 edges and 8 vertices are 21 consecutive rows. With its base point p they
    // make 22.
    for (int r = cube; r <= cube + 20; ++r) cubeRows.push_back(r);
    const std::vector<CopyCase> cases = {
        {"segment with its points", pq, {p, q, pq}},
        {"point bound to an axis alone", onAxis, {onAxis}},
        {"one vertex brings the whole cube", cube + 15, cubeRows},
        {"a member brings its group", owner + 2, {p, q, owner, owner + 1, owner + 2}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(IdsOf(CopyObjects(t, {c.Selected})), c.Copied);
    }
}

// Row 2 (an axis) and row 5 (a plane) are reserved rows, and gone has a nonzero DelTag. Selected
// directly, all three are still left out, and only kept is copied.
TEST(CopyObjects, LeavesDeletedRowsAndReservedRowsOut) {
    ObjectTable t;
    const int gone = AddObject(t, Kind::Point, PointSub::Free);
    const int kept = AddObject(t, Kind::Point, PointSub::Free);
    t[gone].DelTag = 1;
    EXPECT_EQ(IdsOf(CopyObjects(t, {2, 5, gone, kept})), std::vector<int>{kept});
}

// On an empty page the three copies take rows 11 to 13 and numbers 11 to 13. The last pasted row
// becomes both LastRow and CurrentRow, and every copy is selected.
TEST(PasteObjects, RenumbersRelinksAndOffsetsOnAnEmptyPage) {
    SegmentPage source;
    const TObjType buffer = CopyObjects(source.Table, {source.AB});
    ObjectTable page;
    TBackObj history;
    RecordingMessenger messages;
    const auto pasted = PasteObjects(page, history, buffer, messages);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->First, 11);
    EXPECT_EQ(pasted->Last, 13);
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(page.LastRow, 13);
    EXPECT_EQ(page.CurrentRow, 13);
    for (int row = 11; row <= 13; ++row) {
        EXPECT_EQ(page[row].Id, row);
        EXPECT_TRUE(page[row].Selected);
    }
    // The segment joins the copies of A and B, in that order, not one point twice.
    const TmyObject& segment = page[13];
    EXPECT_EQ(segment.Links[0], 11);
    EXPECT_EQ(segment.Links[1], 12);
    EXPECT_EQ(segment.Parents[0], 11);
    EXPECT_EQ(segment.Parents[1], 12);
    // The source objects had no tags. Three distinct names show that each copy was given its own
    // name.
    const std::set<std::string> names{page[11].Tag, page[12].Tag, page[13].Tag};
    EXPECT_EQ(names.size(), 3u);
    // A was (1, 2, 3) and B was (-4, 0, 5). The copies sit one unit further in x and in y, and z
    // is unchanged.
    EXPECT_EQ(page[11].Pos.x, 2);
    EXPECT_EQ(page[11].Pos.y, 3);
    EXPECT_EQ(page[11].Pos.z, 3);
    EXPECT_EQ(page[12].Pos.x, -3);
    EXPECT_EQ(page[12].Pos.y, 1);
}

// The link to axis row 2 lies outside the buffer and is kept as 2 in Links and Parents. The copy
// gets number 12 because before already holds 11.
TEST(PasteObjects, KeepsLinksOutsideTheBufferAndSelectsOnlyThePaste) {
    ObjectTable source;
    const int onAxis = AddObject(source, Kind::Point, PointSub::Bound, {2});
    ObjectTable page;
    const int before = AddObject(page, Kind::Point, PointSub::Free);
    page[before].Selected = true;
    TBackObj history;
    RecordingMessenger messages;
    const auto pasted = PasteObjects(page, history, CopyObjects(source, {onAxis}), messages);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(page[pasted->First].Links[0], 2);
    EXPECT_EQ(page[pasted->First].Parents[0], 2);
    EXPECT_EQ(page[pasted->First].Id, 12);
    EXPECT_FALSE(page[before].Selected);
    EXPECT_TRUE(page[pasted->First].Selected);
}

struct FullCase {
    const char* Name;
    int LastRow;
    bool NumbersUsedUp;
};

// Both cases leave fewer than three free numbers. Filling rows up to 998 takes numbers 11 to 998,
// which leaves only 999. The other case fills 20 rows and then marks every number as used.
TEST(PasteObjects, RefusesWhatDoesNotFitAndChangesNothing) {
    SegmentPage source;
    const TObjType buffer = CopyObjects(source.Table, {source.AB});
    const std::vector<FullCase> cases = {
        {"rows run out", 998, false},
        {"numbers run out", 20, true},
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ObjectTable page;
        for (int row = kFirstObjectRow; row <= c.LastRow; ++row) {
            AddObject(page, Kind::Point, PointSub::Free);
        }
        if (c.NumbersUsedUp) page.IdInUse.fill(true);
        // A copy taken before the call, to show that a refused paste neither marks nor releases
        // any number.
        const auto inUse = page.IdInUse;
        TBackObj history;
        RecordingMessenger messages;
        // A refused paste returns nothing, shows ObjectLimit once, and leaves LastRow, the numbers
        // in use and the history as they were.
        EXPECT_FALSE(PasteObjects(page, history, buffer, messages));
        EXPECT_EQ(messages.Shown, std::vector<MessageId>{MessageId::ObjectLimit});
        EXPECT_EQ(page.LastRow, c.LastRow);
        EXPECT_EQ(page.IdInUse, inUse);
        EXPECT_FALSE(CanUndo(history));
    }
}

TEST(PasteObjects, EmptyBufferDoesNothing) {
    ObjectTable page;
    TBackObj history;
    RecordingMessenger messages;
    EXPECT_FALSE(PasteObjects(page, history, {}, messages));
    EXPECT_TRUE(messages.Shown.empty());
    // A fresh table holds only the reserved rows, so LastRow is one below kFirstObjectRow.
    EXPECT_EQ(page.LastRow, kFirstObjectRow - 1);
}

TEST(PasteObjects, OneUndoRemovesTheWholePasteAndRedoBringsItBack) {
    // A cube with its members and base point is 22 rows; three of them go over the 48
    // objects one history entry can name.
    ObjectTable source;
    // Each pass adds a free point and a cube on it, which is 1 + 21 = 22 rows.
    for (int i = 0; i < 3; ++i) {
        AddCube(source, AddObject(source, Kind::Point, PointSub::Free));
    }
    std::vector<int> all;
    for (int row = kFirstObjectRow; row <= source.LastRow; ++row) all.push_back(row);
    const TObjType buffer = CopyObjects(source, all);
    // 3 × 22 = 66, so no row was copied twice.
    ASSERT_EQ(buffer.size(), 66u);

    ObjectTable page;
    const int kept = AddObject(page, Kind::Point, PointSub::Free);
    TBackObj history;
    RecordingMessenger messages;
    const auto pasted = PasteObjects(page, history, buffer, messages);
    ASSERT_TRUE(pasted);
    // One undo removes all 66 rows, and CanUndo is false afterwards. The paste was therefore
    // recorded as a single entry even though it exceeds 48 objects.
    ASSERT_TRUE(UndoStep(page, history).Applied);
    EXPECT_TRUE(page[kept].Alive());
    for (int row = pasted->First; row <= pasted->Last; ++row) {
        EXPECT_FALSE(page[row].Alive()) << row;
    }
    EXPECT_FALSE(CanUndo(history));
    ASSERT_TRUE(RedoStep(page, history).Applied);
    for (int row = pasted->First; row <= pasted->Last; ++row) {
        EXPECT_TRUE(page[row].Alive()) << row;
    }
}

}  // namespace
}  // namespace varn3d

// Deleting objects with their dependants, and reviving a deletion.
#include "document/deletion.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddCube;
using testing::AddIntersectionGroup;
using testing::AddObject;

// Returns, in ascending order, the object rows from kFirstObjectRow through LastRow that carry the
// given DelTag, which are the rows one deletion removed; the list is empty when none match.
std::vector<int> RowsTagged(const ObjectTable& table, int tag) {
    std::vector<int> rows;
    for (int r = kFirstObjectRow; r <= table.LastRow; ++r) {
        if (table[r].DelTag == tag) rows.push_back(r);
    }
    return rows;
}

// A (11) <- B (12) <- D (14); C (13) stands apart; E (15) hangs on the X axis only.
struct Chain {
    ObjectTable table;
    int a, b, c, d, e;
    // AddObject takes a kind, a sub-kind and optional parent rows, so b hangs on a and on reserved
    // row 3, and e hangs on row 2 only.
    Chain() {
        a = AddObject(table, 1, 1);
        b = AddObject(table, 2, 1, {a, 3});
        c = AddObject(table, 1, 1);
        d = AddObject(table, 1, 2, {b});
        e = AddObject(table, 1, 2, {2});
    }
};

// Deleting a also takes its direct dependant b and b's dependant d, but not c or e, which have no
// path back to a.
TEST(DeleteObjects, TakesEveryDependantAndUndoRevivesExactlyThem) {
    Chain f;
    // d is given vertex data so the test can check that deletion clears RowVerts too.
    f.table.RowVerts[f.d] = {TPos{}, TPos{}};
    const DeletionResult result = DeleteObjects(f.table, f.a);
    ASSERT_TRUE(result.Accepted);
    EXPECT_EQ(result.Tag, f.a);
    EXPECT_EQ(result.Deleted, (std::vector{f.a, f.b, f.d}));
    EXPECT_EQ(RowsTagged(f.table, f.a), (std::vector{f.a, f.b, f.d}));
    EXPECT_TRUE(f.table.RowVerts[f.d].empty());
    EXPECT_TRUE(f.table[f.c].Alive());
    EXPECT_TRUE(f.table[f.e].Alive());

    // Undelete returns the tag it revived and clears DelTag on every row carrying it.
    EXPECT_EQ(Undelete(f.table, result.Tag), f.a);
    EXPECT_TRUE(RowsTagged(f.table, f.a).empty());
    // Once nothing carries the tag, a second Undelete finds no rows and reports kSuppressedTag.
    EXPECT_EQ(Undelete(f.table, result.Tag), kSuppressedTag);
}

TEST(DeleteObjects, RefusesRowsOutOfRangeAndRunningButtons) {
    Chain f;
    const int button = AddObject(f.table, 14, 1);
    f.table[button].Return = true;
    // The refused rows are negative, zero, below the first object row (9), past LastRow, beyond
    // the table, and a kind 14 object whose Return flag is set.
    for (const int row : {-1, 0, 9, f.table.LastRow + 1, 1000, 5000, button}) {
        const DeletionResult result = DeleteObjects(f.table, row);
        EXPECT_FALSE(result.Accepted) << row;
    }
    // A refused request must leave every object alive.
    for (int r = kFirstObjectRow; r <= f.table.LastRow; ++r) EXPECT_TRUE(f.table[r].Alive());
}

// Besides the given row b, the deletion takes the Selected row c and the Marked row e along with
// their dependants, and it lists them in ascending row order.
TEST(DeleteObjects, RemovesTheSelectionWithTheGivenRowAndClearsTheCurrentRow) {
    Chain f;
    f.table[f.c].Selected = true;
    f.table[f.e].Marked = true;
    f.table.CurrentRow = f.b;
    const DeletionResult result = DeleteObjects(f.table, f.b);
    EXPECT_EQ(result.Deleted, (std::vector{f.b, f.c, f.d, f.e}));
    EXPECT_TRUE(f.table[f.a].Alive());
    // The current row was among those deleted, so it is reset to 0.
    EXPECT_EQ(f.table.CurrentRow, 0);
}

// A traced object is not deleted at first: the first call only switches its trace off and returns
// tag 0 with nothing deleted, and the next call deletes it with its dependants.
TEST(DeleteObjects, FirstSwitchesATraceOffThenDeletes) {
    Chain f;
    f.table[f.a].Trace = true;
    DeletionResult first = DeleteObjects(f.table, f.a);
    EXPECT_EQ(first.TracesOff, std::vector{f.a});
    EXPECT_TRUE(first.Deleted.empty());
    EXPECT_EQ(first.Tag, 0);
    EXPECT_FALSE(f.table[f.a].Trace);
    EXPECT_TRUE(f.table[f.b].Alive());
    const DeletionResult second = DeleteObjects(f.table, f.a);
    EXPECT_EQ(second.Deleted, (std::vector{f.a, f.b, f.d}));
}

TEST(DeleteObjects, KindsThatDrawTheirTraceAreDeletedAtOnce) {
    // Objects of these kinds are deleted on the first call even while traced.
    for (const int kind : {6, 10, 11, 14, 18}) {
        ObjectTable table;
        const int row = AddObject(table, kind, 1);
        table[row].Trace = true;
        EXPECT_EQ(DeleteObjects(table, row).Deleted, std::vector{row}) << kind;
    }
}

TEST(DeleteObjects, GivesEachDeletionATagOfItsOwn) {
    // A traced point selected with a segment keeps its row while the segment takes the
    // point's row as tag; deleting the point later must not share that tag.
    ObjectTable table;
    const int p = AddObject(table, 1, 1);
    const int q = AddObject(table, 1, 1);
    const int s = AddObject(table, 2, 1, {q, q});
    table[p].Trace = true;
    table[s].Selected = true;
    // The first call turns off p's trace but still deletes the selected segment s, using p's row
    // as the tag.
    const DeletionResult first = DeleteObjects(table, p);
    EXPECT_EQ(first.Tag, p);
    EXPECT_EQ(first.Deleted, std::vector{s});
    table[s].Selected = false;
    const DeletionResult second = DeleteObjects(table, p);
    ASSERT_EQ(second.Deleted, std::vector{p});
    // The second deletion of p must get a different tag, or undoing it would also revive s.
    EXPECT_NE(second.Tag, first.Tag);
    EXPECT_EQ(Undelete(table, second.Tag), p);
    EXPECT_FALSE(table[s].Alive()) << "undoing the second deletion revived the first";
}

TEST(DeleteObjects, LeavesEarlierDeletionsAlone) {
    Chain f;
    const DeletionResult first = DeleteObjects(f.table, f.d);
    // d is already deleted but still flagged as selected, so the second deletion must skip it
    // rather than take it again.
    f.table[f.d].Selected = true;  // still selected from before
    const DeletionResult second = DeleteObjects(f.table, f.a);
    EXPECT_EQ(second.Deleted, (std::vector{f.a, f.b}));
    // d keeps the tag from the first deletion, so undoing the second one does not revive it.
    EXPECT_EQ(f.table[f.d].DelTag, first.Tag);
    Undelete(f.table, second.Tag);
    EXPECT_FALSE(f.table[f.d].Alive());
}

TEST(DeleteObjects, AMemberStandsForItsOwner) {
    ObjectTable table;
    const int base = AddObject(table, 1, 1);
    const int cube = AddCube(table, base);
    // after is bound to cube + 3, which is one of the cube's edge rows.
    const int after = AddObject(table, 1, 2, {cube + 3});  // bound to an edge
    // The cube's member rows follow its owner row, and the vertices start after 12 edge rows, so
    // this is the fifth vertex.
    const int vertex = cube + 12 + 5;
    // Deleting a vertex deletes the whole cube, tagged with the owner row.
    const DeletionResult result = DeleteObjects(table, vertex);
    EXPECT_EQ(result.Tag, cube);
    // The owner, its 12 + 8 member rows and the point bound to an edge make 22 rows.
    EXPECT_EQ(result.Deleted.size(), 1u + 12 + 8 + 1);
    EXPECT_FALSE(table[after].Alive());
    EXPECT_FALSE(table[vertex].Selected);
    EXPECT_TRUE(table[base].Alive());
    EXPECT_EQ(Undelete(table, cube), cube);
    EXPECT_TRUE(RowsTagged(table, cube).empty());
}

TEST(DeleteObjects, AnIntersectionMemberStandsForItsGroup) {
    ObjectTable table;
    const int a = AddObject(table, 2, 1);
    const int b = AddObject(table, 3, 1);
    const int owner = AddIntersectionGroup(table, a, b, 1);
    // Deleting the member at owner + 1 takes the group's owner row with it.
    const DeletionResult result = DeleteObjects(table, owner + 1);
    EXPECT_EQ(result.Deleted, (std::vector{owner, owner + 1}));
}

// Sub-kind 13 marks a member whose owner is found through Parents[0].
TEST(DeleteObjects, AMemberWithABrokenOwnerSlotIsDeletedAlone) {
    ObjectTable table;
    const int a = AddObject(table, 1, 1);
    const int member = AddObject(table, 1, 13);
    // Row 900 lies past LastRow, so no owner can be found and only the member itself is deleted.
    table[member].Parents[0] = 900;  // stale row from a bad file
    const DeletionResult result = DeleteObjects(table, member);
    EXPECT_EQ(result.Deleted, std::vector{member});
    EXPECT_TRUE(table[a].Alive());
}

TEST(Undelete, IgnoresNoTagAndTheSuppressedTag) {
    ObjectTable table;
    const int a = AddObject(table, 1, 1);
    table[a].DelTag = kSuppressedTag;
    // Tag 0 and kSuppressedTag both revive nothing, even when a row carries kSuppressedTag.
    EXPECT_EQ(Undelete(table, kSuppressedTag), kSuppressedTag);
    EXPECT_EQ(Undelete(table, 0), kSuppressedTag);
    EXPECT_FALSE(table[a].Alive());
}

}  // namespace
}  // namespace varn3d

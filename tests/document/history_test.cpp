// The undo history: recording, undoing and redoing each kind of entry, its limits, and a
// long random run of edits undone and redone whole.
#include "document/history.h"

#include <gtest/gtest.h>

#include <random>

#include "document/deletion.h"
#include "io/record_text.h"
#include "support/table_fixture.h"

namespace varn3d {
namespace {

using testing::AddObject;

// A table paired with its undo history, whose helpers edit the table and record each edit as one
// history entry.
struct Page {
    ObjectTable Table;
    TBackObj History;

    int Point(float x) {
        const int row = AddObject(Table, 1, 1);
        Table[row].Pos = TPos{x, 0, 0, 0, 0};
        RecordHistory(Table, History, HistCreate, row);
        return row;
    }
    int Segment(int a, int b) {
        const int row = AddObject(Table, 2, 1, {a, b});
        RecordHistory(Table, History, HistCreate, row);
        return row;
    }
    // A drag is recorded in two calls around the change: the first prepares a snapshot of the old
    // state, and the second, with Commit set, pushes the entry.
    void Move(int row, float x, HistoryOptions options = {.Single = true}) {
        RecordHistory(Table, History, HistSnapshot, row, options);
        Table[row].Pos.x = x;
        options.Commit = true;
        RecordHistory(Table, History, HistSnapshot, row, options);
    }
    void Delete(int row) {
        // The callback records the deletion entry for DeleteObjects.
        DeleteObjects(Table, row, [&] { RecordHistory(Table, History, HistDelete, row); });
        // Selection is cleared afterwards because any row still selected would be pulled into the
        // next deletion or property change.
        for (TmyObject& o : Table.Rows) o.Selected = false;
    }
};

TEST(History, UndoOfACreationDeletesAndRedoRevives) {
    Page p;
    const int a = p.Point(0), b = p.Point(1);
    const int segment = p.Segment(a, b);
    ASSERT_TRUE(UndoStep(p.Table, p.History).Applied);
    EXPECT_FALSE(p.Table[segment].Alive());
    // Undoing a creation only marks the row deleted, so LastRow still counts it.
    EXPECT_EQ(p.Table.LastRow, segment);  // marked, not removed
    const HistoryStep redo = RedoStep(p.Table, p.History);
    EXPECT_EQ(redo.Changed, std::vector<int>{segment});
    EXPECT_TRUE(p.Table[segment].Alive());
    EXPECT_EQ(p.Table[segment].Id, segment);
}

TEST(History, UndoOfADragRestoresThePosition) {
    Page p;
    const int a = p.Point(1);
    p.Move(a, 5);
    UndoStep(p.Table, p.History);
    EXPECT_EQ(p.Table[a].Pos.x, 1);
    // A row restored by undo is flagged Dirty.
    EXPECT_TRUE(p.Table[a].Dirty);
    RedoStep(p.Table, p.History);
    EXPECT_EQ(p.Table[a].Pos.x, 5);
}

TEST(History, UndoOfADeletionRevivesEveryDependantAtOnce) {
    Page p;
    const int a = p.Point(0), b = p.Point(1);
    const int segment = p.Segment(a, b);
    const int c = p.Point(2);
    const int other = p.Segment(b, c);
    p.Delete(a);
    EXPECT_FALSE(p.Table[segment].Alive());
    EXPECT_TRUE(p.Table[other].Alive());
    const HistoryStep undo = UndoStep(p.Table, p.History);
    // One undo revives a and the segment that hung on it in a single step, while the b-c segment
    // was never touched.
    EXPECT_EQ(undo.Changed, (std::vector<int>{a, segment}));
    EXPECT_TRUE(p.Table[a].Alive());
    EXPECT_TRUE(p.Table[segment].Alive());
    const HistoryStep redo = RedoStep(p.Table, p.History);
    EXPECT_EQ(redo.Deleted, (std::vector<int>{a, segment}));
}

TEST(History, UndoRevivesByTheTagTheRowCarries) {
    Page p;
    const int a = p.Point(0);
    p.Table[a].Selected = true;
    RecordHistory(p.Table, p.History, HistDelete, a);
    // The DelTag is changed after recording, and undo still revives the row, so it goes by the tag
    // the row carries now.
    p.Table[a].DelTag = kTableRows + 7;  // a deletion numbered above the rows
    UndoStep(p.Table, p.History);
    EXPECT_TRUE(p.Table[a].Alive());
}

TEST(History, AnEntryListingARowTwiceRedoesCorrectly) {
    Page p;
    const int a = p.Point(0), b = p.Point(1);
    // The outline names a twice, as first and last point.
    const int polygon = AddObject(p.Table, 4, 6, {a, b, a});  // a closed outline names a twice
    RecordHistory(p.Table, p.History, HistSnapshot, polygon);
    p.Table[a].Pos.x = 7;
    RecordHistory(p.Table, p.History, HistSnapshot, polygon, {.Commit = true});
    // The entry counts 2 even though a appears twice in the parent list.
    EXPECT_EQ(p.History.HistEntries[p.History.HistTop - 1].Count, 2);
    UndoStep(p.Table, p.History);
    // Undo and redo move a's x from 7 back to 0 and then forward to 7 again.
    EXPECT_EQ(p.Table[a].Pos.x, 0);
    RedoStep(p.Table, p.History);
    EXPECT_EQ(p.Table[a].Pos.x, 7);
}

TEST(History, ACancelledPrepareKeepsTheRedoEntries) {
    Page p;
    const int a = p.Point(0);
    p.Move(a, 3);
    UndoStep(p.Table, p.History);
    // A prepare with no commit leaves the history mark at 2 (creation plus move), so the redo
    // entry survives.
    RecordHistory(p.Table, p.History, HistSnapshot, a, {.Single = true});  // drag cancelled
    EXPECT_EQ(p.History.HistMark, 2);
    RedoStep(p.Table, p.History);
    EXPECT_EQ(p.Table[a].Pos.x, 3);
}

TEST(History, ReservedRowsAreNeverRecorded) {
    Page p;
    const int a = p.Point(0);
    const struct {
        HistAction Action;
        int Row;
        HistoryOptions Options;
    } cases[] = {
        {HistSnapshot, 5, {.Single = true}},
        {HistSnapshot, 0, {}},
        {HistSnapshot, 2000, {}},
        {HistCreate, 3, {.Count = 2}},
    };
    for (const auto& c : cases) {
        const int before = p.History.HistTop;
        RecordHistory(p.Table, p.History, c.Action, c.Row, c.Options);
        HistoryOptions commit = c.Options;
        commit.Commit = true;
        RecordHistory(p.Table, p.History, c.Action, c.Row, commit);
        // Neither the prepare nor the commit adds an entry for any of these cases.
        EXPECT_EQ(p.History.HistTop, before) << c.Row;
    }
    // a is row 11, so the count of 5 would reach back into the reserved rows; it is cut down to 1.
    RecordHistory(p.Table, p.History, HistCreate, a, {.Count = 5});  // reaches below row 11
    EXPECT_EQ(p.History.HistEntries[p.History.HistTop - 1].Count, 1);
}

TEST(History, PropertyChangesOfSeveralObjectsUndoTogether) {
    Page p;
    const int a = p.Point(0), b = p.Point(1);
    p.Table[a].Selected = p.Table[b].Selected = true;
    // A property entry recorded on a also covers every other selected row, here b.
    RecordHistory(p.Table, p.History, HistProps, a);
    p.Table[a].Size = p.Table[b].Size = 4;
    RecordHistory(p.Table, p.History, HistProps, a, {.Commit = true});
    UndoStep(p.Table, p.History);
    EXPECT_EQ(p.Table[a].Size, 0);
    EXPECT_EQ(p.Table[b].Size, 0);
    // After undo, a is no longer selected.
    EXPECT_FALSE(p.Table[a].Selected);
}

TEST(History, OldestEntriesGoAndTheDropIsRemembered) {
    Page p;
    const int a = p.Point(0);
    // The creation plus 127 moves make 128 actions, but HistTop stops at kHistLimit and
    // EntriesDropped is set.
    for (int i = 1; i < 128; ++i) p.Move(a, float(i), {.Single = true});  // 128 actions
    EXPECT_EQ(p.History.HistTop, kHistLimit);
    EXPECT_TRUE(p.History.EntriesDropped);
    int steps = 0;
    while (UndoStep(p.Table, p.History).Applied) ++steps;
    // 127 undo steps are possible, so kHistLimit is 127 here and the dropped entry is the
    // creation.
    EXPECT_EQ(steps, 127);
    EXPECT_EQ(p.Table[a].Pos.x, 0);  // the creation was the entry dropped
    EXPECT_TRUE(p.Table[a].Alive());
}

TEST(History, BigSnapshotsNeverOverrunThePool) {
    Page p;
    // Sixty points add 60 creation entries before the property rounds start.
    for (int i = 0; i < 60; ++i) p.Point(float(i));
    for (int round = 0; round < 40; ++round) {
        for (int row = kFirstObjectRow; row <= p.Table.LastRow; ++row) p.Table[row].Selected = true;
        RecordHistory(p.Table, p.History, HistProps, 0);
        // Selecting all 60 rows fills the prepared entry only up to kHistItems items.
        EXPECT_EQ(p.History.PreparedEntry.Count, kHistItems);
        p.Table[11].Size = float(round);
        RecordHistory(p.Table, p.History, HistProps, 0, {.Commit = true});
        const THistEntry& last = p.History.HistEntries[p.History.HistTop - 1];
        // Each committed entry must end inside the pool.
        EXPECT_LE(last.PoolBase + last.Count, kHistLimit);
    }
    while (UndoStep(p.Table, p.History).Applied) {
    }
    // Round 38 was prepared while Size held 37, and only rounds 38 and 39 survive, so undoing
    // everything leaves 37.
    EXPECT_EQ(p.Table[11].Size, 37);  // two entries fit the pool; the rest were dropped
}

// The alive objects of the table, the way the user sees them.
std::string Alive(const ObjectTable& table) {
    std::string text;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (table[row].Alive()) text += testing::RecordText(table[row]);
    }
    return text;
}

TEST(History, RandomEditsUndoAndRedoWhole) {
    Page p;
    // The fixed seed makes every run perform the same edits.
    std::mt19937 random(20240611);
    const auto pick = [&](auto pred) {
        std::vector<int> rows;
        for (int row = kFirstObjectRow; row <= p.Table.LastRow; ++row) {
            if (p.Table[row].Alive() && pred(p.Table[row])) rows.push_back(row);
        }
        // 0 means no row matched, which is safe because object rows start at 11.
        return rows.empty() ? 0 : rows[random() % rows.size()];
    };
    const auto point = [](const TmyObject& o) { return o.Kind == 1; };
    std::vector<std::string> states{Alive(p.Table)};
    // Each pass that gets past its continue adds one history entry and one state, so states[last -
    // k] is the table as it was k entries back.
    while (states.size() <= 300) {
        const int a = pick(point), b = pick(point);
        switch (random() % 4) {
            case 0:
                if (a && b && a != b && random() % 2)
                    p.Segment(a, b);
                else
                    p.Point(float(random() % 100));
                break;
            case 1:
                // With no point to move, continue skips the push, so no state is stored without an
                // entry.
                if (!a) continue;
                p.Move(a, float(random() % 100));
                break;
            case 2: {
                const int row = pick([](const TmyObject&) { return true; });
                if (!row) continue;
                p.Delete(row);
                break;
            }
            default: {
                const int row = pick([](const TmyObject&) { return true; });
                if (!row) continue;
                p.Table[row].Selected = true;
                if (a) p.Table[a].Selected = true;
                RecordHistory(p.Table, p.History, HistProps, row);
                p.Table[row].Color.g = float(random() % 256) / 255;
                if (a) p.Table[a].Size += 1;
                RecordHistory(p.Table, p.History, HistProps, row, {.Commit = true});
                // The selection is cleared so it does not spill into the next deletion or property
                // change.
                for (TmyObject& o : p.Table.Rows) o.Selected = false;
            }
        }
        states.push_back(Alive(p.Table));
    }
    const int last = int(states.size()) - 1;
    const int kept = p.History.HistTop;
    // 300 edits exceed kHistLimit, so the oldest entries were dropped.
    ASSERT_EQ(kept, kHistLimit);
    for (int step = 1; step <= kept; ++step) {
        ASSERT_TRUE(UndoStep(p.Table, p.History).Applied);
        ASSERT_EQ(Alive(p.Table), states[last - step]) << "undo " << step;
    }
    EXPECT_FALSE(UndoStep(p.Table, p.History).Applied);
    // Redo walks back up, from the oldest kept state to the newest.
    for (int step = kept - 1; step >= 0; --step) {
        ASSERT_TRUE(RedoStep(p.Table, p.History).Applied);
        ASSERT_EQ(Alive(p.Table), states[last - step]) << "redo to " << step;
    }
    EXPECT_FALSE(RedoStep(p.Table, p.History).Applied);
}

}  // namespace
}  // namespace varn3d

namespace varn3d {
namespace {

// Entries recorded while a group lives are one step; an order entry moves its block back.
TEST(HistoryGroups, AGroupIsOneStep) {
    Page p;
    const int a = p.Point(1), b = p.Point(2), c = p.Point(3);
    {
        // Every entry recorded while the group is alive is undone and redone as one step.
        HistoryGroup group(p.History);
        RecordRows(p.Table, p.History, {a, b});
        p.Table[a].Pos.x = 10;
        p.Table[b].Pos.x = 20;
        // The order entry records c being moved as a block of one row to a's place, before
        // MoveRowBlock actually moves it.
        RecordOrder(p.History, c, a, 1);
        MoveRowBlock(p.Table, c, a, 1);
    }
    // Rows a, b, c now hold c, the old a (x 10) and the old b (x 20), so a's row reads 3.
    EXPECT_EQ(p.Table[a].Pos.x, 3);  // c moved to the front
    // Three creations plus the row entry and the order entry make 5 entries.
    ASSERT_EQ(p.History.HistTop, 5);
    UndoStep(p.Table, p.History);
    // One undo removes both group entries, taking HistTop back to 3, and puts the block and the
    // positions back.
    EXPECT_EQ(p.History.HistTop, 3);
    EXPECT_EQ(p.Table[a].Pos.x, 1);
    EXPECT_EQ(p.Table[b].Pos.x, 2);
    EXPECT_EQ(p.Table[c].Pos.x, 3);
    RedoStep(p.Table, p.History);
    EXPECT_EQ(p.History.HistTop, 5);
    EXPECT_EQ(p.Table[a].Pos.x, 3);
    // Redo moves c to the front again, so b's row holds the old a, moved to 10.
    EXPECT_EQ(p.Table[b].Pos.x, 10);
}

}  // namespace
}  // namespace varn3d

// Where an object may move in the creation order (after its parents, before its
// children, outside member blocks), and moving it there.
#include "interact/object_order.h"

#include <algorithm>

#include "document/links.h"
#include "document/members.h"

namespace varn3d {
namespace {

// Gives the highest row below `first` that any row of the block names as a parent, or one row
// before the first object row when none does. The object may move no higher than the row after it.
// Parent numbers below `first` but above LastRow are skipped.
int HighestParent(const ObjectTable& table, int first, int last) {
    int low = kFirstObjectRow - 1;
    for (int row = first; row <= last; ++row) {
        for (const int p : table[row].Parents) {
            if (p < first && p <= table.LastRow) low = std::max(low, p);
        }
    }
    return low;
}

// The first later row, alive and of any kind, built on the block first..last.
int FirstChild(const ObjectTable& table, int first, int last) {
    // The scan stops at the first alive later row that names any row of the block as a parent.
    // With no such row it returns LastRow + 1, so every later row is open.
    for (int row = last + 1; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        if (!o.Alive()) continue;
        const bool child = std::any_of(o.Parents.begin(), o.Parents.end(),
                                       [&](int p) { return p >= first && p <= last; });
        if (child) return row;
    }
    return table.LastRow + 1;
}

bool IsPlace(const TmyObject& o) {
    return o.Alive() && !IsGeneratedMember(o) && !IsIntersectionMember(o);
}

}  // namespace

OrderChoice OrderTargets(const ObjectTable& table, int row) {
    if (!table.IsObjectRow(row)) return {OrderProblem::NoObject, {}};
    if (IsGeneratedMember(table[row]) || IsIntersectionMember(table[row])) {
        return {OrderProblem::CannotMove, {}};
    }
    // The object and its member block move as one. Parents and children are therefore judged for
    // the whole range row..last.
    const int last = row + OwnedMemberRows(table, row);
    const int low = HighestParent(table, row, last);
    const int high = FirstChild(table, row, last);
    OrderChoice choice;
    for (int r = low + 1; r < high; ++r) {
        // A candidate must be a place, and its own block must end before `high`, so the move never
        // lands after a child. Example: with low 3 and high 9, row 7 with two members ends at 9,
        // which is not below 9, so row 7 is left out.
        if (r != row && IsPlace(table[r]) && r + OwnedMemberRows(table, r) < high) {
            choice.Targets.push_back(r);
        }
    }
    if (choice.Targets.empty()) choice.Problem = OrderProblem::CannotMove;
    return choice;
}

int MoveObject(ObjectTable& table, TBackObj& history, int row, int target) {
    const std::vector<int> targets = OrderTargets(table, row).Targets;
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) return row;
    const int count = 1 + OwnedMemberRows(table, row);
    // Moving up, the block starts where the target started. Moving down, it ends where the
    // target's block ended. Example: row 4 with one member (count 2) and target 8 with one member
    // gives 8 + 1 + 1 - 2 = 8. After rows 4..5 leave, the target sits at 6..7 and the block takes
    // 8..9.
    const int to = target < row ? target : target + OwnedMemberRows(table, target) + 1 - count;
    // This is recorded with the old row before the rows shift.
    RecordOrder(history, row, to, count);
    MoveRowBlock(table, row, to, count);
    // Row numbers of parents change with the move, so links are resolved again and every row is
    // recomputed.
    ResolveLinks(table, table.LastRow);
    for (int r = kFirstObjectRow; r <= table.LastRow; ++r) table[r].Dirty = true;
    table.CurrentRow = to;
    return to;
}

}  // namespace varn3d

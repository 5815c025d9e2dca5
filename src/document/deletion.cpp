// Deletion and undeletion.
#include "document/deletion.h"

#include <algorithm>

#include "document/members.h"

namespace varn3d {
namespace {

// Kinds whose trace is part of what they draw rather than a ring of old positions.
bool TraceIsOwnDrawing(int kind) {
    // For these kinds, a set Trace does not stop deletion.
    return kind == Kind::Solid || kind == Kind::Text || kind == Kind::Calculation ||
           kind == Kind::Button || kind == Kind::Marker;
}

// Members stand for their owner: the owner is selected in their place.
int SelectOwners(ObjectTable& table, int row) {
    // Each selected member hands its selection to its owner, so the whole owner is deleted.
    for (int r = kFirstObjectRow; r <= table.LastRow; ++r) {
        if (!table[r].Selected) continue;
        if (const int owner = MemberOwner(table, r)) {
            table[r].Selected = false;
            table[owner].Selected = true;
        }
    }
    // The clicked row is redirected to its owner the same way.
    if (const int owner = MemberOwner(table, row)) row = owner;
    table[row].Selected = true;
    return row;
}

// The row itself, unless an earlier deletion still carries that tag.
int FreshTag(const ObjectTable& table, int row) {
    int highest = 0;
    bool taken = false;
    for (int r = kFirstObjectRow; r <= table.LastRow; ++r) {
        highest = std::max(highest, table[r].DelTag);
        taken = taken || table[r].DelTag == row;
    }
    // If the row number is already used as a tag, the new tag goes above every tag in use and is
    // at least kTableRows, so it cannot equal any row-number tag.
    return taken ? std::max(highest + 1, kTableRows) : row;
}

bool HasParentTagged(const ObjectTable& table, int row, int tag) {
    for (const int p : table[row].Parents) {
        // Rows are visited in increasing order, so parents tagged earlier in this pass carry the
        // deletion on to their dependents.
        if (p > 0 && p < row && table[p].DelTag == tag) return true;
    }
    return false;
}

}  // namespace

DeletionResult DeleteObjects(ObjectTable& table, int row,
                             const std::function<void()>& recordHistory) {
    DeletionResult result;
    const int last = std::min(table.LastRow, table.Capacity() - 1);
    // Row kFirstObjectRow − 1 is also accepted.
    if (row < kFirstObjectRow - 1 || row > std::min(kMaxObjectId, last)) return result;
    // A button with Return set refuses deletion, and Accepted stays false.
    if (table[row].Kind == Kind::Button && table[row].Return) return result;
    result.Accepted = true;

    row = SelectOwners(table, row);
    // History is recorded after selections move to owners, but before any row changes.
    if (recordHistory) recordHistory();
    const int tag = FreshTag(table, row);
    for (int r = kFirstObjectRow; r <= last; ++r) {
        TmyObject& o = table[r];
        if (!o.Alive()) continue;
        if (o.Selected || o.Marked) {
            // A selected object that keeps a ring of old positions loses only that trace; it is
            // listed in TracesOff and is not deleted.
            if (o.Trace && !TraceIsOwnDrawing(o.Kind)) {
                o.Trace = false;
                result.TracesOff.push_back(r);
                continue;
            }
        } else if (!HasParentTagged(table, r, tag)) {
            continue;
        }
        o.DelTag = tag;
        ClearRowGeometry(table, r);
        result.Deleted.push_back(r);
    }
    if (!result.Deleted.empty()) result.Tag = tag;
    // The current row is cleared even when nothing was deleted.
    table.CurrentRow = 0;
    return result;
}

int Undelete(ObjectTable& table, int tag) {
    // kSuppressedTag is returned when no row is restored.
    int lowest = kSuppressedTag;
    if (tag <= 0 || tag == kSuppressedTag) return lowest;
    const int last = std::min(table.LastRow, table.Capacity() - 1);
    // Walking downward leaves `lowest` as the smallest restored row; DepMark is cleared along with
    // the tag.
    for (int r = last; r >= kFirstObjectRow; --r) {
        if (table[r].DelTag != tag) continue;
        table[r].DelTag = 0;
        table[r].DepMark = 0;
        lowest = r;
    }
    return lowest;
}

}  // namespace varn3d

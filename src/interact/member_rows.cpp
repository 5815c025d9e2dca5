// Generating member rows.
#include "interact/member_rows.h"

#include <string>

#include "document/member_rows.h"
#include "document/object_ids.h"
#include "geometry/points.h"

namespace varn3d {
namespace {

// Parent slot 2 of every generated intersection member holds the owner's row, and Links slot 2
// holds the owner's Id.
constexpr int kIntersectionOwnerSlot = 2;

bool IntersectionOwner(const TmyObject& o) {
    return o.Kind == Kind::Point && o.SubKind == PointSub::Intersection;
}

// Intersection owners take their member count from the kinds of the rows in parent slots 0 and 1;
// a slot that is not a row counts as kind 0. Other owners count only when OwnsMemberRows allows
// it. A result of 0 means no members.
int MemberCount(const ObjectTable& table, int owner) {
    const TmyObject& o = table[owner];
    if (IntersectionOwner(o)) {
        auto kindOf = [&](int slot) {
            const int p = o.Parents[size_t(slot)];
            return table.IsRow(p) ? table[p].Kind : 0;
        };
        return IntersectionExtraRows(kindOf(0), kindOf(1));
    }
    return OwnsMemberRows(o) ? MemberRowCount(table, owner, 0) : 0;
}

// Numbers owner Id .. owner Id + count in one run; the owner keeps its number when
// that fails.
bool RenumberWithMembers(ObjectTable& table, TmyObject& owner, int count, Messenger& messenger) {
    // The owner's own number is released first, so the run of count + 1 numbers may begin at it.
    // If allocation fails, the number is marked in use again and the owner keeps it.
    table.IdInUse[size_t(owner.Id)] = false;
    const std::optional<int> first = AllocateIds(table, count + 1, messenger);
    if (!first) {
        table.IdInUse[size_t(owner.Id)] = true;
        return false;
    }
    owner.Id = *first;
    return true;
}

// The further points of an intersection group: copies of the owner that name it.
void FillIntersectionMembers(ObjectTable& table, int owner, int count) {
    // The owner's Shape3 carries the member count; each copy resets its own Shape3 to 0.
    table[owner].Shape3 = float(count);
    for (int k = 1; k <= count; ++k) {
        const int row = owner + k;
        BlankRow(table, row);
        TmyObject& m = table[row];
        // The whole owner is copied first, then tag, row, Invert, selection and the back-reference
        // to the owner are overwritten. The Id copied here is replaced afterwards by
        // AddMemberRows.
        m = table[owner];
        m.Tag = table[owner].Tag + "_" + std::to_string(k);
        m.BaseRow = row;
        m.Shape3 = 0;
        m.Invert = true;
        m.Selected = m.Marked = false;
        m.Parents[kIntersectionOwnerSlot] = owner;
        m.Links[kIntersectionOwnerSlot] = table[owner].Id;
    }
    table.LastRow = owner + count;
}

}  // namespace

std::optional<int> AddMemberRows(ObjectTable& table, int owner, Messenger& messenger) {
    const int count = MemberCount(table, owner);
    // Having no members returns 0, which is not a failure; nullopt is kept for the limit cases.
    if (count <= 0) return 0;
    const int last = owner + count;
    // Example: owner row 10 with 3 members needs row 13, which must not exceed kMaxObjectId and
    // must lie below the table's capacity.
    if (last > kMaxObjectId || last >= table.Capacity()) {
        messenger.Show(MessageId::ObjectLimit);
        return std::nullopt;
    }
    if (!RenumberWithMembers(table, table[owner], count, messenger)) return std::nullopt;
    if (IntersectionOwner(table[owner])) {
        FillIntersectionMembers(table, owner, count);
    } else {
        RebuildMemberRows(table, owner, {});
    }
    // Members are numbered after filling, because the copies carry the owner's Id. Example: owner
    // Id 40 with 2 members gives 41 and 42.
    for (int k = 1; k <= count; ++k) table[owner + k].Id = table[owner].Id + k;
    return count;
}

}  // namespace varn3d

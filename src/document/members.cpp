// Generated member blocks.
#include "document/members.h"

#include <algorithm>

#include "document/member_rows.h"

namespace varn3d {

// Kind and the shared generated subtype together mark an edge (line) or vertex (point) of a member
// block.
bool IsGeneratedMember(const TmyObject& o) {
    return (o.Kind == Kind::Point || o.Kind == Kind::Line) && o.SubKind == SubKind::Generated;
}

// Invert splits an intersection group: the owner has it false, and each later member has it true.
bool IsIntersectionMember(const TmyObject& o) {
    return o.Kind == Kind::Point && o.SubKind == PointSub::Intersection && o.Invert;
}

bool IsIntersectionOwner(const TmyObject& o) {
    return o.Kind == Kind::Point && o.SubKind == PointSub::Intersection && !o.Invert;
}

// Edges and vertices name their owner in slot 0, intersection members in slot 2.
int MemberOwner(const ObjectTable& table, int row) {
    if (!table.IsRow(row)) return 0;
    const TmyObject& o = table[row];
    int owner = 0;
    if (IsGeneratedMember(o))
        owner = o.Parents[0];
    else if (IsIntersectionMember(o))
        owner = o.Parents[2];
    // An owner must be an object row before the member, so a stray slot value yields 0.
    return owner >= kFirstObjectRow && owner < row ? owner : 0;
}

int IntersectionMemberCount(const ObjectTable& table, int owner) {
    // Shape3 comes from files: a huge or NaN count must not reach the conversion.
    const float listed = table[owner].Shape3;
    // Shape3 is clamped before the cast so it cannot overflow. A zero, negative or NaN Shape3
    // fails the > 0 test and allows no members. With Shape3 3 at owner row 50, the scan may reach
    // row 53.
    const int limit =
        listed > 0 ? owner + static_cast<int>(std::min(listed, float(kTableRows))) : owner;
    int count = 0;
    for (int row = owner + 1; row <= limit && row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        // Counting stops at the first row that does not belong to this owner, so members must
        // stand contiguously after it.
        if (!IsIntersectionMember(o) || o.Parents[2] != owner) break;
        ++count;
    }
    return count;
}

MemberBlock GeneratedMembers(const ObjectTable& table, int owner) {
    MemberBlock block;
    int row = owner + 1;
    const auto member = [&](int kind) {
        if (row > table.LastRow) return false;
        const TmyObject& o = table[row];
        return o.Kind == kind && o.SubKind == SubKind::Generated && o.Parents[0] == owner;
    };
    // Edges must come before vertices: the first vertex ends the edge scan, and no edges after the
    // vertices are counted.
    for (; member(Kind::Line); ++row) ++block.Edges;
    for (; member(Kind::Point); ++row) ++block.Vertices;
    return block;
}

int OwnedMemberRows(const ObjectTable& table, int owner) {
    const TmyObject& o = table[owner];
    // Intersection owners are tested first, since OwnsMemberRows does not cover them.
    if (IsIntersectionOwner(o)) return IntersectionMemberCount(table, owner);
    if (!OwnsMemberRows(o)) return 0;
    const MemberBlock block = GeneratedMembers(table, owner);
    return block.Edges + block.Vertices;
}

}  // namespace varn3d

// Generated member blocks: intersection groups and the edges and vertices that solids
// and polygons own. Members stand directly after their owner.
#pragma once

#include "document/object_table.h"

namespace varn3d {

bool IsGeneratedMember(const TmyObject& o);     // a generated vertex or edge
bool IsIntersectionMember(const TmyObject& o);  // a later point of an intersection group
bool IsIntersectionOwner(const TmyObject& o);   // the first point of an intersection group

// The row that owns a member (a vertex's or edge's owner, an intersection member's
// first point), or 0 when the row is no member or its owner row is not a valid row
// before it.
int MemberOwner(const ObjectTable& table, int row);

// How many of the rows after an intersection owner are really its members. The count
// in Shape3 comes from files and is only an upper bound.
int IntersectionMemberCount(const ObjectTable& table, int owner);

struct MemberBlock {
    int Edges = 0;
    int Vertices = 0;
};

// The edge and vertex rows that follow a solid or polygon and name it as their owner.
MemberBlock GeneratedMembers(const ObjectTable& table, int owner);

// How many member rows stand after `owner`: an intersection group's further points, or a
// solid's or polygon's edges and vertices; 0 for any other row.
int OwnedMemberRows(const ObjectTable& table, int owner);

}  // namespace varn3d

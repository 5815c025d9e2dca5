// Rebuilding the member block of a solid or polygon (its edges, then its vertices) from
// what a document lists about it.
#pragma once

#include <string>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

// What a document lists for a member block, edges first: names and object numbers.
// A missing name gives the owner's name and "_j"; a missing number is left 0.
struct MemberListing {
    std::vector<std::string> Names;
    std::vector<int> Ids;
};

// A solid or polygon that owns a block of edges and vertices: a regular or convex
// polyhedron, a pyramid or frustum with edges, a triangle or rectangle with edges.
bool OwnsMemberRows(const TmyObject& o);

// The number of member rows the owner at `row` has, given how many the file lists.
int MemberRowCount(const ObjectTable& table, int owner, int listed);

// Writes the member rows right after the owner, edges (kind 2) then vertices (kind 1),
// each naming the owner in slot 0 and sharing its clipping; LastRow grows to cover them.
// The caller has checked that MemberRowCount rows fit before row 1000. Returns the count.
int RebuildMemberRows(ObjectTable& table, int owner, const MemberListing& listing);

}  // namespace varn3d

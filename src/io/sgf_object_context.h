// Shared by the object reader and the member-block reader: one object record being read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "io/sgf_read_context.h"

namespace varn3d {

// The lines of an object that describe its member block; read once the record is done.
struct MemberLines {
    std::string_view Croses, CroShw, Edges, EdgesW, Names, VctObj, VctTag;
    std::vector<std::string_view> MemberTags;  // a member's exact name, when it has spaces
};

struct ObjectContext {
    ObjectContext(PageState& page, int row, TmyObject& o) : Page(page), Row(row), O(o) {}

    PageState& Page;
    int Row;
    TmyObject& O;
    MemberLines Members;
    std::vector<std::string> Faults;  // why the object must be left out
    bool SawShape = false, SawDegree = false, SawLinker = false;

    void Fault(std::string why) { Faults.push_back(std::move(why)); }
};

// Creates the member rows after the object: an intersection group's further points, or
// a solid's or polygon's edges and vertices. Nothing is created, and the object gets a
// fault, when the members would not fit the page or their numbers are taken.
void BuildMembers(ObjectContext& object);

}  // namespace varn3d

// Member blocks as documents list them: the further points of an intersection group
// ("Croses", "CroShw") and the edges and vertices of solids and polygons ("Edges",
// "EdgesW", "Names", "VctObj", "VctTag"), with the exact names of members ("MemTag").
#include <algorithm>

#include "document/colors.h"
#include "document/member_rows.h"
#include "document/members.h"
#include "io/disk_text.h"
#include "io/fixed_fields.h"
#include "io/member_visibility.h"
#include "io/sgf_object_context.h"

namespace varn3d {
namespace {

// The names after the key, one per member, separated by single spaces.
std::vector<std::string> MemberWords(std::string_view line) {
    std::vector<std::string> words;
    // Names start at column 8, after the six-character key and one separator; a shorter line gives
    // no names. Two spaces in a row give an empty name.
    if (line.size() < 8) return words;
    std::string_view rest = ColumnsFrom(line, 8);
    for (;;) {
        const size_t space = rest.find(' ');
        // Each name is cut to 255 disk bytes before conversion.
        words.push_back(DiskToUtf8(CutDiskText(rest.substr(0, space), 255)));
        if (space == std::string_view::npos) return words;
        rest.remove_prefix(space + 1);
    }
}

std::vector<int> IntegerFields(std::string_view line) {
    std::vector<int> values;
    // One value per four-column field from column 7; a line of length 14 gives columns 7 and 11,
    // and a short last field is read as well.
    for (size_t column = 7; column <= line.size(); column += 4)
        values.push_back(ReadI4(line, column));
    return values;
}

bool Free(const PageState& page, int id) {
    return id >= kFirstObjectRow && id <= kMaxObjectId && page.Ids[id] == IdState::Free;
}

// Member numbers must be free and distinct; 0 asks for a number once the page is read.
bool CheckNumbers(ObjectContext& c, const std::vector<int>& ids) {
    // Zeros are skipped, so any number of them may appear; the first taken, out-of-range or
    // repeated number gives one fault and stops the check.
    std::vector<int> seen;
    for (const int id : ids) {
        if (id == 0) continue;
        if (!Free(c.Page, id) || std::find(seen.begin(), seen.end(), id) != seen.end()) {
            c.Fault("member number " + std::to_string(id) + " is out of range or taken");
            return false;
        }
        seen.push_back(id);
    }
    return true;
}

bool Fits(ObjectContext& c, int count) {
    // Members occupy the rows right after c.Row, so the last one, c.Row + count, must not pass
    // kMaxObjectId.
    if (c.Row + count <= kMaxObjectId) return true;
    c.Fault("its " + std::to_string(count) + " members do not fit the page");
    return false;
}

void MarkTaken(ObjectContext& c, int count) {
    for (int row = c.Row + 1; row <= c.Row + count; ++row) {
        // Rows whose Id is 0 are left unmarked, so their numbers stay free.
        const int id = c.Page.Table[row].Id;
        if (id > 0) c.Page.Ids[id] = IdState::Taken;
    }
}

void ApplyExactNames(ObjectContext& c, int count) {
    // A MemTag line holds the member index at column 7 and the name from column 11; an index
    // outside 1..count is ignored. Runs after the rows exist, so it overrides names from the word
    // list.
    for (const std::string_view line : c.Members.MemberTags) {
        const int index = ReadI4(line, 7);
        if (index >= 1 && index <= count) c.Page.Table[c.Row + index].Tag = ReadText(line, 11, 255);
    }
}

void BuildIntersectionGroup(ObjectContext& c) {
    const TmyObject& owner = c.O;
    // Shape3 holds the member count; the range test on the float comes before rounding, so a
    // negative or NaN count is rejected.
    if (!(owner.Shape3 >= 0 && owner.Shape3 <= kMaxObjectId)) {
        c.Fault("member count out of range");
        return;
    }
    const int count = RoundToInt(owner.Shape3, 0, kMaxObjectId);
    std::vector<int> ids;
    // Members are numbered right after the owner: owner 40 with count 3 gives 41, 42 and 43.
    for (int k = 1; k <= count; ++k) ids.push_back(owner.Id + k);
    if (!Fits(c, count) || !CheckNumbers(c, ids)) return;

    ObjectTable& table = c.Page.Table;
    const std::vector<std::string> names = MemberWords(c.Members.Croses);
    for (int k = 1; k <= count; ++k) {
        const int row = c.Row + k;
        BlankRow(table, row);
        // Each member starts as a copy of the owner, then gets its own number, name and BaseRow,
        // link slot 2 pointing back to the owner, and is hidden on every layer.
        TmyObject& m = table[row] = owner;
        m.Id = owner.Id + k;
        // Without a listed name the member is named after the owner, e.g. owner "P" gives "P_2"
        // for the second member.
        m.Tag = k <= int(names.size()) ? names[k - 1] : owner.Tag + "_" + std::to_string(k);
        m.Links[2] = owner.Id;
        m.ObjShow.fill(false);
        m.TagShow.fill(false);
        m.Angle = 0;
        m.Invert = true;
        m.BaseRow = row;
    }
    // LastRow is moved past the group, so the next object read lands after it.
    table.LastRow = c.Row + count;
    MarkTaken(c, count);
    ApplyExactNames(c, count);
    if (c.Members.CroShw.empty()) return;
    // CroShw lists the indices of visible members; those are shown on layers 0 up to the current
    // layer, with tag visibility copied from the owner. Indices outside 1..count are skipped.
    for (const int member : IntegerFields(c.Members.CroShw)) {
        if (member < 1 || member > count) continue;
        TmyObject& m = table[c.Row + member];
        for (int layer = 0; layer <= c.Page.CurrentLayer; ++layer) {
            m.ObjShow[layer] = true;
            m.TagShow[layer] = owner.TagShow[layer];
        }
    }
}

// The owner's parents among the rows read so far: counting some members needs them.
void ResolveOwnParents(ObjectContext& c) {
    const ObjectTable& table = c.Page.Table;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int id = c.O.Links[slot];
        // Only rows before the owner are searched, rows 8..10 skipped, and the first live row with
        // the number wins; an empty slot (id 0) searches nothing.
        for (int row = 1; id > 0 && row < c.Row; ++row) {
            if (row >= 8 && row <= 10) continue;
            if (table[row].Id == id && table[row].Alive()) {
                c.O.Parents[slot] = row;
                break;
            }
        }
    }
}

void ApplyEdgeLooks(ObjectContext& c, int count) {
    const std::string_view line = c.Members.EdgesW;
    if (line.empty()) return;
    // EdgesW layout: edge and vertex widths at columns 7 and 11, their colours at 15 and 24, the
    // edge style at 33.
    const int edgeWidth = ReadI4(line, 7), vertexWidth = ReadI4(line, 11);
    const int edgeColor = ReadColor(line, 15), vertexColor = ReadColor(line, 24);
    const int edgeStyle = ReadI4(line, 33);
    for (int row = c.Row + 1; row <= c.Row + count; ++row) {
        TmyObject& m = c.Page.Table[row];
        // Line members take the edge values and every other member the vertex values; only edges
        // take the style.
        const bool edge = m.Kind == Kind::Line;
        m.Width = float(edge ? edgeWidth : vertexWidth);
        m.Color = m.ColorB = ColorFromInt(edge ? edgeColor : vertexColor);
        if (edge) m.Style = edgeStyle;
    }
}

void ApplyMemberFlags(ObjectContext& c, std::string_view line,
                      std::array<bool, kLayerCount> TmyObject::*flags, int count) {
    if (line.empty()) return;
    // One flag per member; the same value fills every layer of that member.
    const auto shown = UnpackMemberFlags(ColumnsFrom(line, 7), size_t(count));
    if (!shown) {
        // Damaged visibility is a note, not a fault: the object is kept with the flags as
        // RebuildMemberRows left them.
        c.Page.Note("object " + std::to_string(c.O.Id) + ": member visibility is damaged");
        return;
    }
    for (int k = 0; k < count; ++k) (c.Page.Table[c.Row + 1 + k].*flags).fill((*shown)[k]);
}

void BuildEdgeBlock(ObjectContext& c) {
    // Files before 2.715 list no members; the block is made as a new object would get it.
    if (c.Members.Edges.empty() && !c.Page.Version.Below("2.715")) return;
    MemberListing listing;
    listing.Names = MemberWords(c.Members.Edges);
    if (!c.Members.Names.empty()) listing.Ids = IntegerFields(c.Members.Names);
    ResolveOwnParents(c);
    const int count = MemberRowCount(c.Page.Table, c.Row, int(listing.Names.size()));
    // Listed numbers beyond the member count are dropped before they are checked.
    if (int(listing.Ids.size()) > count) listing.Ids.resize(size_t(count));
    if (!Fits(c, count) || !CheckNumbers(c, listing.Ids)) return;
    // Rows are rebuilt only after both checks pass; marking, names, looks and visibility follow,
    // each working on the rebuilt rows.
    RebuildMemberRows(c.Page.Table, c.Row, listing);
    MarkTaken(c, count);
    ApplyExactNames(c, count);
    ApplyEdgeLooks(c, count);
    ApplyMemberFlags(c, c.Members.VctObj, &TmyObject::ObjShow, count);
    ApplyMemberFlags(c, c.Members.VctTag, &TmyObject::TagShow, count);
}

}  // namespace

void BuildMembers(ObjectContext& c) {
    // The two builders are tested separately, so an object passing both tests gets both.
    if (IsIntersectionOwner(c.O) && !c.Members.Croses.empty()) BuildIntersectionGroup(c);
    if (OwnsMemberRows(c.O)) BuildEdgeBlock(c);
}

}  // namespace varn3d

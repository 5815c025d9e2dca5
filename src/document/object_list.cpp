// The object list and its captions.
#include "document/object_list.h"

#include <algorithm>
#include <cmath>

#include "document/member_rows.h"
#include "document/members.h"
#include "document/text_tables.h"

namespace varn3d {
namespace {

// Each text holds three renderings, and PickText chooses one for the current language.
const TextTriple kRectangle{"矩形", "矩形", "Rectangle"};
const TextTriple kRegularPolygon{"正多边形", "正多邊形", "Regular Polygon"};
const TextTriple kPolygon{"多边形", "多邊形", "Polygon"};
const TextTriple kPolyhedron{"正多面体", "正多面體", "Polyhedron"};
const TextTriple kCuboid{"长方体", "長方體", "Cuboid"};
// Group labels open a parenthesis that AppendGroup closes after the count.
const TextTriple kIntersectionGroup{".交点(", ".交點(", ".Intersection Point("};
const TextTriple kEdges{".棱边(", ".棱邊(", ".Edges("};
const TextTriple kVertices{".顶点(", ".顶點(", ".Vertices("};
const TextTriple kHeader{"对象列表[0/", "對象列表[0/", "Objects List[0/"};

// The kind name shown for an object; polygons and regular polyhedra name their shape.
const std::string& ShownKindName(const TmyObject& o, Language language) {
    // A rounded Width of 99 shows as a rectangle; otherwise Invert picks regular polygon over
    // polygon.
    if (o.Kind == Kind::Plane && o.SubKind == PlaneSub::Polygon) {
        if (std::lround(o.Width) == 99) return PickText(language, kRectangle);
        return PickText(language, o.Invert ? kRegularPolygon : kPolygon);
    }
    // Styles below 6 show as a regular polyhedron, and 6 and up as a cuboid.
    if (o.Kind == Kind::Solid && o.SubKind == SolidSub::Polyhedron)
        return PickText(language, o.Style < 6 ? kPolyhedron : kCuboid);
    return KindName(language, o.Kind, o.SubKind);
}

// Only these owners get a vertices line. Convex polyhedra and polygons without Invert list edges
// only.
bool OwnsVertices(const TmyObject& o) {
    if (o.Kind == Kind::Solid)
        return o.SubKind == SolidSub::Polyhedron || o.SubKind == SolidSub::Frustum;
    return o.Kind == Kind::Plane && o.SubKind == PlaneSub::Polygon && o.Invert;
}

int DefinedIntersections(const ObjectTable& table, int owner) {
    const int members = IntersectionMemberCount(table, owner);
    int defined = 0;
    // The owner row is counted too, so the scan covers members + 1 rows and counts each one not
    // marked Undefined.
    for (int row = owner; row <= owner + members; ++row) defined += table[row].Undefined ? 0 : 1;
    return defined;
}

// Adds line N, "N" followed by `text`, showing `row`; returns N.
int Append(ObjectList& list, int row, const std::string& text) {
    list.Lines.push_back(std::to_string(list.Count + 1) + text);
    list.EntryRows.push_back(row);
    return ++list.Count;
}

// A member group line showing `shown` as its count; the members take the line's number.
void AppendGroup(ObjectTable& table, ObjectList& list, int firstMember, int members, int shown,
                 const TextTriple& label, Language language) {
    const int n =
        Append(list, firstMember, PickText(language, label) + std::to_string(shown) + ")");
    // Every member row takes the group line's number as its ListNo.
    for (int row = firstMember; row < firstMember + members; ++row) table[row].ListNo = n;
}

// What follows the number in an object's list line.
std::string CaptionAfterNumber(const TmyObject& o, Language language) {
    return "." + ShownKindName(o, language) + " " + o.Tag;
}

void SelectLine(ObjectList& list, const ObjectTable& table, int select, bool bySelection) {
    const int lines = static_cast<int>(list.Lines.size());
    if (bySelection) {
        const bool listed = table.IsObjectRow(select) && table[select].Alive();
        list.Selected = listed ? std::clamp(table[select].ListNo, 0, lines - 1) : 0;
    } else {
        list.Selected = std::clamp(select, 0, lines - 1);
    }
}

}  // namespace

std::string ObjectCaption(const ObjectTable& table, int row, Language language) {
    // Rows 1 to 7 have fixed names; any other row shows its list number and caption.
    if (row >= 1 && row <= 7) return ReservedRowName(language, row);
    const TmyObject& o = table[row];
    return std::to_string(o.ListNo) + CaptionAfterNumber(o, language);
}

ObjectList RebuildObjectList(ObjectTable& table, int select, bool bySelection, Language language) {
    ObjectList list;
    list.Lines.emplace_back();
    list.EntryRows.push_back(0);
    const int last = std::min(table.LastRow, table.Capacity() - 1);
    for (int row = kFirstObjectRow; row <= last; ++row) {
        TmyObject& o = table[row];
        if (!o.Alive()) continue;
        // Members and every intersection point, owner included, get no line of their own. An
        // intersection owner gets only its group line below.
        if (!IsGeneratedMember(o) &&
            !(o.Kind == Kind::Point && o.SubKind == PointSub::Intersection)) {
            o.ListNo = Append(list, row, CaptionAfterNumber(o, language));
        }
        if (IsIntersectionOwner(o)) {
            // The group spans the owner and its members, but shows only the defined ones. An owner
            // with 2 members, one of them undefined, shows (2).
            const int group = IntersectionMemberCount(table, row) + 1;
            AppendGroup(table, list, row, group, DefinedIntersections(table, row),
                        kIntersectionGroup, language);
        }
        if (!OwnsMemberRows(o)) continue;
        const MemberBlock block = GeneratedMembers(table, row);
        if (block.Edges > 0) {
            AppendGroup(table, list, row + 1, block.Edges, block.Edges, kEdges, language);
        }
        if (OwnsVertices(o) && block.Vertices > 0) {
            // Vertices begin after the edges, at row + Edges + 1.
            AppendGroup(table, list, row + block.Edges + 1, block.Vertices, block.Vertices,
                        kVertices, language);
        }
    }
    // Count leaves out the header, so three object lines give "Objects List[0/3]".
    list.Lines[0] = PickText(language, kHeader) + std::to_string(list.Count) + "]";
    // The list is enabled only when it has a line beyond the header.
    list.Enabled = list.Lines.size() > 1;
    SelectLine(list, table, select, bySelection);
    return list;
}

}  // namespace varn3d

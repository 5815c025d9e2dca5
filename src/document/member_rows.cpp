// Member rows of solids and polygons rebuilt from a document's listing.
#include "document/member_rows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varn3d {
namespace {

struct MemberSplit {
    int Edges = 0;
    int Vertices = 0;
};

// Tetrahedron, cube, octahedron, dodecahedron, icosahedron, cuboid.
constexpr std::array<MemberSplit, 6> kRegularPolyhedra = {
    {{6, 4}, {12, 8}, {12, 6}, {30, 20}, {30, 12}, {12, 8}}};

// The split the owner's shape gives; a shape whose counts come from its geometry takes
// every listed member as an edge until its construction can count them.
MemberSplit SplitOf(const TmyObject& owner, int listed) {
    if (owner.Kind == Kind::Solid && owner.SubKind == SolidSub::Polyhedron && owner.Style >= 1 &&
        owner.Style <= int(kRegularPolyhedra.size())) {
        return kRegularPolyhedra[owner.Style - 1];
    }
    if (owner.Kind == Kind::Plane && owner.SubKind == PlaneSub::Polygon) {
        const long code = std::lround(std::clamp(owner.Width, 0.0f, 1000.0f));
        const int corners = code == 3 ? 3 : (code == 4 || code == 99) ? 4 : 0;
        if (corners > 0) return {corners, owner.Invert ? corners : 0};
    }
    return {std::max(listed, 0), 0};
}

}  // namespace

bool OwnsMemberRows(const TmyObject& o) {
    if (o.Kind == Kind::Solid) {
        return o.SubKind == SolidSub::Polyhedron || o.SubKind == SolidSub::Convex ||
               (o.SubKind == SolidSub::Frustum && o.Style < 100);
    }
    return o.Kind == Kind::Plane && o.SubKind == PlaneSub::Polygon && o.Width < 100;
}

int MemberRowCount(const ObjectTable& table, int owner, int listed) {
    const MemberSplit split = SplitOf(table[owner], listed);
    return split.Edges + split.Vertices;
}

int RebuildMemberRows(ObjectTable& table, int owner, const MemberListing& listing) {
    const TmyObject& o = table[owner];
    const MemberSplit split = SplitOf(o, int(listing.Names.size()));
    const int count = split.Edges + split.Vertices;
    for (int j = 1; j <= count; ++j) {
        const int row = owner + j;
        BlankRow(table, row);
        TmyObject& m = table[row];
        m.Kind = j <= split.Edges ? Kind::Line : Kind::Point;
        m.SubKind = SubKind::Generated;
        m.Id = j <= int(listing.Ids.size()) ? listing.Ids[j - 1] : 0;
        m.Tag =
            j <= int(listing.Names.size()) ? listing.Names[j - 1] : o.Tag + "_" + std::to_string(j);
        m.BaseRow = row;
        m.Parents[0] = owner;
        m.Links[0] = o.Id;
        m.TagFont = o.TagFont;
        m.TagSize = o.TagSize;
        m.TagColor = o.TagColor;
        m.TagStyle = o.TagStyle;
        m.TagPos = {-16, 1, 0, 0};
        m.Color = m.ColorB = o.ColorB;
        m.ObjShow = o.ObjShow;
        m.Sected = o.Sected;
        m.Cutters = o.Cutters;
    }
    table.LastRow = std::max(table.LastRow, owner + count);
    return count;
}

}  // namespace varn3d

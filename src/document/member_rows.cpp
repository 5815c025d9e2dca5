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

constexpr int kValueDrivenStyle = 100;

// Links count too: while a page is read, parents are not yet resolved.
int SetParentCount(const TmyObject& o) {
    int set = 0;
    while (set < kSlotCount && (o.Parents[set] > 0 || o.Links[set] > 0)) ++set;
    return set;
}

// The corners of a frustum's base: what the base drew last, else what its record says.
int BaseCorners(const ObjectTable& table, const TmyObject& frustum) {
    const int base = frustum.Parents[0];
    if (base <= 0 || !table.IsRow(base) || table[base].Kind != Kind::Plane) return 0;
    const TPosType& drawn = table.RowVerts[size_t(base)];
    if (drawn.size() > 1) {
        int distinct = 0;
        for (size_t i = 0; i + 1 < drawn.size(); ++i) {
            const auto same = [&](const TPos& q) {
                return q.x == drawn[i].x && q.y == drawn[i].y && q.z == drawn[i].z;
            };
            if (std::none_of(drawn.begin(), drawn.begin() + long(i), same)) ++distinct;
        }
        return distinct;
    }
    const TmyObject& p = table[base];
    if (p.SubKind == PlaneSub::ThreePoint && std::trunc(p.Width) == 3) return 3;
    if (p.SubKind != PlaneSub::Polygon || std::lround(p.Width) == 99) return 4;
    const double code = std::trunc(p.Width) - kValueDrivenStyle;
    if (p.Invert) return std::isfinite(code) ? int(std::clamp(code, 3.0, 99.0)) : 3;
    const int set = SetParentCount(p);
    return code >= 3 && code <= 99 ? std::min(int(code), set) : set;
}

// A frustum has three edges per side and a top and a base vertex per side.
MemberSplit FrustumSplit(int sides) {
    return sides >= 3 ? MemberSplit{3 * sides, 2 * sides} : MemberSplit{};
}

// The split the owner's shape gives. A convex polyhedron owns edges only: as many as its
// listing names, or for a new one as many as a hull of its points can have.
MemberSplit SplitOf(const ObjectTable& table, const TmyObject& owner, int listed) {
    if (owner.Kind == Kind::Solid) {
        switch (owner.SubKind) {
            case SolidSub::Polyhedron:
                return owner.Style >= 1 && owner.Style <= int(kRegularPolyhedra.size())
                           ? kRegularPolyhedra[size_t(owner.Style - 1)]
                           : MemberSplit{};
            case SolidSub::Frustum:
                if (owner.Style >= kValueDrivenStyle) return {};
                if (owner.Style != 0) return FrustumSplit(std::clamp(owner.Style, 3, 99));
                if (listed > 0 && listed % 5 == 0) return FrustumSplit(listed / 5);
                return FrustumSplit(BaseCorners(table, owner));
            case SolidSub::Convex:
                if (listed > 0) return {listed, 0};
                return {std::max(3 * SetParentCount(owner) - 6, 0), 0};
            default:
                return {};
        }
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
               (o.SubKind == SolidSub::Frustum && o.Style < kValueDrivenStyle);
    }
    return o.Kind == Kind::Plane && o.SubKind == PlaneSub::Polygon && o.Width < 100;
}

int MemberRowCount(const ObjectTable& table, int owner, int listed) {
    const MemberSplit split = SplitOf(table, table[owner], listed);
    return split.Edges + split.Vertices;
}

int RebuildMemberRows(ObjectTable& table, int owner, const MemberListing& listing) {
    const TmyObject& o = table[owner];
    const MemberSplit split = SplitOf(table, o, int(listing.Names.size()));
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

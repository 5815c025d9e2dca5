// Paths: points, lines and curves chained in slot order into one polyline, each vertex
// remembering the member it came from.
#include "geometry/paths.h"

#include <algorithm>

#include "geometry/curve_images.h"
#include "geometry/images.h"
#include "geometry/points.h"
#include "geometry/polyline_lengths.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

// A path draws no curve list of its own: its single entry holds the member rows, one
// point per vertex with the row in x.
TPosType& SourceList(ObjectTable& table, int row) {
    TLocaType& lists = table.RowCurves[row];
    lists.resize(1);
    return lists.front();
}

void AddSources(ObjectTable& table, int row, int member, size_t count) {
    TPos source;
    source.x = static_cast<float>(member);
    TPosType& sources = SourceList(table, row);
    sources.insert(sources.end(), count, source);
}

struct Piece {
    TPosType Verts;
    TPosColor Colors;
};

// What one member adds: a point itself (its Width riding in the fifth field), a line its
// two ends, anything else its polyline, a plane's outline closed.
Piece PieceOf(const ObjectTable& table, int member) {
    const TmyObject& m = table[member];
    Piece piece;
    if (m.Kind == Kind::Point) {
        TPos p = m.Pos;
        p.tag = m.Width;
        piece.Verts = {p};
    } else if (m.Kind == Kind::Line) {
        piece.Verts = {m.Pos, m.RuleX};
    } else {
        piece.Verts = table.RowVerts[member];
        if (m.Kind == Kind::Plane && !piece.Verts.empty() &&
            !VecEqual(piece.Verts.front(), piece.Verts.back())) {
            piece.Verts.push_back(piece.Verts.front());
        }
    }
    piece.Colors.assign(piece.Verts.size(), m.Color);
    return piece;
}

// Turns the piece round when its far end, not its near one, meets the chain so far.
void Orient(Piece& piece, const TPosType& chain) {
    if (chain.empty() || piece.Verts.size() < 2) return;
    const TPos& end = chain.back();
    if (!VecEqual(piece.Verts.front(), end) && VecEqual(piece.Verts.back(), end)) {
        std::reverse(piece.Verts.begin(), piece.Verts.end());
        std::reverse(piece.Colors.begin(), piece.Colors.end());
    }
}

bool ChainMembers(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TPosType& verts = table.RowVerts[row];
    TPosColor& colors = table.RowColors[row];
    for (const int member : table[row].Parents) {
        if (member <= 0) continue;
        if (!UsableParent(context, row, member) || table[member].Undefined) return false;
        Piece piece = PieceOf(table, member);
        Orient(piece, verts);
        verts.insert(verts.end(), piece.Verts.begin(), piece.Verts.end());
        colors.insert(colors.end(), piece.Colors.begin(), piece.Colors.end());
        AddSources(table, row, member, piece.Verts.size());
    }
    return true;
}

// An image's vertices come from the same members as its source's.
bool MapPath(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    if (ParentsUndefined(context, row, kImageSlots) || !BuildCurveImage(context, row)) return false;
    const int source = table[row].Parents[0];
    table.RowCurves[row] = table.RowCurves[source];
    table.RowColors[row] = table.RowColors[source];
    return true;
}

}  // namespace

void ComputePath(ComputeContext& context, int row, bool listsOnly) {
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    ClearRowGeometry(table, row);
    const bool built = IsCurveImage(o.SubKind) ? MapPath(context, row) : ChainMembers(context, row);
    const TPosType& v = table.RowVerts[row];
    o.Undefined = !built || v.size() < 2;
    if (o.Undefined) {
        ClearRowGeometry(table, row);
        return;
    }
    table.RowJoin[row].assign(v.size(), true);
    PolylineLengths(table, row);
    o.Pos = LabelVertex(o, v);
}

std::vector<int> PathSourceRows(const ObjectTable& table, int row) {
    const TLocaType& lists = table.RowCurves[row];
    std::vector<int> rows;
    if (lists.empty()) return rows;
    for (const TPos& p : lists.front()) rows.push_back(static_cast<int>(p.x));
    return rows;
}

}  // namespace varn3d

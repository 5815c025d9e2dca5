// Transformed images of points, lines, circles, planes and solids, and the mapping of
// vertex lists and curve lists (grids) that every kind with images shares.
#include "geometry/images.h"

#include <cmath>

#include "geometry/point_transform.h"
#include "geometry/polyline_lengths.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

// A mirrored band lies on the other side of its surface.
float ImageThick(const TmyObject& image, const TmyObject& source) {
    // Only Symmetry flips the sign; every other image keeps the source's thickness.
    return image.SubKind == SubKind::Symmetry ? -source.Thick : source.Thick;
}

// With Shadow a projected point must fall on its target, not only on the target's carrier.
bool OffTarget(const ObjectTable& table, int target, const TPos& p) {
    const TmyObject& t = table[target];
    switch (t.Kind) {
        case Kind::Line:
            // For a line, the point is off target when it lies outside the box spanned by the ends
            // Pos and RuleX.
            return !InBox(p, t.Pos, t.RuleX);
        case Kind::Circle:
            // For a circle, the point is off target when it is farther from the centre than Size.
            return VecDist(p, t.Pos) > t.Size;
        case Kind::Plane: {
            const std::span<const TPos> v = OpenBoundary(table.RowVerts[target]);
            // Only the first Width vertices of the open boundary form the polygon. A negative
            // Width counts as zero, and the count never exceeds the vertices there are.
            const size_t n = std::min(v.size(), static_cast<size_t>(std::max(0.0f, t.Width)));
            return !PointInConvexPolygon(p, v.first(n));
        }
        default:
            // Other kinds are never off target.
            return false;
    }
}

bool HasPlane(const TmyObject& o) {
    // These kinds carry a PlaneEq whose direction a projected circle can take over.
    return o.Kind == Kind::Plane || o.Kind == Kind::Circle || o.Kind == Kind::Conic;
}

}  // namespace

PointMapper ImageMapper(ObjectTable& table, int row) {
    // The table is captured by reference, so the mapper is usable only while the table lives.
    return [&table, row](const TPos& p) { return TransformPoint(table, row, p); };
}

bool MapVertexList(std::span<const TPos> in, TPosType& out, const PointMapper& map) {
    // Results go into a local list, and out is assigned only after every vertex maps. On failure
    // out stays as it was, and in may be a view of out's own storage.
    TPosType mapped(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const auto p = map(in[i]);
        if (!p) return false;
        mapped[i] = *p;
        // w and tag come from the input vertex, not from the map.
        mapped[i].w = in[i].w;
        mapped[i].tag = in[i].tag;
    }
    out = std::move(mapped);
    return true;
}

bool MapCurveList(const TLocaType& in, TLocaType& out, const PointMapper& map) {
    TLocaType mapped(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        // The first polyline with an undefined vertex stops the whole list, and out is left
        // untouched.
        if (!MapVertexList(in[i], mapped[i], map)) return false;
    }
    out = std::move(mapped);
    return true;
}

bool BuildPointImage(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const TPos source = table[table[row].Parents[0]].Pos;
    const auto image = TransformPoint(table, row, source);
    if (!image) return false;
    TmyObject& o = table[row];
    o.Pos = *image;
    // Inversion keeps the w that TransformPoint produced. Every other image keeps the source's w.
    if (o.SubKind != SubKind::Inversion) o.Pos.w = source.w;
    const int target = o.Parents[1];
    // A Shadow projection is undefined when it lands outside the target itself.
    return !(o.SubKind == SubKind::Projection && o.Shadow && OffTarget(table, target, o.Pos));
}

bool BuildLineImage(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const TmyObject source = table[table[row].Parents[0]];
    TPos TmyObject::*const kEnds[] = {&TmyObject::Pos, &TmyObject::RuleX, &TmyObject::Param1,
                                      &TmyObject::RuleZ};
    // The four stored points go through the same transformation, chosen by pointer to member.
    for (TPos TmyObject::*end : kEnds) {
        const auto p = TransformPoint(table, row, source.*end);
        if (!p) return false;
        table[row].*end = *p;
    }
    TmyObject& o = table[row];
    o.PlaneEq = UnitDirection(o.RuleX, o.Pos);
    // Size takes the w that UnitDirection leaves in PlaneEq.
    o.Size = o.PlaneEq.w;
    return true;
}

bool BuildCircleImage(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const int sourceRow = table[row].Parents[0];
    const TmyObject source = table[sourceRow];
    const TPosType& polyline = table.RowVerts[sourceRow];
    const auto centre = TransformPoint(table, row, source.Pos);
    // The rim point comes from the polyline's first vertex, so an empty polyline fails.
    if (!centre || polyline.empty()) return false;
    TmyObject& o = table[row];
    const bool projection = o.SubKind == SubKind::Projection || o.SubKind == SubKind::ThreeViewCopy;
    // A circle projected onto a plane-bearing target takes the target's normal and keeps its own
    // radius.
    if (projection && HasPlane(table[o.Parents[1]])) {
        o.PlaneEq = Direction(table[o.Parents[1]].PlaneEq);
        o.Size = source.Size;
    } else {
        const auto rim = TransformPoint(table, row, polyline.front());
        // The image of centre + normal, taken relative to the image centre, gives the new normal.
        // The image of the first rim vertex gives the radius.
        const auto axis =
            TransformPoint(table, row, VecAdd(Direction(source.Pos), Direction(source.PlaneEq)));
        if (!rim || !axis) return false;
        const TPos normal = UnitDirection(*axis, *centre);
        // A collapsed normal leaves the circle without a plane.
        if (IsTiny(normal.w)) return false;
        o.PlaneEq = Direction(normal);
        o.Size = static_cast<float>(VecDist(*rim, *centre));
    }
    o.Pos = *centre;
    o.Shape3 = source.Shape3;
    o.Thick = ImageThick(o, source);
    o.Invert = o.SubKind == SubKind::Symmetry || o.SubKind == SubKind::Scaling ||
               o.SubKind == SubKind::Translation;
    return true;
}

void MapCirclePolyline(ObjectTable& table, int row) {
    TPosType& v = table.RowVerts[row];
    const TPosType source = table.RowVerts[table[row].Parents[0]];
    // On failure the polyline is emptied, and ChordLengths then runs on the empty list.
    if (!MapVertexList(source, v, ImageMapper(table, row))) v.clear();
    ChordLengths(v);
}

bool BuildPlaneImage(ComputeContext& context, int row, TPosType& corners) {
    ObjectTable& table = context.Table;
    const int sourceRow = table[row].Parents[0];
    const TmyObject& source = table[sourceRow];
    TmyObject& o = table[row];
    o.Size = source.Size;
    // A Width above 100 is stored 100 lower. For example, 104 becomes 4.
    o.Width = source.Width > 100 ? source.Width - 100 : source.Width;
    o.Thick = ImageThick(o, source);
    const TPosType boundary = table.RowVerts[sourceRow];
    return MapVertexList(OpenBoundary(boundary), corners, ImageMapper(table, row));
}

bool BuildSolidImage(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const int sourceRow = table[row].Parents[0];
    const TmyObject source = table[sourceRow];
    const PointMapper map = ImageMapper(table, row);
    const auto pos = map(source.Pos), ruleX = map(source.RuleX);
    const TLocaType curves = table.RowCurves[sourceRow];
    // MapCurveList writes RowCurves[row] only on success, so a failure leaves the old curves in
    // place.
    if (!pos || !ruleX || !MapCurveList(curves, table.RowCurves[row], map)) return false;
    TmyObject& o = table[row];
    o.Pos = *pos;
    o.RuleX = *ruleX;
    o.RuleY = VecMid(o.Pos, o.RuleX);
    // The ratio stays in Angle; the solid keeps its own scaled size.
    o.Size = o.SubKind == SubKind::Scaling ? source.Size * std::abs(o.Angle) : source.Size;
    return true;
}

}  // namespace varn3d

// Line and angle markers: the stroke marks on a line or curve and the arcs or square
// corners of an angle, kept as polylines for the renderer.
#include "geometry/markers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/intersections.h"
#include "geometry/numeric.h"
#include "geometry/points.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

using std::numbers::pi;

constexpr SlotUse kLineMarker{Slots({1}), 0, Slots({1})};
constexpr SlotUse kAngleMarker{Slots({1, 2}), 0, Slots({1, 2})};
constexpr double kRightAngleTol = 0.01;
constexpr double kLabelGap = 0.2;

bool Finite(double v) { return std::isfinite(v); }

TPos Unit(TPos v) {
    VecNormalize(v);
    return Direction(v);
}

bool IsCurve(int kind) {
    return kind == Kind::Circle || kind == Kind::Locus || kind == Kind::IntersectionCurve ||
           kind == Kind::FunctionCurve || kind == Kind::Path || kind == Kind::Conic;
}

struct Place {
    TPos Centre, Along;  // Along: unit
};

// The point at fraction t of a polyline's length and the direction of its segment there.
std::optional<Place> AlongPolyline(const TPosType& v, double t) {
    if (v.size() < 2 || !(v.back().w > 0)) return std::nullopt;
    const double length = std::clamp(t, 0.0, 1.0) * v.back().w;
    size_t d = 1;
    while (d + 1 < v.size() && length > v[d].w) ++d;
    const double span = double{v[d].w} - v[d - 1].w;
    const double f = span > 0 ? std::clamp((length - v[d - 1].w) / span, 0.0, 1.0) : 0.0;
    const TPos along = VecSub(v[d], v[d - 1]);
    if (IsZeroVec(along)) return std::nullopt;
    return Place{VecAddScaled(v[d - 1], along, f), Unit(along)};
}

// The strokes stand on the marked line's axis, or on the tangent of the marked curve, as
// a group centred on the point at fraction t.
std::optional<Place> StrokeGroup(const ObjectTable& table, TmyObject& o, int marked, int n) {
    const TmyObject& m = table[marked];
    const double t = std::clamp(double{o.TagPos[2]}, 0.0, 1.0), gap = o.Shape3;
    if (!Finite(o.TagPos[2])) return std::nullopt;
    if (m.Kind == Kind::Line) {
        const TPos along = Direction(m.PlaneEq);
        if (IsTiny(VecLen(along))) return std::nullopt;
        o.Pos = m.Pos;
        o.RuleY = VecAddScaled(m.Pos, along, t * m.Size);
        o.RuleX = VecAddScaled(o.RuleY, along, -(n - 1) * gap / 2);
        o.PlaneEq = along;
        return Place{o.RuleX, along};
    }
    if (!IsCurve(m.Kind)) return std::nullopt;
    auto at = AlongPolyline(table.RowVerts[marked], t);
    if (!at) return std::nullopt;
    o.Pos = o.RuleY = at->Centre;
    at->Centre = VecAddScaled(at->Centre, at->Along, -(n - 1) * gap / 2);
    o.RuleX = at->Centre;
    o.PlaneEq = at->Along;
    return at;
}

bool BuildLineMarker(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    const int n = std::clamp(o.TraceLen, 1, kMaxMarkStrokes);
    const int corners = std::clamp(o.Style, kMinMarkCorners, kMaxMarkCorners);
    const auto group = StrokeGroup(table, o, o.Parents[1], n);
    if (!group) return false;
    TLocaType& strokes = table.RowCurves[row];
    for (int k = 0; k < n; ++k) {
        const TPos centre = VecAddScaled(group->Centre, group->Along, k * double{o.Shape3});
        TPosType stroke;
        for (int j = 0; j <= corners; ++j)
            stroke.push_back(
                PointOnCircle(centre, group->Along, 0, 0, o.Angle, j * 2 * pi / corners));
        strokes.push_back(std::move(stroke));
    }
    return true;
}

struct Sides {
    TPos Vertex, First, Second;  // First, Second: unit directions of the sides
    bool Twice = false;          // a line upright on a plane: the mark in two directions
};

// From the meeting point along a line towards its middle, so that a segment ending at
// the vertex points into the angle.
TPos SideOf(const TmyObject& line, const TPos& vertex) {
    const TPos inwards = UnitDirection(VecMid(line.Pos, line.RuleX), vertex);
    return IsTiny(inwards.w) ? Direction(line.PlaneEq) : Direction(inwards);
}

std::optional<Sides> TwoLines(const TmyObject& a, const TmyObject& b) {
    const TPos da = Direction(a.PlaneEq), db = Direction(b.PlaneEq);
    if (ParallelDirections(da, db)) return std::nullopt;
    const Perpendicular cp = CommonPerpendicular(a.Pos, da, b.Pos, db);
    const TPos vertex = VecMid(cp.foot1, cp.foot2);
    return Sides{vertex, SideOf(a, vertex), SideOf(b, vertex)};
}

// The side in the plane is the line's shadow on it; a line upright on the plane has none.
std::optional<Sides> LineAndPlane(const TmyObject& line, const TmyObject& plane) {
    const TPos n = Unit(plane.PlaneEq);
    const TPos d = Direction(line.PlaneEq);
    const LinePlaneHit hit = IntersectLinePlane(line.Pos, d, plane.PlaneEq);
    if (!hit.hit) return std::nullopt;
    const TPos first = SideOf(line, hit.point);
    const TPos shadow = VecSubScaled(first, n, VecDot(first, n));
    if (IsTiny(VecLen(shadow))) {
        return Sides{hit.point, first, Unit(VecCross(n, DefaultAxis(n))), true};
    }
    return Sides{hit.point, first, Unit(shadow)};
}

// Two planes: the sides run in each plane square to their common line, from its point
// nearest to the first plane's centre.
std::optional<Sides> TwoPlanes(const TmyObject& a, const TmyObject& b) {
    const TPos na = Unit(a.PlaneEq), nb = Unit(b.PlaneEq);
    if (ParallelDirections(na, nb)) return std::nullopt;
    const PlanesLine common = IntersectPlanes(a.Pos, na, b.PlaneEq, a.Pos);
    if (common.parallel) return std::nullopt;
    const TPos along = Direction(common.direction);
    return Sides{common.point, Unit(VecCross(along, na)), Unit(VecCross(nb, along))};
}

std::optional<Sides> SidesOf(const ObjectTable& table, const TmyObject& o) {
    const TmyObject* a = &table[o.Parents[1]];
    const TmyObject* b = &table[o.Parents[2]];
    if (a->Kind == Kind::Plane && b->Kind == Kind::Line) std::swap(a, b);
    if (a->Kind == Kind::Line && b->Kind == Kind::Line) return TwoLines(*a, *b);
    if (a->Kind == Kind::Line && b->Kind == Kind::Plane) return LineAndPlane(*a, *b);
    if (a->Kind == Kind::Plane && b->Kind == Kind::Plane) return TwoPlanes(*a, *b);
    return std::nullopt;
}

TPosType Corner(const TPos& vertex, const TPos& d1, const TPos& d2, double s) {
    const TPos a = VecAddScaled(vertex, d1, s);
    return {a, VecAddScaled(a, d2, s), VecAddScaled(vertex, d2, s)};
}

TPosType Arc(const TPos& vertex, const TPos& d1, const TPos& across, double theta, double r) {
    const int segments = static_cast<int>(std::trunc(std::abs(theta) * 5)) + 1;
    TPosType arc;
    for (int j = 0; j <= segments; ++j) {
        const double phi = theta * j / segments;
        arc.push_back(
            VecAddScaled(VecAddScaled(vertex, d1, r * std::cos(phi)), across, r * std::sin(phi)));
    }
    return arc;
}

bool BuildAngleMarker(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    auto sides = SidesOf(table, o);
    if (!sides) return false;
    // The supplementary angle: the second side turned round.
    if (o.Shadow) sides->Second = VecScale(sides->Second, -1);
    const double theta = ArcCos(std::clamp(double{VecDot(sides->First, sides->Second)}, -1.0, 1.0));
    if (!Finite(theta) || !Finite(o.Angle) || !Finite(o.Shape3)) return false;
    const int n = std::clamp(o.TraceLen, 1, kMaxMarkStrokes);
    const TPos &v = sides->Vertex, &d1 = sides->First, &d2 = sides->Second;
    TLocaType& marks = table.RowCurves[row];
    const bool right = sides->Twice || std::abs(theta - pi / 2) < kRightAngleTol;
    const TPos across = Unit(VecSubScaled(d2, d1, VecDot(d1, d2)));
    for (int k = 1; k <= n; ++k) {
        const double r = (k - 1) * double{o.Shape3} + o.Angle;
        if (right) {
            marks.push_back(Corner(v, d1, d2, r));
            if (sides->Twice) marks.push_back(Corner(v, d1, Unit(VecCross(d1, d2)), r));
        } else {
            marks.push_back(Arc(v, d1, across, theta, r));
        }
    }
    o.Pos = o.RuleX = v;
    const TPos middle = Unit(VecAdd(d1, d2));
    o.RuleY = VecAddScaled(v, middle, (n - 1) * double{o.Shape3} + o.Angle + kLabelGap);
    o.Size = static_cast<float>(theta);
    return true;
}

}  // namespace

void ComputeMarker(ComputeContext& context, int row, bool listsOnly) {
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    ClearRowGeometry(table, row);
    const bool line = o.SubKind == MarkerSub::Line;
    if (!line && o.SubKind != MarkerSub::Angle) {
        o.Undefined = true;
        return;
    }
    o.Undefined = ParentsUndefined(context, row, line ? kLineMarker : kAngleMarker) ||
                  !Finite(o.Angle) || !Finite(o.Shape3) ||
                  !(line ? BuildLineMarker(table, row) : BuildAngleMarker(table, row));
    if (o.Undefined) ClearRowGeometry(table, row);
}

}  // namespace varn3d

// Conics: parabolas from a directrix and a focus, ellipses and hyperbolas from two foci and
// a point, sampled into polylines that bound points, crossings and tangents walk.
#include "geometry/conics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "geometry/circles.h"
#include "geometry/curve_images.h"
#include "geometry/images.h"
#include "geometry/intersections.h"
#include "geometry/points.h"
#include "geometry/polyline_lengths.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

// A parabola on a directrix line takes its focus from slot 1 and leaves slot 2 empty.
constexpr SlotUse kDefiningParents{Slots({0, 1}), Slots({2}), Slots({0, 1, 2})};
constexpr double kDefaultDensity = 8;

// The plane of three points; for collinear points one that holds their line, so that a
// focal axis always lies in the conic's plane.
TPos ConicNormal(const TPos& a, const TPos& b, const TPos& c) {
    const NormalResult r = PlaneNormal(a, b, c);
    if (!r.degenerate) return Direction(r.normal);
    TPos along = UnitDirection(b, a);
    if (IsTiny(along.w)) along = UnitDirection(c, a);
    const TPos x = MakeVec(1, 0, 0);
    if (IsTiny(along.w) || IsTiny(VecDot(along, x))) return x;
    TPos n = VecCross(Direction(along), DefaultAxis(along));
    VecNormalize(n);
    return Direction(n);
}

TPos Opposite(const TPos& v) { return VecScale(v, -1); }

double Density(const TmyObject& o) {
    return o.Shape3 > 0 && std::isfinite(o.Shape3) ? double{o.Shape3} : kDefaultDensity;
}

// One arm of a conic in its frame: the points centre + x(y)·axis + y·across for the
// half-chords y = step/2, 3·step/2, ..., until the arm is longer than `length`.
template <typename XOfY>
TPosType Arm(const TPos& centre, const TPos& axis, const TPos& across, double step, double length,
             XOfY xOf) {
    TPosType arm;
    TPos last = VecAddScaled(centre, axis, xOf(0.0));
    double run = 0;
    for (int k = 0; k < kMaxConicSamples && !(run > length); ++k) {
        const double y = (k + 0.5) * step;
        const TPos p = VecAddScaled(VecAddScaled(centre, axis, xOf(y)), across, y);
        run += VecDist(last, p);
        arm.push_back(p);
        last = p;
    }
    return arm;
}

// The branch from the far end of the negative arm through the vertex to the far end of the
// positive one (from the vertex only, for one arm).
void AppendBranch(TPosType& v, TLinkType& join, const TPosType& negative, const TPos& vertex,
                  const TPosType& positive) {
    const size_t start = v.size();
    v.insert(v.end(), negative.rbegin(), negative.rend());
    v.push_back(vertex);
    v.insert(v.end(), positive.begin(), positive.end());
    join.resize(v.size(), true);
    if (start > 0) join[start] = false;
}

void SetPlane(TmyObject& o, const TPos& normal) {
    o.PlaneEq = normal;
    o.PlaneEq.w = -VecDot(normal, o.Pos);
}

bool BuildParabola(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    const TmyObject& first = table[o.Parents[0]];
    TPos a, b, focus;
    if (first.Kind == Kind::Point) {
        if (o.Parents[2] <= 0) return false;
        a = first.Pos;
        b = table[o.Parents[1]].Pos;
        focus = table[o.Parents[2]].Pos;
    } else if (first.Kind == Kind::Line) {
        a = first.Pos;
        b = first.RuleX;
        focus = table[o.Parents[1]].Pos;
    } else {
        return false;
    }
    const TPos along = UnitDirection(b, a);
    if (IsTiny(along.w)) return false;
    const TPos foot = FootOnLine(focus, a, Direction(along), false);
    const TPos axis = UnitDirection(focus, foot);
    const double p = axis.w;
    // A focus on its directrix gives no axis.
    if (IsTiny(p)) return false;
    const auto xOf = [p](double y) { return (p * p + y * y) / (2 * p); };
    const double step = 4 * p / Density(o);
    const double length = o.Shadow ? o.Size : o.Size / 2.0;
    const TPos u = Direction(axis), across = Direction(along);
    const TPosType positive = Arm(foot, u, across, step, length, xOf);
    const TPosType negative =
        o.Shadow ? TPosType{} : Arm(foot, u, Opposite(across), step, length, xOf);
    o.Pos = VecAddScaled(foot, u, p / 2);
    o.RuleX = focus;
    o.RuleY = foot;
    SetPlane(o, ConicNormal(a, b, focus));
    TPosType& v = table.RowVerts[row];
    TLinkType& join = table.RowJoin[row];
    AppendBranch(v, join, negative, o.Pos, positive);
    return true;
}

struct Foci {
    TPos F1, F2, P, Centre, Axis;  // Axis: unit from the centre towards F2
    double C = 0;                  // half the focal distance
};

std::optional<Foci> FociOf(const ObjectTable& table, const TmyObject& o) {
    if (o.Parents[2] <= 0) return std::nullopt;
    Foci f;
    f.F1 = table[o.Parents[0]].Pos;
    f.F2 = table[o.Parents[1]].Pos;
    f.P = table[o.Parents[2]].Pos;
    f.Centre = VecMid(f.F1, f.F2);
    f.Axis = UnitDirection(f.F2, f.Centre);
    f.C = f.Axis.w;
    f.Axis = Direction(f.Axis);
    return f;
}

int EllipseSamples(const TmyObject& o, double a) {
    const double wanted = o.Shape3 > 0 && std::isfinite(o.Shape3) ? std::trunc(double{o.Shape3})
                                                                  : std::trunc(12 * a) + 12;
    return static_cast<int>(std::clamp(wanted, 8.0, double{kMaxConicSamples}));
}

bool BuildEllipse(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    const auto foci = FociOf(table, o);
    if (!foci) return false;
    const Foci& f = *foci;
    const double a = (VecDist(f.P, f.F1) + VecDist(f.P, f.F2)) / 2;
    const double b2 = a * a - f.C * f.C;
    // A point on the segment between the foci (a = c) flattens the ellipse to that segment.
    if (IsTiny(a) || !(b2 > 0) || IsTiny(std::sqrt(b2) / a)) return false;
    const double b = std::sqrt(b2);
    o.Pos = f.Centre;
    o.RuleX = f.F1;
    o.RuleY = f.F2;
    o.Size = static_cast<float>(a);
    const TPos n = ConicNormal(f.F1, f.F2, f.P);
    SetPlane(o, n);
    const double squash = 1 - b / a;
    // The focal axis has no direction when the foci coincide: the circle starts anywhere.
    o.Angle = f.C > 0 ? static_cast<float>(AngleOnCircle(f.F1, f.Centre, f.C, n)) : 0.0f;
    const int count = EllipseSamples(o, a);
    TPosType& v = table.RowVerts[row];
    v.resize(size_t(count) + 1);
    for (int k = 0; k <= count; ++k) {
        v[size_t(k)] =
            PointOnCircle(o.Pos, n, o.Angle, squash, a, k * 2 * std::numbers::pi / count);
    }
    table.RowJoin[row].assign(v.size(), true);
    return true;
}

bool BuildHyperbola(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    const auto foci = FociOf(table, o);
    if (!foci) return false;
    const Foci& f = *foci;
    const double difference = VecDist(f.P, f.F1) - VecDist(f.P, f.F2);
    const double a = std::abs(difference) / 2;
    const double b2 = f.C * f.C - a * a;
    if (IsTiny(a) || !(b2 > 0) || IsTiny(std::sqrt(b2) / f.C)) return false;
    const double b = std::sqrt(b2);
    const TPos n = ConicNormal(f.F1, f.F2, f.P);
    // The branch through P comes first; it lies towards the nearer focus.
    const TPos towardsP = difference > 0 ? f.Axis : Opposite(f.Axis);
    TPos across = VecCross(towardsP, n);
    VecNormalize(across);
    across = Direction(across);
    const auto xOf = [a, b](double y) { return a * std::sqrt(1 + y * y / (b * b)); };
    const double step = 4 * a / Density(o), length = o.Size / 4.0;
    o.Pos = f.Centre;
    o.RuleX = f.F1;
    o.RuleY = f.F2;
    SetPlane(o, n);
    TPosType& v = table.RowVerts[row];
    TLinkType& join = table.RowJoin[row];
    for (const TPos& axis : {towardsP, Opposite(towardsP)}) {
        AppendBranch(v, join, Arm(f.Centre, axis, Opposite(across), step, length, xOf),
                     VecAddScaled(f.Centre, axis, a),
                     Arm(f.Centre, axis, across, step, length, xOf));
        if (o.Shadow) break;
    }
    return true;
}

bool BuildOwnConic(ObjectTable& table, int row) {
    switch (table[row].SubKind) {
        case ConicSub::Parabola:
            return BuildParabola(table, row);
        case ConicSub::Ellipse:
            return BuildEllipse(table, row);
        case ConicSub::Hyperbola:
            return BuildHyperbola(table, row);
        default:
            return false;
    }
}

// An image's plane is the plane of its mapped polyline.
void ImagePlane(ObjectTable& table, int row) {
    const TPosType& v = table.RowVerts[row];
    TmyObject& o = table[row];
    o.Pos = v[v.size() / 2];
    const NormalResult r = PlaneNormal(v[0], v[v.size() / 3], v[2 * v.size() / 3]);
    if (!r.degenerate) SetPlane(o, Direction(r.normal));
}

}  // namespace

void ComputeConic(ComputeContext& context, int row, bool listsOnly) {
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const bool image = IsCurveImage(o.SubKind);
    ClearRowGeometry(table, row);
    o.Undefined = ParentsUndefined(context, row, image ? kImageSlots : kDefiningParents) ||
                  !(image ? BuildCurveImage(context, row) : BuildOwnConic(table, row)) ||
                  table.RowVerts[row].size() < 2;
    if (o.Undefined) {
        ClearRowGeometry(table, row);
        return;
    }
    if (image) ImagePlane(table, row);
    PolylineLengths(table, row);
}

}  // namespace varn3d

// Circles and arcs: point-normal and three-point circles and arcs and the inversion
// images of lines and circles, with the polylines that bound points and crossings use.
#include "geometry/circles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/images.h"
#include "geometry/intersections.h"
#include "geometry/points.h"
#include "geometry/polyline_lengths.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

using std::numbers::pi;

// Inversion works to this tolerance.
constexpr double kInversionEps = 1e-4;

// Maps an angle into [0, 2π). fmod keeps the sign, so −π/2 comes back as 3π/2.
double Wrapped(double angle) {
    angle = std::fmod(angle, 2 * pi);
    return angle < 0 ? angle + 2 * pi : angle;
}

// An arc from `from` through `via` to `to` on the circle (centre, radius, normal): the
// normal is turned over when that is what makes the arc start at `from`.
struct ArcThrough {
    // The arc's normal, its start angle measured about that normal, and its sweep in radians,
    // between 0 and 2π.
    TPos Normal;
    double Start = 0;
    double Sweep = 0;
};

ArcThrough ArcThroughPoints(const TPos& centre, double radius, const TPos& normal, const TPos& from,
                            const TPos& via, const TPos& to) {
    const double a0 = AngleOnCircle(from, centre, radius, normal);
    const double toVia = Wrapped(AngleOnCircle(via, centre, radius, normal) - a0);
    const double toEnd = Wrapped(AngleOnCircle(to, centre, radius, normal) - a0);
    // The via and end angles are measured forwards from the start, and if via comes first the arc
    // runs forwards. Otherwise, say via at 3π/2 and end at π/2, the normal is reversed and the
    // start is measured again in the reversed frame. The sweep then becomes 2π − π/2 = 3π/2, which
    // now passes via.
    if (toVia <= toEnd) return {normal, a0, toEnd};
    TPos reversed = normal;
    VecNegate(reversed);
    return {reversed, AngleOnCircle(from, centre, radius, reversed), 2 * pi - toEnd};
}

// ---- Point-normal circles ----

bool BuildPointNormalCircle(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const TPos centre = table[o.Parents[0]].Pos;
    // Slots 2, 3 and 4 give the radius, Shape3 and the offset angle. Each call passes the centre
    // and the current value to SlotValue.
    o.Size = SlotValue(table, row, 2, centre, o.Size);
    o.Shape3 = SlotValue(table, row, 3, centre, o.Shape3);
    o.Angle = SlotValue(table, row, 4, centre, o.Angle);
    const TmyObject& axis = table[o.Parents[1]];
    // A point parent gives the axis as the unit direction between it and the centre; any other
    // parent lends its plane direction. The build fails when that direction is tiny.
    o.PlaneEq = axis.Kind == Kind::Point ? UnitDirection(axis.Pos, centre) : axis.PlaneEq;
    o.Pos = centre;
    return !IsTiny(VecLen(o.PlaneEq));
}

// ---- Three-point circles and arcs ----

struct Circle3 {
    TPos Centre, Normal;
    double Radius = 0;
    bool Collinear = false;
};

// The circle through three points, its radius not capped.
Circle3 CircleThrough(const TPos& a, const TPos& b, const TPos& c) {
    const CircleResult circle = Circumcircle(a, b, c);
    // The radius is the distance from a to the centre and is not capped here. ComputeCircle
    // refuses radii above kMaxRadius afterwards.
    Circle3 result{Direction(circle.centre), circle.normal, 0, circle.collinear};
    result.Radius = VecDist(a, result.Centre);
    return result;
}

void StoreCircle(TmyObject& o, const TPos& centre, const TPos& normal, double radius) {
    // The radius goes into both Pos.w and Size. PlaneEq.w is later replaced by the plane offset in
    // ComputeCircle.
    o.Pos = centre;
    o.Pos.w = static_cast<float>(radius);
    o.PlaneEq = Direction(normal);
    o.Size = static_cast<float>(radius);
}

// Stores the circle through three points; false when they are collinear.
bool StoreCircleThrough(TmyObject& o, const TPos& a, const TPos& b, const TPos& c) {
    const Circle3 circle = CircleThrough(a, b, c);
    if (circle.Collinear) return false;
    StoreCircle(o, circle.Centre, circle.Normal, circle.Radius);
    return true;
}

bool BuildThreePointCircle(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    return StoreCircleThrough(o, table[o.Parents[0]].Pos, table[o.Parents[1]].Pos,
                              table[o.Parents[2]].Pos);
}

bool BuildThreePointArc(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const TPos &from = table[o.Parents[0]].Pos, &via = table[o.Parents[1]].Pos,
               &to = table[o.Parents[2]].Pos;
    const Circle3 c = CircleThrough(from, via, to);
    // Collinear points still build, unlike a three-point circle. Size 0 and the kStraightArcOffset
    // marker in PlaneEq.w make IsStraightArc true, ComputeCircle then leaves that w alone, and
    // StraightArcPolyline draws through the three parents.
    if (c.Collinear) {
        o.Pos = c.Centre;
        o.Size = 0;
        o.PlaneEq.w = kStraightArcOffset;
        return true;
    }
    const ArcThrough arc = ArcThroughPoints(c.Centre, c.Radius, c.Normal, from, via, to);
    StoreCircle(o, c.Centre, arc.Normal, c.Radius);
    o.Angle = static_cast<float>(arc.Start);
    // With Invert set, the sweep is stored as an arc length, sweep times radius, and ArcSweep
    // divides it back.
    o.Shape3 = static_cast<float>(o.Invert ? arc.Sweep * c.Radius : arc.Sweep);
    return true;
}

// ---- Point-normal arcs ----

// From start angle a0 to a2, the short way round unless the arc runs backwards.
double SweepTo(double a0, double a2, bool backwards) {
    // Forwards from 3π/2 to π/2 wraps to 2π − 3π/2 + π/2 = π. Backwards from π/2 to 3π/2 gives π/2
    // + 2π − 3π/2 = π.
    if (backwards) return a0 < a2 ? a0 + 2 * pi - a2 : a0 - a2;
    return a0 < a2 ? a2 - a0 : 2 * pi - a0 + a2;
}

TPos ArcAxisNormal(const ObjectTable& table, const TmyObject& o) {
    const TmyObject& axis = table[o.Parents[1]];
    if (axis.Kind != Kind::Point) return Direction(axis.PlaneEq);
    const TPos& start = table[o.Parents[0]].Pos;
    // A zero from SetParent is taken as an empty slot. With an end point in slot 2, and the start
    // at a z different from both the axis point and the end, the normal is that of the plane
    // through the three points. Otherwise, or when that plane is degenerate, the arc lies flat
    // with normal (0, 0, 1).
    const int end = SetParent(o, 2);
    if (end && table[end].Kind == Kind::Point && start.z != axis.Pos.z &&
        start.z != table[end].Pos.z) {
        const NormalResult tilted = PlaneNormal(start, axis.Pos, table[end].Pos);
        if (!tilted.degenerate) return tilted.normal;
    }
    return MakeVec(0, 0, 1);
}

// The sweep another object gives: its value, another arc's sweep, or the angle of a point
// bound to a circle.
double SweepFromObject(const ComputeContext& context, int row, int source) {
    const ObjectTable& table = context.Table;
    const TmyObject& o = table[row];
    const TmyObject& s = table[source];
    // An arc stored as lengths scales the radian sweep by its radius; the sweep of another arc
    // comes through ArcSweep.
    const double toLength = o.Invert ? o.Size : 1;
    if (s.Kind == Kind::Circle &&
        (s.SubKind == CircleSub::PointNormalArc || s.SubKind == CircleSub::ThreePointArc))
        return ArcSweep(s) * toLength;
    // A point bound to a usable circle, its host in slot 1, gives the sweep from this arc's start
    // angle to that point's angle on this arc's circle. Any other object gives its ValueOf
    // directly.
    const int host = s.Parents[1];
    const bool onCircle = s.Kind == Kind::Point && s.SubKind == PointSub::Bound &&
                          UsableParent(context, source, host) && table[host].Kind == Kind::Circle;
    if (!onCircle) return ValueOf(table, source, o.Pos);
    const double a2 = AngleOnCircle(s.Pos, o.Pos, o.Size, o.PlaneEq);
    return SweepTo(o.Angle, a2, o.Shadow) * toLength;
}

bool BuildPointNormalArc(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const TPos start = table[o.Parents[0]].Pos;
    const TPos normal = ArcAxisNormal(table, o);
    if (IsTiny(VecLen(normal))) return false;
    // The centre is the foot of the start point on the axis line through the slot-1 object's
    // position, so the start lies on the circle at radius Size.
    const TPos centre = FootOnLine(start, table[o.Parents[1]].Pos, normal, false);
    o.Pos = centre;
    o.PlaneEq = normal;
    o.Size = static_cast<float>(VecDist(start, centre));
    o.Angle = static_cast<float>(AngleOnCircle(start, centre, o.Size, normal));
    // The sweep comes from an end point in slot 2, else from slot 3. With neither, Shape3 keeps
    // its earlier value.
    const int end = SetParent(o, 2);
    if (end && table[end].Kind == Kind::Point) {
        const double a2 = AngleOnCircle(table[end].Pos, centre, o.Size, normal);
        o.Shape3 = static_cast<float>(SweepTo(o.Angle, a2, o.Shadow) * (o.Invert ? o.Size : 1));
    } else if (const int source = SetParent(o, 3)) {
        o.Shape3 = static_cast<float>(SweepFromObject(context, row, source));
    }
    return true;
}

// ---- Inversion images ----

// A line stored as a circle of the largest radius whose plane holds the line and `u`:
// its centre lies 999 along u from the line's point F.
void StoreLineImage(TmyObject& o, const TPos& f, const TPos& direction, const TPos& u) {
    // A Size of kMaxRadius is what CirclePolyline reads as a straight image. RuleX keeps the line
    // point and Param1 the offset direction u.
    TPos normal = VecCross(direction, u);
    VecNormalize(normal);
    o.Pos = VecAddScaled(f, u, kMaxRadius);
    o.PlaneEq = Direction(normal);
    o.RuleX = f;
    o.Param1 = Direction(u);
    o.Size = static_cast<float>(kMaxRadius);
}

// A line through the centre of inversion is its own image.
bool InvertLineThroughCentre(TmyObject& o, const TPos& foot, const TPos& direction) {
    // Any axis but the line's own: the opposite direction is the line's too.
    const TPos yAxis = MakeVec(0, 1, 0);
    const TPos across = SameOrOpposite(direction, yAxis) ? MakeVec(1, 0, 0) : yAxis;
    TPos u = VecCross(direction, across);
    // A nonzero result from VecNormalize ends the build as undefined.
    if (VecNormalize(u)) return false;
    StoreLineImage(o, foot, direction, u);
    return true;
}

bool InvertLine(TmyObject& o, const TmyObject& line, const TPos& centre) {
    // The foot is the line's nearest point to the centre, so its image is the point of the image
    // circle farthest from the centre. That circle passes through the centre and has the distance
    // to the foot's image as its diameter.
    const TPos foot = FootOnLine(centre, line.Pos, line.PlaneEq, true);
    if (IsTiny(foot.w)) return InvertLineThroughCentre(o, foot, line.PlaneEq);
    // The image circle lies in the plane through the centre and the line's two points, RuleX and
    // Pos. A degenerate plane fails the build.
    const NormalResult plane = PlaneNormal(centre, line.RuleX, line.Pos);
    if (plane.degenerate) return false;
    const TPos image = InvertPoint(centre, foot, o.Angle, o.Locked);
    StoreCircle(o, VecMid(centre, image), plane.normal, VecDist(centre, image) / 2);
    // With Shadow set, only the image of the segment between the line's two points is kept. It is
    // an arc through the images of both ends and the midpoint, with its start angle in RuleY.x and
    // its sweep in Shape3; InvertedArcPolyline reads both.
    if (o.Shadow) {
        const auto invert = [&](const TPos& p) {
            return InvertPoint(centre, p, o.Angle, o.Locked);
        };
        const ArcThrough arc =
            ArcThroughPoints(o.Pos, o.Size, plane.normal, invert(line.Pos),
                             invert(VecMid(line.Pos, line.RuleX)), invert(line.RuleX));
        o.PlaneEq = Direction(arc.Normal);
        o.RuleY.x = static_cast<float>(arc.Start);
        o.Shape3 = static_cast<float>(arc.Sweep);
    }
    return true;
}

bool InvertCircle(TmyObject& o, const TmyObject& circle, const TPos& centre) {
    const auto onSource = [&](double angle) {
        return PointOnCircle(circle.Pos, circle.PlaneEq, 0, 0, circle.Size, angle);
    };
    // o.Angle holds the inversion radius read from slot 2.
    const auto invert = [&](const TPos& p) { return InvertPoint(centre, p, o.Angle, o.Locked); };
    const double atCentre = AngleOnCircle(centre, circle.Pos, circle.Size, circle.PlaneEq);
    // The circle passes through the centre when the centre lies in its plane at distance |Size|
    // from its middle.
    const bool throughCentre = IsZero(SignedDistance(circle.PlaneEq, centre)) &&
                               IsZero(VecDist(centre, circle.Pos) - std::abs(circle.Size));
    if (throughCentre) {
        // The image is a line: through the images of two points away from the centre.
        const TPos q1 = invert(onSource(atCentre + pi)), q2 = invert(onSource(atCentre + pi / 2));
        const TPos direction = UnitDirection(q2, q1);
        const TPos foot = FootOnLine(centre, q1, direction, false);
        TPos u = VecSub(centre, foot);
        if (VecNormalize(u)) return false;
        StoreLineImage(o, foot, direction, u);
        return true;
    }
    // Otherwise the image is a circle, rebuilt through the images of three points 120° apart.
    return StoreCircleThrough(o, invert(onSource(0)), invert(onSource(2 * pi / 3)),
                              invert(onSource(4 * pi / 3)));
}

bool BuildInversion(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    // The guard lives until the build returns, covering the tolerance tests here and in InvertLine
    // and InvertCircle.
    const EpsGuard tolerance(kInversionEps);
    const TPos centre = table[o.Parents[1]].Pos;
    o.Angle = SlotValue(table, row, 2, centre, o.Angle);
    if (IsTiny(o.Angle)) return false;  // a sphere of no radius inverts everything to its centre
    const TmyObject& source = table[o.Parents[0]];
    if (source.Kind == Kind::Line) return InvertLine(o, source, centre);
    // A circle of tiny radius, or a source of any other kind, leaves the inversion undefined.
    if (source.Kind == Kind::Circle && !IsTiny(source.Size)) return InvertCircle(o, source, centre);
    return false;
}

// ---- The subtypes ----

using CircleBuilder = bool (*)(ComputeContext& context, int row);

struct CircleConstruction {
    // The required, optional and propagating slots of a subtype, in that order, and the function
    // that builds it.
    SlotUse Use;
    CircleBuilder Build = nullptr;
};

// Slot 5 gives the band thickness and slot 12 the alpha in ComputeCircle.
constexpr SlotMask kCommon = Slots({5, 6, 12});

const CircleConstruction* ConstructionOf(int subKind) {
    static const CircleConstruction kPointNormal{
        {Slots({0, 1}), Slots({2, 3, 4}) | kCommon, Slots({0, 1, 2, 6})}, BuildPointNormalCircle};
    static const CircleConstruction kThreePoint{{Slots({0, 1, 2}), kCommon, Slots({0, 1, 2, 6})},
                                                BuildThreePointCircle};
    static const CircleConstruction kPointNormalArc{
        {Slots({0, 1}), Slots({2, 3}) | kCommon, Slots({0, 1, 2, 6})}, BuildPointNormalArc};
    static const CircleConstruction kThreePointArc{{Slots({0, 1, 2}), kCommon, Slots({0, 1, 2, 6})},
                                                   BuildThreePointArc};
    static const CircleConstruction kInversion{
        {Slots({0, 1}), Slots({2}) | kCommon, Slots({0, 1, 6})}, BuildInversion};
    static const CircleConstruction kImage{
        {kImageSlots.Required, kImageSlots.Optional | Slots({6, 12}),
         kImageSlots.Propagates | Slots({6})},
        BuildCircleImage};
    // Custom-transform images are computed by their chain; three-view copies (18) are images;
    // other subtypes are no construction.
    static const CircleConstruction* const kBySubKind[kSubKindCount + 1] = {
        nullptr, &kPointNormal, &kThreePoint, &kPointNormalArc, &kThreePointArc, nullptr, nullptr,
        &kImage, &kImage,       &kImage,      &kImage,          &kImage,         &kImage, nullptr,
        nullptr, &kInversion,   nullptr,      nullptr,          &kImage,         nullptr};
    // The table has kSubKindCount + 1 entries, so kSubKindCount itself is a valid index. A null
    // entry makes ComputeCircle mark the object undefined.
    return subKind >= 0 && subKind <= kSubKindCount ? kBySubKind[subKind] : nullptr;
}

void StraightImagePolyline(TmyObject& o, TPosType& v) {
    // u is perpendicular to the line and the normal is their cross product, so u × normal runs
    // along the line. Param1 is rewritten to that direction.
    TPos u = VecCross(o.Param1, o.PlaneEq);
    VecNormalize(u);
    o.Param1 = Direction(u);
    // 101 points at unit spacing run from 50 before RuleX to 50 after, so point 50 is RuleX. Each
    // w is the distance from the first point, and RuleY keeps the far end.
    const TPos first = VecSubScaled(o.RuleX, u, 50);
    v.resize(101);
    for (size_t i = 0; i < v.size(); ++i) {
        v[i] = VecAddScaled(first, u, static_cast<double>(i));
        v[i].w = static_cast<float>(i);
    }
    o.RuleY = v.back();
}

void InvertedArcPolyline(const TmyObject& o, TPosType& v) {
    const double sweep =
        std::isfinite(o.Shape3) ? std::clamp(double{o.Shape3}, -2 * pi, 2 * pi) : 0;
    // The segment count grows with the sweep. A full turn gives trunc(12 × 6.283 + 6) = 81, while
    // a zero or non-finite sweep gives 6 segments at one point. Each w is the arc length from the
    // start angle RuleY.x.
    const int n = static_cast<int>(std::trunc(12 * std::abs(sweep) + 6));
    v.resize(n + 1);
    for (int i = 0; i <= n; ++i) {
        v[i] = PointOnCircle(o.Pos, o.PlaneEq, 0, 0, o.Size, i * sweep / n + o.RuleY.x);
        v[i].w = static_cast<float>(i * std::abs(sweep * o.Size) / n);
    }
}

void FullCirclePolyline(const TmyObject& o, TPosType& v) {
    // A radius of 1 gives 16 × 3 = 48 segments. The last point repeats the first to close the
    // ring.
    const int n = 16 * static_cast<int>(std::trunc(std::abs(o.Size) + 2));
    const double step = 2 * pi / n;
    v.resize(n + 1);
    for (int i = 0; i < n; ++i) v[i] = PointOnFullCircle(o, o.Size, i * step);
    v[n] = v[0];
    // A point-normal circle with positive Shape3 is squashed, so its w values come from
    // ChordLengths. Otherwise w is the exact arc length i·2π|r|/n.
    if (o.SubKind == CircleSub::PointNormal && o.Shape3 > 0) {
        ChordLengths(v);
        return;
    }
    for (int i = 0; i <= n; ++i) v[i].w = static_cast<float>(i * (2 * pi * std::abs(o.Size) / n));
}

void StraightArcPolyline(const ObjectTable& table, const TmyObject& o, TPosType& v) {
    TPos p[3] = {table[o.Parents[0]].Pos, table[o.Parents[1]].Pos, table[o.Parents[2]].Pos};
    // The point lying between the other two goes in the middle.
    for (const int middle : {1, 0, 2}) {
        const TPos &a = p[(middle + 1) % 3], &b = p[(middle + 2) % 3];
        if (BetweenOnMainAxis(p[middle], a, b)) {
            v = {middle == 1 ? p[0] : a, p[middle], middle == 1 ? p[2] : b};
            break;
        }
    }
    if (v.size() != 3) v = {p[0], p[1], p[2]};
    ChordLengths(v);
}

void SetJoinedBand(ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    const TPosType& v = table.RowVerts[row];
    // Every vertex joins the next. A nonzero Thick adds one curve offset from each vertex along
    // PlaneEq by Thick, and a zero Thick clears it.
    table.RowJoin[row].assign(v.size(), true);
    TLocaType& curves = table.RowCurves[row];
    if (o.Thick == 0) {
        curves.clear();
        return;
    }
    curves.resize(1);
    curves[0].resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) curves[0][i] = VecAddScaled(v[i], o.PlaneEq, o.Thick);
}

int ArcSegmentsPerQuarter(const TmyObject& o) {
    // Radius 1 gives 8 per quarter for a point-normal arc and 10 for a three-point arc. The floor
    // of 1 covers a negative three-point radius that makes 2·Size + 8 small.
    const double count =
        o.SubKind == CircleSub::PointNormalArc ? 4 * std::abs(o.Size) + 4 : 2 * o.Size + 8;
    return std::max(1, static_cast<int>(std::trunc(count)));
}

}  // namespace

double AngleOnCircle(const TPos& p, const TPos& centre, double radius, const TPos& axis) {
    // e0 and e1 are the points at angles 0 and π/2 on a unit circle about the axis, so atan2 of
    // p's components along them gives its angle in the circle's own frame. A negative radius adds
    // π before wrapping.
    const TPos origin{};
    const TPos e0 = PointOnCircle(origin, axis, 0, 0, 1, 0);
    const TPos e1 = PointOnCircle(origin, axis, 0, 0, 1, pi / 2);
    const TPos d = VecSub(p, centre);
    const double angle = std::atan2(VecDot(d, e1), VecDot(d, e0));
    return Wrapped(radius < 0 ? angle + pi : angle);
}

TPos TurnAboutAxis(const TPos& v, const TPos& axis, double angle) {
    const TPos origin{};
    // Reads v's angle about the axis, then places a point of v's length a further angle round.
    const double at = AngleOnCircle(v, origin, 1, axis);
    return PointOnCircle(origin, axis, 0, 0, VecLen(v), at + angle);
}

double CircleOffset(const TmyObject& circle) {
    return circle.SubKind == CircleSub::PointNormal && circle.Degree ? circle.Angle / kDegree
                                                                     : circle.Angle;
}

// A three-point circle's points were defined at 2π − θ with a squash of 2, which mirrors
// the angle back to θ: it runs forwards from its offset like a point-normal circle without
// squash, and its polyline must run the same way or clicks land mirrored.
TPos PointOnFullCircle(const TmyObject& circle, double radius, double theta) {
    const bool pointNormal = circle.SubKind == CircleSub::PointNormal;
    // An inversion's Angle holds its inversion radius, so it takes no offset. Only a point-normal
    // circle uses Shape3 as squash, and only one with Degree set has its Angle converted by
    // kDegree.
    const double offset = circle.SubKind == SubKind::Inversion ? 0 : CircleOffset(circle);
    const double squash = pointNormal ? circle.Shape3 : 0;
    return PointOnCircle(circle.Pos, circle.PlaneEq, offset, squash, radius, theta);
}

double ArcSweep(const TmyObject& arc) {
    double sweep = arc.Shape3;
    // With Invert set, Shape3 is an arc length and is divided by the radius, giving 0 for a tiny
    // radius. Without Invert, a Shape3 of 3π clamps to 2π.
    if (arc.Invert) sweep = IsTiny(arc.Size) ? 0 : sweep / arc.Size;
    if (!std::isfinite(sweep)) return 0;
    return std::clamp(sweep, -2 * pi, 2 * pi);
}

bool IsPlainCircle(const TmyObject& o) {
    if (o.Kind != Kind::Circle) return false;
    // A whole unsquashed circle qualifies: point-normal and image subtypes from Symmetry through
    // VectorTransform with Shape3 zero, any three-point circle, and an inversion image that is not
    // a straight line.
    const bool point = o.SubKind == CircleSub::PointNormal ||
                       (o.SubKind >= SubKind::Symmetry && o.SubKind <= SubKind::VectorTransform);
    return (point && o.Shape3 == 0) || o.SubKind == CircleSub::ThreePoint ||
           (o.SubKind == SubKind::Inversion && o.Size < kMaxRadius);
}

bool IsStraightArc(const TmyObject& o) {
    return o.Kind == Kind::Circle && o.SubKind == CircleSub::ThreePointArc &&
           std::trunc(o.PlaneEq.w) == kStraightArcOffset;
}

void CirclePolyline(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    TPosType& v = table.RowVerts[row];
    // The negated comparison also catches a NaN Size.
    if (!(std::abs(o.Size) <= kMaxRadius)) {
        v.clear();  // no circle to draw
    } else if (o.SubKind == SubKind::Inversion && o.Size == kMaxRadius) {
        StraightImagePolyline(o, v);
    } else if (o.SubKind == SubKind::Inversion && o.Shadow) {
        InvertedArcPolyline(o, v);
    } else if (SubKind::IsAffineImage(o.SubKind)) {
        MapCirclePolyline(table, row);
    } else {
        FullCirclePolyline(o, v);
    }
    SetJoinedBand(table, row);
}

void ArcPolyline(ObjectTable& table, int row, int count) {
    const TmyObject& o = table[row];
    TPosType& v = table.RowVerts[row];
    if (IsStraightArc(o)) {
        StraightArcPolyline(table, o, v);
    } else {
        // Each segment covers at most a quarter turn divided by count, and each w is the arc
        // length. With count 1 and a sweep of 1 rad, the step is ≈ 1.571 and n = 1. The points
        // fall at angles 0 and min(1.571, 1) = 1, so the last lands exactly on the sweep.
        const double sweep = ArcSweep(o), step = pi / 2 / std::max(count, 1);
        const int n = static_cast<int>(std::trunc(std::abs(sweep) / step)) + 1;
        // A point-normal arc may run the other way round; a three-point arc runs through
        // its points.
        const double sense =
            (sweep < 0 ? -1 : 1) * (o.Shadow && o.SubKind == CircleSub::PointNormalArc ? -1 : 1);
        v.resize(n + 1);
        for (int i = 0; i <= n; ++i) {
            const double g = std::min(i * step, std::abs(sweep));
            v[i] = PointOnCircle(o.Pos, o.PlaneEq, 0, 0, o.Size, o.Angle + sense * g);
            v[i].w = static_cast<float>(g * std::abs(o.Size));
        }
    }
    SetJoinedBand(table, row);
}

void ComputeCircle(ComputeContext& context, int row, bool) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const CircleConstruction* construction = ConstructionOf(o.SubKind);
    if (!construction) {
        o.Undefined = true;
        return;
    }
    // Parents are checked before any slot is read, and thickness and alpha are taken before the
    // build. The result is refused if the build fails or the radius exceeds kMaxRadius or is NaN.
    o.Undefined = ParentsUndefined(context, row, construction->Use);
    if (o.Undefined) return;
    // Slot 5 of an image is one of its defining objects.
    const int thick = SubKind::IsAffineImage(o.SubKind) ? 0 : SetParent(o, 5);
    if (thick) o.Thick = table[thick].Size;
    TakeAlphaFromSlot12(table, row);
    if (!construction->Build(context, row) || !(std::abs(o.Size) <= kMaxRadius)) {
        o.Undefined = true;
        return;
    }
    // Makes PlaneEq a plane equation with n·p + w = 0 at the centre. Straight arcs keep their
    // marker in w instead.
    if (!IsStraightArc(o)) o.PlaneEq.w = -VecDot(o.PlaneEq, o.Pos);
    // Arc subtypes get a sweep-limited polyline. Every other subtype gets a closed or image
    // polyline from CirclePolyline.
    if (o.SubKind == CircleSub::PointNormalArc || o.SubKind == CircleSub::ThreePointArc) {
        ArcPolyline(table, row, ArcSegmentsPerQuarter(o));
    } else {
        CirclePolyline(table, row);
    }
}

}  // namespace varn3d

// Lines, segments, rays and vectors: two-point lines, vectors, parallels, perpendiculars
// and tangents, midlines and bisectors, the common line of two planes, and the axes.
#include "geometry/lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "geometry/circles.h"
#include "geometry/images.h"
#include "geometry/intersections.h"
#include "geometry/numeric.h"
#include "geometry/planes.h"
#include "geometry/points.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

using std::numbers::pi;

// Below this a distance counts as none: a point on the line or plane it is dropped onto.
constexpr double kTouching = 1e-5;

// The three unit axes, with every other component zero; they serve as fallback reference axes and
// as the directions of the axis rows 2 to 4.
const TPos kXAxis{1, 0, 0, 0, 0}, kYAxis{0, 1, 0, 0, 0}, kZAxis{0, 0, 1, 0, 0};

// The argument is taken by value, so the caller's vector is left unchanged and a negated copy is
// returned.
TPos Negated(TPos v) {
    VecNegate(v);
    return v;
}

// Normalizes a copy and passes it through Direction, the form every direction in this file is
// stored in.
TPos Normalized(TPos v) {
    VecNormalize(v);
    return Direction(v);
}

// The line runs Size from `start` along PlaneEq.
void Complete(TmyObject& o, const TPos& start) {
    // Param1 and RuleZ mirror the start and end. For example, start (1,0,0), PlaneEq (0,1,0) and
    // Size 2 give RuleX (1,2,0).
    o.Pos = start;
    o.RuleX = VecAddScaled(start, o.PlaneEq, o.Size);
    o.Param1 = o.Pos;
    o.RuleZ = o.RuleX;
}

// Invert or Return makes the line keep Size as its length instead of taking it from the geometry.
bool FixedLength(const TmyObject& o) { return o.Invert || o.Return; }

// Ends at `end` when the line is not of fixed length, else runs Size from Pos; PlaneEq is
// reversed by Shadow only where that does not turn it away from a fixed end.
void EndAt(TmyObject& o, const TPos& end, double length) {
    // A free line whose end lies at least kTouching away ends there. A fixed line, or an end
    // closer than that, runs Size from Pos instead. Only then may Shadow reverse PlaneEq, because
    // reversing toward a real end would point the line away from it.
    const bool toEnd = !FixedLength(o) && length >= kTouching;
    if (o.Shadow && !toEnd) VecNegate(o.PlaneEq);
    if (toEnd) {
        // Size is a float, so the length is stored at single precision.
        o.Size = static_cast<float>(length);
        o.RuleX = end;
    } else {
        o.RuleX = VecAddScaled(o.Pos, o.PlaneEq, o.Size);
    }
    o.Param1 = o.Pos;
    o.RuleZ = o.RuleX;
}

// ---- Reference axes ----

bool IsPlane(const TmyObject& o) { return o.Kind == Kind::Plane; }

// The axis a direction is turned against: the normal of the plane in slot 3, or z; never
// the direction itself.
TPos ReferenceAxis(const ObjectTable& table, const TmyObject& o, const TPos& k) {
    // Slot 3 is optional. When it holds a plane, its normal is the axis. When that axis is
    // parallel to k, DefaultAxis(k) replaces it so the cross product below is never zero.
    const int slot3 = SetParent(o, 3);
    const TPos m = slot3 && IsPlane(table[slot3]) ? Direction(table[slot3].PlaneEq) : kZAxis;
    return ParallelDirections(k, m) ? DefaultAxis(k) : m;
}

// Perpendicular to k, against the reference axis, and turned about k by Angle (or the
// value in slot 3) unless slot 3 gives the axis.
TPos PerpendicularTo(ObjectTable& table, int row, const TPos& k, const TPos& at) {
    TmyObject& o = table[row];
    // The cross product with the reference axis is perpendicular to k before any turn is applied.
    TPos dir = Normalized(VecCross(k, ReferenceAxis(table, o, k)));
    const int slot3 = SetParent(o, 3);
    // A plane in slot 3 fixes the direction completely, so Angle is neither refreshed nor applied.
    if (slot3 && IsPlane(table[slot3])) return dir;
    // Angle is written back from slot 3, taken at `at`, with the stored Angle as the fallback.
    o.Angle = SlotValue(table, row, 3, at, o.Angle);
    if (!IsTiny(o.Angle)) dir = Normalized(TurnAboutAxis(dir, k, AngleInRadians(o, o.Angle)));
    return dir;
}

// ---- Two-point lines and vectors ----

bool BuildTwoPointLine(ComputeContext& context, int row) {
    const ObjectTable& table = context.Table;
    TmyObject& o = context.Table[row];
    const TPos &a = table[o.Parents[0]].Pos, &b = table[o.Parents[1]].Pos;
    // The w of this direction carries the distance from a to b, which becomes Size when the length
    // is not fixed.
    o.PlaneEq = UnitDirection(b, a);
    if (FixedLength(o)) {
        // A fixed length puts the end Size from a whatever b is. Otherwise RuleX keeps the second
        // parent's position that ComputeLine wrote before the build.
        o.RuleX = VecAddScaled(a, o.PlaneEq, o.Size);
    } else {
        o.Size = o.PlaneEq.w;
    }
    return true;
}

// The end becomes RuleX, and the distance from Pos to it, in the w of the direction, becomes Size.
void VectorTo(TmyObject& o, const TPos& end) {
    o.RuleX = end;
    o.PlaneEq = UnitDirection(end, o.Pos);
    o.Size = o.PlaneEq.w;
}

void AngleVector(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    // t1 is the angle in the xy plane, from slot 3 or RuleY.x. t2 is the elevation, from slot 5 or
    // RuleY.z. Unlike CoordinateVector, the slot values are not written back to RuleY.
    const double t1 = AngleInRadians(o, SlotValue(table, row, 3, o.Pos, o.RuleY.x));
    const double t2 = AngleInRadians(o, SlotValue(table, row, 5, o.Pos, o.RuleY.z));
    // This is always a unit vector. For example, t1 = 90° and t2 = 0 give (0,1,0).
    o.PlaneEq = MakeVec(std::cos(t1) * std::cos(t2), std::sin(t1) * std::cos(t2), std::sin(t2));
    if (o.Shadow) VecNegate(o.PlaneEq);
    o.RuleX = VecAddScaled(o.Pos, o.PlaneEq, o.Size);
}

void CoordinateVector(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    // Each component is read from slots 3 to 5 and stored back in RuleY, which holds the vector's
    // offset from Pos.
    o.RuleY.x = SlotValue(table, row, 3, o.Pos, o.RuleY.x);
    o.RuleY.y = SlotValue(table, row, 4, o.Pos, o.RuleY.y);
    o.RuleY.z = SlotValue(table, row, 5, o.Pos, o.RuleY.z);
    // For example, Pos (1,1,0) and RuleY (2,0,0) end at (3,1,0) with Size 2.
    VectorTo(o, VecAdd(Direction(o.Pos), Direction(o.RuleY)));
}

// The sum (sign 1) or difference (sign −1) of the vectors in slots 3 and 4.
void CombinedVector(const ObjectTable& table, TmyObject& o, double sign) {
    // Both vectors are lines in slots 3 and 4; BuildVector checks this before calling.
    const TmyObject &v = table[o.Parents[3]], &w = table[o.Parents[4]];
    o.Pos = v.Pos;
    // w's displacement is added to v's end, or subtracted from it. For example, v from the origin
    // to (1,0,0) and w from (5,5,0) to (5,7,0) give a sum ending at (1,2,0) and a difference
    // ending at (1,−2,0).
    VectorTo(o, VecAddScaled(v.RuleX, VecSub(w.RuleX, w.Pos), sign));
}

void CrossVector(const ObjectTable& table, TmyObject& o) {
    const TmyObject &v = table[o.Parents[3]], &w = table[o.Parents[4]];
    o.Pos = v.Pos;
    // The length is |v||w|·sin θ, with θ recovered from the dot product of the unit directions.
    // For example, v of length 2 along x and w of length 3 along y give 6.
    o.Size = static_cast<float>(std::sin(ArcCos(VecDot(v.PlaneEq, w.PlaneEq))) * v.Size * w.Size);
    // The order is w × v, so in that example the direction is −z.
    o.PlaneEq = Normalized(VecCross(w.PlaneEq, v.PlaneEq));
    o.RuleX = VecAddScaled(o.Pos, o.PlaneEq, o.Size);
}

// The mode in Angle; any number beyond the modes keeps the stored direction.
int VectorMode(const TmyObject& o) {
    constexpr int kStoredDirection = 5;
    // Truncation maps 2.7 to mode 2. −0.5 truncates to −0, which still passes the test and gives
    // mode 0. Angle 7, or anything below −1, gives the stored-direction mode 5.
    const double mode = std::trunc(o.Angle);
    return mode >= 0 && mode < kStoredDirection ? static_cast<int>(mode) : kStoredDirection;
}

bool TakesVectors(const TmyObject& o) {
    // Modes 2 to 4 (sum, difference and cross product) take two vectors, in slots 3 and 4.
    const int mode = VectorMode(o);
    return mode >= 2 && mode <= 4;
}

bool BuildVector(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    // A combining mode whose slots hold anything other than lines cannot be built and leaves the
    // line undefined.
    if (TakesVectors(o) &&
        (table[o.Parents[3]].Kind != Kind::Line || table[o.Parents[4]].Kind != Kind::Line)) {
        return false;
    }
    switch (VectorMode(o)) {
        case 0:
            AngleVector(table, row);
            break;
        case 1:
            CoordinateVector(table, row);
            break;
        case 2:
            CombinedVector(table, o, 1);
            break;
        case 3:
            CombinedVector(table, o, -1);
            break;
        case 4:
            CrossVector(table, o);
            break;
        default:
            // The stored-direction mode keeps PlaneEq and Size and only recomputes the end.
            o.RuleX = VecAddScaled(o.Pos, o.PlaneEq, o.Size);
            break;
    }
    o.Param1 = o.Pos;
    o.RuleZ = o.RuleX;
    return true;
}

// The axes run from −Angle to Size − Angle along their direction (the other way round
// with Return), through the origin.
void ComputeAxis(ObjectTable& table, int row) {
    static const TPos kAxes[] = {kXAxis, kYAxis, kZAxis};
    TmyObject& o = table[row];
    // Any nonzero Size below 1, negatives included, becomes 1. Zero is left alone.
    if (o.Size != 0 && o.Size < 1) o.Size = 1;
    // Row 2 is x, row 3 is y and row 4 is z. ComputeLine calls this only for those rows.
    o.PlaneEq = o.Return ? Negated(kAxes[row - 2]) : kAxes[row - 2];
    // Row 1's position is the origin the axis passes through.
    o.Param1 = table[1].Pos;
    // For example, Angle 5 and Size 10 on x give an axis from (−5,0,0) to (5,0,0).
    o.Pos = VecSubScaled(o.Param1, o.PlaneEq, o.Angle);
    o.RuleX = VecAddScaled(o.Pos, o.PlaneEq, o.Size);
    o.RuleZ = o.RuleX;
    o.Undefined = false;
}

// ---- Parallels ----

bool BuildParallel(ComputeContext& context, int row) {
    const ObjectTable& table = context.Table;
    TmyObject& o = context.Table[row];
    const TPos a = table[o.Parents[0]].Pos;
    const TmyObject& ref = table[o.Parents[1]];
    // A line parent gives its direction directly. Circles and planes give a direction within their
    // plane. Any other parent kind fails.
    if (ref.Kind == Kind::Line) {
        o.PlaneEq = Direction(ref.PlaneEq);
    } else if (ref.Kind == Kind::Circle || ref.Kind == Kind::Plane) {
        // A direction in the plane, turned about its normal by Angle.
        const TPos n = Direction(ref.PlaneEq);
        o.Angle = SlotValue(table, row, 3, a, o.Angle);
        // n × DefaultAxis(n) lies in the plane and is the direction for angle 0 before the turn
        // about n.
        const TPos base = Normalized(VecCross(n, DefaultAxis(n)));
        o.PlaneEq = Normalized(TurnAboutAxis(base, n, AngleInRadians(o, o.Angle)));
    } else {
        return false;
    }
    if (o.Shadow) VecNegate(o.PlaneEq);
    Complete(o, a);
    return true;
}

// ---- Perpendiculars and tangents ----

struct Pair {
    // Ordering by rank lets each builder's switch handle only pairs whose first rank is the lower.
    // For example, a line and a point become (point, line).
    int p, q;  // the two objects, the lower-ranked first
    const TmyObject& P(const ObjectTable& t) const { return t[p]; }
    const TmyObject& Q(const ObjectTable& t) const { return t[q]; }
};

// Points first, then lines, then circles and planes, then curves.
int Rank(int kind) {
    // Kinds outside 0..kKindCount rank 4, like curves. Ranks stay below 8, so Rank(p)·8 + Rank(q)
    // is a unique switch key.
    static constexpr int kByKind[kKindCount + 1] = {4, 0, 1, 2, 2, 3, 4, 4, 4, 4, 4,
                                                    4, 4, 4, 4, 3, 3, 3, 4, 3, 4};
    return kind >= 0 && kind <= kKindCount ? kByKind[kind] : 4;
}

Pair Ordered(const ObjectTable& table, const TmyObject& o) {
    Pair pair{o.Parents[0], o.Parents[1]};
    if (Rank(table[pair.p].Kind) > Rank(table[pair.q].Kind)) std::swap(pair.p, pair.q);
    return pair;
}

bool PointPointPerpendicular(ObjectTable& table, int row, const TPos& a, const TPos& b) {
    TmyObject& o = table[row];
    // Coincident points give no direction to be perpendicular to.
    if (VecEqual(a, b)) return false;
    o.PlaneEq = PerpendicularTo(table, row, UnitDirection(a, b), a);
    if (o.Shadow) VecNegate(o.PlaneEq);
    Complete(o, a);
    return true;
}

bool PointLinePerpendicular(ObjectTable& table, int row, const TPos& a, int line) {
    TmyObject& o = table[row];
    // The true flag asks for the distance from a to the foot in w.
    const TPos foot = NearestPointOnObject(table, a, line, true);
    const TPos k = Direction(table[line].PlaneEq);
    o.Pos = a;
    // When a lies on the line there is no direction toward the foot, so one perpendicular to the
    // line is chosen about it instead.
    o.PlaneEq = foot.w < kTouching ? PerpendicularTo(table, row, k, a) : UnitDirection(foot, a);
    // A free perpendicular ends at the foot. A fixed one runs Size from a.
    EndAt(o, foot, foot.w);
    return true;
}

bool PointPlanePerpendicular(const ObjectTable& table, TmyObject& o, const TPos& a, int plane) {
    const TPos foot = NearestPointOnObject(table, a, plane, true);
    o.Pos = a;
    // A point on the plane takes the plane's normal as its direction.
    o.PlaneEq = foot.w < kTouching ? Direction(table[plane].PlaneEq) : UnitDirection(foot, a);
    EndAt(o, foot, foot.w);
    return true;
}

// The line from a (in the curve's plane) to the tangent point t.
void TangentTo(TmyObject& o, const TPos& a, const TPos& t) {
    o.Pos = a;
    o.Param1 = a;
    o.PlaneEq = UnitDirection(t, a);
    // RuleZ always keeps the touching point, even when a fixed length puts RuleX elsewhere.
    o.RuleZ = t;
    if (FixedLength(o)) {
        o.RuleX = VecAddScaled(a, o.PlaneEq, o.Size);
    } else {
        o.RuleX = t;
        o.Size = static_cast<float>(VecDist(a, t));
    }
}

// The tangent through a point of the curve: centred on the point unless it is a ray.
void TangentAt(TmyObject& o, const TPos& a, const TPos& direction) {
    o.PlaneEq = direction;
    // Setting Return makes the length fixed, so ComputeLine later centres the tangent on the
    // point. Invert keeps it a ray starting there.
    if (!o.Invert) o.Return = true;
    Complete(o, a);
}

bool PointCircleTangent(const ObjectTable& table, TmyObject& o, const TPos& point, int circle) {
    const TmyObject& c = table[circle];
    // a is the point as NearestPointOnObject gives it for the circle, which the tangent comments
    // place in the circle's plane.
    const TPos a = NearestPointOnObject(table, point, circle, false);
    const TPos n = Direction(c.PlaneEq);
    const double r = std::abs(c.Size), d = VecDist(a, c.Pos);
    // Points within kTouching outside the circle, or on it, are still accepted.
    if (d - r < -kTouching) return false;  // inside the circle
    const TPos toCentre = UnitDirection(c.Pos, a);
    const TPos across = VecCross(toCentre, n);
    if (IsTiny(d - r)) {
        // On the circle the tangent runs along toCentre × n. Shadow chooses which way.
        TangentAt(o, a, o.Shadow ? Direction(across) : Negated(across));
        return true;
    }
    // θ is the angle at a between the centre and the touching point. For example, r = 1 and d = 2
    // give θ = 30°, so t lies 0.5 back from the centre toward a and 0.866 across, √3 from a.
    const double theta = ArcSin(r / d);
    const TPos t = VecAddScaled(VecSubScaled(c.Pos, toCentre, r * std::sin(theta)), across,
                                (o.Shadow ? 1 : -1) * r * std::cos(theta));
    TangentTo(o, a, t);
    return true;
}

// An ellipse of semi-axes a and b about its centre along the unit f0 and f1.
struct Ellipse {
    // At(t) is Centre + A·cos t·F0 + B·sin t·F1.
    TPos Centre, F0, F1;
    double A = 0, B = 0;

    TPos At(double t) const {
        return VecAddScaled(VecAddScaled(Centre, F0, A * std::cos(t)), F1, B * std::sin(t));
    }
};

Ellipse EllipseOf(const TmyObject& c) {
    const TPos origin{};
    // The axes are the points at angles 0 and π/2 on a unit circle about the origin in the
    // circle's plane, shifted by CircleOffset. B shrinks by Shape3: Size 4 and Shape3 0.25 give A
    // = 4 and B = 3.
    const double offset = CircleOffset(c);
    return {c.Pos, PointOnCircle(origin, c.PlaneEq, offset, 0, 1, 0),
            PointOnCircle(origin, c.PlaneEq, offset, 0, 1, pi / 2), std::abs(c.Size),
            std::abs(c.Size) * (1 - c.Shape3)};
}

// The touching points t of the tangents from a satisfy (x/a)·cos t + (y/b)·sin t = 1.
bool PointEllipseTangent(const ObjectTable& table, TmyObject& o, const TPos& point, int circle) {
    const Ellipse e = EllipseOf(table[circle]);
    if (IsTiny(e.A) || IsTiny(e.B)) return false;
    const TPos a = NearestPointOnObject(table, point, circle, false);
    const TPos d = VecSub(a, e.Centre);
    // Scaling by the semi-axes turns the ellipse into the unit circle, with a at (u, v).
    const double u = VecDot(d, e.F0) / e.A, v = VecDot(d, e.F1) / e.B;
    const double reach = Len3(u, v, 0), phi = std::atan2(v, u);
    if (reach < 1 - kTouching) return false;  // inside the ellipse
    // On the ellipse, the tangent is the derivative of At at φ.
    if (IsTiny(reach - 1)) {
        const TPos along =
            VecAddScaled(VecScale(e.F0, -e.A * std::sin(phi)), e.F1, e.B * std::cos(phi));
        TangentAt(o, a, o.Shadow ? Negated(Normalized(along)) : Normalized(along));
        return true;
    }
    // In the scaled plane the touching angles lie at φ ± arccos(1/reach). For example, u = 2 and v
    // = 0 give ±60°, and (x/a)·cos t = 2·0.5 = 1 holds.
    const double spread = ArcCos(1 / reach);
    TangentTo(o, a, e.At(o.Shadow ? phi + spread : phi - spread));
    return true;
}

// Where the line from a touches the curve: the sign of (v − a) × tangent · normal changes.
bool PointPolylineTangent(const ObjectTable& table, TmyObject& o, const TPos& point, int curve) {
    const TPos n = Direction(table[curve].PlaneEq);
    const TPos a = NearestPointOnObject(table, point, curve, false);
    const auto on = NearestOnCurve(table, curve, a);
    if (!on) return false;
    // A point that is already on the curve takes the direction of the segment it lies on.
    if (on->Point.w < kTouching) {
        TangentAt(o, a, o.Shadow ? Negated(on->Direction) : on->Direction);
        return true;
    }
    const TPosType& v = table.RowVerts[curve];
    const TLinkType& join = table.RowJoin[curve];
    // This is the sign of the side of (v[i] − a) relative to a tangent estimated from the
    // neighbouring vertices. At the ends, the index is clamped to the end vertex.
    const auto turn = [&](size_t i) {
        const TPos tangent = VecSub(v[std::min(i + 1, v.size() - 1)], v[i > 0 ? i - 1 : 0]);
        return double{VecDot(VecCross(VecSub(v[i], a), tangent), n)};
    };
    int found = 0;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        // Vertices not joined to the one before are skipped, so a tangency is never found across a
        // gap.
        if (i + 1 < join.size() && !join[i + 1]) continue;
        const double g0 = turn(i), g1 = turn(i + 1);
        // Equal values, including two zeros, and unchanged signs mark no tangency between these
        // vertices.
        if (g0 == g1 || (g0 > 0) == (g1 > 0)) continue;
        // Without Shadow the first sign change is used, with Shadow the second.
        if (found++ != (o.Shadow ? 1 : 0)) continue;
        // The touching point is interpolated linearly. For example, g0 = 2 and g1 = −1 place it
        // 2/3 of the way to v[i+1].
        TangentTo(o, a, VecAddScaled(v[i], VecSub(v[i + 1], v[i]), g0 / (g0 - g1)));
        return true;
    }
    // Fewer sign changes than the choice needs leave the line undefined.
    return false;
}

bool PointCurveTangent(const ObjectTable& table, TmyObject& o, const TPos& a, int curve) {
    const auto on = NearestOnCurve(table, curve, a);
    if (!on) return false;
    o.PlaneEq = on->Direction;
    if (o.Shadow) VecNegate(o.PlaneEq);
    // Invert makes FixedLength true, so the tangent keeps Size as its length from the nearest
    // point.
    o.Invert = true;
    Complete(o, on->Point);
    return true;
}

// Planes take a perpendicular; circles, ellipses and conics the tangents from the point;
// arcs and other curves the tangent at the nearest point.
bool PointToRound(const ObjectTable& table, TmyObject& o, const TPos& a, int round) {
    const TmyObject& c = table[round];
    // Planes take a perpendicular. Conics below SubKind::Projection use the polyline search.
    // Non-circles and circles from PointNormalArc onward take the tangent at the nearest point.
    // The rest split on Shape3: ellipses when it is positive, plain circles otherwise.
    if (c.Kind == Kind::Plane) return PointPlanePerpendicular(table, o, a, round);
    if (c.Kind == Kind::Conic && c.SubKind < SubKind::Projection)
        return PointPolylineTangent(table, o, a, round);
    if (c.Kind != Kind::Circle || c.SubKind >= CircleSub::PointNormalArc)
        return PointCurveTangent(table, o, a, round);
    return c.Shape3 > 0 ? PointEllipseTangent(table, o, a, round)
                        : PointCircleTangent(table, o, a, round);
}

bool LineLinePerpendicular(TmyObject& o, const TmyObject& first, const TmyObject& second) {
    const TPos a = first.Pos;
    TPos f1 = a, f2, n;
    if (ParallelDirections(first.PlaneEq, second.PlaneEq)) {
        // For parallel lines, the foot of a on the second line serves as the other end.
        f2 = FootOnLine(a, second.Pos, second.PlaneEq, false);
        // Coinciding lines: any perpendicular will do, the one at angle 0 about them.
        if (VecDist(a, f2) < kTouching) f2 = PointOnCircle(a, second.PlaneEq, 0, 0, 1, 0);
    } else {
        const Perpendicular cp = CommonPerpendicular(a, first.PlaneEq, second.Pos, second.PlaneEq);
        f1 = cp.foot1;
        f2 = cp.foot2;
        n = cp.normal;
    }
    const double gap = VecDist(f1, f2);
    o.Pos = f1;
    // A gap below kTouching means the lines meet, so the negated common normal takes the place of
    // the vanished foot-to-foot direction.
    o.PlaneEq = gap < kTouching ? Negated(Direction(n)) : UnitDirection(f2, f1);
    EndAt(o, f2, gap);
    return true;
}

bool LineRoundPerpendicular(const ObjectTable& table, TmyObject& o, const TmyObject& line,
                            int round) {
    const TPos k = Direction(line.PlaneEq);
    TPos n = Direction(table[round].PlaneEq);
    const LinePlaneHit hit = IntersectLinePlane(line.Pos, k, table[round].PlaneEq);
    // When the line is parallel to the plane, the start's nearest point on it serves as the base.
    const TPos s = hit.hit ? hit.point : NearestPointOnObject(table, line.Pos, round, false);
    {
        // The guard holds the 1e-6 tolerance only for this block, while the alignment is tested.
        const EpsGuard tolerance(1e-6);
        if (SameOrOpposite(k, n)) n = IsTiny(k.x) && IsTiny(k.y) ? kYAxis : kZAxis;
    }
    // k × n is perpendicular to the line and lies in the plane. A line along the normal has n
    // swapped for y or z so the product is not zero.
    o.PlaneEq = Normalized(VecCross(k, n));
    if (o.Shadow) VecNegate(o.PlaneEq);
    Complete(o, s);
    return true;
}

bool CircleCircleTangent(TmyObject& o, const TmyObject& a, const TmyObject& b) {
    // Only true circles qualify; ellipses fail.
    if (a.Shape3 != 0 || b.Shape3 != 0) return false;
    // Shadow picks the side and Locked asks for an internal tangent. Size becomes the length where
    // the circles touch and there is only one point.
    const auto t =
        CommonTangent(a.Pos, a.PlaneEq, b.Pos, a.Size, b.Size, o.Shadow, o.Locked, o.Size);
    if (!t) return false;
    o.PlaneEq = UnitDirection(t->Second, t->First);
    // A free tangent runs exactly from one touching point to the other.
    if (!FixedLength(o)) o.Size = static_cast<float>(VecDist(t->First, t->Second));
    Complete(o, t->First);
    return true;
}

bool BuildPerpendicular(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const Pair pair = Ordered(table, o);
    const TmyObject &p = pair.P(table), &q = pair.Q(table);
    switch (Rank(p.Kind) * 8 + Rank(q.Kind)) {
        case 0 * 8 + 0:
            return PointPointPerpendicular(table, row, p.Pos, q.Pos);
        case 0 * 8 + 1:
            return PointLinePerpendicular(table, row, p.Pos, pair.q);
        case 0 * 8 + 2:
            return PointToRound(table, o, p.Pos, pair.q);
        case 0 * 8 + 3:
            // Points against rank 2 or rank 3 objects share one dispatcher, which sorts them by
            // kind.
            return PointToRound(table, o, p.Pos, pair.q);
        case 1 * 8 + 1:
            return LineLinePerpendicular(o, p, q);
        case 1 * 8 + 2:
            return LineRoundPerpendicular(table, o, p, pair.q);
        case 2 * 8 + 2:
            // Of the rank-2 pairs, only two circles give a line (a common tangent). Lines against
            // curves and all other pairs fail.
            return p.Kind == Kind::Circle && q.Kind == Kind::Circle && CircleCircleTangent(o, p, q);
        default:
            return false;
    }
}

// ---- Midlines and bisectors ----

bool FinishMidline(TmyObject& o, const TPos& start, const std::optional<TPos>& direction) {
    // An AngleSplit with no result leaves the line undefined.
    if (!direction) return false;
    o.PlaneEq = Normalized(*direction);
    if (o.Shadow) VecNegate(o.PlaneEq);
    Complete(o, start);
    return true;
}

bool BetweenThreePoints(TmyObject& o, const TPos& a, const TPos& b, const TPos& c) {
    if (VecEqual(a, b) || VecEqual(c, b)) return false;
    const TPos k = UnitDirection(a, b), m = UnitDirection(c, b);
    // b is the vertex. Angle 0.5 bisects the angle ABC. Invert splits the angle between k and −m,
    // the external angle, instead.
    return FinishMidline(o, b, AngleSplit(k, o.Invert ? Negated(m) : m, o.Angle));
}

bool BetweenTwoPoints(const ObjectTable& table, TmyObject& o, const TPos& a, const TPos& b) {
    if (VecEqual(a, b)) return false;
    const TPos k = UnitDirection(a, b);
    const TPos across = VecCross(k, ReferenceAxis(table, o, k));
    // The start lies Angle of the way from a to b, so 0.5 is the midpoint. The direction is
    // perpendicular to ab against the reference axis and is not turned.
    return FinishMidline(o, VecAddScaled(a, VecSub(b, a), o.Angle), Direction(across));
}

bool PointLineBisector(TmyObject& o, const TPos& a, const TmyObject& line) {
    // The split is taken at the line's start, which is why a must not coincide with it.
    const TPos v = line.Param1;
    if (VecEqual(a, v)) return false;
    const TPos m = Direction(line.PlaneEq);
    return FinishMidline(o, v, AngleSplit(UnitDirection(a, v), o.Invert ? Negated(m) : m, o.Angle));
}

bool LineLineBisector(TmyObject& o, const TmyObject& first, const TmyObject& second) {
    const TPos k = Direction(first.PlaneEq), m = Direction(second.PlaneEq);
    if (ParallelDirections(k, m)) {
        // Parallel lines give a line along the first, starting Angle of the way from the first
        // start to the second.
        return FinishMidline(o, VecAddScaled(first.Pos, VecSub(second.Pos, first.Pos), o.Angle), k);
    }
    const Perpendicular cp = CommonPerpendicular(first.Pos, k, second.Pos, m);
    return FinishMidline(o, VecMid(cp.foot1, cp.foot2),
                         AngleSplit(k, o.Invert ? Negated(m) : m, o.Angle));
}

bool LineRoundBisector(const ObjectTable& table, TmyObject& o, const TmyObject& line, int round) {
    const TPos k = Direction(line.PlaneEq), n = Direction(table[round].PlaneEq);
    const LinePlaneHit hit = IntersectLinePlane(line.Pos, k, table[round].PlaneEq);
    if (!hit.hit) {
        const TPos below = NearestPointOnObject(table, line.Pos, round, false);
        // A line parallel to the plane gives one halfway between its start and the plane. It runs
        // along k, or along k × n with Invert.
        return FinishMidline(o, VecMid(line.Pos, below), o.Invert ? VecCross(k, n) : k);
    }
    // The line's shadow on the plane runs along the part of k within the plane.
    TPos shadow = VecSubScaled(k, n, VecDot(k, n));
    if (VecNormalize(shadow)) return false;
    return FinishMidline(o, hit.point, AngleSplit(k, Direction(shadow), o.Angle));
}

bool BuildMidline(ComputeContext& context, int row) {
    const ObjectTable& table = context.Table;
    TmyObject& o = context.Table[row];
    const TPos a = table[o.Parents[0]].Pos;
    // Slot 4 sets Angle, which every midline uses as a fraction: a split ratio or a position
    // between two points.
    o.Angle = SlotValue(table, row, 4, a, o.Angle);
    // A point in slot 3 turns two points into an angle, with parent 1 as its vertex.
    const int third = SetParent(o, 3);
    const Pair pair = Ordered(table, o);
    const TmyObject &p = pair.P(table), &q = pair.Q(table);
    switch (Rank(p.Kind) * 8 + Rank(q.Kind)) {
        case 0 * 8 + 0:
            if (third && table[third].Kind == Kind::Point) {
                return BetweenThreePoints(o, a, table[o.Parents[1]].Pos, table[third].Pos);
            }
            return BetweenTwoPoints(table, o, a, table[o.Parents[1]].Pos);
        case 0 * 8 + 1:
            return PointLineBisector(o, p.Pos, q);
        case 1 * 8 + 1:
            return LineLineBisector(o, p, q);
        case 1 * 8 + 2:
            return LineRoundBisector(table, o, p, pair.q);
        default:
            return false;
    }
}

// ---- The common line of two planes ----

TPos CentreOf(const ObjectTable& table, int row) {
    // Planes are centred at their polygon's centroid, circles at Pos.
    return table[row].Kind == Kind::Plane ? PolygonCentroid(table, row) : table[row].Pos;
}

bool BuildCommonLine(ComputeContext& context, int row) {
    const ObjectTable& table = context.Table;
    TmyObject& o = context.Table[row];
    const int first = o.Parents[0], second = o.Parents[1];
    const auto round = [&](int r) {
        return table[r].Kind == Kind::Circle || table[r].Kind == Kind::Plane;
    };
    if (!round(first) || !round(second)) return false;
    // Slot 3 may give the reference point. Otherwise it is halfway between the two centres, and
    // the line starts at its foot on the common line.
    const int reference = SetParent(o, 3);
    const TPos r =
        reference ? table[reference].Pos : VecMid(CentreOf(table, first), CentreOf(table, second));
    const PlanesLine line = IntersectPlanes(table[first].Pos, Direction(table[first].PlaneEq),
                                            table[second].PlaneEq, r);
    if (line.parallel) return false;
    o.PlaneEq = line.direction;
    Complete(o, Direction(line.point));
    return true;
}

// ---- The subtypes ----

bool OwnedEdge(ComputeContext&, int) { return true; }  // its owner writes it

using LineBuilder = bool (*)(ComputeContext& context, int row);

// Use holds the required, optional and propagating slots of a construction, and Build fills the
// row.
struct LineConstruction {
    SlotUse Use;
    LineBuilder Build = nullptr;
};

// Slot 2 feeds Size and slot 12 goes through TakeAlphaFromSlot12, both in ComputeLine. Every
// construction except edges accepts all three.
constexpr SlotMask kCommon = Slots({2, 6, 12});

const LineConstruction* ConstructionOf(const TmyObject& o) {
    // The statics are built on first use and shared by all rows.
    static const LineConstruction kTwoPoint{{Slots({0, 1}), kCommon, Slots({0, 1, 2, 6})},
                                            BuildTwoPointLine};
    static const LineConstruction kVector{
        {Slots({0}), Slots({3, 4, 5}) | kCommon, Slots({0, 2, 6})}, BuildVector};
    static const LineConstruction kVectorOfVectors{
        {Slots({3, 4}), Slots({0}) | kCommon, Slots({0, 2, 3, 4, 6})}, BuildVector};
    static const LineConstruction kParallel{
        {Slots({0, 1}), Slots({3}) | kCommon, Slots({0, 1, 2, 6})}, BuildParallel};
    static const LineConstruction kPerpendicular{
        {Slots({0, 1}), Slots({3}) | kCommon, Slots({0, 1, 2, 6})}, BuildPerpendicular};
    static const LineConstruction kMidline{
        {Slots({0, 1}), Slots({3, 4}) | kCommon, Slots({0, 1, 2, 3, 6})}, BuildMidline};
    static const LineConstruction kCommonLine{
        {Slots({0, 1}), Slots({3}) | kCommon, Slots({0, 1, 2, 3, 6})}, BuildCommonLine};
    static const LineConstruction kEdge{{Slots({0}), Slots({2, 6}), Slots({0, 2, 6})}, OwnedEdge};
    static const LineConstruction kImage{
        {kImageSlots.Required, kImageSlots.Optional | kCommon, kImageSlots.Propagates | Slots({6})},
        BuildLineImage};
    // Affine images are matched before the switch, whatever their subtype.
    if (SubKind::IsAffineImage(o.SubKind)) return &kImage;
    switch (o.SubKind) {
        case LineSub::TwoPoint:
            return &kTwoPoint;
        case LineSub::Vector:
            // A vector's required slots depend on its mode, so changing Angle changes which
            // parents must be defined.
            return TakesVectors(o) ? &kVectorOfVectors : &kVector;
        case LineSub::Parallel:
            return &kParallel;
        case LineSub::Perpendicular:
        case LineSub::Tangent:
            return &kPerpendicular;
        case LineSub::MidLine:
            return &kMidline;
        case LineSub::Intersection:
            return &kCommonLine;
        case SubKind::Generated:
            return &kEdge;
        default:
            return nullptr;  // custom-transform images, and no construction at all
    }
}

// Construction lines of fixed length are centred on the point they are built at.
void CentreFixedLength(TmyObject& o) {
    // A two-point line centres on the midpoint of its two points, kept in Param1 and RuleZ, and
    // keeps RuleZ as the second point. For example, Size 4 centred at the origin along x runs from
    // (−2,0,0) to (2,0,0).
    const TPos c = o.SubKind == LineSub::TwoPoint ? VecMid(o.Param1, o.RuleZ) : o.Param1;
    o.Pos = VecSubScaled(c, o.PlaneEq, o.Size / 2);
    o.RuleX = VecAddScaled(c, o.PlaneEq, o.Size / 2);
    if (o.SubKind != LineSub::TwoPoint) o.RuleZ = o.RuleX;
}

bool CentredSubKind(int subKind) {
    // Only TwoPoint to Intersection, plus Tangent, are centred; images and edges never are.
    return (subKind >= LineSub::TwoPoint && subKind <= LineSub::Intersection) ||
           subKind == LineSub::Tangent;
}

bool LineUndefined(const ComputeContext& context, int row, const LineConstruction& c) {
    const TmyObject& o = context.Table[row];
    // A locked generated edge counts as undefined even when its parents are defined.
    return ParentsUndefined(context, row, c.Use) || (o.SubKind == SubKind::Generated && o.Locked);
}

}  // namespace

std::optional<TangentPoints> CommonTangent(const TPos& c1, const TPos& plane1, const TPos& c2,
                                           double r1, double r2, bool other, bool internal,
                                           double length) {
    const TPos n = Direction(plane1);
    // The second centre is dropped into the first circle's plane, so the tangent is worked out in
    // that plane.
    const TPos c2p = VecSubScaled(c2, n, SignedDistance(plane1, c2));
    const double d = VecDist(c1, c2p);
    // There is no tangent for concentric circles, for overlapping circles when an internal tangent
    // is asked for, or when one circle lies strictly inside the other.
    if (IsZero(d) || (internal && r1 + r2 > d) || r1 > r2 + d || r2 > r1 + d) return std::nullopt;
    // p points from c1 toward c2, and q is perpendicular to it within the plane.
    const TPos p = UnitDirection(c2p, c1), q = VecCross(n, p);
    const double sign = other ? -1 : 1;
    TangentPoints t;
    if (internal) {
        // Circles touching from outside share the point r1 along p, and the second end lies
        // `length` along −q.
        if (IsZero(d - r1 - r2)) {
            t.First = VecAddScaled(c1, p, r1 * d / (r1 + r2));
            t.Second = VecSubScaled(t.First, q, length);
            return t;
        }
        // The touching points lie at angle μ from p. For example, r1 = r2 = 1 and d = 4 give μ =
        // 60° and First = c1 + 0.5p ± 0.866q.
        const double mu = pi / 2 - ArcSin((r1 + r2) / d);
        t.First = VecAddScaled(VecAddScaled(c1, p, r1 * std::cos(mu)), q, sign * r1 * std::sin(mu));
        t.Second =
            VecSubScaled(VecSubScaled(c2p, p, r2 * std::cos(mu)), q, sign * r2 * std::sin(mu));
        return t;
    }
    // When one circle touches the inside of the other, the shared point is r1 along p or against
    // it, and the line runs `length` along q.
    const bool touchOutward = r1 > r2 && IsZero(r1 - d - r2);
    if (touchOutward || (r2 > r1 && IsZero(r2 - d - r1))) {
        t.First = VecAddScaled(c1, p, touchOutward ? r1 : -r1);
        t.Second = VecAddScaled(t.First, q, length);
        return t;
    }
    // k is the cosine of the touching angle. For example, r1 = 3, r2 = 1 and d = 4 give k = 0.5
    // and First = c1 + 1.5p ± 2.598q. Equal radii give k = 0 and points straight across.
    const double k = (r1 - r2) / d;
    const auto offset = [&](double r) {
        // The max guards against rounding making r² − (rk)² slightly negative.
        return sign * std::sqrt(std::max(0.0, r * r - r * k * r * k));
    };
    t.First = VecAddScaled(VecAddScaled(c1, p, r1 * k), q, offset(r1));
    t.Second = VecAddScaled(VecAddScaled(c2p, p, r2 * k), q, offset(r2));
    return t;
}

std::optional<TPos> AngleSplit(const TPos& k, const TPos& m, double ratio) {
    // Splitting by ratio interpolates on the sphere: 0 gives k, 1 gives m, and values outside 0..1
    // carry on past them.
    const double theta = ArcCos(VecDot(k, m));
    const double s = std::sin(theta);
    // Equal directions split to k itself. Opposite ones have no unique split and give nothing.
    if (IsTiny(s)) {
        if (theta < pi / 2) return Direction(k);
        return std::nullopt;
    }
    // For example, θ = 90° and ratio 0.5 give weights of 0.707 each, a direction 45° from both.
    const double wk = std::sin((1 - ratio) * theta) / s, wm = std::sin(ratio * theta) / s;
    return Normalized(VecAddScaled(VecScale(Direction(k), wk), m, wm));
}

std::optional<CurvePoint> NearestOnCurve(const ObjectTable& table, int curve, const TPos& a) {
    const TPosType& v = table.RowVerts[curve];
    // Curves with fewer than two vertices have no segment to take a direction from.
    const auto nearest = NearestOnPolyline(v, a);
    if (!nearest || v.size() < 2) return std::nullopt;
    const size_t s = static_cast<size_t>(nearest->Segment);
    return CurvePoint{nearest->Point, Direction(UnitDirection(v[s + 1], v[s]))};
}

std::vector<TubePiece> TubePieces(int style, double length, double radius) {
    // Each pattern: units per period, the pieces within a period, and the tail piece.
    struct Pattern {
        int period;
        std::array<TubePiece, 2> pieces;
        int count;
        double tail;
    };
    static constexpr Pattern kPatterns[] = {
        {8, {{{0, 5}, {0, 0}}}, 1, 5},   // dashes
        {4, {{{0, 1}, {0, 0}}}, 1, 1},   // dots
        {12, {{{0, 5}, {8, 1}}}, 2, 5},  // dash and dot
    };
    constexpr double kMostPeriods = 4096;  // a hair-thin tube is still drawn in few pieces
    if (!(radius > 0) || !(length > 0) || style < 4 || style > 7) return {};
    // Style 4 is one solid piece. Styles 5 to 7 pick a pattern, and anything else, or a
    // non-positive or NaN radius or length, draws nothing.
    if (style == 4) return {{0, length}};
    const Pattern& p = kPatterns[style - 5];
    // A period spans `period` radii, capped at kMostPeriods. For example, dashes with length 100
    // and radius 1 give 12.5, truncated to 12 periods.
    const double periods = std::min(std::trunc(length / radius) / p.period, kMostPeriods);
    const int n = static_cast<int>(std::trunc(periods));
    // unit stretches the pattern so the periods plus the tail fill the length exactly. Here
    // 100/(96+5) ≈ 0.99, giving 12 dashes of 4.95 and a tail dash ending at 100.
    const double unit = length / (p.period * n + p.tail);
    std::vector<TubePiece> pieces;
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < p.count; ++i) {
            pieces.push_back(
                {(k * p.period + p.pieces[i].Start) * unit, p.pieces[i].Length * unit});
        }
    }
    // With no whole period, unit is length/tail and this single piece covers the whole line.
    pieces.push_back({n * p.period * unit, p.tail * unit});
    return pieces;
}

void ComputeLine(ComputeContext& context, int row, bool listsOnly) {
    // Lines keep no lists, so a lists-only pass has nothing to do.
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    if (row >= 2 && row <= 4) {
        ComputeAxis(table, row);
        return;
    }
    TmyObject& o = table[row];
    const LineConstruction* construction = ConstructionOf(o);
    if (!construction) {
        o.Undefined = true;
        return;
    }
    o.Undefined = LineUndefined(context, row, *construction);
    const int first = o.Parents[0];
    if (o.Undefined) {
        // An undefined line still copies its first usable parent's ends so that it keeps a place.
        if (UsableParent(context, row, first)) {
            o.Pos = table[first].Pos;
            o.RuleX = table[first].RuleX;
        }
        return;
    }
    // Generated edges are written by their owner, so their fields are not overwritten here.
    if (o.SubKind == SubKind::Generated) return;
    // An unusable second parent falls back to the first, so the default end repeats the start.
    const int second = UsableParent(context, row, o.Parents[1]) ? o.Parents[1] : first;
    // These are the defaults each builder starts from and may overwrite.
    o.Pos = o.Param1 = table[first].Pos;
    o.RuleX = o.RuleZ = table[second].Pos;
    o.Size = SlotValue(table, row, 2, o.Pos, o.Size);
    TakeAlphaFromSlot12(table, row);
    // A failed build leaves whatever the builder already wrote, and the row is marked undefined.
    if (!construction->Build(context, row)) {
        table[row].Undefined = true;
        return;
    }
    // Centring comes after the build, because it needs the final PlaneEq, Size and Param1. Rows
    // below kFirstObjectRow are never centred.
    if (row >= kFirstObjectRow && o.Return && CentredSubKind(o.SubKind)) CentreFixedLength(o);
}

}  // namespace varn3d

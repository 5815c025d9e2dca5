// Feet of perpendiculars, distances and the intersections of lines, planes, spheres and
// circles, with circumcircles and inversion.
#include "geometry/intersections.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

// Circle tests tolerate the rounding that centres and radii carry from earlier constructions.
constexpr double kCircleEps = 1e-5;

TPos Foot(const TPos& p, const TPos& q, const TPos& d) {
    // Gives q - d·(d·(q - p)), the foot of p on the line through q, which presumes d has unit
    // length.
    return VecSubScaled(q, d, VecDot(VecSub(q, p), d));
}

TPos PlaneThrough(const TPos& q, const TPos& normal) {
    TPos plane = normal;
    // This makes normal·X + w = 0 hold at q.
    plane.w = -VecDot(normal, q);
    return plane;
}

// A distance within Eps of one of the radius figures is taken as exactly that figure, so
// tangent circles meet once instead of missing or crossing by rounding.
double SnapDistance(double d, double r1, double r2) {
    // The figures are tried in order r1, r2, r2 - r1, and the first one within Eps wins.
    for (double figure : {r1, r2, r2 - r1}) {
        if (IsZero(d - figure)) return figure;
    }
    return d;
}

}  // namespace

TPos FootOnLine(const TPos& p, const TPos& q, const TPos& d, bool withDistance) {
    // A point already on the line is its own foot, at distance 0.
    if (Collinear(p, q, VecAdd(q, d))) {
        TPos self = p;
        self.w = 0;
        return self;
    }
    TPos foot = Foot(p, q, d);
    if (withDistance) foot.w = static_cast<float>(VecDist(p, foot));
    return foot;
}

FootResult FootOnLineAB(const TPos& p, const TPos& a, const TPos& b, bool checkRange) {
    // A collinear p is its own foot. The range check runs only when asked for.
    const TPos foot = Collinear(p, a, b) ? p : Foot(p, a, UnitDirection(a, b));
    return {foot, !checkRange || Between2D(foot, a, b)};
}

TPos ClosestPointOnSegment(const TPos& p, const TPos& a, const TPos& b) {
    TPos result = FootOnLineAB(p, a, b, false).foot;
    const double length = VecDist(a, b);
    const double fromA = VecDist(a, result), fromB = VecDist(b, result);
    // A foot beyond either end snaps to the nearer end. For example, a = (0,0,0), b = (1,0,0) and
    // foot (2,0,0) give fromA = 2 > 1, so the result is b.
    if (fromA > length || fromB > length) result = fromA >= fromB ? b : a;
    result.w = static_cast<float>(VecDist(p, result));
    return result;
}

TPos ProjectOntoPlane(const TPos& p, const TPos& q, const TPos& n) {
    return VecSubScaled(p, n, VecDot(n, VecSub(p, q)));
}

LinePlaneHit IntersectLinePlane(const TPos& p, const TPos& d, const TPos& plane) {
    const TPos normal = MakeVec(plane.x, plane.y, plane.z);
    const double s = VecDot(d, normal);
    // A direction almost parallel to the plane, or NaN, gives no hit, and p comes back with false.
    if (!(std::abs(s) > kParallelTol)) return {p, false};
    // t solves (p + t·d)·n + w = 0.
    const double t = -(VecDot(p, normal) + double{plane.w}) / s;
    return {VecAddScaled(p, d, t), true};
}

TPos IntersectLines(const TPos& p1, const TPos& p2, const TPos& d1, const TPos& d2) {
    const TPos gap = VecSub(p2, p1);
    for (DroppedAxis axis : kDroppedAxes) {
        const double denominator = Cross2D(d2, d1, axis);
        if (!IsZero(denominator)) {
            return VecAddScaled(p1, d1, Cross2D(d2, gap, axis) / denominator);
        }
    }
    // With parallel directions in every projection, p1 is returned.
    return VecAddScaled(p1, d1, 0);
}

LinePlaneHit IntersectCoplanarLines(const TPos& p1, const TPos& p2, const TPos& d1,
                                    const TPos& d2) {
    const TPos normal = VecCross(d1, VecCross(d1, d2));
    return IntersectLinePlane(p2, d2, PlaneThrough(p1, normal));
}

PlanesLine IntersectPlanes(const TPos& q1, const TPos& na, const TPos& plane2, const TPos& r) {
    const TPos nb = MakeVec(plane2.x, plane2.y, plane2.z);
    TPos d = VecCross(na, nb);
    // Parallel normals of different lengths pass the equality test; their product vanishes.
    if (SameOrOpposite(na, nb) || VecNormalize(d)) return {{}, {}, true};
    // A line in plane A, across the common direction, meets plane 2 at a point on both planes.
    const TPos onBoth = IntersectLinePlane(q1, VecCross(d, na), plane2).point;
    // The result is the foot of r on the common line, with r's distance in w.
    return {FootOnLine(r, onBoth, d, true), d, false};
}

bool SegmentsCross(const TPos& p, const TPos& q, const TPos& r, const TPos& s) {
    return std::ranges::all_of(kDroppedAxes, [&](DroppedAxis axis) {
        // The segments count as crossing only when the test holds in every projection.
        return Orientation2D(p, r, s, axis) * Orientation2D(q, r, s, axis) < 1 &&
               Orientation2D(r, p, q, axis) * Orientation2D(s, p, q, axis) < 1;
    });
}

Perpendicular CommonPerpendicular(const TPos& p1, const TPos& d1, const TPos& p2, const TPos& d2) {
    Perpendicular result;
    result.normal = VecCross(d1, d2);
    VecNormalize(result.normal);
    const TPos& n = result.normal;
    // Each foot is where one line meets the plane holding the other line and the common normal.
    result.foot2 = IntersectLinePlane(p2, d2, PlaneThrough(p1, VecCross(d1, n))).point;
    result.foot1 = IntersectLinePlane(p1, d1, PlaneThrough(p2, VecCross(d2, n))).point;
    return result;
}

TwoPoints IntersectLineSphere(const TPos& c, const TPos& q, const TPos& d, double r) {
    const TPos foot = FootOnLine(c, q, d, true);
    const double h = foot.w;
    // A line farther than r from the centre misses the sphere.
    if (h - r > Eps()) return {};
    // Past the tangency test h may still exceed r by rounding: that is a tangency too.
    const double k = IsZero(h - r) ? 0 : std::sqrt(std::max(0.0, r * r - h * h));
    return {2, VecSubScaled(foot, d, k), VecAddScaled(foot, d, k)};
}

TwoPoints IntersectCircles(const TPos& c1, const TPos& c2, const TPos& n, double r1, double r2) {
    const EpsGuard tolerance(kCircleEps);
    const double a1 = std::abs(r1), a2 = std::abs(r2);
    const double raw = VecDist(c1, c2);
    // Concentric circles give no points.
    if (raw < Eps()) return {};
    const double d = SnapDistance(raw, a1, a2);
    // Centres too far apart, or one circle inside the other, give no points.
    if (d - (a1 + a2) > Eps() || a1 - (d + a2) > Eps() || a2 - (d + a1) > Eps()) return {};
    if (IsZero(d - (a1 + a2))) {
        // External tangency returns the single touch point twice.
        const TPos touch = VecAddScaled(c1, UnitDirection(c2, c1), a1);
        return {2, touch, touch};
    }
    const TPos axis = VecSub(c2, c1);
    const double m = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    const TPos chordMid = VecAddScaled(c1, axis, m / d);
    const TPos across = VecCross(n, axis);
    // For example, c1 = (0,0,0), c2 = (2,0,0) and r1 = r2 = 2 give m = 1 and h = √3/2. With a unit
    // n, across has length 2, so the points are (1, ±√3, 0).
    const double h = std::sqrt(std::abs(r1 * r1 - m * m)) / d;
    return {2, VecSubScaled(chordMid, across, h), VecAddScaled(chordMid, across, h)};
}

CircleResult Circumcircle(const TPos& a, const TPos& b, const TPos& c) {
    CircleResult result;
    if (Collinear(a, b, c)) {
        result.centre = MakeVec((double{a.x} + b.x + c.x) / 3, (double{a.y} + b.y + c.y) / 3,
                                (double{a.z} + b.z + c.z) / 3);
        // Collinear points get their centroid as centre, with w = kMaxCircumradius.
        result.centre.w = kMaxCircumradius;
        result.collinear = true;
        return result;
    }
    result.normal = PlaneNormal(a, b, c).normal;
    const TPos bisectorAB = VecCross(VecSub(b, a), result.normal);
    const TPos bisectorBC = PlaneThrough(VecMid(b, c), VecSub(b, c));
    // The perpendicular to AB in the triangle's plane, through AB's midpoint, meets the bisecting
    // plane of BC at the centre.
    result.centre = IntersectLinePlane(VecMid(a, b), bisectorAB, bisectorBC).point;
    // w holds the radius, capped at kMaxCircumradius.
    result.centre.w = static_cast<float>(std::min(VecDist(a, result.centre), kMaxCircumradius));
    return result;
}

TPos InvertPoint(const TPos& c, const TPos& p, double r, bool negate) {
    const double d = VecDist(c, p);
    TPos result = c;
    // A point at the centre, or a zero radius, maps to the centre.
    if (!IsZero(d) && !IsZero(r)) {
        TPos u = UnitDirection(p, c);
        if (negate) VecNegate(u);
        // The distance from the centre becomes r²/d. For example, r = 2 and d = 4 give 1.
        result = VecAddScaled(c, u, r * r / d);
    }
    // w keeps the original distance d, not the new one.
    result.w = static_cast<float>(d);
    return result;
}

}  // namespace varn3d

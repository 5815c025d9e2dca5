// Feet of perpendiculars, distances and the intersections of lines, planes, spheres and
// circles, with circumcircles and inversion; degenerate input yields a stated fallback.
#pragma once

#include "document/pos.h"

namespace varn3d {

// The foot of p on the line through q with unit direction d; p itself (w = 0) when p lies on
// the line. With `withDistance` w holds the distance from p, else 0.
TPos FootOnLine(const TPos& p, const TPos& q, const TPos& d, bool withDistance);

struct FootResult {
    TPos foot;
    bool inRange = true;  // Between2D(foot, a, b) when asked for, else true
};

// The foot of p on line ab, or p itself when p, a, b are collinear.
FootResult FootOnLineAB(const TPos& p, const TPos& a, const TPos& b, bool checkRange);

// The point of segment ab nearest to p, with its distance from p in w.
TPos ClosestPointOnSegment(const TPos& p, const TPos& a, const TPos& b);

// The foot of p on the plane through q with unit normal n.
TPos ProjectOntoPlane(const TPos& p, const TPos& q, const TPos& n);

struct LinePlaneHit {
    TPos point;
    bool hit = false;  // false: the line is parallel to the plane and point is the start
};

LinePlaneHit IntersectLinePlane(const TPos& p, const TPos& d, const TPos& plane);

// Where line 1 meets line 2 in the first coordinate projection that separates them (xy, xz,
// yz): for skew lines, the point of line 1 whose projection meets line 2's. p1 when parallel.
TPos IntersectLines(const TPos& p1, const TPos& p2, const TPos& d1, const TPos& d2);

// Line 2 against the plane that holds line 1 and is perpendicular to their common normal.
LinePlaneHit IntersectCoplanarLines(const TPos& p1, const TPos& p2, const TPos& d1, const TPos& d2);

struct PlanesLine {
    TPos point;      // the foot of the reference point on the common line
    TPos direction;  // unit(VecCross(na, plane2 normal))
    bool parallel = false;
};

// The line common to the plane through q1 with normal na and the plane `plane2`.
PlanesLine IntersectPlanes(const TPos& q1, const TPos& na, const TPos& plane2, const TPos& r);

// Segments pq and rs straddle each other in all three coordinate projections; touching counts.
bool SegmentsCross(const TPos& p, const TPos& q, const TPos& r, const TPos& s);

struct Perpendicular {
    TPos normal;  // unit(VecCross(d1, d2))
    TPos foot1;   // on line 1
    TPos foot2;   // on line 2
};

Perpendicular CommonPerpendicular(const TPos& p1, const TPos& d1, const TPos& p2, const TPos& d2);

struct TwoPoints {
    int count = 0;  // 0 or 2; a tangency gives the same point twice
    TPos first, second;
};

// The sphere with centre c and radius r against the line through q with unit direction d.
TwoPoints IntersectLineSphere(const TPos& c, const TPos& q, const TPos& d, double r);

// Two coplanar circles in the plane with normal n; the radii count by absolute value.
TwoPoints IntersectCircles(const TPos& c1, const TPos& c2, const TPos& n, double r1, double r2);

inline constexpr double kMaxCircumradius = 999;

struct CircleResult {
    TPos centre;  // radius in w, at most kMaxCircumradius
    TPos normal;  // zero when collinear
    bool collinear = false;
};

// Collinear points give their centroid with the largest radius.
CircleResult Circumcircle(const TPos& a, const TPos& b, const TPos& c);

// The inverse of p in the sphere (c, r), through c when `negate`; c when p = c or r = 0.
// w holds the distance from c to p.
TPos InvertPoint(const TPos& c, const TPos& p, double r, bool negate);

}  // namespace varn3d

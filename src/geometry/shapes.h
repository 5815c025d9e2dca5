// Rectangles in a plane, points on circles and ellipses, spherical angles, and the tests
// of a point against a triangle, a quadrilateral or a convex polygon.
#pragma once

#include <array>
#include <span>

#include "document/pos.h"

namespace varn3d {

// The corners, in boundary order, of a rectangle centred at c in the plane with normal n:
// `along` long down the steepest slope and `across` long horizontally (x and y when the plane
// is horizontal).
std::array<TPos, 4> PlaneRectangle(const TPos& c, const TPos& n, double along, double across);

// The point at angle + offset on the circle of radius r about c in the plane perpendicular to
// the unit `axis`, turning right-handed about it as the angle grows; with squash > 0 on the
// ellipse with semi-axes r and r·(1 − squash). w is c.w.
TPos PointOnCircle(const TPos& c, const TPos& axis, double offset, double squash, double r,
                   double angle);

struct SphereAngles {
    double azimuth = 0;    // in [0, 2π], from the x axis towards y
    double elevation = 0;  // in [−π/2, π/2]; 0 unless asked for
};

SphereAngles SphericalAngles(double x, double y, double z, bool withElevation);

// p inside the triangle a, b, c, or with `isQuad` the quadrilateral a, b, c, d. Strict
// excludes the edges. A quadrilateral with two coinciding vertices is taken as a triangle.
bool PointInPolygon(const TPos& p, const TPos& a, const TPos& b, const TPos& c, const TPos& d,
                    bool strict, bool isQuad);

// p inside or on the convex polygon with vertices v in boundary order.
bool PointInConvexPolygon(const TPos& p, std::span<const TPos> v);

}  // namespace varn3d

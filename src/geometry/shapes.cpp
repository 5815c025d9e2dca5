// Rectangles in a plane, points on circles and ellipses, spherical angles, and the tests
// of a point against a triangle, a quadrilateral or a convex polygon.
#include "geometry/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/numeric.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

using std::numbers::pi;

// Looser than the default so that a point on a vertex is not lost to rounding.
constexpr double kPolygonEps = 1e-4;

// The circle offset for an axis (nearly) along z: the plane is horizontal.
TPos OnHorizontalCircle(const TPos& n, double r, double theta) {
    const double y = r * std::sin(theta);
    return MakeVec(r * std::cos(theta), n.z > 0 ? -y : y, 0);
}

// The circle offset for a tilted axis, from the axis' azimuth (cosA, sinA) and tilt (t, n.z);
// the sign flips keep the turn right-handed about the axis in every octant.
TPos OnTiltedCircle(const TPos& n, double r, double theta) {
    if (n.z < 0) theta = (theta < pi ? 1 : 3) * pi - theta;
    const double u = r * std::cos(theta), v = r * std::sin(theta);
    const double t = Len3(n.x, n.y, 0);
    double cosA = 1, sinA = 0;
    if (n.y != 0) {
        cosA = std::abs(n.x / t);
        sinA = std::abs(n.y / t);
    }
    if ((n.x >= 0) != (n.y >= 0)) cosA = -cosA;
    const double w = n.z >= 0 ? t : -t;
    const double vz = v * std::abs(n.z);
    TPos p = MakeVec(u * sinA - vz * cosA, -u * cosA - sinA * vz, v * w);
    if (n.y < 0) {
        p.x = -p.x;
        p.y = -p.y;
    }
    if (n.z < 0) VecNegate(p);
    return p;
}

// Inside when p lies on the centroid's side of every edge (closing edge included).
bool InsideByCentroid(const TPos& p, std::span<const TPos> v, bool strict) {
    if (v.empty()) return false;
    double gx = 0, gy = 0, gz = 0;
    for (const TPos& vertex : v) {
        gx += vertex.x;
        gy += vertex.y;
        gz += vertex.z;
    }
    const double count = static_cast<double>(v.size());
    const TPos g = MakeVec(gx / count, gy / count, gz / count);
    for (size_t i = 0; i < v.size(); ++i) {
        const TPos& from = v[i];
        const TPos edge = VecSub(v[(i + 1) % v.size()], from);
        const double side =
            VecDot(VecCross(VecSub(p, from), edge), VecCross(VecSub(g, from), edge));
        if (strict ? side <= 0 : side < -kCoincideTol) return false;
    }
    return true;
}

}  // namespace

std::array<TPos, 4> PlaneRectangle(const TPos& c, const TPos& n, double along, double across) {
    const double h = Len3(n.x, n.y, 0);
    if (IsZero(h)) {
        const TPos u = MakeVec(along / 2, 0, 0), v = MakeVec(0, across / 2, 0);
        const TPos minusU = VecSub(c, u), plusU = VecAdd(c, u);
        return {VecSub(minusU, v), VecAdd(minusU, v), VecAdd(plusU, v), VecSub(plusU, v)};
    }
    // h > 0 here, so the slope length L ≥ h cannot vanish.
    const double slope = Len3(h, n.z, 0);
    const TPos v = MakeVec(across / 2 * n.y / h, -across / 2 * n.x / h, 0);
    const double t = along / 2 * n.z / slope / h;
    const TPos u = MakeVec(t * n.x, t * n.y, -along / 2 * h / slope);
    const TPos plusV = VecAdd(c, v), minusV = VecSub(c, v);
    return {VecAdd(plusV, u), VecSub(plusV, u), VecSub(minusV, u), VecAdd(minusV, u)};
}

TPos PointOnCircle(const TPos& c, const TPos& axis, double offset, double squash, double r,
                   double angle) {
    if (squash > 0) {
        const double x = r * std::cos(angle), y = r * (1 - squash) * std::sin(angle);
        r = Len3(x, y, 0);
        if (x != 0) angle = std::atan(y / x) + (x < 0 ? pi : 0);
    }
    const double theta = angle + offset;
    const TPos n = MakeVec(-axis.x, -axis.y, -axis.z);
    const TPos p =
        IsTiny(n.x) && IsTiny(n.y) ? OnHorizontalCircle(n, r, theta) : OnTiltedCircle(n, r, theta);
    return VecAdd(c, p);
}

SphereAngles SphericalAngles(double x, double y, double z, bool withElevation) {
    // Folds the first-quadrant angle into the quadrant of (x, y): offset + sign·φ.
    struct Fold {
        double offset, sign;
    };
    static constexpr Fold kFold[2][2] = {{{0, 1}, {2 * pi, -1}}, {{pi, -1}, {pi, 1}}};
    SphereAngles result;
    const double r = Len3(x, y, 0);
    if (IsZero(r)) {
        result.azimuth = x >= 0 ? 0 : pi;
    } else {
        const Fold& fold = kFold[x < 0][y < 0];
        result.azimuth = fold.offset + fold.sign * ArcCos(std::abs(x) / r);
    }
    if (withElevation) {
        const double rho = Len3(x, y, z);
        result.elevation = IsZero(rho) ? 0 : ArcSin(z / rho);
    }
    return result;
}

bool PointInPolygon(const TPos& p, const TPos& a, const TPos& b, const TPos& c, const TPos& d,
                    bool strict, bool isQuad) {
    std::array<TPos, 4> v{a, b, c, d};
    size_t count = isQuad ? 4 : 3;
    // The first vertex that repeats an earlier one is dropped (tolerance still the caller's).
    for (size_t k = 1; isQuad && k < 4; ++k) {
        const auto repeats = [&](const TPos& earlier) { return VecEqual(earlier, v[k]); };
        if (std::any_of(v.begin(), v.begin() + k, repeats)) {
            std::copy(v.begin() + k + 1, v.end(), v.begin() + k);
            count = 3;
            break;
        }
    }
    const std::span<const TPos> polygon(v.data(), count);
    const EpsGuard tolerance(kPolygonEps);
    const auto onVertex = [&](const TPos& vertex) { return VecEqual(p, vertex); };
    return std::any_of(polygon.begin(), polygon.end(), onVertex) ||
           InsideByCentroid(p, polygon, strict);
}

bool PointInConvexPolygon(const TPos& p, std::span<const TPos> v) {
    return InsideByCentroid(p, v, false);
}

}  // namespace varn3d

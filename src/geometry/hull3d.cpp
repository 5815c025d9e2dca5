// The hull by supporting planes: every plane through three of the points with all points
// on one side is a face plane; the points on it, ordered round their centre, are the face.
// At most a few dozen points reach here (polyhedra, hand-picked vertices), so the cubic
// search costs microseconds and has no degenerate cases to get wrong.
#include "geometry/hull3d.h"

#include <algorithm>
#include <cmath>

#include "geometry/vectors.h"

namespace varn3d {
namespace {

struct FacePlane {
    TPos Normal;  // unit, outward
    double Offset = 0;
};

double Height(const FacePlane& plane, const TPos& p) {
    return double{plane.Normal.x} * p.x + double{plane.Normal.y} * p.y +
           double{plane.Normal.z} * p.z - plane.Offset;
}

std::vector<TPos> Distinct(std::span<const TPos> points, double tolerance) {
    std::vector<TPos> result;
    for (const TPos& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
        const auto same = [&](const TPos& q) { return VecDist(p, q) <= tolerance; };
        if (std::none_of(result.begin(), result.end(), same))
            result.push_back(MakeVec(p.x, p.y, p.z));
    }
    return result;
}

double Extent(const std::vector<TPos>& points) {
    double extent = 0;
    for (const TPos& p : points) extent = std::max(extent, VecDist(p, points.front()));
    return extent;
}

// The plane through a, b, c with every point on its inner side, if there is one.
std::optional<FacePlane> SupportingPlane(const std::vector<TPos>& points, const TPos& a,
                                         const TPos& b, const TPos& c, double tolerance) {
    const TPos u = VecSub(b, a), v = VecSub(c, a);
    TPos n = MakeVec(double{u.y} * v.z - double{u.z} * v.y, double{u.z} * v.x - double{u.x} * v.z,
                     double{u.x} * v.y - double{u.y} * v.x);
    if (VecLen(n) <= tolerance * tolerance) return std::nullopt;  // collinear
    VecNormalize(n);
    n.w = 0;
    FacePlane plane{n, double{n.x} * a.x + double{n.y} * a.y + double{n.z} * a.z};
    bool above = false, below = false;
    for (const TPos& p : points) {
        const double h = Height(plane, p);
        above |= h > tolerance;
        below |= h < -tolerance;
    }
    if (above && below) return std::nullopt;
    if (above) {
        VecNegate(plane.Normal);
        plane.Offset = -plane.Offset;
    }
    return plane;
}

bool SamePlane(const FacePlane& a, const FacePlane& b, double tolerance) {
    return VecDot(a.Normal, b.Normal) > 1 - 1e-6 && std::abs(a.Offset - b.Offset) <= tolerance;
}

// The points on the plane, in counter-clockwise order seen from outside; points inside
// the face's outline or on its edges are dropped.
HullFace FaceOutline(const std::vector<TPos>& points, const FacePlane& plane, double tolerance) {
    std::vector<TPos> on;
    for (const TPos& p : points) {
        if (std::abs(Height(plane, p)) <= tolerance) on.push_back(p);
    }
    TPos centre = MakeVec(0, 0, 0);
    for (const TPos& p : on) centre = VecAdd(centre, VecScale(p, 1.0 / double(on.size())));
    TPos e1 = VecSub(on.front(), centre);
    VecNormalize(e1);
    const TPos e2 = VecCross(e1, plane.Normal);  // n × e1: a quarter turn counter-clockwise
    const auto angle = [&](const TPos& p) {
        const TPos d = VecSub(p, centre);
        return std::atan2(VecDot(d, e2), VecDot(d, e1));
    };
    std::sort(on.begin(), on.end(),
              [&](const TPos& a, const TPos& b) { return angle(a) < angle(b); });
    HullFace face;
    for (size_t i = 0; i < on.size(); ++i) {
        const TPos& prev = on[(i + on.size() - 1) % on.size()];
        const TPos& next = on[(i + 1) % on.size()];
        const TPos turn = VecCross(VecSub(next, on[i]), VecSub(on[i], prev));
        if (VecDot(turn, plane.Normal) > tolerance * tolerance) face.push_back(on[i]);
    }
    return face;
}

}  // namespace

std::vector<HullFace> HullFaces(std::span<const TPos> input) {
    const std::vector<TPos> seed = Distinct(input, 1e-6);
    if (seed.size() < 4) return {};
    const double tolerance = std::max(1e-6, Extent(seed) * 1e-6);
    const std::vector<TPos> points = Distinct(seed, tolerance);
    const size_t n = points.size();
    if (n < 4) return {};
    std::vector<FacePlane> planes;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            for (size_t k = j + 1; k < n; ++k) {
                const auto plane =
                    SupportingPlane(points, points[i], points[j], points[k], tolerance);
                if (!plane) continue;
                const auto known = [&](const FacePlane& p) {
                    return SamePlane(p, *plane, tolerance);
                };
                if (std::none_of(planes.begin(), planes.end(), known)) planes.push_back(*plane);
            }
        }
    }
    // All points in one plane give that plane twice, facing both ways: no volume.
    if (planes.size() < 4 || planes.size() > 2 * n - 4) return {};
    std::vector<HullFace> faces;
    for (const FacePlane& plane : planes) {
        HullFace face = FaceOutline(points, plane, tolerance);
        if (face.size() >= 3) faces.push_back(std::move(face));
    }
    return faces;
}

}  // namespace varn3d

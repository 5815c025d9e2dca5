// Lines, segments, rays and vectors: two-point lines, vectors, parallels, perpendiculars
// and tangents, midlines and bisectors, the common line of two planes, and the axes.
#pragma once

#include <optional>
#include <vector>

#include "geometry/compute_context.h"

namespace varn3d {

void ComputeLine(ComputeContext& context, int row, bool listsOnly);

struct TangentPoints {
    TPos First;   // on the first circle
    TPos Second;  // on the second circle
};

// A common tangent of the circle (c1, r1) in the plane `plane1` (normal and offset) and the
// circle (c2, r2), whose centre is first projected into that plane: the external one, or
// the internal one; `other` picks the second of the two. Where the circles touch, the
// tangent runs `length` along the touching point. Empty when there is no such tangent.
std::optional<TangentPoints> CommonTangent(const TPos& c1, const TPos& plane1, const TPos& c2,
                                           double r1, double r2, bool other, bool internal,
                                           double length);

// The unit direction that makes the angle ratio·∠(k, m) with the unit k, turning towards
// the unit m in their plane. Empty when k and m are opposite (no plane to turn in).
std::optional<TPos> AngleSplit(const TPos& k, const TPos& m, double ratio);

struct CurvePoint {
    TPos Point;
    TPos Direction;  // unit, along the polyline
};

// The point of a curve's polyline nearest to a, with the direction of the polyline there.
std::optional<CurvePoint> NearestOnCurve(const ObjectTable& table, int curve, const TPos& a);

// One piece of a tube drawn along a line: from `Start` for `Length` along it.
struct TubePiece {
    double Start = 0;
    double Length = 0;
};

// The pieces of a tube of `radius` (Width / 50) along `length` in tube style 4 (solid),
// 5 (dashes), 6 (dots) or 7 (dash and dot). A tube of no radius or no length has none.
std::vector<TubePiece> TubePieces(int style, double length, double radius);

}  // namespace varn3d

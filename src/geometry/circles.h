// Circles and arcs: point-normal and three-point circles and arcs and the inversion
// images of lines and circles, with the polylines that bound points and crossings use.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// A radius beyond this makes a circle undefined; an inversion image of a line is stored
// as a circle of exactly this radius.
inline constexpr double kMaxRadius = 999;

// The plane offset that marks a three-point arc through collinear points (a straight arc).
inline constexpr double kStraightArcOffset = 999;

void ComputeCircle(ComputeContext& context, int row, bool listsOnly);

// RowVerts of a full circle or an inversion image; RowJoin all true, the band polyline in
// RowCurves when Thick is set.
void CirclePolyline(ObjectTable& table, int row);

// RowVerts of an arc, `count` segments to the quarter turn.
void ArcPolyline(ObjectTable& table, int row, int count);

// The parameter angle, in [0, 2π), at which PointOnCircle(centre, axis, 0, 0, radius, angle)
// comes nearest to p.
double AngleOnCircle(const TPos& p, const TPos& centre, double radius, const TPos& axis);

// v turned by `angle` about `axis` the way PointOnCircle turns (v perpendicular to the axis).
TPos TurnAboutAxis(const TPos& v, const TPos& axis, double angle);

// The offset of the parametrisation of a circle, in radians.
double CircleOffset(const TmyObject& circle);

// The point at parameter `theta` of a full circle (point-normal, three-point, or the
// inversion image of a circle) at `radius` from its centre. Its polyline and its bound
// points both run by it, so the polyline fraction under a click is the point's parameter.
TPos PointOnFullCircle(const TmyObject& circle, double radius, double theta);

// The angle an arc sweeps, signed: Shape3, or Shape3 / Size for an arc given by its length;
// 0 for an arc of no radius, never more than a full turn.
double ArcSweep(const TmyObject& arc);

// A circle drawn as a true circle (no squash, not an arc, not a line): the circle that
// lines and circles are intersected with exactly.
bool IsPlainCircle(const TmyObject& o);

// A three-point arc through collinear points, drawn as a straight polyline.
bool IsStraightArc(const TmyObject& o);

}  // namespace varn3d

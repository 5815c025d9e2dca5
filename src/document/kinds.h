// Object kinds and the subtypes code tests, by name; the record keeps them as plain
// numbers because files, tables and tool tags index by them.
#pragma once

#include <cstdint>

namespace varn3d {

namespace Kind {
inline constexpr int32_t Point = 1;
inline constexpr int32_t Line = 2;
inline constexpr int32_t Circle = 3;
inline constexpr int32_t Plane = 4;
inline constexpr int32_t Locus = 5;
inline constexpr int32_t Solid = 6;
inline constexpr int32_t Surface = 7;
inline constexpr int32_t Mark = 8;
inline constexpr int32_t FunctionSurface = 9;
inline constexpr int32_t Text = 10;
inline constexpr int32_t Calculation = 11;
inline constexpr int32_t Transformation = 12;
inline constexpr int32_t Iteration = 13;
inline constexpr int32_t Button = 14;
inline constexpr int32_t IntersectionCurve = 15;
inline constexpr int32_t FunctionCurve = 16;
inline constexpr int32_t Path = 17;
inline constexpr int32_t Marker = 18;
inline constexpr int32_t Conic = 19;
inline constexpr int32_t ThreeView = 20;
}  // namespace Kind

// Subtypes shared by the geometric kinds: the transformed images and the copies.
namespace SubKind {
inline constexpr int32_t Projection = 7;
inline constexpr int32_t Symmetry = 8;
inline constexpr int32_t Rotation = 9;
inline constexpr int32_t Scaling = 10;
inline constexpr int32_t Translation = 11;
inline constexpr int32_t VectorTransform = 12;
inline constexpr int32_t Generated = 13;  // a solid's or polygon's vertex or edge
inline constexpr int32_t CustomTransform = 14;
inline constexpr int32_t Inversion = 15;
// The name table holds 19 subtypes, so the copy a three-view drawing projects is 18.
inline constexpr int32_t ThreeViewCopy = 18;

// Projection to vector transform, and the three-view copies (a projection by their own
// ratio): the images that map their base row point by point.
constexpr bool IsAffineImage(int32_t subKind) {
    return (subKind >= Projection && subKind <= VectorTransform) || subKind == ThreeViewCopy;
}
}  // namespace SubKind

namespace PointSub {
inline constexpr int32_t Free = 1;
inline constexpr int32_t Bound = 2;
inline constexpr int32_t Closest = 3;
inline constexpr int32_t Intersection = 4;
inline constexpr int32_t Midpoint = 5;
}  // namespace PointSub

namespace LineSub {
inline constexpr int32_t TwoPoint = 1;
inline constexpr int32_t Vector = 2;
inline constexpr int32_t Parallel = 3;
inline constexpr int32_t Perpendicular = 4;
inline constexpr int32_t MidLine = 5;
inline constexpr int32_t Intersection = 6;
inline constexpr int32_t Tangent = 19;
}  // namespace LineSub

namespace CircleSub {
inline constexpr int32_t PointNormal = 1;
inline constexpr int32_t ThreePoint = 2;
inline constexpr int32_t PointNormalArc = 3;
inline constexpr int32_t ThreePointArc = 4;
}  // namespace CircleSub

namespace PlaneSub {
inline constexpr int32_t ThreePoint = 1;
inline constexpr int32_t PointNormal = 2;
inline constexpr int32_t Parallel = 3;
inline constexpr int32_t Perpendicular = 4;
inline constexpr int32_t Middle = 5;
inline constexpr int32_t Polygon = 6;
}  // namespace PlaneSub

namespace SolidSub {
inline constexpr int32_t Sphere = 1;
inline constexpr int32_t Cone = 2;
inline constexpr int32_t Polyhedron = 3;
inline constexpr int32_t Frustum = 4;
inline constexpr int32_t Convex = 5;
inline constexpr int32_t ThreePointSphere = 6;
}  // namespace SolidSub

namespace SurfaceSub {
inline constexpr int32_t Revolution = 1;
inline constexpr int32_t Ruled = 2;
inline constexpr int32_t Compound = 3;
inline constexpr int32_t LocusSurface = 4;
}  // namespace SurfaceSub

namespace MarkSub {
inline constexpr int32_t MergeDetach = 1;
inline constexpr int32_t Centre = 2;
inline constexpr int32_t Mirror = 3;
inline constexpr int32_t Vector = 4;
inline constexpr int32_t Distance = 5;
inline constexpr int32_t Angle = 6;
inline constexpr int32_t Ratio = 7;
inline constexpr int32_t Axis = 8;
}  // namespace MarkSub

namespace FunctionSurfaceSub {
inline constexpr int32_t Implicit = 13;
}  // namespace FunctionSurfaceSub

namespace TextSub {
inline constexpr int32_t Text = 1;
inline constexpr int32_t Picture = 2;
}  // namespace TextSub

namespace CalculationSub {
inline constexpr int32_t Calculator = 1;
inline constexpr int32_t Parameter = 2;
inline constexpr int32_t Area = 3;
inline constexpr int32_t Volume = 4;
inline constexpr int32_t Distance = 5;
inline constexpr int32_t Angle = 6;
inline constexpr int32_t Ratio = 7;
inline constexpr int32_t Length = 8;
inline constexpr int32_t Slope = 9;
inline constexpr int32_t CoordinateX = 10;
inline constexpr int32_t CoordinateY = 11;
inline constexpr int32_t CoordinateZ = 12;
inline constexpr int32_t BoundValue = 13;
inline constexpr int32_t Diameter = 14;
inline constexpr int32_t Coordinates = 15;
inline constexpr int32_t Vector = 16;
inline constexpr int32_t VectorOperation = 17;
inline constexpr int32_t Equation = 19;
}  // namespace CalculationSub

namespace ButtonSub {
inline constexpr int32_t Animation = 1;
inline constexpr int32_t Movement = 2;
inline constexpr int32_t HideShow = 3;
inline constexpr int32_t Series = 4;
inline constexpr int32_t Link = 6;
}  // namespace ButtonSub

namespace FunctionCurveSub {
inline constexpr int32_t Explicit = 1;
inline constexpr int32_t Parametric = 2;
inline constexpr int32_t Implicit = 5;
}  // namespace FunctionCurveSub

namespace PathSub {
inline constexpr int32_t Path = 1;
inline constexpr int32_t ThreeViewDrawing = 2;
}  // namespace PathSub

namespace MarkerSub {
inline constexpr int32_t Line = 1;
inline constexpr int32_t Angle = 2;
}  // namespace MarkerSub

namespace ConicSub {
inline constexpr int32_t Parabola = 1;
inline constexpr int32_t Ellipse = 2;
inline constexpr int32_t Hyperbola = 3;
}  // namespace ConicSub

}  // namespace varn3d

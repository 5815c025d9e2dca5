// One routine per measured quantity, each reading its parents through a check that they
// exist, come earlier, are alive and defined, and are of a kind it can measure.
#include "computed/measurements.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "document/member_rows.h"
#include "geometry/intersections.h"
#include "geometry/numeric.h"
#include "geometry/points.h"
#include "geometry/polyhedra.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

using std::numbers::pi;

constexpr double kInfiniteRatio = 999999;

// Holds the row being measured and up to three parent rows from its first three slots. K gives 0
// for an unset slot, so every kind test on it fails.
struct Measure {
    ObjectTable& table;
    int row;
    TmyObject& o;
    int p[3] = {0, 0, 0};  // P1, P2, P3 as rows; 0 when not set

    const TmyObject& P(int i) const { return table[p[i]]; }
    int K(int i) const { return p[i] ? P(i).Kind : 0; }
    const TPos& At(int i) const { return P(i).Pos; }
};

// A parent slot the measurement may read: set, before the measurement, alive.
int UsableSlot(const ObjectTable& table, int row, int slot) {
    const int parent = table[row].Parents[size_t(slot)];
    // Rows 8, 9 and 10 are refused like unset ones, so the caller sees 0 either way.
    if (parent < 1 || parent >= row || parent == 8 || parent == 9 || parent == 10) return 0;
    return table[parent].Alive() ? parent : 0;
}

// Reads the w of the vertex fromEnd places before the last: with five vertices, fromEnd 1 reads
// v[3].w. Too short a list gives 0.
double Accumulated(const TPosType& v, size_t fromEnd) {
    return v.size() > fromEnd ? v[v.size() - 1 - fromEnd].w : 0;
}

double Perimeter3(const TPos& a, const TPos& b, const TPos& c) {
    return VecDist(a, b) + VecDist(b, c) + VecDist(c, a);
}

// Sums n triangles from the centre, each r*r*sin(2*pi/n)/2 with r the circumradius. n = 4 and r =
// 1 give 2, the square with diagonal 2.
double RegularPolygonArea(double n, double r) { return n * r * r * std::sin(2 * pi / n) / 2; }

// The code is truncated and clamped to 3..99: 2.5 gives 3, 120.7 gives 99 and NaN gives 3.
int Sides(double code) {
    return std::isfinite(code) ? int(std::clamp(std::trunc(code), 3.0, 99.0)) : 3;
}

// ---- Areas ----

double PlaneArea(const Measure& m) {
    const TmyObject& a = m.P(0);
    const TPosType& v = m.table.RowVerts[size_t(m.p[0])];
    // A three-point or point-normal plane spans the triangle Pos, RuleX, RuleY, doubled to a
    // parallelogram when Size truncates to nonzero.
    if (a.SubKind == PlaneSub::ThreePoint || a.SubKind == PlaneSub::PointNormal) {
        const double t = TriangleArea(a.Pos, a.RuleX, a.RuleY);
        return std::trunc(a.Size) != 0 ? 2 * t : t;
    }
    if (a.SubKind <= PlaneSub::Middle) return double{a.Size} * a.Shape3;  // sides, not turn
    // A polygon with Width 99 is measured as Size times Shape3. With Invert it is a regular
    // polygon of Width - 100 sides and circumradius Size; any other plane falls back to its vertex
    // list.
    if (a.SubKind == PlaneSub::Polygon) {
        if (std::lround(a.Width) == 99) return double{a.Size} * a.Shape3;
        if (a.Invert) return RegularPolygonArea(Sides(a.Width - 100), a.Size);
    }
    return PolygonArea(v);
}

double EllipsoidArea(double r, double width, double shape3) {
    // The semi-axes are r, r|1 - width| and r|1 - shape3|, and the pairwise products are combined
    // as a p-mean with p = 1.6075. Both tiny gives the exact sphere; one tiny value gives an axis
    // of r.
    if (IsTiny(width) && IsTiny(shape3)) return 4 * pi * r * r;
    const double a1 = std::abs(1 - width), a2 = std::abs(1 - shape3), p = 1.6075;
    const double r2 = r * r;
    return 4 * pi *
           std::pow((std::pow(r2 * a1, p) + std::pow(r2 * a2, p) + std::pow(r2 * a1 * a2, p)) / 3,
                    1 / p);
}

// The base of a pyramid: its polygon for one over a polygon, else the regular n-gon.
double PyramidBase(const Measure& m) {
    const TmyObject& a = m.P(0);
    // Style 0 takes the polygon of the plane in Parents[0], which must come before the solid, else
    // 0. Other styles give a regular polygon of circumradius Size, with styles of 100 and up
    // counting from 100.
    if (a.Style == 0) {
        const int base = a.Parents[0];
        if (base < 1 || base >= m.p[0] || m.table[base].Kind != Kind::Plane) return 0;
        return PolygonArea(m.table.RowVerts[size_t(base)]);
    }
    return RegularPolygonArea(Sides(a.Style >= 100 ? a.Style - 100 : a.Style), a.Size);
}

double SolidArea(const Measure& m) {
    const TmyObject& a = m.P(0);
    const double r = a.Size, t = a.Width, h = a.Shape3;
    switch (a.SubKind) {
        case SolidSub::Sphere:
            return EllipsoidArea(r, a.Width, a.Shape3);
        case SolidSub::Cone:
            // A frustum of a cone with radii r and t*r has lateral area pi(R + r')s, with slant s
            // = sqrt((R - r')^2 + h^2). Trace adds both caps, and t = 0 gives the plain cone.
            return pi * (r + t * r) * std::sqrt((r - t * r) * (r - t * r) + h * h) +
                   (a.Trace ? pi * (r * r + t * r * t * r) : 0);
        case SolidSub::Polyhedron: {
            static constexpr double kFactor[] = {4.6188, 8, 6.9283, 10.51462, 9.57454};
            // Style 6 and up is an r by t by h box, 2(rt + rh + th). Styles 1 to 5 scale r squared
            // by their factor, and Style 0 or less gives 0.
            if (a.Style >= 6) return 2 * r * t + 2 * (r + t) * h;
            return a.Style >= 1 ? r * r * kFactor[a.Style - 1] : 0;
        }
        case SolidSub::Frustum: {
            const int n = a.Style == 0 ? 0 : Sides(a.Style >= 100 ? a.Style - 100 : a.Style);
            if (n == 0) return 0;
            // s is the side and mid the apothem of the base n-gon; n = 4 and r = 1 give s = sqrt
            // 2. The lateral faces are trapezoids with sides s and s*t, and Trace adds the base
            // plus a top scaled by t squared.
            const double s = 2 * r * std::sin(pi / n), mid = r * std::cos(pi / n);
            return n * (s + s * t) / 2 * std::sqrt((mid - mid * t) * (mid - mid * t) + h * h) +
                   (a.Trace ? RegularPolygonArea(n, r) * (1 + t * t) : 0);
        }
        case SolidSub::ThreePointSphere:
            return 4 * pi * r * r;
        default:
            return 0;
    }
}

// Two triangles per cell of the surface's grid; rows of unequal length are summed as
// far as both reach and cells with a faulted corner are left out.
double SurfaceArea(const Measure& m) {
    const TLocaType& grid = m.table.RowCurves[size_t(m.p[0])];
    const auto finite = [](const TPos& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    };
    double area = 0;
    // Each cell a, b, c, d is split along its a-c diagonal. The shorter of two neighbouring rows
    // limits how many cells are taken.
    for (size_t i = 0; i + 1 < grid.size(); ++i) {
        const size_t n = std::min(grid[i].size(), grid[i + 1].size());
        for (size_t j = 0; j + 1 < n; ++j) {
            const TPos &a = grid[i][j], &b = grid[i][j + 1], &c = grid[i + 1][j + 1],
                       &d = grid[i + 1][j];
            if (!finite(a) || !finite(b) || !finite(c) || !finite(d)) continue;
            area += TriangleArea(a, b, c) + TriangleArea(a, d, c);
        }
    }
    return area;
}

std::optional<double> Area(const Measure& m) {
    switch (m.K(0)) {
        case Kind::Circle: {
            const double r = m.P(0).Size, squash = m.P(0).Shape3;
            // A nonzero squash makes an ellipse with axes r and r(1 - squash), so squash 0.5
            // halves the area.
            return pi * r * r * (IsTiny(squash) ? 1 : 1 - squash);
        }
        case Kind::Plane:
            return PlaneArea(m);
        case Kind::Solid:
            return SolidArea(m);
        case Kind::Surface:
        case Kind::FunctionSurface:
            return SurfaceArea(m);
        default:
            return std::nullopt;
    }
}

std::optional<double> Volume(const Measure& m) {
    if (m.K(0) != Kind::Solid) return std::nullopt;
    const TmyObject& a = m.P(0);
    const double r = a.Size, t = a.Width, h = a.Shape3;
    switch (a.SubKind) {
        case SolidSub::Sphere: {
            const double full = 4 * pi * r * r * r / 3;
            // The ellipsoid uses the same axes as EllipsoidArea. The absolute value keeps a factor
            // above 1 from making the volume negative.
            return IsTiny(t) && IsTiny(h) ? full : full * std::abs((1 - t) * (1 - h));
        }
        case SolidSub::Cone:
            // This is the cone frustum pi h (R^2 + Rr' + r'^2)/3 with r' = t*r; r*r*t*(1 + t) is
            // Rr' + r'^2 expanded.
            return pi * (r * r + r * r * t * (1 + t)) * h / 3;
        case SolidSub::Polyhedron: {
            static constexpr double kFactor[] = {0.5132, 1.5396, 1.33333, 2.78516, 2.536149};
            if (a.Style >= 6) return r * t * h;
            return a.Style >= 1 ? r * r * r * kFactor[a.Style - 1] : 0;
        }
        case SolidSub::Frustum: {
            const double g = PyramidBase(m);
            // The top has area g*t^2, since a top scaled by t has t^2 the area. sqrt(g*g*t*t) is
            // the geometric mean of base and top.
            return (g + g * t * t + std::sqrt(g * g * t * t)) * h / 3;
        }
        case SolidSub::Convex: {
            // Only a convex solid of exactly four parent points is measured, as a tetrahedron.
            // Each point must come before the solid, else the value is undefined.
            if (std::trunc(a.Width) != 4) return 0;
            const int d[4] = {a.Parents[0], a.Parents[1], a.Parents[2], a.Parents[3]};
            for (const int p : d) {
                if (p < 1 || p >= m.p[0]) return std::nullopt;
            }
            const TPos &p1 = m.table[d[0]].Pos, &p2 = m.table[d[1]].Pos, &p3 = m.table[d[2]].Pos;
            const NormalResult n = PlaneNormal(p1, p2, p3);
            if (n.degenerate) return 0;
            // height is signed: the fourth point's offset along the normal of the first three.
            // MeasureValue takes the absolute value, since Volume is in TakesAbsoluteValue.
            const double height = VecDot(n.normal, VecSub(m.table[d[3]].Pos, p1));
            return TriangleArea(p1, p2, p3) * height / 3;
        }
        case SolidSub::ThreePointSphere:
            return 4 * pi * r * r * r / 3;
        default:
            return 0;
    }
}

// ---- Distances, angles, ratios ----

double PointLineDistance(const TPos& a, const TmyObject& line) {
    TPos u = Direction(line.PlaneEq);
    // With u of unit length, |d x u| is the perpendicular distance from a to the line. When
    // VecNormalize returns true, the distance to the line's own point is used instead.
    if (VecNormalize(u)) return VecDist(a, line.Pos);
    const TPos d = VecSub(a, line.Pos);
    return VecLen(VecCross(d, u));
}

std::optional<double> Distance(const Measure& m) {
    const int k1 = m.K(0), k2 = m.K(1);
    if (k1 == Kind::Point && k2 == Kind::Point) return VecDist(m.At(0), m.At(1));
    if (k1 == Kind::Point && k2 == Kind::Line) return PointLineDistance(m.At(0), m.P(1));
    if (k1 == Kind::Point && k2 == Kind::Plane) {
        // This is a signed distance from the plane equation; MeasureValue makes it non-negative.
        return VecDot(m.P(1).PlaneEq, m.At(0)) + double{m.P(1).PlaneEq.w};
    }
    if (k1 == Kind::Line && k2 == Kind::Line) {
        TPos u = Direction(m.P(0).PlaneEq), v = Direction(m.P(1).PlaneEq);
        VecNormalize(u);
        VecNormalize(v);
        const TPos n = VecCross(u, v);
        const double s = VecLen(n);
        // Directions with |u x v| below 1e-6 count as parallel and reduce to a point-line
        // distance. Otherwise the triple product over |u x v| projects the gap between the two
        // lines' points onto their common normal.
        if (s < 1e-6) return PointLineDistance(m.At(0), m.P(1));  // parallel
        return TripleProduct(u, v, VecSub(m.At(0), m.At(1))) / s;
    }
    return std::nullopt;
}

std::optional<double> Angle(const Measure& m) {
    const int k1 = m.K(0), k2 = m.K(1);
    double value = 0;
    // A circle's angle is its Shape3, divided by the radius under Invert. It returns before the
    // Shadow and Invert steps below.
    if (k1 == Kind::Circle) {
        const double r = m.P(0).Size;
        if (m.P(0).Invert && IsTiny(r)) return std::nullopt;
        return m.P(0).Invert ? m.P(0).Shape3 / r : m.P(0).Shape3;
    }
    if (k1 == Kind::Point) {
        if (!m.p[1] || !m.p[2] || m.K(1) != Kind::Point || m.K(2) != Kind::Point)
            return std::nullopt;
        if (VecEqual(m.At(0), m.At(1)) || VecEqual(m.At(2), m.At(1))) return std::nullopt;
        // Measures the angle at the second point between the rays to the first and third. Either
        // point coinciding with it leaves the angle undefined.
        value = ArcCos(VecDot(UnitDirection(m.At(0), m.At(1)), UnitDirection(m.At(2), m.At(1))));
    } else {
        if (!m.p[1]) return std::nullopt;
        const bool round1 = k1 == Kind::Circle || k1 == Kind::Plane;
        const bool round2 = k2 == Kind::Circle || k2 == Kind::Plane;
        value = ArcCos(VecDot(m.P(0).PlaneEq, m.P(1).PlaneEq));
        // PlaneEq holds a normal for circles and planes but a direction for lines. A line against
        // a circle or plane therefore gives pi/2 minus the angle between those vectors.
        if ((round1 && k2 == Kind::Line) || (k1 == Kind::Line && round2)) value = pi / 2 - value;
    }
    // Shadow takes the supplementary angle; Invert then multiplies the result by kDegree.
    if (m.o.Shadow) value = pi - value;
    return m.o.Invert ? value * kDegree : value;
}

std::optional<double> Ratio(const Measure& m) {
    double numerator = 0, denominator = 0;
    bool negate = false;
    if (m.K(0) == Kind::Point) {
        if (!m.p[1] || !m.p[2]) return std::nullopt;
        denominator = VecDist(m.At(0), m.At(1));
        numerator = VecDist(m.At(0), m.At(2));
        // With three points the value is |P1P3| / |P1P2|, negated when the three are collinear and
        // InBox holds for them.
        negate = Collinear(m.At(0), m.At(1), m.At(2)) && InBox(m.At(0), m.At(1), m.At(2));
    } else {
        if (!m.p[1]) return std::nullopt;
        numerator = m.P(0).Size;
        denominator = m.P(1).Size;
    }
    // Return flags a tiny denominator, and the value is then undefined.
    m.o.Return = IsTiny(denominator);
    if (m.o.Return) return std::nullopt;
    return (negate ? -1 : 1) * numerator / denominator;
}

// ---- Lengths, slopes, coordinates ----

std::optional<double> Length(const Measure& m) {
    const TmyObject& a = m.P(0);
    const TPosType& v = m.table.RowVerts[size_t(m.p[0])];
    const double r = a.Size;
    switch (a.Kind) {
        case Kind::Line:
            // A line gives its Size, except an intersection line whose two parents are not both
            // planes, which gives 0.
            if (a.SubKind != LineSub::Intersection) return r;
            return a.Parents[0] > 0 && a.Parents[1] > 0 &&
                           m.table[a.Parents[0]].Kind == Kind::Plane &&
                           m.table[a.Parents[1]].Kind == Kind::Plane
                       ? r
                       : 0;
        case Kind::Circle:
            // A point-normal circle with Shape3 0 is full; otherwise its length is the w one
            // vertex from the end. Arcs give Shape3 under Invert, else r times Shape3.
            if (a.SubKind == CircleSub::PointNormal)
                return a.Shape3 == 0 ? 2 * pi * r : Accumulated(v, 1);
            if (a.SubKind == CircleSub::ThreePoint) return 2 * pi * r;
            if (a.SubKind == CircleSub::PointNormalArc || a.SubKind == CircleSub::ThreePointArc)
                return a.Invert ? a.Shape3 : r * a.Shape3;
            return Accumulated(v, 1);
        case Kind::Plane:
            // This is the same test as PlaneArea's triangle case and gives the triangle's
            // perimeter. Rectangle-like planes double two adjacent sides, and others read the last
            // vertex's w.
            if (a.SubKind <= PlaneSub::PointNormal && std::trunc(a.Size) == 0)
                return Perimeter3(a.Pos, a.RuleX, a.RuleY);
            if (a.SubKind <= PlaneSub::Middle)
                return 2 * VecDist(a.Pos, a.RuleX) + 2 * VecDist(a.RuleX, a.RuleY);
            return Accumulated(v, 0);
        case Kind::Locus:
        case Kind::IntersectionCurve:
        case Kind::FunctionCurve:
        case Kind::Path:
        case Kind::Conic:
            // Curve kinds read the accumulated w of the last vertex, or 0 below two vertices.
            return v.size() >= 2 ? Accumulated(v, 0) : 0;
        default:
            return std::nullopt;
    }
}

std::optional<double> Slope(const Measure& m) {
    // A circle slopes a line as the plane it lies in does.
    if (m.K(0) != Kind::Line || (m.K(1) != Kind::Plane && m.K(1) != Kind::Circle))
        return std::nullopt;
    const TmyObject &line = m.P(0), &plane = m.P(1);
    // No intersection with the plane gives slope 0. Otherwise both line points are dropped onto
    // the plane: heights 0 and 1 over feet 2 apart give 0.5, and coinciding feet leave the slope
    // undefined.
    if (!IntersectLinePlane(line.Pos, line.PlaneEq, plane.PlaneEq).hit) return 0;
    const double h1 = SignedDistance(plane.PlaneEq, line.Pos);
    const double h2 = SignedDistance(plane.PlaneEq, line.RuleX);
    const TPos a = VecSubScaled(line.Pos, plane.PlaneEq, h1);
    const TPos b = VecSubScaled(line.RuleX, plane.PlaneEq, h2);
    const double d = VecDist(a, b);
    if (IsTiny(d)) return std::nullopt;
    return (h2 - h1) / d;
}

double Selected(const TPos& v, double selector) {
    // Selector 1, 2 or 3 picks x, y or z after truncation; anything else, 0 included, gives the
    // length.
    switch (int(std::trunc(selector))) {
        case 1:
            return v.x;
        case 2:
            return v.y;
        case 3:
            return v.z;
        default:
            return VecLen(v);
    }
}

std::optional<double> VectorOf(const Measure& m) {
    const int k1 = m.K(0);
    if (k1 == Kind::Point) {
        if (m.K(1) != Kind::Point) return std::nullopt;
        // Shadow turns the vector into a unit direction. The result stays in PlaneEq, where
        // OperandVector reads it when this row feeds a vector operation.
        m.o.PlaneEq = m.o.Shadow ? UnitDirection(m.At(1), m.At(0)) : VecSub(m.At(1), m.At(0));
    } else if (k1 == Kind::Line) {
        m.o.PlaneEq = m.o.Shadow ? Direction(m.P(0).PlaneEq) : VecSub(m.P(0).RuleX, m.P(0).Pos);
    } else if (k1 == Kind::Circle || k1 == Kind::Plane) {
        m.o.PlaneEq = Direction(m.P(0).PlaneEq);
    } else {
        return std::nullopt;
    }
    m.o.PlaneEq.w = 0;
    return Selected(m.o.PlaneEq, m.o.Angle);
}

bool IsVectorMeasure(const TmyObject& o) {
    return o.Kind == Kind::Calculation &&
           (o.SubKind == CalculationSub::Vector || o.SubKind == CalculationSub::Coordinates ||
            o.SubKind == CalculationSub::VectorOperation);
}

// The vector an operand stands for: a vector value's own, a line's from its start to its
// end, the normal of a circle or plane.
std::optional<TPos> OperandVector(const TmyObject& p) {
    if (IsVectorMeasure(p)) return p.PlaneEq;
    if (p.Kind == Kind::Line) return VecSub(p.RuleX, p.Pos);
    if (p.Kind == Kind::Circle || p.Kind == Kind::Plane) return Direction(p.PlaneEq);
    return std::nullopt;
}

std::optional<double> VectorOperation(const Measure& m) {
    if (!m.p[1]) return std::nullopt;
    const std::optional<TPos> first = OperandVector(m.P(0)), second = OperandVector(m.P(1));
    if (!first || !second) return std::nullopt;
    const TPos &u = *first, &v = *second;
    // Angle, truncated, picks the operation: 0 sum, 1 difference, 2 cross product, stored in
    // PlaneEq with its length returned. Any other value returns the dot product and leaves PlaneEq
    // untouched, so Angle 3.7 gives the dot product.
    switch (int(std::trunc(m.o.Angle))) {
        case 0:
            m.o.PlaneEq = VecAdd(u, v);
            break;
        case 1:
            m.o.PlaneEq = VecSub(u, v);
            break;
        case 2:
            m.o.PlaneEq = VecCross(u, v);
            break;
        default:
            return double{VecDot(u, v)};
    }
    m.o.PlaneEq.w = 0;
    return VecLen(m.o.PlaneEq);
}

std::optional<double> ByKind(Measure& m) {
    const bool point = m.K(0) == Kind::Point;
    // A mark measures a ratio, a vector or otherwise a distance; calculations go by their own
    // subkind.
    switch (m.o.Kind == Kind::Mark ? (m.o.SubKind == MarkSub::Ratio    ? CalculationSub::Ratio
                                      : m.o.SubKind == MarkSub::Vector ? CalculationSub::Vector
                                                                       : CalculationSub::Distance)
                                   : m.o.SubKind) {
        case CalculationSub::Area:
            return Area(m);
        case CalculationSub::Volume:
            return Volume(m);
        case CalculationSub::Distance:
            // Distance needs a second parent.
            return m.p[1] ? Distance(m) : std::nullopt;
        case CalculationSub::Angle:
            return Angle(m);
        case CalculationSub::Ratio:
            return Ratio(m);
        case CalculationSub::Length:
            return Length(m);
        case CalculationSub::Slope:
            return Slope(m);
        case CalculationSub::CoordinateX:
            return point ? std::optional<double>(m.At(0).x) : std::nullopt;
        case CalculationSub::CoordinateY:
            return point ? std::optional<double>(m.At(0).y) : std::nullopt;
        case CalculationSub::CoordinateZ:
            return point ? std::optional<double>(m.At(0).z) : std::nullopt;
        case CalculationSub::BoundValue:
            if (!point || !m.p[1]) return std::nullopt;
            return BoundValue(m.table, m.row, m.p[0], m.p[1]);
        case CalculationSub::Diameter:
            return 2.0 * m.P(0).Size;
        case CalculationSub::Coordinates:
            if (!point) return std::nullopt;
            m.o.PlaneEq = Direction(m.At(0));
            return Selected(m.o.PlaneEq, m.o.Angle);
        case CalculationSub::Vector:
            return VectorOf(m);
        case CalculationSub::VectorOperation:
            return VectorOperation(m);
        default:
            return std::nullopt;
    }
}

// Negative results from these subkinds are made positive. Ratios, slopes, coordinates and vector
// components keep their sign.
bool TakesAbsoluteValue(int subKind) {
    return subKind == CalculationSub::Area || subKind == CalculationSub::Volume ||
           subKind == CalculationSub::Distance || subKind == CalculationSub::Angle ||
           subKind == CalculationSub::Length;
}

}  // namespace

double PolygonArea(const TPosType& boundary) {
    size_t n = boundary.size();
    if (n >= 2 && VecEqual(boundary.front(), boundary.back())) --n;  // the closing repeat
    if (n < 3) return 0;
    // The summed cross products of consecutive vertices give twice the area vector of a planar
    // polygon in any orientation. The unit square in the xy plane sums z to 2, giving area 1.
    double x = 0, y = 0, z = 0;
    for (size_t i = 0; i < n; ++i) {
        const TPos &a = boundary[i], &b = boundary[(i + 1) % n];
        x += double{a.y} * b.z - double{a.z} * b.y;
        y += double{a.z} * b.x - double{a.x} * b.z;
        z += double{a.x} * b.y - double{a.y} * b.x;
    }
    return Len3(x, y, z) / 2;
}

namespace {

// Where the point stands along a line host as a fraction of its defining segment; none when
// the line is too short to measure along.
std::optional<double> LineFraction(const ObjectTable& table, int point, int path) {
    const TmyObject& host = table[path];
    if (IsTiny(host.Size)) return std::nullopt;
    const TPos foot = NearestPointOnObject(table, table[point].Pos, path, false);
    const double c = VecDist(host.Param1, host.RuleZ);
    if (IsTiny(c)) return std::nullopt;
    const double d = VecDist(host.Param1, foot), e = VecDist(host.RuleZ, foot);
    // d and e are the foot's distances from Param1 and RuleZ, and c is the segment length. With
    // Param1 at 0 and RuleZ at 2, a foot at 3 gives 1.5, and a foot at -1, nearer Param1, gives
    // -0.5.
    return e > c && e > d ? -d / c : d / c;
}

// Gives the distance along the host's vertex list to the nearest point, as a fraction of the last
// vertex's w. Other host kinds, an empty list or a total of zero give 0.
double CurveFraction(const ObjectTable& table, int point, int path) {
    const TmyObject& host = table[path];
    const bool curve = host.Kind == Kind::Circle || host.Kind == Kind::Plane ||
                       host.Kind == Kind::Locus || host.Kind == Kind::IntersectionCurve ||
                       host.Kind == Kind::FunctionCurve || host.Kind == Kind::Path ||
                       host.Kind == Kind::Conic;
    if (!curve) return 0;
    const TPosType& v = table.RowVerts[size_t(path)];
    const auto nearest = NearestOnPolyline(v, table[point].Pos);
    if (!nearest || v.empty() || IsTiny(v.back().w)) return 0;
    const size_t s = size_t(nearest->Segment);
    // A vertex's w is the length up to it, so the segment start's w plus the distance into the
    // segment is the arc length to the nearest point.
    const double along = v[s].w + VecDist(v[s], nearest->Point);
    return along / v.back().w;
}

}  // namespace

double UnclampedBoundValue(const ObjectTable& table, int point, int path) {
    if (table[point].Undefined || table[path].Undefined) return 0;
    // Lines use LineFraction, which can fall below 0 or above 1, and unlike BoundValue no range is
    // applied here.
    if (table[path].Kind == Kind::Line) return LineFraction(table, point, path).value_or(0);
    return CurveFraction(table, point, path);
}

double BoundValue(ObjectTable& table, int row, int point, int path) {
    if (table[point].Undefined || table[path].Undefined) return 0;
    if (table[path].Kind != Kind::Line) return CurveFraction(table, point, path);
    const std::optional<double> value = LineFraction(table, point, path);
    if (!value) return 0;
    TmyObject& o = table[row];
    // A stored upper bound of 0 becomes 1, so the default range is RuleY.x to 1.
    if (o.RuleY.z == 0) o.RuleY.z = 1;
    // Rows in slots 3 and 4 override the bounds with their Size. Only line hosts are clamped,
    // because curve fractions return earlier.
    const int lowSlot = UsableSlot(table, row, 3), highSlot = UsableSlot(table, row, 4);
    const double lo = lowSlot ? table[lowSlot].Size : o.RuleY.x;
    const double hi = highSlot ? table[highSlot].Size : o.RuleY.z;
    return std::min(std::max(*value, lo), hi);
}

double MeasureValue(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    Measure m{table, row, o};
    // A slot that is set but names an unusable or undefined row makes the measure undefined,
    // rather than leaving it unset.
    for (int i = 0; i < 3; ++i) {
        if (o.Parents[size_t(i)] == 0) continue;
        m.p[i] = UsableSlot(table, row, i);
        if (!m.p[i] || table[m.p[i]].Undefined) {  // a missing parent is no parent to read
            o.Undefined = true;
            return 0;
        }
    }
    // The first slot is required for every measure.
    if (!m.p[0]) {
        o.Undefined = true;
        return 0;
    }
    // Return is cleared first because Ratio sets it for a tiny denominator.
    o.Return = false;
    const std::optional<double> value = ByKind(m);
    o.Undefined = !value || !std::isfinite(*value);
    if (o.Undefined) return 0;
    // Marks count as distances here, so whatever a mark measures, its value is made non-negative.
    const int subKind = o.Kind == Kind::Mark ? CalculationSub::Distance : o.SubKind;
    return TakesAbsoluteValue(subKind) ? std::abs(*value) : *value;
}

}  // namespace varn3d

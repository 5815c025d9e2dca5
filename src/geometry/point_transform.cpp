// The standard transformations of one point: projection, symmetry, rotation, scaling,
// translation, vector transformation and inversion, as an image row defines them.
#include "geometry/point_transform.h"

#include <cmath>

#include "geometry/circles.h"
#include "geometry/intersections.h"
#include "geometry/numeric.h"
#include "geometry/points.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

// Reserved rows a transformation falls back on.
constexpr int kOriginRow = 1, kXAxisRow = 2, kZAxisRow = 4, kXoyPlaneRow = 7;
// Rows 8 to 10 hold the defaults, the arrow head and the grid: nothing is defined by them.
constexpr int kFirstSceneListRow = 8, kLastSceneListRow = 10;

bool IsLine(const TmyObject& o) { return o.Kind == Kind::Line; }
bool IsPoint(const TmyObject& o) { return o.Kind == Kind::Point; }

// The defining objects of one image: each slot names an alive earlier row or is 0, so an
// unset or deleted slot is never read as row 0.
struct Defining {
    ObjectTable& Table;
    int Row;
    // S takes Parents[0], K Parents[1] and so on, up to O from Parents[5]. The maps read K as the
    // target, centre or axis and L as a second object, though Translate reads K, L and M as x, y
    // and z. M, N and O are usually the objects a number is measured from.
    int S = 0, K = 0, L = 0, M = 0, N = 0, O = 0;
    bool Undefined = false;  // an alive defining object is itself undefined

    Defining(ObjectTable& table, int row) : Table(table), Row(row) {
        int* slots[] = {&S, &K, &L, &M, &N, &O};
        for (int slot = 0; slot < 6; ++slot) *slots[slot] = Alive(table[row].Parents[slot]);
    }
    // A slot is rejected (it becomes 0) when it is non-positive, when it is not earlier than the
    // image's own row, when it is dead, or when it is one of rows 8 to 10. An accepted slot that
    // is undefined sets the Undefined flag as a side effect of construction.
    int Alive(int p) {
        if (p <= 0 || p >= Row || !Table.IsRow(p) || !Table[p].Alive()) return 0;
        if (p >= kFirstSceneListRow && p <= kLastSceneListRow) return 0;
        if (Table[p].Undefined) Undefined = true;
        return p;
    }
    TmyObject& Image() { return Table[Row]; }
    const TmyObject& operator[](int r) const { return Table[r]; }
};

// A ratio of two sizes; empty when the divisor is tiny.
std::optional<double> SizeRatio(const TmyObject& a, const TmyObject& b) {
    // For example, sizes 6 and 3 give 2.
    if (IsTiny(b.Size)) return std::nullopt;
    return double{a.Size} / b.Size;
}

// ---- Projection ----

std::optional<double> ProjectionRatio(const Defining& d) {
    // With no M the ratio already stored in the image's Angle is kept.
    if (!d.M) return d.Table[d.Row].Angle;
    const TmyObject& m = d[d.M];
    if (!d.N && !d.O) return m.Size;
    if (d.N && IsLine(m) && IsLine(d[d.N])) return SizeRatio(m, d[d.N]);
    // Three points give |m o| / |m n|. For example, n at distance 2 from m and o at distance 3
    // give 1.5.
    if (d.N && d.O && IsPoint(m) && IsPoint(d[d.N]) && IsPoint(d[d.O])) {
        const double across = VecDist(m.Pos, d[d.N].Pos);
        if (IsTiny(across)) return std::nullopt;
        return VecDist(m.Pos, d[d.O].Pos) / across;
    }
    return m.Size;  // no rule for this combination: the first value
}

bool HasPlane(const TmyObject& o) {
    // These kinds carry a PlaneEq that a line can be intersected with.
    return o.Kind == Kind::Plane || o.Kind == Kind::Circle || o.Kind == Kind::Conic;
}

std::optional<TPos> Project(Defining& d, const TPos& p) {
    TmyObject& image = d.Image();
    // The default plane is written back into Parents[1] and Links[1], so the row keeps it after
    // this call.
    if (!d.K) {
        d.K = kXoyPlaneRow;
        image.Parents[1] = image.Links[1] = kXoyPlaneRow;
    }
    const TmyObject& target = d[d.K];
    // Without a usable L the foot is the nearest point on K.
    TPos foot = NearestPointOnObject(d.Table, p, d.K, false);
    if (d.L && HasPlane(target)) {
        const TmyObject& from = d[d.L];
        // A point, or a line with Shadow set, makes the projection central, through that point.
        // Otherwise it runs parallel to the direction in from.PlaneEq. The w of the direction
        // carries its length.
        const bool central = IsPoint(from) || (IsLine(from) && image.Shadow);
        const TPos u = central ? UnitDirection(from.Pos, p) : Direction(from.PlaneEq);
        if (central && IsTiny(u.w)) return std::nullopt;  // the centre is the point itself
        // A direction parallel to the plane never meets it.
        if (IsTiny(VecDot(u, target.PlaneEq))) return std::nullopt;
        const LinePlaneHit hit = IntersectLinePlane(p, u, target.PlaneEq);
        if (!hit.hit) return std::nullopt;
        foot = hit.point;
    }
    const auto ratio = ProjectionRatio(d);
    if (!ratio) return std::nullopt;
    image.Angle = static_cast<float>(*ratio);
    // Otherwise the result is foot + ratio·(p − foot). A ratio of 1 returns p, 0.5 gives the
    // midpoint and −1 the mirror image.
    if (image.Angle == 0) return foot;
    return VecAddScaled(foot, VecSub(p, foot), image.Angle);
}

// ---- Symmetry ----

std::optional<TPos> Reflect(Defining& d, const TPos& p) {
    if (!d.K) return std::nullopt;
    const TPos foot = NearestPointOnObject(d.Table, p, d.K, false);
    // This gives 2·foot − p. For example, p = (0,0,3) with foot (0,0,0) maps to (0,0,−3).
    return MakeVec(2.0 * foot.x - p.x, 2.0 * foot.y - p.y, 2.0 * foot.z - p.z);
}

// ---- Rotation ----

// An angle measurement keeps degrees when its Invert flag is set.
double MeasuredRadians(const TmyObject& m) {
    const bool measuredAngle = m.Kind == Kind::Calculation && m.SubKind == CalculationSub::Angle;
    return measuredAngle && m.Invert ? m.Size / kDegree : m.Size;
}

struct TurnValue {
    double Value = 0;
    bool Radians = false;  // derived from geometry: to be put into the image's own unit
};

std::optional<TurnValue> RotationAngle(const Defining& d) {
    const TmyObject& m = d[d.M];
    if (m.Kind == Kind::Calculation) {
        // Angles found from geometry set Radians, while typed values in a calculation are kept in
        // the unit they were given.
        if (m.SubKind == CalculationSub::Angle) return TurnValue{MeasuredRadians(m), true};
        return TurnValue{m.Size, false};
    }
    // A rotation image used as M lends its own angle.
    if (m.SubKind == SubKind::Rotation) return TurnValue{AngleInRadians(m, m.Angle), true};
    if (IsPoint(m) && !d.N && !d.O) return TurnValue{m.Size, false};
    if (d.N && IsLine(m) && IsLine(d[d.N])) {
        // The arccos of the dot product of the directions is unsigned: it lies between 0 and π.
        return TurnValue{ArcCos(VecDot(Direction(m.PlaneEq), Direction(d[d.N].PlaneEq))), true};
    }
    if (d.N && d.O && IsPoint(m) && IsPoint(d[d.N]) && IsPoint(d[d.O])) {
        // This is the angle at n between the rays toward m and toward o.
        const TPos a = UnitDirection(m.Pos, d[d.N].Pos), b = UnitDirection(d[d.O].Pos, d[d.N].Pos);
        if (IsTiny(a.w) || IsTiny(b.w)) return std::nullopt;
        return TurnValue{ArcCos(VecDot(a, b)), true};
    }
    return TurnValue{m.Size, false};  // no rule for this combination: the first value
}

struct Axis {
    TPos Through;
    TPos Direction;
};

std::optional<Axis> RotationAxis(Defining& d) {
    // Unlike Project, the default z axis is set only in d.K and not stored in Parents.
    if (!d.K) d.K = kZAxisRow;
    const TmyObject& k = d[d.K];
    TPos direction;
    if (IsPoint(k)) {
        // A point K takes its direction from L's PlaneEq, or from the xOy plane's when L is unset.
        direction = Direction(d[d.L ? d.L : kXoyPlaneRow].PlaneEq);
    } else if (IsLine(k)) {
        direction = Direction(k.PlaneEq);
    } else {
        return std::nullopt;
    }
    // A direction that VecNormalize reports as degenerate gives no axis.
    if (VecNormalize(direction)) return std::nullopt;
    // w is cleared because elsewhere it carries a length.
    direction.w = 0;
    return Axis{k.Pos, direction};
}

std::optional<TPos> Rotate(Defining& d, const TPos& p) {
    TmyObject& image = d.Image();
    if (d.M) {
        const auto turn = RotationAngle(d);
        if (!turn) return std::nullopt;
        // An angle from geometry is scaled by kDegree when the image's Degree flag is set. A plain
        // value is stored unchanged.
        const double own = turn->Radians && image.Degree ? turn->Value * kDegree : turn->Value;
        image.Angle = static_cast<float>(own);
    }
    double theta = AngleInRadians(image, image.Angle);
    // Shadow reverses the sense of the turn.
    if (image.Shadow) theta = -theta;
    const auto axis = RotationAxis(d);
    if (!axis) return std::nullopt;
    const TPos foot = FootOnLine(p, axis->Through, axis->Direction, true);
    // The w of the foot holds the distance to the axis: a point on the axis maps to itself.
    if (IsTiny(foot.w)) return MakeVec(p.x, p.y, p.z);  // on the axis
    // The point's current angle around the foot is found, and theta is added to it.
    const double at = AngleOnCircle(p, foot, foot.w, axis->Direction);
    return PointOnCircle(Direction(foot), axis->Direction, 0, 0, foot.w, at + theta);
}

// ---- Scaling ----

std::optional<double> ScalingRatio(const Defining& d) {
    const TmyObject& m = d[d.M];
    if (!d.N && !d.O) return m.Size;
    // A calculation as N leaves M's size as the ratio.
    if (d.N && d[d.N].Kind == Kind::Calculation) return m.Size;
    if (d.N && IsLine(m) && IsLine(d[d.N])) return SizeRatio(m, d[d.N]);
    if (d.N && d.O && IsPoint(m) && IsPoint(d[d.N]) && IsPoint(d[d.O])) {
        const TPos along = UnitDirection(d[d.N].Pos, m.Pos);
        if (IsTiny(along.w)) return std::nullopt;
        const TPos q = FootOnLine(d[d.O].Pos, m.Pos, along, false);
        // The ratio is the signed distance of o's foot along m→n, divided by |m n|. For example, m
        // = (0,0,0), n = (2,0,0), o = (3,1,0) gives q = (3,0,0) and a ratio of 1.5, while o =
        // (−1,0,0) gives −0.5.
        const double ratio = VecDist(m.Pos, q) / along.w;
        return VecDot(VecSub(q, m.Pos), along) < 0 ? -ratio : ratio;
    }
    return m.Size;  // no rule for this combination: the first value
}

std::optional<TPos> Scale(Defining& d, const TPos& p) {
    TmyObject& image = d.Image();
    if (d.M) {
        const auto ratio = ScalingRatio(d);
        if (!ratio) return std::nullopt;
        image.Angle = static_cast<float>(*ratio);
    }
    // The result is centre + Angle·(p − centre), with the origin as the default centre. Without M
    // the stored Angle is used.
    const TPos centre = d[d.K ? d.K : kOriginRow].Pos;
    return VecAddScaled(centre, VecSub(p, centre), image.Angle);
}

// ---- Translation and vector transformation ----

std::optional<TPos> Translate(Defining& d, const TPos& p) {
    TmyObject& image = d.Image();
    // Pointers to members let K, L and M set x, y and z in turn. An unset slot keeps that
    // component of TransVec as stored.
    static constexpr float TPos::*kAxes[] = {&TPos::x, &TPos::y, &TPos::z};
    const int sources[] = {d.K, d.L, d.M};
    for (int axis = 0; axis < 3; ++axis) {
        if (sources[axis]) image.TransVec.*kAxes[axis] = ValueOf(d.Table, sources[axis], p);
    }
    return MakeVec(double{p.x} + image.TransVec.x, double{p.y} + image.TransVec.y,
                   double{p.z} + image.TransVec.z);
}

std::optional<TPos> MoveAlongVector(Defining& d, const TPos& p) {
    TmyObject& image = d.Image();
    // The default vector is the x-axis row.
    if (!d.K) d.K = kXAxisRow;
    if (d.M) image.Angle = ValueOf(d.Table, d.M, p);
    const TmyObject& k = d[d.K];
    TPos u;
    // A point K with an L gives the vector from L to K. A line gives the vector from its RuleZ to
    // its Param1.
    if (IsPoint(k) && d.L) {
        u = UnitDirection(d[d.L].Pos, k.Pos);
    } else if (IsLine(k)) {
        u = UnitDirection(k.RuleZ, k.Param1);
    } else {
        return std::nullopt;
    }
    if (IsTiny(u.w)) return std::nullopt;  // a vector of no length has no direction
    // With Degree set, Angle is the distance itself. Otherwise it is a multiple of the vector's
    // length: for example, a length of 4 and an Angle of 0.5 move p by 2.
    const double distance = image.Degree ? image.Angle : double{image.Angle} * u.w;
    return VecAddScaled(p, u, distance);
}

// ---- Inversion ----

std::optional<TPos> Invert(Defining& d, const TPos& p) {
    TmyObject& image = d.Image();
    const TPos centre = d[d.K ? d.K : kOriginRow].Pos;
    // L's value, evaluated at the centre, becomes the radius stored in Angle.
    if (d.L) image.Angle = ValueOf(d.Table, d.L, centre);
    const double radius = image.Angle;
    // The centre itself has no image, and neither does any point under a zero radius.
    if (IsTiny(radius) || IsTiny(VecDist(centre, p))) return std::nullopt;
    return InvertPoint(centre, p, radius, image.Locked);
}

using PointMap = std::optional<TPos> (*)(Defining&, const TPos&);

PointMap MapFor(int subKind) {
    switch (subKind) {
        case SubKind::Projection:
        // A three-view copy is mapped exactly like a projection.
        case SubKind::ThreeViewCopy:  // its slots name only the source and the plane
            return Project;
        case SubKind::Symmetry:
            return Reflect;
        case SubKind::Rotation:
            return Rotate;
        case SubKind::Scaling:
            return Scale;
        case SubKind::Translation:
            return Translate;
        case SubKind::VectorTransform:
            return MoveAlongVector;
        case SubKind::Inversion:
            return Invert;
        default:
            return nullptr;
    }
}

bool FiniteVec(const TPos& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

// The map and the finiteness of p are checked before the slots are read. Because the constructor
// flags undefined parents, d.Undefined is tested before mapping. The final check turns overflowing
// or NaN results into an empty answer.
std::optional<TPos> TransformPoint(ObjectTable& table, int row, const TPos& p) {
    const PointMap map = MapFor(table[row].SubKind);
    if (!map || !FiniteVec(p)) return std::nullopt;
    Defining d(table, row);
    if (d.Undefined) return std::nullopt;
    auto result = map(d, p);
    if (!result || !FiniteVec(*result)) return std::nullopt;
    return result;
}

}  // namespace varn3d

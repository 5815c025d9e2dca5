// Points: free, bound, closest, intersection and midpoints, and the operations every
// construction kind shares (parent slots, values of objects, polylines and their crossings).
#include "geometry/points.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "document/members.h"
#include "geometry/circles.h"
#include "geometry/custom_transform.h"
#include "geometry/images.h"
#include "geometry/intersections.h"
#include "geometry/numeric.h"
#include "geometry/planes.h"
#include "geometry/shapes.h"
#include "geometry/solids.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

using std::numbers::pi;

// Rows 8 to 10 hold the defaults, the arrow head and the grid: nothing is built on them.
constexpr int kFirstSceneListRow = 8, kLastSceneListRow = 10;

// Crossings with curves are found under this tolerance.
constexpr double kCurveEps = 1e-4;
// Unit directions read back from float records differ by rounding.
constexpr double kParallelEps = 1e-6;
// A line farther than this from a plane misses it.
constexpr double kOffPlane = 1e-5;

// ---- Shared operations ----

bool Joined(const TLinkType& join, size_t vertex) { return vertex >= join.size() || join[vertex]; }

// Circles and planes join every segment; curves may lift the pen.
bool JoinsAll(int kind) { return kind == Kind::Circle || kind == Kind::Plane; }

// Segment i runs from vertex i to vertex i+1, so the join flag read is the one on its end vertex.
// Joined counts any vertex past the end of a short join list as joined. Circles and planes count
// as drawn whatever their join list holds.
bool SegmentDrawn(const ObjectTable& table, int row, size_t segment) {
    return JoinsAll(table[row].Kind) || Joined(table.RowJoin[row], segment + 1);
}

// A kind outside 1..kKindCount, or one without a face routine, yields an empty face list. The mesh
// crossings then find nothing, and the group stays undefined.
std::vector<MeshFace> FacesOf(const ComputeContext& context, int row) {
    std::vector<MeshFace> faces;
    const int kind = context.Table[row].Kind;
    if (kind >= 1 && kind <= kKindCount && context.Routines.Faces[kind]) {
        context.Routines.Faces[kind](context.Table, row, faces);
    }
    return faces;
}

// ---- Kinds as the intersection rules see them ----

enum class Shape { None, Point, Line, Circle, Plane, Solid, Surface, Curve, Count };

// Maps a stored kind number to the shape class that picks the intersection rule. Numbers outside
// 0..kKindCount fall to None, like the unused entries, so no rule matches them.
Shape ShapeOf(int kind) {
    using enum Shape;
    // The table has kKindCount + 1 entries so that kKindCount itself is a valid index. Several
    // curve-like kinds share the Curve class, and two kinds share Surface.
    static constexpr Shape kByKind[kKindCount + 1] = {
        None, Point, Line, Circle, Plane, Curve, Solid, Surface, None,  Surface, None,
        None, None,  None, None,   Curve, Curve, Curve, None,    Curve, None};
    return kind >= 0 && kind <= kKindCount ? kByKind[kind] : None;
}

// ---- Bound points ----

bool ClampExempt(const TmyObject& host) {
    // Planes, solids and point-normal circles take Size from their own placer and skip the clamp
    // to the slot 3/4 limits in BuildBoundPoint.
    return host.Kind == Kind::Plane || host.Kind == Kind::Solid ||
           (host.Kind == Kind::Circle && host.SubKind == CircleSub::PointNormal);
}

// Slots 0, 2 and 5 overwrite Shape3, Size and Angle when filled, and an empty slot keeps the
// stored value. A driving point gives its distance from the host's position (see ValueOf). Slots 3
// and 4 give the limits kept in RuleY.x and RuleY.z, read only when they name a row at or after
// kFirstObjectRow.
void TakeBoundParameters(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    const TPos at = table[o.Parents[1]].Pos;
    o.Shape3 = SlotValue(table, row, 0, at, o.Shape3);
    o.Size = SlotValue(table, row, 2, at, o.Size);
    o.Angle = SlotValue(table, row, 5, at, o.Angle);
    if (o.Parents[3] >= kFirstObjectRow) o.RuleY.x = ValueOf(table, o.Parents[3], at);
    if (o.Parents[4] >= kFirstObjectRow) o.RuleY.z = ValueOf(table, o.Parents[4], at);
}

// The parameters are read before the clamp, so the clamp acts on the fresh Size. Placement runs
// last and works on the clamped value.
bool BuildBoundPoint(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TakeBoundParameters(table, row);
    TmyObject& o = table[row];
    const int host = o.Parents[1];
    // Shift lifts the limits, and Shadow reverses what Shift does.
    if (context.ShiftDown == o.Shadow && !ClampExempt(table[host])) {
        o.Size = ClampValue(o.Size, o.RuleY.x, o.RuleY.x, o.RuleY.z, o.RuleY.z);
    }
    const int kind = table[host].Kind;
    // A host kind with no placer leaves Pos as it was, and the point still counts as built.
    const BoundPointPlacer place =
        kind >= 1 && kind <= kKindCount ? context.Routines.BoundPointHosts[kind] : nullptr;
    if (!place) return true;
    if (!place(context, row, host)) return false;
    // Pos.w is set to 1 only after a placer succeeded. A failed placement returns false, and
    // ComputePoint then marks the row undefined.
    table[row].Pos.w = 1;
    return true;
}

// ---- Free and closest points ----

bool BuildFreePoint(ComputeContext& context, int row) {
    // Pointers to members let the slot number pick the coordinate: slot 0 sets x, slot 1 sets y,
    // slot 2 sets z.
    static constexpr float TPos::*kAxes[] = {&TPos::x, &TPos::y, &TPos::z};
    TmyObject& o = context.Table[row];
    // Each filled slot replaces one coordinate with its parent's Size, and empty slots keep the
    // stored coordinate.
    for (int slot = 0; slot < 3; ++slot) {
        if (const int p = SetParent(o, slot)) o.Pos.*kAxes[slot] = context.Table[p].Size;
    }
    // Size then holds the distance from the origin, so (3,4,0) gives 5.
    o.Size = static_cast<float>(VecLen(o.Pos));
    return true;
}

// Slot 0 is the point being projected and slot 1 the host. The host's shape decides how the
// nearest point is found.
bool BuildClosestPoint(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const TPos p = table[o.Parents[0]].Pos;
    const int host = o.Parents[1];
    const TmyObject& h = table[host];
    if (h.Kind == Kind::Point) {
        o.Pos = h.Pos;
    } else if (h.Kind == Kind::Line) {
        o.Pos = ClosestPointOnSegment(p, h.Pos, h.RuleX);
    } else if (h.Kind == Kind::Circle && IsTiny(h.Shape3)) {
        const TPos s = NearestPointOnObject(table, p, host, false);
        const double d = VecDist(h.Pos, s);
        if (!IsTiny(d)) {
            o.Pos = VecAddScaled(h.Pos, VecSub(s, h.Pos), h.Size / d);
        } else if (!table.RowVerts[host].empty()) {
            o.Pos = table.RowVerts[host].front();  // from the centre every point is nearest
        } else {
            return false;
        }
    } else {
        // Any other host uses its vertex polyline. A host with no vertices makes the point
        // undefined.
        const auto nearest = NearestOnPolyline(table.RowVerts[host], p);
        if (!nearest) return false;
        o.Pos = nearest->Point;
    }
    return true;
}

// ---- Midpoints and centres ----

std::optional<TPos> CentroidOf(const TPos& a, const TPos& b, const TPos& c) {
    // The three corners are summed in double before dividing. Any three corners, collinear or not,
    // give a centroid.
    return MakeVec((double{a.x} + b.x + c.x) / 3, (double{a.y} + b.y + c.y) / 3,
                   (double{a.z} + b.z + c.z) / 3);
}

// Collinear corners have no circumcircle. The empty result leaves the midpoint's Pos unchanged in
// MidpointOfPlane.
std::optional<TPos> CircumcentreOf(const TPos& a, const TPos& b, const TPos& c) {
    const CircleResult circle = Circumcircle(a, b, c);
    if (circle.collinear) return std::nullopt;
    return MakeVec(circle.centre.x, circle.centre.y, circle.centre.z);
}

// Each vertex weighted by the length of the side facing it.
std::optional<TPos> IncentreOf(const TPos& a, const TPos& b, const TPos& c) {
    // wa is the length of side bc, opposite a, and so on. For a = (0,0), b = (3,0), c = (0,4): wa
    // = 5, wb = 4, wc = 3 and sum = 12. Then x = 4·3/12 = 1 and y = 3·4/12 = 1, giving the
    // incentre (1,1) of radius 1.
    const double wa = VecDist(b, c), wb = VecDist(a, c), wc = VecDist(a, b);
    const double sum = wa + wb + wc;
    // A zero sum occurs only when all three corners coincide.
    if (IsTiny(sum)) return std::nullopt;
    return MakeVec((wa * a.x + wb * b.x + wc * c.x) / sum, (wa * a.y + wb * b.y + wc * c.y) / sum,
                   (wa * a.z + wb * b.z + wc * c.z) / sum);
}

// The orthocentre is a + b + c − 2·circumcentre in the triangle's plane.
std::optional<TPos> OrthocentreOf(const TPos& a, const TPos& b, const TPos& c) {
    // This fails whenever the circumcentre does. For (0,0), (3,0), (0,4) the circumcentre is
    // (1.5,2), so the result is (3,4) − (3,4) = (0,0), the right-angle corner.
    const auto o = CircumcentreOf(a, b, c);
    if (!o) return std::nullopt;
    return MakeVec(double{a.x} + b.x + c.x - 2.0 * o->x, double{a.y} + b.y + c.y - 2.0 * o->y,
                   double{a.z} + b.z + c.z - 2.0 * o->z);
}

using TriangleCentre = std::optional<TPos> (*)(const TPos&, const TPos&, const TPos&);
// Indexed by the mode held in Shape3: 0 centroid, 1 circumcentre, 2 incentre, 3 orthocentre.
constexpr TriangleCentre kTriangleCentres[] = {CentroidOf, CircumcentreOf, IncentreOf,
                                               OrthocentreOf};

void MidpointOfPlane(ObjectTable& table, int row, int plane) {
    TmyObject& o = table[row];
    const TmyObject& a = table[plane];
    const TPosType& v = table.RowVerts[plane];
    // Only a three-point plane whose Width truncates to 3 and that has at least three vertices
    // offers the triangle centres. Every other plane gets the centroid of its polygon.
    if (a.SubKind != PlaneSub::ThreePoint || std::trunc(a.Width) != 3 || v.size() < 3) {
        o.Pos = PolygonCentroid(table, plane);
        return;
    }
    // A mode outside 0..3, NaN included, falls back to 0 and is stored back, so the saved mode is
    // the one used. A Shape3 of 2.7 picks the incentre, and 5 picks the centroid.
    const double asked = std::trunc(o.Shape3);
    const int mode = asked >= 0 && asked <= 3 ? static_cast<int>(asked) : 0;
    o.Shape3 = static_cast<float>(mode);
    // When the chosen centre does not exist (collinear corners), Pos keeps its previous value.
    if (const auto centre = kTriangleCentres[mode](v[0], v[1], v[2])) o.Pos = *centre;
}

// Lines are read as a point in Pos with a direction in PlaneEq. Parallel lines give the point
// halfway between a.Pos and its foot on b. Other lines give the middle of their common
// perpendicular, which for crossing lines is the crossing itself.
TPos MidpointOfLines(const TmyObject& a, const TmyObject& b) {
    if (ParallelDirections(a.PlaneEq, b.PlaneEq)) {
        return VecMid(a.Pos, FootOnLine(a.Pos, b.Pos, b.PlaneEq, false));
    }
    const Perpendicular feet = CommonPerpendicular(a.Pos, a.PlaneEq, b.Pos, b.PlaneEq);
    return VecMid(feet.foot1, feet.foot2);
}

// The shape of the first parent picks the rule, and slot 1 is optional.
bool BuildMidpoint(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const int first = o.Parents[0], second = SetParent(o, 1);
    const TmyObject& a = table[first];
    switch (ShapeOf(a.Kind)) {
        case Shape::Point:
            // A point needs a second parent. When that parent is not a point, the other end is the
            // nearest point on it from NearestPointOnObject. For kinds that function leaves alone,
            // that nearest point is a.Pos itself.
            if (!second) return false;
            o.Pos = VecMid(a.Pos, table[second].Kind == Kind::Point
                                      ? table[second].Pos
                                      : NearestPointOnObject(table, a.Pos, second, false));
            return true;
        // A line alone gives the middle of its ends, Pos and RuleX. A second line gives the point
        // between the two lines.
        case Shape::Line:
            o.Pos = second && table[second].Kind == Kind::Line ? MidpointOfLines(a, table[second])
                                                               : VecMid(a.Pos, a.RuleX);
            return true;
        // Circles and solids give their centre.
        case Shape::Circle:
        case Shape::Solid:
            o.Pos = a.Pos;
            return true;
        case Shape::Plane:
            MidpointOfPlane(table, row, first);
            return true;
        // Surfaces, curves and unknown kinds have no midpoint, and the point becomes undefined.
        default:
            return false;
    }
}

// ---- Intersections ----

struct Meeting {
    // Holds the owner row being built and the two parent rows. BuildIntersection may swap a and b
    // before a rule sees them.
    const ComputeContext& context;
    TmyObject& owner;
    int a, b;  // the two objects, in the order the rules expect

    const ObjectTable& table() const { return context.Table; }
    const TmyObject& A() const { return context.Table[a]; }
    const TmyObject& B() const { return context.Table[b]; }
    // How many rows the group can fill.
    int Rows() const { return std::min(kMaxHits, 1 + static_cast<int>(std::trunc(owner.Shape3))); }
};

// Any nonzero count adds both stored points, so a count of one still fills two entries.
void AddBoth(const TwoPoints& found, Hits& hits) {
    if (found.count == 0) return;
    hits.Add(found.first);
    hits.Add(found.second);
}

bool SegmentInBox(const TPos& p, const TmyObject& line) { return InBox(p, line.Pos, line.RuleX); }

// Parallel lines give no hit. Lines that are not coplanar zero the owner's Pos and add nothing.
// With Shadow the crossing must also lie in both segments' boxes, tested under a tolerance of 1e-6
// while the guard lives.
void LineLine(Meeting& m, Hits& hits) {
    const TmyObject &a = m.A(), &b = m.B();
    if (ParallelDirections(a.PlaneEq, b.PlaneEq)) return;
    if (NotCoplanar(a.Pos, b.Pos, a.RuleX, b.RuleX)) {
        m.owner.Pos = MakeVec(0, 0, 0);  // skew lines
        return;
    }
    const LinePlaneHit x = IntersectCoplanarLines(a.Pos, b.Pos, a.PlaneEq, b.PlaneEq);
    if (!x.hit) return;
    if (m.owner.Shadow) {
        const EpsGuard tolerance(1e-6);
        if (!SegmentInBox(x.point, a) || !SegmentInBox(x.point, b)) return;
    }
    hits.Add(x.point);
}

// The image's line is read as the point RuleX with direction Param1. A parallel pair adds nothing.
void LineWithStraightImage(const TmyObject& line, const TmyObject& image, Hits& hits) {
    if (ParallelDirections(line.PlaneEq, image.Param1)) return;
    hits.Add(IntersectLines(line.Pos, image.RuleX, line.PlaneEq, image.Param1));
}

// A line not parallel to the circle's plane yields its one crossing with that plane. A parallel
// line off the plane yields nothing. A line in the plane is handled by the circle's subtype.
void LineCircle(Meeting& m, Hits& hits) {
    const TmyObject &a = m.A(), &b = m.B();
    const TPos& d = a.PlaneEq;
    if (!IsTiny(VecDot(d, b.PlaneEq))) {
        const LinePlaneHit x = IntersectLinePlane(a.Pos, d, b.PlaneEq);
        if (x.hit) hits.Add(x.point);
        return;
    }
    if (!IsTiny(SignedDistance(b.PlaneEq, a.Pos))) return;
    // A tangent or perpendicular line built on this very circle (its slot 1 is this circle)
    // already holds the touch point in RuleZ.
    const bool tangentOfThis =
        (a.SubKind == LineSub::Perpendicular || a.SubKind == LineSub::Tangent) &&
        a.Parents[1] == m.b;
    if (tangentOfThis) {
        hits.Add(a.RuleZ);
    } else if (IsPlainCircle(b)) {
        AddBoth(IntersectLineSphere(b.Pos, a.Pos, d, b.Size), hits);
    } else if (b.SubKind == SubKind::Inversion) {
        LineWithStraightImage(a, b, hits);
    } else {
        // Any other circle is matched against its drawn polyline, and every crossing is kept.
        IntersectSegmentPolyline(m.table(), m.b, a.Pos, a.RuleX, false, hits);
    }
}

// The closing vertex is dropped, so the convex test sees each corner once.
bool InsidePolygon(const ObjectTable& table, int plane, const TPos& p) {
    return PointInConvexPolygon(p, OpenBoundary(table.RowVerts[plane]));
}

// A crossing point is taken when the line meets the plane. A parallel line farther than kOffPlane
// records its own point in the owner's Pos and adds no hit. A parallel line lying in the plane
// takes its first crossing with the plane's outline.
void LinePlane(Meeting& m, Hits& hits) {
    const TmyObject &a = m.A(), &b = m.B();
    const LinePlaneHit x = IntersectLinePlane(a.Pos, a.PlaneEq, b.PlaneEq);
    if (x.hit) {
        hits.Add(x.point);
    } else if (std::abs(SignedDistance(b.PlaneEq, a.Pos)) > kOffPlane) {
        m.owner.Pos = a.Pos;  // parallel and off the plane
        return;
    } else {
        IntersectSegmentPolyline(m.table(), m.b, a.Pos, a.RuleX, true, hits);
    }
    // With Shadow, the first hit must lie between the segment's ends and inside the plane's convex
    // outline. Otherwise every hit is dropped.
    if (m.owner.Shadow && hits.Count > 0 &&
        !(BetweenOnMainAxis(hits.Points[0], a.Pos, a.RuleX) &&
          InsidePolygon(m.table(), m.b, hits.Points[0]))) {
        hits.Count = 0;
    }
}

void SegmentMesh(Meeting& m, Hits& hits) {
    // The faces of solid or surface b are crossed with segment Pos–RuleX of line A.
    const std::vector<MeshFace> faces = FacesOf(m.context, m.b);
    IntersectSegmentMesh(faces, m.A().Pos, m.A().RuleX, hits);
}

void LineSolid(Meeting& m, Hits& hits) {
    const TmyObject &a = m.A(), &b = m.B();
    // A plain sphere (Width and Shape3 both 0) is crossed directly. The owner's Shape3 is set to
    // 1, so Rows() allows two rows.
    if (b.SubKind == SolidSub::Sphere && b.Width == 0 && b.Shape3 == 0) {
        AddBoth(IntersectLineSphere(b.Pos, a.Pos, a.PlaneEq, b.Size), hits);
        m.owner.Style = 1;
        m.owner.Shape3 = 1;
        return;
    }
    // A projection solid whose direction is perpendicular to the line's direction gives no hit.
    if (b.SubKind == SubKind::Projection && IsTiny(VecDot(b.PlaneEq, a.PlaneEq))) return;
    SegmentMesh(m, hits);
}

void LineSurface(Meeting& m, Hits& hits) {
    const EpsGuard tolerance(kCurveEps);
    SegmentMesh(m, hits);
}

void LineCurve(Meeting& m, Hits& hits) {
    const EpsGuard tolerance(kCurveEps);
    IntersectSegmentPolyline(m.table(), m.b, m.A().Pos, m.A().RuleX, false, hits);
}

// Where the circle meets a plane that is not parallel to it.
void CircleMeetsPlane(const TmyObject& circle, const TPos& plane, Hits& hits) {
    // The common line of the two planes comes back with the centre's distance h in point.w. The
    // half chord is then sqrt(r² − h²): r = 5 and h = 3 give k = 4, so the two hits lie 4 each way
    // along the common line.
    const PlanesLine common = IntersectPlanes(circle.Pos, circle.PlaneEq, plane, circle.Pos);
    if (common.parallel) return;
    const double r = std::abs(circle.Size), h = common.point.w;
    // An h just above r, within tolerance, is let through. k then clamps to 0, and both hits fall
    // on the same touch point.
    if (h > r && !IsTiny(h - r)) return;
    const double k = std::sqrt(std::max(0.0, r * r - h * h));
    hits.Add(VecSubScaled(common.point, common.direction, k));
    hits.Add(VecAddScaled(common.point, common.direction, k));
}

// Puts the second solution first when the first lies inside the first circle.
void FirstOnTheRim(const TmyObject& circle, Hits& hits) {
    // Only the first two entries are compared. A first hit closer to the centre than the radius is
    // swapped with the second.
    if (hits.Count >= 2 && VecDist(hits.Points[0], circle.Pos) < circle.Size) {
        std::swap(hits.Points[0], hits.Points[1]);
    }
}

// For two plain circles in non-parallel planes, a's rim is cut by b's plane. Parallel circles are
// intersected only when b's centre lies in a's plane. Parallel planes that are apart give nothing.
void CircleCircle(Meeting& m, Hits& hits) {
    const TmyObject &a = m.A(), &b = m.B();
    if (IsPlainCircle(a) && IsPlainCircle(b)) {
        if (!ParallelDirections(a.PlaneEq, b.PlaneEq)) {
            CircleMeetsPlane(a, b.PlaneEq, hits);
        } else if (IsTiny(VecDot(a.PlaneEq, VecSub(b.Pos, a.Pos)))) {
            AddBoth(IntersectCircles(a.Pos, b.Pos, a.PlaneEq, a.Size, b.Size), hits);
        }
        return;
    }
    // IntersectPolylines walks the segments of its second row across the first row's polyline. A
    // round a is therefore passed first, and up to 4 crossings are taken.
    const bool aIsRound = IsTiny(a.Shape3);
    const int first = aIsRound ? m.a : m.b, second = aIsRound ? m.b : m.a;
    IntersectPolylines(m.table(), first, second, false, 4, hits);
    FirstOnTheRim(a, hits);
}

// Polygon planes use the convex test on their open outline. Other planes test against the quad
// Pos, RuleX, RuleY, Param, with the last flag set by a positive Size.
bool OutsidePatch(const ObjectTable& table, int plane, const TPos& p) {
    const TmyObject& b = table[plane];
    if (b.SubKind == PlaneSub::Polygon) return !InsidePolygon(table, plane, p);
    return !PointInPolygon(p, b.Pos, b.RuleX, b.RuleY, b.Param, true, b.Size > 0);
}

void CirclePlane(Meeting& m, Hits& hits) {
    const TmyObject &a = m.A(), &b = m.B();
    // Circles parallel to the plane count only within kOffPlane of it. There the first crossing of
    // the plane's outline with the circle's polyline is taken.
    if (ParallelDirections(a.PlaneEq, b.PlaneEq)) {
        if (std::abs(SignedDistance(b.PlaneEq, a.Pos)) > kOffPlane) return;
        IntersectPolylines(m.table(), m.a, m.b, true, 1, hits);
    } else if (a.SubKind == CircleSub::PointNormal && a.Shape3 != 0) {
        IntersectPolylinePlane(m.table(), m.a, b.PlaneEq, 2, hits);
        const TPos along = VecCross(a.PlaneEq, b.PlaneEq);
        if (hits.Count == 2 && VecDot(VecSub(hits.Points[1], hits.Points[0]), along) < 0) {
            std::swap(hits.Points[0], hits.Points[1]);
        }
    } else {
        CircleMeetsPlane(a, b.PlaneEq, hits);
    }
    // With Shadow, hits outside the plane's patch stay counted but are marked undefined, so their
    // rows become undefined and later rows keep their numbering.
    if (!m.owner.Shadow) return;
    for (int k = 0; k < hits.Count; ++k) {
        if (OutsidePatch(m.table(), m.b, hits.Points[k])) hits.Defined[k] = false;
    }
}

// The number of crossings taken is limited by the owner's Rows(). FirstOnTheRim may then swap the
// first two.
void CircleCurve(Meeting& m, Hits& hits) {
    IntersectPolylines(m.table(), m.a, m.b, false, m.Rows(), hits);
    FirstOnTheRim(m.A(), hits);
}

// The faces of b are crossed segment by segment with a's polyline, up to Rows() hits.
void PolylineMesh(Meeting& m, Hits& hits) {
    const std::vector<MeshFace> faces = FacesOf(m.context, m.b);
    IntersectPolylineMesh(m.table(), m.a, faces, m.Rows(), hits);
}

void CurvePolylines(Meeting& m, Hits& hits) {
    IntersectPolylines(m.table(), m.a, m.b, false, m.Rows(), hits);
}

void CurvePlane(Meeting& m, Hits& hits) {
    IntersectPolylinePlane(m.table(), m.a, m.B().PlaneEq, m.Rows(), hits);
}

using MeetRule = void (*)(Meeting&, Hits&);
constexpr int kShapes = static_cast<int>(Shape::Count);

// The rule for each ordered pair of shapes; a pair without one is tried the other way round.
constexpr auto kMeetRules = [] {
    // Built at compile time. Every pair not set below holds a null rule, and BuildIntersection
    // retries it reversed.
    std::array<std::array<MeetRule, kShapes>, kShapes> rules{};
    const auto set = [&](Shape a, Shape b, MeetRule rule) {
        rules[static_cast<int>(a)][static_cast<int>(b)] = rule;
    };
    set(Shape::Line, Shape::Line, LineLine);
    set(Shape::Line, Shape::Circle, LineCircle);
    set(Shape::Line, Shape::Plane, LinePlane);
    set(Shape::Line, Shape::Solid, LineSolid);
    set(Shape::Line, Shape::Surface, LineSurface);
    set(Shape::Line, Shape::Curve, LineCurve);
    set(Shape::Circle, Shape::Circle, CircleCircle);
    set(Shape::Circle, Shape::Plane, CirclePlane);
    set(Shape::Circle, Shape::Curve, CircleCurve);
    set(Shape::Circle, Shape::Solid, PolylineMesh);
    set(Shape::Circle, Shape::Surface, PolylineMesh);
    set(Shape::Curve, Shape::Curve, CurvePolylines);
    set(Shape::Curve, Shape::Plane, CurvePlane);
    set(Shape::Curve, Shape::Solid, PolylineMesh);
    set(Shape::Curve, Shape::Surface, PolylineMesh);
    return rules;
}();

// Both kinds go through ShapeOf, so any kind without a class lands on None and finds no rule.
MeetRule RuleFor(int kindA, int kindB) {
    return kMeetRules[static_cast<int>(ShapeOf(kindA))][static_cast<int>(ShapeOf(kindB))];
}

// Lines, circles and curves meet in the order of their kinds.
bool OrderedByKind(int kind) {
    // These are the kinds ShapeOf maps to Line, Circle and Curve. When both parents are among
    // them, BuildIntersection puts the lower kind first.
    static constexpr int kOrdered[] = {2, 3, 5, 15, 16, 17, 19};
    return std::ranges::find(kOrdered, kind) != std::end(kOrdered);
}

// Writes rows owner..owner+members. Row k is defined only if hit k exists and is marked defined,
// and undefined rows keep their old Pos. The owner's Angle is lowered to the last hit index: an
// Angle of 3 with two hits becomes 1. With no hits, Angle is left alone.
void WriteGroup(ObjectTable& table, int owner, const Hits& hits) {
    const int members = IntersectionMemberCount(table, owner);
    for (int k = 0; k <= members; ++k) {
        TmyObject& o = table[owner + k];
        o.Undefined = !(k < hits.Count && hits.Defined[k]);
        if (!o.Undefined) o.Pos = hits.Points[k];
    }
    TmyObject& o = table[owner];
    if (hits.Count > 0 && std::trunc(o.Angle) > hits.Count - 1) {
        o.Angle = static_cast<float>(hits.Count - 1);
    }
}

// No group is larger than the largest a pair of kinds needs, whatever a file says.
void LimitGroupSize(TmyObject& owner) {
    // The negated comparison also catches NaN, which fails every comparison and is set to the
    // maximum.
    if (owner.Shape3 < 0) owner.Shape3 = 0;
    if (!(owner.Shape3 <= kMaxHits - 1)) owner.Shape3 = kMaxHits - 1;
}

// The size is limited before the member count is read, so the loop stays within the group.
void MarkGroupUndefined(ObjectTable& table, int owner) {
    LimitGroupSize(table[owner]);
    const int members = IntersectionMemberCount(table, owner);
    for (int k = 0; k <= members; ++k) table[owner + k].Undefined = true;
}

// Kinds are put in order first, then the rule is looked up, and a missing rule is tried with the
// parents swapped. With no rule either way the hits stay empty, and WriteGroup marks the whole
// group undefined. The result is the owner's own defined state.
bool BuildIntersection(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    Meeting m{context, o, o.Parents[0], o.Parents[1]};
    if (table[m.a].Kind > table[m.b].Kind && OrderedByKind(table[m.a].Kind) &&
        OrderedByKind(table[m.b].Kind)) {
        std::swap(m.a, m.b);
    }
    MeetRule rule = RuleFor(table[m.a].Kind, table[m.b].Kind);
    if (!rule) {
        std::swap(m.a, m.b);
        rule = RuleFor(table[m.a].Kind, table[m.b].Kind);
    }
    Hits hits;
    if (rule) rule(m, hits);
    WriteGroup(table, row, hits);
    return !table[row].Undefined;
}

// A later member of an intersection group, in the unbroken run after its owner: the owner
// writes it, also when the owner itself cannot be built.
bool IsGroupFollower(ObjectTable& table, int row) {
    // MemberOwner gives 0 when there is no owner. Limiting the owner's size first keeps the
    // distance test in range.
    const int owner = MemberOwner(table, row);
    if (!owner || !IsIntersectionOwner(table[owner])) return false;
    LimitGroupSize(table[owner]);
    return row - owner <= IntersectionMemberCount(table, owner);
}

// ---- The subtypes ----

using PointBuilder = bool (*)(ComputeContext& context, int row);

// Group members are written by WriteGroup from their owner, so building them alone always
// succeeds.
bool OwnedVertex(ComputeContext&, int) { return true; }  // its owner writes it

// Use holds the required, optional and propagating slot masks, in that order. Build is the routine
// that runs once ParentsUndefined passes.
struct PointConstruction {
    SlotUse Use;
    PointBuilder Build = nullptr;
};

// Slots 6 and 12 are read by every point; slot 2 propagates except for intersections.
constexpr SlotMask kCommon = Slots({6, 12});

// Subtypes mapped to null, and numbers outside 0..kSubKindCount, have no construction, and
// ComputePoint marks those points undefined. The free point has no required slot, and the
// intersection propagates only slots 0, 1 and 6.
const PointConstruction* ConstructionOf(int subKind) {
    static const PointConstruction kFree{{0, Slots({0, 1, 2}) | kCommon, Slots({0, 1, 2, 6})},
                                         BuildFreePoint};
    static const PointConstruction kBound{
        {Slots({1}), Slots({0, 2, 3, 4, 5}) | kCommon, Slots({0, 1, 2, 6})}, BuildBoundPoint};
    static const PointConstruction kClosest{
        {Slots({0, 1}), Slots({2}) | kCommon, Slots({0, 1, 2, 6})}, BuildClosestPoint};
    static const PointConstruction kIntersection{{Slots({0, 1}), kCommon, Slots({0, 1, 6})},
                                                 BuildIntersection};
    static const PointConstruction kMidpoint{
        {Slots({0}), Slots({1, 2}) | kCommon, Slots({0, 1, 2, 6})}, BuildMidpoint};
    static const PointConstruction kVertex{{Slots({0}), Slots({2}) | kCommon, Slots({0, 2, 6})},
                                           OwnedVertex};
    static const PointConstruction kImage{
        {kImageSlots.Required, kImageSlots.Optional | kCommon, kImageSlots.Propagates | Slots({6})},
        BuildPointImage};
    static const PointConstruction kCustom{{Slots({0, 1, 2}), kCommon, Slots({0, 1, 2, 6})},
                                           BuildCustomImage};
    // Three-view copies (18) are images; subtypes that are no construction have none.
    static const PointConstruction* const kBySubKind[kSubKindCount + 1] = {
        nullptr,  &kFree,  &kBound, &kClosest, &kIntersection, &kMidpoint, nullptr,
        &kImage,  &kImage, &kImage, &kImage,   &kImage,        &kImage,    &kVertex,
        &kCustom, &kImage, nullptr, nullptr,   &kImage,        nullptr};
    return subKind >= 0 && subKind <= kSubKindCount ? kBySubKind[subKind] : nullptr;
}

}  // namespace

// ---- Shared operations ----

TPos Direction(const TPos& v) { return MakeVec(v.x, v.y, v.z); }

// With Degree set the angle is divided by kDegree, and otherwise it is used as it is.
double AngleInRadians(const TmyObject& o, double angle) {
    return o.Degree ? angle / kDegree : angle;
}

// Row 0 is accepted only while previewing. Any other parent must be an existing row before this
// one and outside rows 8..10, and negative rows fail.
bool UsableParent(const ComputeContext& context, int row, int parent) {
    if (parent == 0) return context.Previewing;
    if (parent < 1 || parent >= row || !context.Table.IsRow(parent)) return false;
    return parent < kFirstSceneListRow || parent > kLastSceneListRow;
}

// Each pass takes the lowest set bit, and read & (read − 1) clears it. An optional slot left empty
// or negative is skipped. A required slot must hold a usable parent. A propagating slot whose
// parent is undefined makes this row undefined.
bool ParentsUndefined(const ComputeContext& context, int row, const SlotUse& use) {
    const TmyObject& o = context.Table[row];
    for (SlotMask read = use.Required | use.Optional; read != 0; read &= read - 1) {
        const int slot = std::countr_zero(read);
        const SlotMask bit = SlotMask{1} << slot;
        const int parent = o.Parents[slot];
        if (!(use.Required & bit) && parent <= 0) continue;
        if (!UsableParent(context, row, parent)) return true;
        if ((use.Propagates & bit) && context.Table[parent].Undefined) return true;
    }
    return false;
}

// Zero and negative slot entries both read as no parent.
int SetParent(const TmyObject& o, int slot) { return o.Parents[slot] > 0 ? o.Parents[slot] : 0; }

// Alpha is taken only from an earlier row at or after kFirstObjectRow, and otherwise the colour is
// unchanged.
void TakeAlphaFromSlot12(ObjectTable& table, int row) {
    const int source = table[row].Parents[12];
    if (source >= kFirstObjectRow && source < row) table[row].Color.a = table[source].Size;
}

// A missing row gives 0. Non-points, bound points and points with an out-of-range subtype give
// their Size. Rotations and scalings give their Angle. Every other point gives its distance from
// ref.
float ValueOf(const ObjectTable& table, int row, const TPos& ref) {
    if (!table.IsRow(row)) return 0;
    const TmyObject& o = table[row];
    if (o.Kind != Kind::Point || o.SubKind < 1 || o.SubKind > kSubKindCount ||
        o.SubKind == PointSub::Bound) {
        return o.Size;
    }
    if (o.SubKind == SubKind::Rotation || o.SubKind == SubKind::Scaling) return o.Angle;
    return static_cast<float>(VecDist(o.Pos, ref));
}

float SlotValue(const ObjectTable& table, int row, int slot, const TPos& ref, float fallback) {
    const int source = SetParent(table[row], slot);
    return source ? ValueOf(table, source, ref) : fallback;
}

// Opposite directions count as parallel. The tolerance of kParallelEps holds only while the guard
// is alive.
bool ParallelDirections(const TPos& a, const TPos& b) {
    const EpsGuard tolerance(kParallelEps);
    return SameOrOpposite(a, b);
}

// The z axis is used unless the direction lies along it; then the y axis is used.
TPos DefaultAxis(const TPos& direction) {
    const TPos z = MakeVec(0, 0, 1);
    return ParallelDirections(direction, z) ? MakeVec(0, 1, 0) : z;
}

// The plane is stored as (a,b,c,d), and the result is ax + by + cz + d. That is a true distance
// only when (a,b,c) is a unit vector.
double SignedDistance(const TPos& plane, const TPos& p) {
    return double{plane.x} * p.x + double{plane.y} * p.y + double{plane.z} * p.z + plane.w;
}

// Circles, planes and conics project p onto their plane, not onto their rim. Kinds not listed
// return p itself. w carries the distance only when asked, and is 0 otherwise.
TPos NearestPointOnObject(const ObjectTable& table, const TPos& p, int row, bool withDistance) {
    const TmyObject& o = table[row];
    TPos result = p;
    switch (o.Kind) {
        case Kind::Point:
            result = o.Pos;
            break;
        case Kind::Line:
            result = FootOnLine(p, o.Pos, o.PlaneEq, false);
            break;
        case Kind::Circle:
        case Kind::Plane:
        case Kind::Conic:
            result = VecSubScaled(p, o.PlaneEq, SignedDistance(o.PlaneEq, p));
            break;
        default:
            break;
    }
    result.w = withDistance ? static_cast<float>(VecDist(p, result)) : 0;
    return result;
}

// A single vertex returns itself with index 0. From two vertices on, the first segment's point
// replaces the start unconditionally. Later segments win only with a smaller w, so the code relies
// on ClosestPointOnSegment putting the distance in w.
std::optional<PolylineNearest> NearestOnPolyline(std::span<const TPos> verts, const TPos& p) {
    if (verts.empty()) return std::nullopt;
    PolylineNearest best{verts[0], 0};
    best.Point.w = static_cast<float>(VecDist(p, verts[0]));
    for (size_t i = 0; i + 1 < verts.size(); ++i) {
        const TPos candidate = ClosestPointOnSegment(p, verts[i], verts[i + 1]);
        if (i == 0 || candidate.w < best.Point.w) best = {candidate, static_cast<int>(i)};
    }
    return best;
}

// For one vertex or none the span is the whole list, and otherwise the closing vertex is left out.
std::span<const TPos> OpenBoundary(const TPosType& verts) {
    return {verts.data(), verts.size() > 1 ? verts.size() - 1 : verts.size()};
}

bool PointAlongPolyline(ObjectTable& table, int row, int host) {
    const TPosType& v = table.RowVerts[host];
    TmyObject& o = table[row];
    const int n = static_cast<int>(v.size()) - 1;
    if (n < 1 || !std::isfinite(o.Size)) return false;
    double s = o.Size;
    if (std::abs(s) > 1) s -= std::trunc(s);
    if (s < 0) s += 1;
    o.Size = static_cast<float>(s);
    const double length = s * v[n].w;
    // Finds the first vertex whose running length reaches the target. With w = 0, 2, 5 and s =
    // 0.5, the target is 2.5, so d = 2 and f = 0.5/3.
    int d = 1;
    while (d < n && length > v[d].w) ++d;
    // A segment of no length (a break, or coinciding vertices) holds the point at its start.
    const double span = double{v[d].w} - v[d - 1].w;
    const double f = span > 0 ? std::clamp((length - v[d - 1].w) / span, 0.0, 1.0) : 0.0;
    // PlaneEq keeps the segment's unnormalised direction for the bound point.
    o.PlaneEq = VecSub(v[d], v[d - 1]);
    o.Pos = VecAddScaled(v[d - 1], o.PlaneEq, f);
    return true;
}

// Rotates p about x by the tilt, then about z by the turn, and then moves it to origin. An axis
// along +z gives a tilt of 0, and one along −z gives π.
TPos OrientToAxis(TPos p, const TPos& origin, const TPos& axis) {
    const bool tx = IsTiny(axis.x), ty = IsTiny(axis.y), tz = IsTiny(axis.z);
    double tilt = -pi / 2;
    if (!(ty && tz)) {
        // atan of the slope, taken as a quarter turn for an axis in the horizontal plane
        const double slope = axis.z != 0 ? std::atan(Len3(axis.x, axis.y, 0) / axis.z) : pi / 2;
        tilt = (axis.y >= 0 ? -1 : 1) * slope;
    }
    if (axis.z < 0) tilt += pi;
    RotateAboutX(p, tilt);
    // An axis along x turns a quarter either way, so that −x is not taken for +x.
    double turn = ty && tz && axis.x < 0 ? pi / 2 : -pi / 2;
    if (!((tx && ty) || (ty && tz))) {
        turn = axis.y != 0 ? -std::atan(axis.x / axis.y) : (axis.x > 0 ? -pi / 2 : pi / 2);
    }
    RotateAboutZ(p, turn);
    return VecAdd(p, origin);
}

// Later tests override earlier ones. (2,3) first gives 3 and ends at 1, and (3,6) ends at 19. Any
// first kind in kCurvesFirst or second kind in kCurvesSecond gives 31.
int IntersectionExtraRows(int kindA, int kindB) {
    static constexpr int kCurvesFirst[] = {5, 15, 16, 17};
    static constexpr int kCurvesSecond[] = {5, 7, 9, 15, 16, 17};
    int n = 0;
    if (kindA == 3 || kindA == 19 || kindB == 3 || kindB == 19) n = 3;
    if ((kindA == 2 && (kindB == 3 || kindB == 6)) || (kindA == 3 && kindB == 4)) n = 1;
    if (kindA == 3 && kindB == 6) n = 19;
    if (std::ranges::find(kCurvesFirst, kindA) != std::end(kCurvesFirst) ||
        std::ranges::find(kCurvesSecond, kindB) != std::end(kCurvesSecond)) {
        n = 31;
    }
    return n;
}

// ---- Polyline crossings ----

void Hits::Add(const TPos& p, bool defined) {
    // Once the buffer is full, further points are dropped without notice.
    if (Full()) return;
    Points[Count] = p;
    Defined[Count] = defined;
    ++Count;
}

// Only the last stored point is compared, so an equal point found earlier in the list is still
// added.
void Hits::AddDistinct(const TPos& p) {
    if (Count > 0 && VecEqual(p, Points[Count - 1])) return;
    Add(p);
}

// A crossing that falls on a shared vertex is found by both neighbouring segments, and the check
// against the last hit drops the repeat. w records the index of the crossed segment.
void IntersectSegmentPolyline(const ObjectTable& table, int host, const TPos& p, const TPos& q,
                              bool firstOnly, Hits& hits) {
    const TPosType& v = table.RowVerts[host];
    for (size_t i = 0; i + 1 < v.size() && !hits.Full(); ++i) {
        if (!SegmentDrawn(table, host, i) || !SegmentsCross(p, q, v[i], v[i + 1])) continue;
        TPos x = IntersectLines(p, v[i], VecSub(p, q), VecSub(v[i], v[i + 1]));
        if (!BetweenOnMainAxis(x, v[i], v[i + 1])) continue;
        if (hits.Count > 0 && VecEqual(x, hits.Points[hits.Count - 1])) continue;
        x.w = static_cast<float>(i);
        hits.Add(x);
        if (firstOnly) return;
    }
}

// Hits are points on a's polyline where b's segments cross it. A positive Shape3 on a locus or
// function curve is the longest segment still tested. The final trim is needed because one segment
// can add several hits and overshoot max.
void IntersectPolylines(const ObjectTable& table, int a, int b, bool firstOnly, int max,
                        Hits& hits) {
    const EpsGuard tolerance(kCurveEps);
    const TPosType& v = table.RowVerts[b];
    const TmyObject& curve = table[b];
    // Loci and function curves jump across discontinuities with long segments.
    const bool jumps =
        (curve.Kind == Kind::Locus || curve.Kind == Kind::FunctionCurve) && curve.Shape3 > 0;
    for (size_t i = 0; i + 1 < v.size() && hits.Count < max; ++i) {
        if (!SegmentDrawn(table, b, i)) continue;
        if (jumps && VecDist(v[i], v[i + 1]) > curve.Shape3) continue;
        IntersectSegmentPolyline(table, a, v[i], v[i + 1], firstOnly, hits);
        if (firstOnly && hits.Count > 0) break;
    }
    hits.Count = std::min(hits.Count, max);
}

// Each segment adds at most one point, and the loop stops at max, so no trim is needed.
void IntersectPolylinePlane(const ObjectTable& table, int a, const TPos& plane, int max,
                            Hits& hits) {
    const TPosType& v = table.RowVerts[a];
    for (size_t i = 0; i + 1 < v.size() && hits.Count < max; ++i) {
        if (!SegmentDrawn(table, a, i)) continue;
        const LinePlaneHit x = IntersectLinePlane(v[i], VecSub(v[i], v[i + 1]), plane);
        if (x.hit && InBox(x.point, v[i], v[i + 1])) hits.AddDistinct(x.point);
    }
}

// Each face's plane comes from its normal, with w = −n·c[0]. A triangle passes c[0] again as its
// fourth corner. Faces are not ordered, so hits follow the face list.
void IntersectSegmentMesh(std::span<const MeshFace> faces, const TPos& p, const TPos& q,
                          Hits& hits) {
    for (const MeshFace& face : faces) {
        const auto& c = face.Corners;
        TPos plane = PolygonNormal(c[0], c[1], c[2], face.Quad ? c[3] : c[0], true);
        plane.w = -VecDot(plane, c[0]);
        const LinePlaneHit x = IntersectLinePlane(p, VecSub(q, p), plane);
        if (x.hit && InBox(x.point, p, q) &&
            PointInPolygon(x.point, c[0], c[1], c[2], c[3], false, face.Quad)) {
            hits.AddDistinct(x.point);
        }
    }
}

// Segments without a join are skipped. The final trim covers a segment that crosses several faces.
void IntersectPolylineMesh(const ObjectTable& table, int a, std::span<const MeshFace> faces,
                           int max, Hits& hits) {
    const TPosType& v = table.RowVerts[a];
    for (size_t i = 0; i + 1 < v.size() && hits.Count < max; ++i) {
        if (SegmentDrawn(table, a, i)) IntersectSegmentMesh(faces, v[i], v[i + 1], hits);
    }
    hits.Count = std::min(hits.Count, max);
}

// ---- The point routine ----

void ComputePoint(ComputeContext& context, int row, bool) {
    // Followers return untouched, since their owner writes them. Shape3 is set before Build, so
    // Rows() and WriteGroup see this pair's group size. Alpha is taken only for points whose
    // parents are usable.
    ObjectTable& table = context.Table;
    if (IsGroupFollower(table, row)) return;
    TmyObject& o = table[row];
    const PointConstruction* construction = ConstructionOf(o.SubKind);
    if (!construction) {
        o.Undefined = true;
        return;
    }
    o.Undefined = ParentsUndefined(context, row, construction->Use);
    // An owner that cannot be built marks its whole group undefined, because the followers skip
    // their own computation.
    if (o.SubKind == PointSub::Intersection) {
        if (o.Undefined) {
            MarkGroupUndefined(table, row);
            return;
        }
        o.Shape3 = static_cast<float>(
            IntersectionExtraRows(table[o.Parents[0]].Kind, table[o.Parents[1]].Kind));
    }
    if (o.Undefined) return;
    TakeAlphaFromSlot12(table, row);
    table[row].Undefined = !construction->Build(context, row);
}

// ---- Hosts of bound points ----

bool PlaceOnPoint(ComputeContext& context, int point, int host) {
    // While a construction is previewed the point stays where the user put it.
    if (!context.Previewing) context.Table[point].Pos = context.Table[host].Pos;
    return true;
}

// A host that is not two-point and has a tiny Size places the point at its Pos. Otherwise Size is
// a distance along PlaneEq from Param1 when Invert is set, and a fraction of the Param1–RuleZ
// distance otherwise. A length of 10 and a Size of 0.3 give t = 3.
bool PlaceOnLine(ComputeContext& context, int point, int host) {
    const TmyObject& h = context.Table[host];
    TmyObject& o = context.Table[point];
    if (h.SubKind != LineSub::TwoPoint && IsTiny(h.Size)) {
        o.Pos = h.Pos;
        return true;
    }
    const double t = o.Invert ? o.Size : VecDist(h.Param1, h.RuleZ) * o.Size;
    o.Pos = VecAddScaled(h.Param1, h.PlaneEq, t);
    return true;
}

namespace {

// Dividing by a radius of nothing gives no turn: every angle is the centre then.
double PerRadius(double length, double radius) { return IsTiny(radius) ? 0 : length / radius; }

// A point of a point-normal circle's disc takes its own radius.
TPos OnFullCircle(const TmyObject& h, const TmyObject& o) {
    // A point inside a point-normal circle's disc (Mask set) uses Angle as its radius, and any
    // other point uses the circle's Size.
    const bool inDisc = o.Mask && h.SubKind == CircleSub::PointNormal;
    return PointOnFullCircle(h, inDisc ? o.Angle : h.Size, AngleInRadians(o, o.Size));
}

// With Invert, Size is an arc length turned into an angle: radius 2 and length 1 give 0.5.
// Otherwise Size is a fraction of the sweep. Shadow mirrors the angle to 2π − θ.
TPos OnPointNormalArc(const TmyObject& h, const TmyObject& o) {
    double theta = o.Invert ? PerRadius(o.Size, h.Size) : o.Size * ArcSweep(h);
    if (h.Shadow) theta = 2 * pi - theta;
    return PointOnCircle(h.Pos, h.PlaneEq, 0, 0, h.Size, h.Angle + theta);
}

// A straight arc is walked from v[0] toward v[1]. The distance is Size itself with Invert, and
// Size × v[2].w otherwise. Fewer than three vertices fail.
bool OnThreePointArc(const ObjectTable& table, int host, TmyObject& o) {
    const TmyObject& h = table[host];
    if (IsStraightArc(h)) {
        const TPosType& v = table.RowVerts[host];
        if (v.size() < 3) return false;
        const double t = o.Invert ? o.Size : o.Size * v[2].w;
        o.Pos = VecAddScaled(v[0], UnitDirection(v[1], v[0]), t);
        return true;
    }
    const double theta = o.Invert ? PerRadius(o.Size, h.Size) : o.Size * ArcSweep(h);
    o.Pos = PointOnCircle(h.Pos, h.PlaneEq, 0, 0, h.Size, h.Angle + theta);
    return true;
}

}  // namespace

// An inversion image with a radius at or above kMaxRadius is walked as a polyline. Smaller ones
// use Size directly as the angle. Unknown subtypes walk their polyline.
bool PlaceOnCircle(ComputeContext& context, int point, int host) {
    ObjectTable& table = context.Table;
    const TmyObject& h = table[host];
    TmyObject& o = table[point];
    switch (h.SubKind) {
        case CircleSub::PointNormal:
        case CircleSub::ThreePoint:
            o.Pos = OnFullCircle(h, o);
            return true;
        case CircleSub::PointNormalArc:
            o.Pos = OnPointNormalArc(h, o);
            return true;
        case CircleSub::ThreePointArc:
            return OnThreePointArc(table, host, o);
        case SubKind::Inversion:
            if (h.Size >= kMaxRadius) return PointAlongPolyline(table, point, host);
            o.Pos = PointOnFullCircle(h, h.Size, o.Size);
            return true;
        default:
            return PointAlongPolyline(table, point, host);
    }
}

// With Mask the point runs along the outline. Otherwise it moves Size along v[1]→v[2], then Angle
// along the direction from RuleZ to v[0].
bool PlaceOnPlane(ComputeContext& context, int point, int host) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[point];
    if (o.Mask) return PointAlongPolyline(table, point, host);
    const TPosType& v = table.RowVerts[host];
    if (v.size() < 3) return false;
    const TPos along = VecAddScaled(v[1], UnitDirection(v[2], v[1]), o.Size);
    o.Pos = VecAddScaled(along, UnitDirection(v[0], table[host].RuleZ), o.Angle);
    return true;
}

// Three cases: a polyline with length is walked, one with no length gives its first vertex, and an
// empty one falls back to the host's slot 1 point.
bool PlaceOnCurve(ComputeContext& context, int point, int host) {
    ObjectTable& table = context.Table;
    // Decided from the polyline itself: a curve's Size is a length only for some kinds.
    const TPosType& v = table.RowVerts[host];
    if (v.size() >= 2 && v.back().w > 0) return PointAlongPolyline(table, point, host);
    if (!v.empty()) {  // a curve of no length is all in one place
        table[point].Pos = v.front();
        return true;
    }
    // A curve without vertices sits on the point that drives it.
    const int driver = table[host].Parents[1];
    // The driver is checked as a parent of the host's row, not of the bound point's row.
    if (!UsableParent(context, host, driver)) return false;
    table[point].Pos = table[driver].Pos;
    return true;
}

// Spheres and inversion spheres below kMaxRadius use Size and Angle as the two sphere angles. On a
// cone, Angle is the height fraction, and the radius runs from Size toward Width × Size: Size 4,
// Width 0.5 and Angle 0.5 give a radius of 3. Other solids give their centre.
bool PlaceOnSolid(ComputeContext& context, int point, int host) {
    const TmyObject& h = context.Table[host];
    TmyObject& o = context.Table[point];
    if (h.SubKind == SolidSub::Sphere || h.SubKind == SolidSub::ThreePointSphere ||
        (h.SubKind == SubKind::Inversion && h.Size != kMaxRadius)) {
        o.Pos = SpherePoint(h, o.Size, o.Angle);
    } else if (h.SubKind == SolidSub::Cone) {
        const double k = -o.Angle * h.Shape3;
        const double rho = (1 - (1 - h.Width) * o.Angle) * h.Size;
        o.Pos = PointOnCircle(VecSubScaled(h.Pos, h.PlaneEq, k), h.PlaneEq, 0, 0, rho,
                              h.Angle + o.Size);
    } else {
        o.Pos = h.Pos;
    }
    return true;
}

// Size is rounded and clamped to a vertex index. With four vertices, 2.6 picks index 3, −1 picks 0
// and 9 picks 3.
bool PlaceOnIteration(ComputeContext& context, int point, int host) {
    const TPosType& v = context.Table.RowVerts[host];
    TmyObject& o = context.Table[point];
    if (v.empty() || !std::isfinite(o.Size)) return false;
    const double index = std::clamp(std::round(double{o.Size}), 0.0, double(v.size() - 1));
    o.Pos = v[static_cast<size_t>(index)];
    return true;
}

}  // namespace varn3d

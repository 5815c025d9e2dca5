// Each subtype reads its parents, sets its own measures and writes its surface into
// RowCurves (meridians, rings, or one closed polyline per face) and its vertices and
// edges into the member rows that follow it.
#include "geometry/solids.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "document/members.h"
#include "geometry/circles.h"
#include "geometry/custom_transform.h"
#include "geometry/hull3d.h"
#include "geometry/images.h"
#include "geometry/intersections.h"
#include "geometry/planes.h"
#include "geometry/points.h"
#include "geometry/polyhedra.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

using std::numbers::pi;
using Edge = std::pair<TPos, TPos>;

// Styles from 100 up mean the side count came from a value, stored as 100 plus the count: a value
// of 7.4 rounds to 7 and is kept as Style 107, which FrustumSides turns back into 7.
constexpr int kMinSides = 3, kMaxSides = 99, kValueDrivenStyle = 100;
// Slot 8 gives a frustum its side count; slot 9 gives the point or object its top centre is taken
// from.
constexpr int kCountSlot = 8, kTopSlot = 9;

bool Finite(double v) { return std::isfinite(v); }
// A radius or edge must be finite and not tiny by IsTiny; NaN and infinities fail here, so the
// builders can reject them before any mesh is made.
bool UsableLength(double v) { return Finite(v) && !IsTiny(v); }

// x and y across the axis, z along it, in the frame PointOnCircle turns in.
struct AxisFrame {
    TPos Origin, E1, E2, Axis;
    // Maps local coordinates into the world: x along E1, y along E2, z along the axis, then shifts
    // by Origin, with the sum taken in double.
    TPos At(const TPos& local) const {
        const TPos p =
            VecAdd(VecAdd(VecScale(E1, local.x), VecScale(E2, local.y)), VecScale(Axis, local.z));
        return MakeVec(double{Origin.x} + p.x, double{Origin.y} + p.y, double{Origin.z} + p.z);
    }
};

// E1 and E2 are the points at angles 0 and π/2 on the unit circle about the axis, so polyhedra
// built in this frame turn the same way as the circles PointOnCircle draws.
AxisFrame FrameOf(const TPos& origin, const TPos& axis) {
    const TPos zero = MakeVec(0, 0, 0);
    return {origin, PointOnCircle(zero, axis, 0, 0, 1, 0),
            PointOnCircle(zero, axis, 0, 0, 1, pi / 2), Direction(axis)};
}

// Row 0 is the point under the mouse, which a solid being built reads for its empty slots.
bool IsPointRow(const ObjectTable& table, int row) {
    // Row 0 counts as a point whatever its stored kind.
    return row == 0 || table[row].Kind == Kind::Point;
}

bool CarriesDirection(const TmyObject& o) {
    // These three kinds keep a direction in PlaneEq, which AxisFrom reads.
    return o.Kind == Kind::Line || o.Kind == Kind::Circle || o.Kind == Kind::Plane;
}

// The direction a point (from `from`), a line, circle or plane gives; only its direction,
// never a plane's constant.
std::optional<TPos> AxisFrom(const ObjectTable& table, int parent, const TPos& from) {
    const TmyObject& p = table[parent];
    // A point gives the unit direction between itself and `from`; w is cleared so the result is a
    // pure direction.
    if (IsPointRow(table, parent)) {
        TPos d = UnitDirection(p.Pos, from);
        d.w = 0;
        return d;
    }
    if (!CarriesDirection(p)) return std::nullopt;
    TPos d = Direction(p.PlaneEq);
    // A true return from VecNormalize means there is no direction to use, so no axis is given.
    if (VecNormalize(d)) return std::nullopt;
    d.w = 0;
    return d;
}

void ReadValues(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    // The reference point is taken once, before any slot is read, so all three reads share it.
    const TPos ref = o.Pos;
    // Slots 2, 3 and 4 feed Size, Angle and Shape3 in turn; each read is passed the stored value
    // as its last argument.
    o.Size = SlotValue(table, row, 2, ref, o.Size);
    o.Angle = SlotValue(table, row, 3, ref, o.Angle);
    o.Shape3 = SlotValue(table, row, 4, ref, o.Shape3);
}

// The base point, the axis from slot 1 and the measures of slots 2 to 4 (and the top
// ratio of slot 5 unless `ownWidth`): what cones, polyhedra and frustums share. False
// when slot 1 gives no axis.
bool ReadAxisAndMeasures(ObjectTable& table, int row, bool ownWidth) {
    TmyObject& o = table[row];
    // Slot 0 supplies the base point, kept in both Pos and RuleY.
    o.Pos = o.RuleY = table[o.Parents[0]].Pos;
    const auto axis = AxisFrom(table, o.Parents[1], o.Pos);
    if (!axis) return false;
    // PlaneEq holds the unit axis (w = 0) from here on, not a plane equation.
    o.PlaneEq = *axis;
    ReadValues(table, row);
    // Polyhedra pass ownWidth because they read slot 5 themselves, as an edge value.
    if (!ownWidth) o.Width = SlotValue(table, row, 5, o.Pos, o.Width);
    return true;
}

// ---- Members ----

// Writes only into rows that really are this solid's member block; rows beyond what the
// shape has are hidden.
void WriteMembers(ObjectTable& table, int row, const std::vector<Edge>& edges,
                  const std::vector<TPos>& vertices) {
    // Edge rows come first, right after the solid's row, and vertex rows follow them; the block's
    // sizes, not the shape's, bound both loops. With 12 edge rows and a triangular frustum's 9
    // edges, rows 10 to 12 are locked.
    const MemberBlock block = GeneratedMembers(table, row);
    for (int e = 0; e < block.Edges; ++e) {
        TmyObject& m = table[row + 1 + e];
        m.Locked = size_t(e) >= edges.size();
        if (m.Locked) continue;
        // Pos and Param1 take the first end, RuleX and RuleZ the second; Size takes the w of the
        // direction UnitDirection returns.
        m.Pos = m.Param1 = edges[size_t(e)].first;
        m.RuleX = m.RuleZ = edges[size_t(e)].second;
        m.PlaneEq = UnitDirection(m.RuleX, m.Pos);
        m.Size = m.PlaneEq.w;
        m.Undefined = false;
    }
    for (int k = 0; k < block.Vertices; ++k) {
        TmyObject& m = table[row + 1 + block.Edges + k];
        m.Locked = size_t(k) >= vertices.size();
        if (m.Locked) continue;
        m.Pos = vertices[size_t(k)];
        // w = 1 marks a vertex row as a point.
        m.Pos.w = 1;
        m.Undefined = false;
    }
}

void StoreFaces(TLocaType& curves, const std::vector<HullFace>& faces) {
    // Any earlier surface is dropped; each face is stored as a closed polyline that repeats its
    // first vertex, the shape FlatFaces and the meshing expect.
    curves.clear();
    for (const HullFace& face : faces) {
        TPosType loop(face.begin(), face.end());
        loop.push_back(face.front());
        curves.push_back(std::move(loop));
    }
}

// Each edge is kept once whichever way a face runs along it: a cube's 6 faces walk 24 edges, each
// shared by two faces, leaving 12.
std::vector<Edge> FaceEdges(const std::vector<HullFace>& faces) {
    std::vector<Edge> edges;
    for (const HullFace& face : faces) {
        for (size_t i = 0; i < face.size(); ++i) {
            const TPos &a = face[i], &b = face[(i + 1) % face.size()];
            const auto same = [&](const Edge& e) {
                return (VecEqual(e.first, a) && VecEqual(e.second, b)) ||
                       (VecEqual(e.first, b) && VecEqual(e.second, a));
            };
            if (std::none_of(edges.begin(), edges.end(), same)) edges.emplace_back(a, b);
        }
    }
    return edges;
}

// ---- Spheres ----

bool BuildSphereMesh(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    if (!UsableLength(o.Size) || !Finite(o.Width) || !Finite(o.Shape3) || !Finite(o.Angle))
        return false;
    const SphereGrid grid = SphereGridOf(o.Style);
    // TransVec.x and TransVec.y are the parts of a half turn cut from the top and the bottom: top
    // 0.25 and bottom 0 give latitudes from −π/2 up to π/4.
    const double top = std::clamp(double{o.TransVec.x}, 0.0, 1.0);
    const double bottom = std::clamp(double{o.TransVec.y}, 0.0, 1.0);
    const double lo = -pi / 2 + bottom * pi, hi = pi / 2 - top * pi;
    const double start = Finite(o.Angle0) ? std::clamp(double{o.Angle0}, 0.0, 2 * pi) : 0;
    // Cuts that together reach a whole half turn leave no band, so the sphere fails.
    if (hi <= lo || start >= 2 * pi) return false;
    TLocaType& curves = table.RowCurves[row];
    // One meridian per longitude step plus a closing one, each with one point per latitude step
    // plus one.
    curves.assign(size_t(grid.Longitudes) + 1, TPosType(size_t(grid.Latitudes) + 1));
    for (int i = 0; i <= grid.Longitudes; ++i) {
        // Meridians run from the start angle (Angle0) round to 2π, so a start above 0 cuts out a
        // wedge.
        const double u = start + i * (2 * pi - start) / grid.Longitudes;
        for (int j = 0; j <= grid.Latitudes; ++j) {
            curves[size_t(i)][size_t(j)] = SpherePoint(o, u, lo + j * (hi - lo) / grid.Latitudes);
        }
    }
    // Copying the first meridian only when the turn is whole leaves no rounding gap at the seam.
    if (start == 0) curves.back() = curves.front();  // the seam closes exactly
    for (TPosType& meridian : curves) {              // and every meridian meets at the same poles
        // Only an uncut end is a pole: there every meridian gets the first meridian's point, so
        // the fans SphereCuts makes there have no area and drop out of the mesh.
        if (bottom == 0) meridian.front() = curves.front().front();
        if (top == 0) meridian.back() = curves.front().back();
    }
    // Spheres keep no vertex list.
    table.RowVerts[row].clear();
    return true;
}

// An inversion that sends the sphere through infinity: a square patch about `at`.
bool PlaneCase(ObjectTable& table, int row, const TPos& at, const TPos& normal, double side) {
    TmyObject& o = table[row];
    if (!Finite(at.x) || !Finite(at.y) || !Finite(at.z)) return false;
    // Size set to kMaxRadius marks the image as flat: IsRoundSolid then rejects it, and its single
    // stored loop makes FormOf draw it as a patch.
    o.Size = float(kMaxRadius);
    o.Pos = o.RuleX = o.RuleY = at;
    o.PlaneEq = normal;
    const std::array<TPos, 4> corners = PlaneRectangle(at, normal, side, side);
    TPosType loop(corners.begin(), corners.end());
    loop.push_back(corners.front());
    table.RowCurves[row] = {loop};
    return true;
}

bool SetSphere(ObjectTable& table, int row, const TPos& centre, double radius, const TPos& axis) {
    TmyObject& o = table[row];
    // A radius above kMaxRadius is rejected rather than drawn.
    if (!Finite(radius) || radius > kMaxRadius) return false;
    o.Pos = o.RuleY = centre;
    o.Size = float(radius);
    o.PlaneEq = axis;
    // At latitude π/2 SpherePoint gives the pole along the axis, which RuleX keeps.
    o.RuleX = SpherePoint(o, 0, pi / 2);
    return BuildSphereMesh(table, row);
}

bool BuildSphere(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    // Slot 0 is the centre; slot 1 may be a point, a directional object or a value.
    o.Pos = o.RuleY = table[o.Parents[0]].Pos;
    const int second = o.Parents[1];
    TPos axis = MakeVec(0, 0, 1);
    // With no direction from slot 1 (a value row), the axis stays z.
    if (const auto d = AxisFrom(table, second, o.Pos)) axis = *d;
    // A traced point in slot 1 sets the radius to its distance from the centre; a value row in
    // slot 1 is the radius itself.
    if (IsPointRow(table, second) && o.Trace) {
        o.Size = float(VecDist(table[second].Pos, o.Pos));
    } else if (!IsPointRow(table, second) && !CarriesDirection(table[second])) {
        o.Size = ValueOf(table, second, o.Pos);
    }
    // Slot 1's radius is set before ReadValues reads slots 2 to 4 with it as the value passed
    // along.
    ReadValues(table, row);
    o.Width = SlotValue(table, row, 5, o.Pos, o.Width);
    // Slots 9, 10 and 11 give the top cut, the start angle and the bottom cut that BuildSphereMesh
    // reads.
    o.TransVec.x = SlotValue(table, row, 9, o.Pos, o.TransVec.x);
    o.Angle0 = SlotValue(table, row, 10, o.Pos, o.Angle0);
    o.TransVec.y = SlotValue(table, row, 11, o.Pos, o.TransVec.y);
    o.PlaneEq = axis;
    if (!UsableLength(o.Size)) return false;
    // A point in slot 1 is kept as the handle; otherwise the pole is.
    o.RuleX = IsPointRow(table, second) ? table[second].Pos : SpherePoint(o, 0, pi / 2);
    return BuildSphereMesh(table, row);
}

bool BuildThreePointSphere(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    // The third point comes from slot 4 when it is set, else from slot 2.
    const int third = o.Parents[4] > 0 ? o.Parents[4] : o.Parents[2];
    if (!UsableParent(context, row, third)) return false;
    const TPos &a = table[o.Parents[0]].Pos, &b = table[o.Parents[1]].Pos, &c = table[third].Pos;
    const CircleResult circle = Circumcircle(a, b, c);
    if (circle.collinear || IsZeroVec(circle.normal)) return false;
    TPos axis = Direction(circle.normal);
    if (VecNormalize(axis)) return false;
    axis.w = 0;
    // The circumcircle's centre carries its radius in w, so Direction takes the point and w is
    // passed as the radius.
    if (!SetSphere(table, row, Direction(circle.centre), circle.centre.w, axis)) return false;
    // The second point replaces the pole SetSphere set as the handle.
    o.RuleX = b;
    return true;
}

bool IsRoundSolid(const TmyObject& s) {
    return s.Kind == Kind::Solid &&
           (s.SubKind == SolidSub::Sphere || s.SubKind == SolidSub::ThreePointSphere ||
            (s.SubKind == SubKind::Inversion && s.Size < kMaxRadius));
}

bool BuildInversionSphere(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const TmyObject& source = table[o.Parents[0]];
    const TPos centre = table[o.Parents[1]].Pos;
    // Slot 2 gives the radius of inversion, kept in Angle.
    o.Angle = SlotValue(table, row, 2, centre, o.Angle);
    const double rho = o.Angle;
    if (!UsableLength(rho)) return false;
    const auto invert = [&](const TPos& p) { return InvertPoint(centre, p, rho, o.Locked); };
    if (source.Kind == Kind::Plane) {
        TPos n = Direction(source.PlaneEq);
        if (VecNormalize(n)) return false;
        n.w = 0;
        // d is the signed distance from the centre of inversion to the plane, and foot the point
        // of the plane nearest to the centre.
        const double d = SignedDistance(source.PlaneEq, centre);
        const TPos foot = VecSubScaled(centre, n, d);
        // A plane through the centre is its own image: a patch of side 2ρπ + 4 stands for it.
        if (IsTiny(d)) return PlaneCase(table, row, foot, n, 2 * rho * pi + 4);
        const TPos image = invert(foot);
        // Otherwise the image is a sphere through the centre, with the centre and the foot's image
        // as the ends of a diameter.
        const double radius = VecDist(centre, image) / 2;
        if (!Finite(radius) || radius > kMaxRadius)
            return PlaneCase(table, row, foot, n, 2 * rho * pi + 4);
        return SetSphere(table, row, VecMid(centre, image), radius, n);
    }
    if (!IsRoundSolid(source) || !UsableLength(source.Size)) return false;
    const double r = source.Size, d = VecDist(source.Pos, centre);
    // u is the line through both centres; when they coincide, the source's axis is used.
    TPos u = IsTiny(d) ? source.PlaneEq : UnitDirection(source.Pos, centre);
    u.w = 0;
    // The two ends of the source's diameter along u go to the two ends of the image's diameter.
    const TPos nearPoint = VecSubScaled(source.Pos, u, r),
               farPoint = VecAddScaled(source.Pos, u, r);
    // The patch side grows with the source: r = 2 gives trunc(6.28) + 4 = 10.
    const double side = std::trunc(r * pi) + 4;
    // A sphere through the centre of inversion becomes a plane; the patch sits at the image of
    // farPoint.
    if (IsTiny(d - r)) return PlaneCase(table, row, invert(farPoint), u, side);
    const TPos a = invert(nearPoint), b = invert(farPoint);
    const double radius = VecDist(a, b) / 2;
    if (!Finite(radius) || radius > kMaxRadius) return PlaneCase(table, row, b, u, side);
    return SetSphere(table, row, VecMid(a, b), radius, u);
}

// ---- Cones ----

bool BuildCone(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    if (!ReadAxisAndMeasures(table, row, false)) return false;
    if (!UsableLength(o.Size) || !Finite(o.Shape3) || !Finite(o.Width) || !Finite(o.Angle))
        return false;
    // RuleX is the top centre, Shape3 along the axis from the base.
    o.RuleX = VecAddScaled(o.Pos, o.PlaneEq, o.Shape3);
    const int k = SphereGridOf(o.Style).Longitudes;
    TPosType base(size_t(k) + 1), top(size_t(k) + 1);
    for (int i = 0; i <= k; ++i) {
        const double e = i * 2 * pi / k;
        base[size_t(i)] = PointOnCircle(o.Pos, o.PlaneEq, o.Angle, 0, o.Size, e);
        // Slot 5 scales the top radius: Width 0 closes the top to an apex, Width 1 gives a
        // cylinder.
        top[size_t(i)] = PointOnCircle(o.RuleX, o.PlaneEq, o.Angle, 0, o.Width * o.Size, e);
    }
    base.back() = base.front();  // the seam closes exactly
    top.back() = top.front();
    // Base ring first, then top ring: ConeCaps and the meshing read them in this order.
    table.RowCurves[row] = {base, top};
    return true;
}

// ---- Regular polyhedra ----

bool BuildPolyhedron(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    if (o.Style < 1 || o.Style > kPolyhedronStyles) return false;
    if (!ReadAxisAndMeasures(table, row, true)) return false;
    // A value in slot 5 replaces the width; for styles up to 5 it also sets Size to Width times
    // CircumradiusPerEdge(Style).
    if (SetParent(o, 5)) {
        o.Width = ValueOf(table, o.Parents[5], o.Pos);
        if (o.Style <= 5) o.Size = float(o.Width * CircumradiusPerEdge(o.Style));
    }
    // The last style is the cuboid, which alone has its own width and height, each falling back to
    // Size when zero: Size 2, Width 0 and Shape3 3 give width 2 and height 3.
    const bool cuboid = o.Style == kPolyhedronStyles;
    const double width = cuboid && o.Width != 0 ? o.Width : o.Size;
    const double height = cuboid && o.Shape3 != 0 ? o.Shape3 : o.Size;
    if (!UsableLength(o.Size) || !UsableLength(width) || !UsableLength(height) || !Finite(o.Angle))
        return false;
    const auto shape =
        MakePolyhedron(o.Style, {o.Size, width, height, AngleInRadians(o, o.Angle), o.Trace});
    const AxisFrame frame = FrameOf(o.Pos, o.PlaneEq);
    std::vector<TPos> world;
    for (const TPos& p : shape->Working) world.push_back(frame.At(p));
    std::vector<TPos> vertices;
    for (const int i : shape->Vertices) vertices.push_back(world[size_t(i)]);
    std::vector<Edge> edges;
    for (const auto& [a, b] : shape->Edges) edges.emplace_back(world[size_t(a)], world[size_t(b)]);
    // The stored faces come from the hull of the vertices; a hull with no faces fails the solid.
    const std::vector<HullFace> faces = HullFaces(vertices);
    if (faces.empty()) return false;
    StoreFaces(table.RowCurves[row], faces);
    o.RuleX = vertices.front();
    WriteMembers(table, row, edges, vertices);
    return true;
}

// ---- n-gonal frustums and pyramids ----

// Where the top of a frustum is: its own height along the axis, or the point or line in
// slot 9 (then the height follows from it).
TPos TopCentre(ObjectTable& table, int row, const TPos& base, const TPos& axis) {
    TmyObject& o = table[row];
    TPos top = VecAddScaled(base, axis, o.Shape3);
    // A point or object in slot 9 places the top at its point nearest the base, and Shape3 becomes
    // the signed height along the axis: base at the origin, axis z and top at (1, 0, 3) give 3 and
    // an oblique frustum.
    if (const int slot = SetParent(o, kTopSlot)) {
        top = NearestPointOnObject(table, base, slot, false);
        o.Shape3 = VecDot(VecSub(top, base), axis);
    }
    return top;
}

struct FrustumRings {
    std::vector<TPos> Base, Top;
};

void StoreFrustum(ObjectTable& table, int row, const FrustumRings& rings) {
    const size_t n = rings.Base.size();
    TLocaType& curves = table.RowCurves[row];
    curves.clear();
    // n + 1 two-point polylines (top, base), the first repeated at the end, which FrustumFaces and
    // the meshing expect; both callers give n of at least 3.
    for (size_t i = 0; i <= n; ++i) curves.push_back({rings.Top[i % n], rings.Base[i % n]});
    // Per corner: the base edge, the top edge, then the side edge, so 3n edges.
    std::vector<Edge> edges;
    for (size_t i = 0; i < n; ++i) {
        const size_t next = (i + 1) % n;
        edges.emplace_back(rings.Base[i], rings.Base[next]);
        edges.emplace_back(rings.Top[i], rings.Top[next]);
        edges.emplace_back(rings.Base[i], rings.Top[i]);
    }
    // Top vertices first, then base vertices.
    std::vector<TPos> vertices = rings.Top;
    vertices.insert(vertices.end(), rings.Base.begin(), rings.Base.end());
    WriteMembers(table, row, edges, vertices);
}

bool BuildRegularFrustum(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    // A value in slot 8 rounds and clamps to 3 to 99 sides, 3 when not finite: 150 gives 99.
    if (const int count = SetParent(o, kCountSlot)) {
        const double v = ValueOf(table, count, o.Pos);
        const int n = Finite(v)
                          ? int(std::clamp(std::round(v), double(kMinSides), double(kMaxSides)))
                          : kMinSides;
        o.Style = kValueDrivenStyle + n;
    }
    // Read before the measures, so a side count set above takes effect in this pass; Styles from 1
    // to 99 are clamped the same way.
    const int n = FrustumSides(o);
    if (!ReadAxisAndMeasures(table, row, false)) return false;
    if (!UsableLength(o.Size) || !Finite(o.Width) || !Finite(o.Shape3) || !Finite(o.Angle))
        return false;
    o.RuleX = TopCentre(table, row, o.Pos, o.PlaneEq);
    const double start = AngleInRadians(o, o.Angle);
    FrustumRings rings;
    for (int i = 0; i < n; ++i) {
        const double e = start + i * 2 * pi / n;
        rings.Base.push_back(PointOnCircle(o.Pos, o.PlaneEq, 0, 0, o.Size, e));
        // Top corners lie on a circle Width times the base radius, at the same angles; Width 0
        // makes a pyramid.
        rings.Top.push_back(PointOnCircle(o.RuleX, o.PlaneEq, 0, 0, o.Width * o.Size, e));
    }
    StoreFrustum(table, row, rings);
    return true;
}

bool BuildPolygonFrustum(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    const int base = o.Parents[0];
    // Slot 0 must be a plane whose RowVerts hold the polygon boundary.
    if (table[base].Kind != Kind::Plane) return false;
    std::vector<TPos> corners;
    for (const TPos& p : OpenBoundary(table.RowVerts[base])) {
        // Repeated corners are dropped, keeping the order of the first of each.
        const auto same = [&](const TPos& q) { return VecEqual(p, q); };
        if (std::none_of(corners.begin(), corners.end(), same)) corners.push_back(p);
    }
    TPos normal = Direction(table[base].PlaneEq);
    if (corners.size() < 3 || VecNormalize(normal)) return false;
    normal.w = 0;
    o.Pos = o.RuleY = PolygonCentroid(table, base);
    o.PlaneEq = normal;
    // This case reads only slot 4 (height) and slot 5 (scale); the axis is the plane's normal.
    o.Shape3 = SlotValue(table, row, 4, o.Pos, o.Shape3);
    o.Width = SlotValue(table, row, 5, o.Pos, o.Width);
    if (!Finite(o.Shape3) || !Finite(o.Width)) return false;
    o.RuleX = TopCentre(table, row, o.Pos, normal);
    const TPos offset = VecSub(o.RuleX, o.Pos);
    FrustumRings rings;
    rings.Base = corners;
    for (const TPos& v : corners) {
        // Each top corner is the base corner scaled by Width about the centroid and then moved by
        // the top centre's offset: Width 0.5 gives a half-size copy over the base.
        rings.Top.push_back(VecAdd(VecAdd(o.Pos, VecScale(VecSub(v, o.Pos), o.Width)), offset));
    }
    StoreFrustum(table, row, rings);
    return true;
}

bool BuildFrustum(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    // Style 0 builds on a polygon in slot 0; any other style is a regular n-gon.
    return table[row].Style == 0 ? BuildPolygonFrustum(table, row)
                                 : BuildRegularFrustum(table, row);
}

// ---- Convex polyhedra ----

bool BuildConvex(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    std::vector<TPos> points;
    // Vertices are read from consecutive set slots, stopping at the first empty one.
    for (int slot = 0; slot < kSlotCount && o.Parents[slot] > 0; ++slot) {
        points.push_back(table[o.Parents[slot]].Pos);
    }
    const std::vector<HullFace> faces = HullFaces(points);
    if (faces.empty()) return false;
    StoreFaces(table.RowCurves[row], faces);
    TPos centre = MakeVec(0, 0, 0);
    // The centre is the mean of the points.
    for (const TPos& p : points)
        centre = VecAdd(centre, VecScale(Direction(p), 1.0 / double(points.size())));
    o.Pos = o.RuleY = Direction(centre);
    o.RuleX = faces.front().front();
    // Only the hull's edges become member rows; no vertex rows are written.
    WriteMembers(table, row, FaceEdges(faces), {});
    return true;
}

// ---- The subtypes ----

using SolidBuilder = bool (*)(ComputeContext& context, int row);

struct SolidConstruction {
    // Which slots must be defined and which may be, checked before Build runs.
    SlotUse Use;
    SolidBuilder Build = nullptr;
};

// Every slot a solid reads also passes its Undefined on.
constexpr SlotUse Reads(SlotMask required, SlotMask optional) {
    return {required, optional, required | optional};
}

// Slots 6 and 12 are read by every subtype but the convex one, which takes only 12; slot 12 is
// where TakeAlphaFromSlot12 reads from.
constexpr SlotMask kCommon = Slots({6, 12});
constexpr SlotMask kMeasures = Slots({2, 3, 4, 5});

std::optional<SolidConstruction> ConstructionOf(const TmyObject& o) {
    switch (o.SubKind) {
        case SolidSub::Sphere:
            return SolidConstruction{Reads(Slots({0, 1}), kMeasures | Slots({9, 10, 11}) | kCommon),
                                     BuildSphere};
        case SolidSub::Cone:
            return SolidConstruction{Reads(Slots({0, 1}), kMeasures | kCommon), BuildCone};
        case SolidSub::Polyhedron:
            return SolidConstruction{Reads(Slots({0, 1}), kMeasures | kCommon), BuildPolyhedron};
        case SolidSub::Frustum: {
            const SlotMask own = Slots({2, 3, 4, 5, kCountSlot, kTopSlot}) | kCommon;
            // A polygon frustum needs only its base plane; a regular one also needs an axis.
            return SolidConstruction{Reads(o.Style == 0 ? Slots({0}) : Slots({0, 1}), own),
                                     BuildFrustum};
        }
        case SolidSub::Convex: {
            // Every slot of the same consecutive run BuildConvex reads is required.
            SlotMask vertices = 0;
            for (int slot = 0; slot < kSlotCount && o.Parents[slot] > 0; ++slot) {
                if (slot < 64) vertices |= SlotMask{1} << slot;
            }
            return SolidConstruction{Reads(vertices, Slots({12})), BuildConvex};
        }
        case SolidSub::ThreePointSphere:
            return SolidConstruction{Reads(Slots({0, 1}), Slots({2, 4}) | kCommon),
                                     BuildThreePointSphere};
        case SubKind::Inversion:
            return SolidConstruction{Reads(Slots({0, 1}), Slots({2}) | kCommon),
                                     BuildInversionSphere};
        default:
            if (SubKind::IsAffineImage(o.SubKind))
                return SolidConstruction{kImageSlots, BuildSolidImage};
            if (o.SubKind == SubKind::CustomTransform)
                return SolidConstruction{Reads(Slots({0, 1, 2}), 0), BuildCustomImage};
            // A subtype with no construction leaves ComputeSolid marking the row undefined.
            return std::nullopt;
    }
}

}  // namespace

SphereGrid SphereGridOf(int style) {
    static constexpr SphereGrid kGrid[] = {{16, 32}, {18, 32}, {20, 36}, {20, 42}, {24, 48},
                                           {28, 56}, {32, 60}, {36, 70}, {40, 72}, {44, 84},
                                           {48, 84}, {52, 98}, {56, 96}, {60, 112}};
    // The table holds one grid for each mesh style from 2 to 15, indexed from 0.
    return kGrid[MeshStyle(style) - 2];
}

// A style outside 2 to 15 falls back to 2, the coarsest grid.
int MeshStyle(int style) { return style >= 2 && style <= 15 ? style : 2; }

int FrustumSides(const TmyObject& o) {
    // Style 2 clamps up to 3 sides; 107 becomes 7.
    const int n = o.Style >= kValueDrivenStyle ? o.Style - kValueDrivenStyle : o.Style;
    return std::clamp(n, kMinSides, kMaxSides);
}

TPos SpherePoint(const TmyObject& h, double u, double v) {
    // u is the longitude and v the latitude; at v = π/2 rho vanishes and the point is the pole.
    const double rho = h.Size * std::cos(v);
    // Width squashes the sphere across, along the sin u direction, and Shape3 along the axis;
    // Angle turns the result about the axis before OrientToAxis places it.
    const double a = rho * std::sin(u) * (1 - h.Width), b = rho * std::cos(u);
    const double height = h.Size * std::sin(v) * (1 - h.Shape3);
    const double phi = h.Angle;
    const TPos local = MakeVec(b * std::cos(phi) - a * std::sin(phi),
                               a * std::cos(phi) + b * std::sin(phi), height);
    return OrientToAxis(local, h.Pos, h.PlaneEq);
}

void ComputeSolid(ComputeContext& context, int row, bool) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const auto construction = ConstructionOf(o);
    // The row is undefined when its subtype has no construction or a parent it reads is undefined.
    o.Undefined = !construction || ParentsUndefined(context, row, construction->Use);
    if (!o.Undefined) {
        // Alpha is taken from slot 12 only for a row that is defined, before its shape is built.
        TakeAlphaFromSlot12(table, row);
        o.Undefined = !construction->Build(context, row);
    }
    // An undefined row keeps no surface, so nothing stale is drawn or meshed.
    if (o.Undefined) table.RowCurves[row].clear();
}

}  // namespace varn3d

// Planes and polygons: three-point, point-line, parallel, perpendicular and middle planes,
// polygons, regular polygons and rectangles, each kept as a patch and its equation.
#include "geometry/planes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "document/members.h"
#include "geometry/circles.h"
#include "geometry/images.h"
#include "geometry/intersections.h"
#include "geometry/lines.h"
#include "geometry/points.h"
#include "geometry/polyline_lengths.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {

namespace {

using std::numbers::pi;

constexpr int kRectangleCode = 99;  // Width of a rectangle drawn from its corner
constexpr int kPolygonCode = 100;   // Width = 100 + the number of vertices
// Side and vertex counts stay within 3 to 99, so a polygon's Width runs from 103 to 199 and never
// equals the rectangle code.
constexpr int kFewestSides = 3, kMostSides = 99;

// ---- Patches of three or four corners ----

// A triangle repeats its first corner as the fourth.
void SetCorners(TPosType& corners, const TPos& a, const TPos& b, const TPos& c) {
    corners = {a, b, c, a};
}

bool BuildThreePointPlane(ComputeContext& context, int row, TPosType& corners) {
    const ObjectTable& table = context.Table;
    TmyObject& o = context.Table[row];
    SetCorners(corners, table[o.Parents[0]].Pos, table[o.Parents[1]].Pos, table[o.Parents[2]].Pos);
    o.Width = 3;
    return !Collinear(corners[0], corners[1], corners[2]);
}

// Two points within 1e-4 in every coordinate.
bool Coincide(const TPos& a, const TPos& b) {
    return std::abs(a.x - b.x) < kCoincideTol && std::abs(a.y - b.y) < kCoincideTol &&
           std::abs(a.z - b.z) < kCoincideTol;
}

// Fails when both ends of the second line sit on the first's ends, or both lie on the first line,
// since no plane is then fixed; otherwise Width becomes the hull's corner count, 3 or 4.
bool BuildTwoLinePlane(TmyObject& o, const TmyObject& first, const TmyObject& second,
                       TPosType& corners) {
    const TPos &a0 = first.Pos, &a1 = first.RuleX;
    TPos b0 = second.Pos, b1 = second.RuleX;
    const auto onFirst = [&](const TPos& p) { return Coincide(p, a0) || Coincide(p, a1); };
    if (onFirst(b0) && onFirst(b1)) return false;
    const bool inLine0 = Collinear(a0, a1, b0), inLine1 = Collinear(a0, a1, b1);
    if (inLine0 && inLine1) return false;
    if (inLine0) std::swap(b0, b1);
    const NormalResult n = PlaneNormal(a0, a1, b0);
    if (n.degenerate) return false;
    // b1 is projected into that plane so skew lines still give a flat patch; ConvexHull then
    // reorders the four corners into a loop.
    corners = {a0, a1, b0, ProjectOntoPlane(b1, a0, n.normal)};
    const int hull = ConvexHull(corners);
    if (hull < 3) return false;
    // A corner inside or on the triangle of the other three is dropped, and the patch is closed as
    // a triangle.
    if (hull == 3) SetCorners(corners, corners[0], corners[1], corners[2]);
    o.Width = static_cast<float>(hull);
    return true;
}

// Parent 1 must be a line; a line in parent 0 too makes the two-line patch, otherwise the point
// and the line's ends form a triangle.
bool BuildPointLinePlane(ComputeContext& context, int row, TPosType& corners) {
    const ObjectTable& table = context.Table;
    TmyObject& o = context.Table[row];
    const TmyObject &first = table[o.Parents[0]], &line = table[o.Parents[1]];
    if (line.Kind != Kind::Line) return false;
    if (first.Kind == Kind::Line) return BuildTwoLinePlane(o, first, line, corners);
    SetCorners(corners, first.Pos, line.Pos, line.RuleX);
    o.Width = 3;
    return !Collinear(corners[0], corners[1], corners[2]);
}

// ---- Rectangles about a centre ----

struct Frame {
    TPos Centre, Normal;
};

// The four corners of the rectangle Size by Shape3 about the centre, turned by Angle.
bool Rectangle(const TmyObject& o, const Frame& f, TPosType& corners) {
    if (IsTiny(VecLen(f.Normal))) return false;
    const auto rect = PlaneRectangle(f.Centre, f.Normal, o.Size, o.Shape3);
    corners.assign(rect.begin(), rect.end());
    if (!IsTiny(o.Angle)) {
        for (TPos& c : corners) {
            const TPos turned =
                TurnAboutAxis(VecSub(c, f.Centre), f.Normal, AngleInRadians(o, o.Angle));
            c = VecAdd(Direction(f.Centre), turned);
        }
    }
    return true;
}

// The normal is square to d, the direction of the line in slot 1, so the plane through a contains
// d; slot 2 picks which such plane.
std::optional<TPos> ParallelToLine(ObjectTable& table, int row, const TPos& a) {
    TmyObject& o = table[row];
    const TPos d = Direction(table[o.Parents[1]].PlaneEq);
    const int guide = SetParent(o, 2);
    TPos n;
    if (guide && table[guide].Kind == Kind::Point) {
        // A guide point on the line through a along d makes this cross product zero; whenever
        // VecNormalize returns true there is no frame.
        n = VecCross(d, UnitDirection(table[guide].Pos, a));
    } else if (guide && table[guide].Kind == Kind::Line) {
        n = VecCross(d, table[guide].PlaneEq);
        // Parallel guides: the plane through both lines.
        if (IsTiny(VecLen(n))) n = VecCross(d, UnitDirection(table[guide].Pos, a));
    } else {
        // Without a guide, slot 2's value, with TransVec.x as its fallback, is stored and used as
        // an angle to turn a normal square to d about d.
        o.TransVec.x = SlotValue(table, row, 2, a, o.TransVec.x);
        TPos base = VecCross(d, DefaultAxis(d));
        VecNormalize(base);
        n = TurnAboutAxis(Direction(base), d, AngleInRadians(o, o.TransVec.x));
    }
    if (VecNormalize(n)) return std::nullopt;
    return Direction(n);
}

// A circle or plane in slot 1 lends its own normal, so the rectangle lies parallel to it through
// a; any kind but these and a line gives no frame.
std::optional<Frame> ParallelFrame(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const TmyObject& o = table[row];
    const TPos a = table[o.Parents[0]].Pos;
    const TmyObject& ref = table[o.Parents[1]];
    if (ref.Kind == Kind::Circle || ref.Kind == Kind::Plane)
        return Frame{a, Direction(ref.PlaneEq)};
    if (ref.Kind != Kind::Line) return std::nullopt;
    const auto n = ParallelToLine(table, row, a);
    if (!n) return std::nullopt;
    return Frame{a, *n};
}

// A line's direction becomes the normal, standing the rectangle square to it at a; a point gives
// the normal along its join with a, and a point at a gives none.
std::optional<Frame> PerpendicularFrame(ComputeContext& context, int row) {
    const ObjectTable& table = context.Table;
    const TmyObject& o = table[row];
    const TPos a = table[o.Parents[0]].Pos;
    const TmyObject& ref = table[o.Parents[1]];
    if (ref.Kind == Kind::Line) return Frame{a, Direction(ref.PlaneEq)};
    if (ref.Kind != Kind::Point || VecEqual(ref.Pos, a)) return std::nullopt;
    return Frame{a, Direction(UnitDirection(ref.Pos, a))};
}

// Through the common line of two planes, at the fraction Angle0 of the (acute) angle from
// the first to the second; between parallel planes, at that fraction of the gap.
std::optional<Frame> BetweenPlanes(const ObjectTable& table, int first, int second, double ratio) {
    const TPos n1 = Direction(table[first].PlaneEq);
    TPos n2 = Direction(table[second].PlaneEq);
    const TPos c1 = PolygonCentroid(table, first), c2 = PolygonCentroid(table, second);
    // Parallel normals: the centre moves from c1 along n1 by the fraction of c2's offset along n1,
    // e.g. ratio 0.5 with c2 four units out puts it two units out.
    if (ParallelDirections(n1, n2)) {
        return Frame{VecAddScaled(c1, n1, ratio * VecDot(VecSub(c2, c1), n1)), n1};
    }
    // The common line's point is taken nearest the midpoint of the two centroids, passed as the
    // last argument.
    const PlanesLine common =
        IntersectPlanes(table[first].Pos, n1, table[second].PlaneEq, VecMid(c1, c2));
    if (common.parallel) return std::nullopt;
    // n2 is flipped onto n1's side so the split runs through the angle under 90°: normals 60°
    // apart with ratio 0.5 give a normal 30° from n1.
    if (VecDot(n1, n2) < 0) VecNegate(n2);
    const auto n = AngleSplit(n1, n2, ratio);
    if (!n) return std::nullopt;
    return Frame{Direction(common.point), *n};
}

// Two distinct points give the plane square to their join through the midpoint; two circles or
// planes give the plane between them at the fraction Angle0; any other pair gives no frame.
std::optional<Frame> MiddleFrame(ComputeContext& context, int row) {
    const ObjectTable& table = context.Table;
    const TmyObject& o = table[row];
    const TmyObject &p = table[o.Parents[0]], &q = table[o.Parents[1]];
    if (p.Kind == Kind::Point && q.Kind == Kind::Point) {
        if (VecEqual(p.Pos, q.Pos)) return std::nullopt;
        return Frame{VecMid(p.Pos, q.Pos), Direction(UnitDirection(q.Pos, p.Pos))};
    }
    const auto flat = [](const TmyObject& x) {
        return x.Kind == Kind::Circle || x.Kind == Kind::Plane;
    };
    if (!flat(p) || !flat(q)) return std::nullopt;
    return BetweenPlanes(table, o.Parents[0], o.Parents[1], o.Angle0);
}

using FrameOf = std::optional<Frame> (*)(ComputeContext& context, int row);

// Slots 3 and 4 may supply Size and Shape3, read at parent 0's position; they are written back
// even when the frame then fails.
template <FrameOf frameOf>
bool BuildRectangle(ComputeContext& context, int row, TPosType& corners) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    const TPos at = table[o.Parents[0]].Pos;
    o.Size = SlotValue(table, row, 3, at, o.Size);
    o.Shape3 = SlotValue(table, row, 4, at, o.Shape3);
    const auto frame = frameOf(context, row);
    if (!frame || !Rectangle(o, *frame, corners)) return false;
    o.Width = 4;
    return true;
}

// ---- Polygons ----

// The normal of a regular polygon or rectangle: as a point-normal circle takes it.
TPos PolygonNormal(const ObjectTable& table, const TmyObject& o, const TPos& centre) {
    const TmyObject& axis = table[o.Parents[1]];
    return Direction(axis.Kind == Kind::Point ? UnitDirection(axis.Pos, centre) : axis.PlaneEq);
}

double PolygonTurn(const ObjectTable& table, int row, const TPos& at) {
    const TmyObject& o = table[row];
    return AngleInRadians(o, SlotValue(table, row, 3, at, o.Angle));
}

// Non-finite counts fall back to 3; others are truncated then clamped, so 2.7 gives 3, 7.9 gives 7
// and 150 gives 99.
int ClampedSides(double sides) {
    if (!std::isfinite(sides)) return kFewestSides;
    return static_cast<int>(
        std::clamp(std::trunc(sides), double{kFewestSides}, double{kMostSides}));
}

bool BuildRegularPolygon(ObjectTable& table, int row, TPosType& corners) {
    TmyObject& o = table[row];
    const TPos centre = table[o.Parents[0]].Pos;
    const int countSource = SetParent(o, 10);
    // Slot 10's Size counts the sides only once Width already holds a polygon code; otherwise
    // Width − 100 does, so a Width of 100 or less yields 3 sides after clamping.
    const double code = countSource && o.Width > kPolygonCode ? table[countSource].Size
                                                              : std::trunc(o.Width) - kPolygonCode;
    const int n = ClampedSides(code);
    o.Width = static_cast<float>(kPolygonCode + n);
    const TPos normal = PolygonNormal(table, o, centre);
    if (IsTiny(VecLen(normal))) return false;
    const double turn = PolygonTurn(table, row, centre);
    const int side = SetParent(o, 4);
    if (const int radius = SetParent(o, 2)) {
        o.Size = ValueOf(table, radius, centre);
    } else if (side) {
        o.Shape3 = ValueOf(table, side, centre);
        // Circumradius from the side s is s / (2 sin(π/n)): a hexagon of side 1 has radius 1, a
        // square of side 2 about 1.414.
        o.Size = static_cast<float>(o.Shape3 / std::sin(pi / n) * 0.5);
    }
    corners.resize(n);
    for (int k = 0; k < n; ++k) {
        corners[k] = PointOnCircle(centre, normal, 0, 0, o.Size, k * 2 * pi / n + turn);
    }
    // Without a side slot, Shape3 is measured back from the first two corners so it matches Size
    // and n.
    if (!side) o.Shape3 = static_cast<float>(VecDist(corners[0], corners[1]));
    return true;
}

// Sides Size long in the direction of the turn and Shape3 long across it, from the corner.
bool BuildCornerRectangle(ObjectTable& table, int row, TPosType& corners) {
    TmyObject& o = table[row];
    const TPos corner = table[o.Parents[0]].Pos;
    o.Size = SlotValue(table, row, 2, corner, o.Size);
    o.Shape3 = SlotValue(table, row, 4, corner, o.Shape3);
    const TPos normal = PolygonNormal(table, o, corner);
    if (IsTiny(VecLen(normal))) return false;
    const double turn = PolygonTurn(table, row, corner);
    // across stands 90° on from along in the plane, both from the corner; the fourth corner adds
    // the across offset to along, so the loop runs across, corner, along, opposite.
    const TPos across = PointOnCircle(corner, normal, 0, 0, o.Shape3, turn + pi / 2);
    const TPos along = PointOnCircle(corner, normal, 0, 0, o.Size, turn);
    corners = {across, corner, along, VecAdd(along, VecSub(across, corner))};
    return true;
}

// How many vertices a polygon through points has: its code, no more than the leading
// parent slots that are set; all of those when the code names no polygon.
int PolygonVertexCount(const TmyObject& o) {
    int set = 0;
    while (set < kSlotCount && o.Parents[set] > 0) ++set;
    const double code = std::trunc(o.Width) - kPolygonCode;
    // Width 105 with seven leading slots set gives 5 vertices, with four set gives 4; a Width that
    // names no polygon, such as 0, gives all seven.
    return code >= kFewestSides && code <= kMostSides ? std::min(static_cast<int>(code), set) : set;
}

// The plane comes from the first three points, and every point is projected onto it so the patch
// stays flat; collinear first points fail even when later ones are not.
bool BuildPolygonThroughPoints(ObjectTable& table, int row, TPosType& corners) {
    const TmyObject& o = table[row];
    const int n = PolygonVertexCount(o);
    if (n < kFewestSides) return false;
    corners.resize(n);
    for (int k = 0; k < n; ++k) corners[k] = table[o.Parents[k]].Pos;
    const NormalResult plane = PlaneNormal(corners[0], corners[1], corners[2]);
    if (Collinear(corners[0], corners[1], corners[2]) || plane.degenerate) return false;
    for (TPos& c : corners) c = ProjectOntoPlane(c, corners[0], plane.normal);
    return true;
}

bool IsCornerRectangle(const TmyObject& o) { return std::trunc(o.Width) == kRectangleCode; }

// The rectangle code is tested before Invert, so a corner rectangle is built as such whatever
// Invert holds.
bool BuildPolygon(ComputeContext& context, int row, TPosType& corners) {
    ObjectTable& table = context.Table;
    const TmyObject& o = table[row];
    if (IsCornerRectangle(o)) return BuildCornerRectangle(table, row, corners);
    if (o.Invert) return BuildRegularPolygon(table, row, corners);
    return BuildPolygonThroughPoints(table, row, corners);
}

// ---- The scene's coordinate planes ----

// Each spans two axes, in the order that turns its normal along the third.
void CoordinatePlaneCorners(const ObjectTable& table, int row, TPosType& corners) {
    // Rows 5 to 7 take their two axis rows from this table by row − 5 (row 5 spans rows 3 and 4),
    // as offsets of each axis's ends from row 1's position.
    static constexpr std::array<std::pair<int, int>, 3> kSpans{{{3, 4}, {4, 2}, {2, 3}}};
    const auto [u, v] = kSpans[row - 5];
    const TPos origin = table[1].Pos;
    const TPos uLow = VecSub(table[u].Pos, origin), uHigh = VecSub(table[u].RuleX, origin);
    const TPos vLow = VecSub(table[v].Pos, origin), vHigh = VecSub(table[v].RuleX, origin);
    const auto at = [&](const TPos& du, const TPos& dv) { return VecAdd(VecAdd(origin, du), dv); };
    // The corners run round the rectangle, low-low, high-low, high-high, low-high; this order
    // fixes the sign of the normal FinishPatch takes from the first three.
    corners = {at(uLow, vLow), at(uHigh, vLow), at(uHigh, vHigh), at(uLow, vHigh)};
}

// ---- The subtypes ----

using PlaneBuilder = bool (*)(ComputeContext& context, int row, TPosType& corners);

// Pairs the slots a subtype requires, may use and passes on with the builder that fills its
// corners.
struct PlaneConstruction {
    SlotUse Use;
    PlaneBuilder Build = nullptr;
};

// A mask of slots 0 to n − 1, e.g. n = 4 gives 0b1111; n of 64 or more sets every bit instead of
// shifting, as a shift by a type's full width or more is undefined.
SlotMask LeadingSlots(int n) { return n >= 64 ? ~SlotMask{0} : (SlotMask{1} << n) - 1; }

std::optional<PlaneConstruction> ConstructionOf(const TmyObject& o) {
    constexpr SlotMask kCommon = Slots({2, 5, 6, 9}), kPropagates = Slots({0, 1, 2, 6});
    constexpr SlotMask kRectangle = Slots({2, 3, 4, 5, 6, 9});
    if (SubKind::IsAffineImage(o.SubKind)) {
        return PlaneConstruction{
            {kImageSlots.Required, kImageSlots.Optional | Slots({6}), kImageSlots.Propagates},
            BuildPlaneImage};
    }
    switch (o.SubKind) {
        case PlaneSub::ThreePoint:
            return PlaneConstruction{{Slots({0, 1, 2}), kCommon, kPropagates},
                                     BuildThreePointPlane};
        case PlaneSub::PointNormal:
            return PlaneConstruction{{Slots({0, 1}), kCommon, kPropagates}, BuildPointLinePlane};
        case PlaneSub::Parallel:
            return PlaneConstruction{{Slots({0, 1}), kRectangle, kPropagates},
                                     BuildRectangle<ParallelFrame>};
        case PlaneSub::Perpendicular:
            return PlaneConstruction{{Slots({0, 1}), kRectangle, kPropagates},
                                     BuildRectangle<PerpendicularFrame>};
        case PlaneSub::Middle:
            return PlaneConstruction{{Slots({0, 1}), kRectangle, kPropagates},
                                     BuildRectangle<MiddleFrame>};
        case PlaneSub::Polygon:
            if (o.Invert || IsCornerRectangle(o)) {
                return PlaneConstruction{{Slots({0, 1}), Slots({2, 3, 4, 5, 6, 10}), kPropagates},
                                         BuildPolygon};
            } else {
                // A polygon through points requires and passes on exactly the leading slots it
                // uses as vertices: code 105 with seven set ties only the first five.
                const SlotMask vertices = LeadingSlots(PolygonVertexCount(o));
                return PlaneConstruction{{vertices, 0, vertices}, BuildPolygon};
            }
        default:
            return std::nullopt;  // custom-transform images, and no construction at all
    }
}

// A point in parent 1 built on by a line, circle or plane in parent 0 goes first.
void PointFirst(const ComputeContext& context, int row) {
    TmyObject& o = context.Table[row];
    if (!UsableParent(context, row, o.Parents[0]) || !UsableParent(context, row, o.Parents[1])) {
        return;
    }
    const int k0 = context.Table[o.Parents[0]].Kind, k1 = context.Table[o.Parents[1]].Kind;
    if (k1 == 1 && k0 >= 2 && k0 <= 4) {
        // Links are swapped alongside so each link stays with its parent.
        std::swap(o.Parents[0], o.Parents[1]);
        std::swap(o.Links[0], o.Links[1]);
    }
}

// A band needs a nonzero Thick and Style 0 or 10; a polygon gets one only with Invert set, so a
// corner rectangle without Invert has none.
bool HasBand(const TmyObject& o) {
    return o.Thick != 0 && (o.Style == 0 || o.Style == 10) &&
           (o.SubKind != PlaneSub::Polygon || o.Invert);
}

// Corners, equation and measures from the first corners, the closed boundary with its
// lengths, the band, and the edges and vertices the polygon owns.
bool FinishPatch(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    TPosType& v = table.RowVerts[row];
    if (v.size() < 3) return false;
    o.Pos = v[0];
    o.RuleX = v[1];
    o.RuleY = v[2];
    o.Param = v.size() > 3 ? v[3] : v[0];
    const NormalResult plane = PlaneNormal(o.Pos, o.RuleX, o.RuleY);
    if (plane.degenerate) return false;
    TPos n = Direction(plane.normal);
    if (IsTiny(n.z)) n.z = 0;
    o.PlaneEq = n;
    // PlaneEq is n with w = −n·Pos, so n·p + w is zero for every point p of the plane.
    o.PlaneEq.w = -VecDot(n, o.Pos);
    o.RuleZ = FootOnLineAB(o.Pos, o.RuleX, o.RuleY, false).foot;
    o.RuleZ.w = static_cast<float>(VecDist(o.RuleZ, o.Pos));
    o.RuleX.w = static_cast<float>(VecDist(o.RuleZ, o.RuleX));
    o.ColorNum() = static_cast<float>(VecDist(o.RuleX, o.RuleY));
    // The first corner is appended to close the loop before lengths are taken; a triangle from
    // SetCorners, already ending in its first corner, then ends with it twice.
    v.push_back(v[0]);
    table.RowJoin[row].assign(v.size(), true);
    PolylineLengths(table, row);
    TLocaType& band = table.RowCurves[row];
    band.clear();
    // The band list is cleared first so a row that loses its band draws none; the band is the
    // closed boundary shifted Thick along n.
    if (HasBand(o)) {
        band.emplace_back(v.size());
        for (size_t i = 0; i < v.size(); ++i) band[0][i] = VecAddScaled(v[i], n, o.Thick);
    }
    return true;
}

// Member rows follow the plane row, edges first, then vertices; edge e runs from corner e to the
// next, wrapping round, and members beyond the corner count are left as they were.
void WriteMembers(ObjectTable& table, int row) {
    const MemberBlock block = GeneratedMembers(table, row);
    const std::span<const TPos> corners = OpenBoundary(table.RowVerts[row]);
    const int m = static_cast<int>(corners.size());
    for (int e = 0; e < std::min(block.Edges, m); ++e) {
        TmyObject& edge = table[row + 1 + e];
        edge.Pos = edge.Param1 = corners[e];
        edge.RuleX = edge.RuleZ = corners[(e + 1) % m];
        edge.PlaneEq = UnitDirection(edge.RuleX, edge.Pos);
        edge.Size = edge.PlaneEq.w;
        edge.Undefined = false;
    }
    for (int k = 0; k < std::min(block.Vertices, m); ++k) {
        TmyObject& vertex = table[row + 1 + block.Edges + k];
        vertex.Pos = corners[k];
        vertex.Pos.w = 1;
        vertex.Undefined = false;
    }
}

bool IsCoordinatePlane(int row) { return row >= 5 && row <= 7; }

}  // namespace

// Averages each distinct corner once, so a doubled corner does not pull the centre: (0,0,0),
// (3,0,0), (0,3,0), (0,0,0) gives (1,1,0); with no corners the result is the row's Pos.
TPos PolygonCentroid(const ObjectTable& table, int row) {
    const std::span<const TPos> corners = OpenBoundary(table.RowVerts[row]);
    double x = 0, y = 0, z = 0;
    int count = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto repeats = [&](const TPos& earlier) { return VecEqual(earlier, corners[i]); };
        if (std::any_of(corners.begin(), corners.begin() + i, repeats)) continue;
        x += corners[i].x;
        y += corners[i].y;
        z += corners[i].z;
        ++count;
    }
    if (count == 0) return table[row].Pos;
    return MakeVec(x / count, y / count, z / count);
}

// A Graham scan in a flat projection moves the hull, in turning order, to the front of points and
// returns its size; later entries keep their old values, and fewer than three points come back
// unchanged.
int ConvexHull(std::span<TPos> points) {
    const int n = static_cast<int>(points.size());
    if (n < 3) return n;
    // Project onto the coordinate plane that shows the first triangle largest.
    const auto projected = [](DroppedAxis axis, const TPos& p) {
        switch (axis) {
            case DroppedAxis::Z:
                return std::pair{double{p.x}, double{p.y}};
            case DroppedAxis::Y:
                return std::pair{double{p.x}, double{p.z}};
            default:
                return std::pair{double{p.y}, double{p.z}};
        }
    };
    // Starting largest at −1 makes the first of kDroppedAxes win when all three areas are zero.
    DroppedAxis drop = DroppedAxis::Z;
    double largest = -1;
    for (const DroppedAxis axis : kDroppedAxes) {
        const double area =
            std::abs(Cross2D(VecSub(points[1], points[0]), VecSub(points[2], points[0]), axis));
        if (area > largest) {
            largest = area;
            drop = axis;
        }
    }
    struct Flat {
        double u, v;
        TPos p;
    };
    std::vector<Flat> flat;
    for (const TPos& p : points) {
        const auto [u, v] = projected(drop, p);
        flat.push_back({u, v, p});
    }
    // The pivot is the lowest v, ties broken by the lowest u, so every other point lies at an
    // angle in [0, π] from it.
    const auto lowest = std::min_element(
        flat.begin(), flat.end(),
        [](const Flat& a, const Flat& b) { return a.v < b.v || (a.v == b.v && a.u < b.u); });
    std::iter_swap(flat.begin(), lowest);
    const Flat start = flat[0];
    std::sort(flat.begin() + 1, flat.end(), [&](const Flat& a, const Flat& b) {
        const double ta = std::atan2(a.v - start.v, a.u - start.u);
        const double tb = std::atan2(b.v - start.v, b.u - start.u);
        // Equal angles put the nearer point first, so collinear runs from the pivot are walked
        // outwards.
        if (ta != tb) return ta < tb;
        return Len3(a.u - start.u, a.v - start.v, 0) < Len3(b.u - start.u, b.v - start.v, 0);
    });
    const auto turn = [](const Flat& a, const Flat& b, const Flat& c) {
        return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
    };
    std::vector<Flat> hull;
    for (const Flat& f : flat) {
        // Turns at or below Eps, clockwise or straight, pop the last hull point, so collinear
        // middle points are dropped.
        while (hull.size() >= 2 && turn(hull[hull.size() - 2], hull.back(), f) <= Eps()) {
            hull.pop_back();
        }
        // A point within Eps of the last kept one is skipped, so duplicates count once.
        if (hull.empty() || Len3(f.u - hull.back().u, f.v - hull.back().v, 0) > Eps()) {
            hull.push_back(f);
        }
    }
    for (size_t i = 0; i < hull.size(); ++i) points[i] = hull[i].p;
    return static_cast<int>(hull.size());
}

void ComputePlane(ComputeContext& context, int row, bool) {
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    if (IsCoordinatePlane(row)) {
        CoordinatePlaneCorners(table, row, table.RowVerts[row]);
        o.Width = 4;
        o.Undefined = !FinishPatch(table, row);
        return;
    }
    const auto construction = ConstructionOf(o);
    if (!construction) {
        o.Undefined = true;
        return;
    }
    const bool image = SubKind::IsAffineImage(o.SubKind);
    // The swap comes before ParentsUndefined so the check and the build both see the point in slot
    // 0.
    if (!image) PointFirst(context, row);
    o.Undefined = ParentsUndefined(context, row, construction->Use);
    if (o.Undefined) return;
    // Slot 5 of an image is one of its defining objects.
    const bool thickFromSlot =
        !image && (o.SubKind != PlaneSub::Polygon || o.Invert || IsCornerRectangle(o));
    // For a polygon through points slot 5 may be a vertex, so Thick comes from slot 5 only in the
    // other cases.
    if (const int thick = SetParent(o, 5); thick && thickFromSlot) o.Thick = table[thick].Size;
    if (o.SubKind <= PlaneSub::Middle) {
        o.Angle = SlotValue(table, row, 9, table[o.Parents[0]].Pos, o.Angle);
        if (o.SubKind < PlaneSub::Parallel && o.Angle == 0) o.Angle = 1;
    }
    const bool built = construction->Build(context, row, table.RowVerts[row]);
    o.Undefined = !built || !FinishPatch(table, row);
    if (!o.Undefined) WriteMembers(table, row);
}

}  // namespace varn3d

// Points: free, bound, closest, intersection and midpoints, and the operations every
// construction kind shares (parent slots, values of objects, polylines and their crossings).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "geometry/compute_context.h"

namespace varn3d {

// Degrees per radian, as angles entered in degrees are converted.
inline constexpr double kDegree = 57.29578;

// x, y and z of v, w and tag cleared: a stored point or plane read as a direction.
TPos Direction(const TPos& v);

// An angle as the object's Degree flag says it was entered, in radians.
double AngleInRadians(const TmyObject& o, double angle);

// ---- Parent slots ----

using SlotMask = uint64_t;

constexpr SlotMask Slots(std::initializer_list<int> slots) {
    SlotMask mask = 0;
    for (const int s : slots) mask |= SlotMask{1} << s;
    return mask;
}

// Which parent slots a construction reads.
struct SlotUse {
    SlotMask Required = 0;    // must name a usable row
    SlotMask Optional = 0;    // read when set (above 0); then it must name a usable row
    SlotMask Propagates = 0;  // an Undefined parent here makes the object Undefined
};

// An earlier row that objects may be built on: not the defaults, arrow or grid rows, and
// row 0 (the point under the mouse) only while a construction is previewed.
bool UsableParent(const ComputeContext& context, int row, int parent);

// A parent the object reads is missing, unusable or (where it propagates) Undefined.
bool ParentsUndefined(const ComputeContext& context, int row, const SlotUse& use);

// The row in `slot` when it is set, else 0. Only for slots ParentsUndefined has checked.
int SetParent(const TmyObject& o, int slot);

// The alpha of Color from the value of the object in slot 12, when that is a construction.
void TakeAlphaFromSlot12(ObjectTable& table, int row);

// ---- Values and nearest points ----

// The number an object contributes as a parameter: a point its distance from `ref` (a
// bound point its parameter, a rotated or scaled point its angle or factor); any other
// object its Size.
float ValueOf(const ObjectTable& table, int row, const TPos& ref);

// ValueOf the object in `slot` when that slot is set, else `fallback`.
float SlotValue(const ObjectTable& table, int row, int slot, const TPos& ref, float fallback);

// The point of a point, line, circle, plane or conic nearest to p (the foot on a line,
// the projection into the plane of the others); p itself for other kinds. With
// `withDistance` w is the distance from p.
TPos NearestPointOnObject(const ObjectTable& table, const TPos& p, int row, bool withDistance);

// Places the point `row` at fraction Size of the length of host's polyline, wrapping
// Size into [0, 1] and storing it back; PlaneEq becomes the direction of the segment
// that carries it. False when the polyline has fewer than two vertices.
bool PointAlongPolyline(ObjectTable& table, int row, int host);

// Two unit directions along one line, either way, to the rounding of stored floats.
bool ParallelDirections(const TPos& a, const TPos& b);

// The axis directions are turned against: z, or y for a direction along z.
TPos DefaultAxis(const TPos& direction);

// n·p + d for the plane (n, d) = (x, y, z, w).
double SignedDistance(const TPos& plane, const TPos& p);

struct PolylineNearest {
    TPos Point;       // w: the distance from the point asked about
    int Segment = 0;  // the segment (from vertex Segment to Segment + 1) it lies on
};

// The point of the polyline nearest to p, the first found on ties; a single vertex is its
// own nearest point. Empty when there are no vertices.
std::optional<PolylineNearest> NearestOnPolyline(std::span<const TPos> verts, const TPos& p);

// The vertices of a closed boundary without the vertex that closes it.
std::span<const TPos> OpenBoundary(const TPosType& verts);

// Turns p from a local frame whose z axis is `axis` onto that axis and moves it to origin.
TPos OrientToAxis(TPos p, const TPos& origin, const TPos& axis);

// How many rows beyond the first an intersection of objects of these kinds needs.
int IntersectionExtraRows(int kindA, int kindB);

// ---- Polyline crossings ----

inline constexpr int kMaxHits = 32;

// Intersection points found, in order; a point found but outside what the construction
// keeps is recorded as not Defined so that the rows after it keep their places.
struct Hits {
    std::array<TPos, kMaxHits> Points{};
    std::array<bool, kMaxHits> Defined{};
    int Count = 0;

    bool Full() const { return Count >= kMaxHits; }
    void Add(const TPos& p, bool defined = true);
    // Adds p unless it repeats the last point found.
    void AddDistinct(const TPos& p);
    std::span<const TPos> Found() const { return {Points.data(), static_cast<size_t>(Count)}; }
};

// Crossings of segment pq with the joined segments of host's polyline; w of each point
// is the index of the segment it lies on.
void IntersectSegmentPolyline(const ObjectTable& table, int host, const TPos& p, const TPos& q,
                              bool firstOnly, Hits& hits);

// Crossings of the polylines of rows a and b, at most `max` of them.
void IntersectPolylines(const ObjectTable& table, int a, int b, bool firstOnly, int max,
                        Hits& hits);

// Where the joined segments of row a's polyline cross `plane`, at most `max` of them.
void IntersectPolylinePlane(const ObjectTable& table, int a, const TPos& plane, int max,
                            Hits& hits);

// Where segment pq passes through the faces.
void IntersectSegmentMesh(std::span<const MeshFace> faces, const TPos& p, const TPos& q,
                          Hits& hits);

// Where the joined segments of row a's polyline pass through the faces.
void IntersectPolylineMesh(const ObjectTable& table, int a, std::span<const MeshFace> faces,
                           int max, Hits& hits);

// ---- The point routine and the hosts of bound points ----

void ComputePoint(ComputeContext& context, int row, bool listsOnly);

bool PlaceOnPoint(ComputeContext& context, int point, int host);
bool PlaceOnLine(ComputeContext& context, int point, int host);
bool PlaceOnCircle(ComputeContext& context, int point, int host);
bool PlaceOnPlane(ComputeContext& context, int point, int host);
bool PlaceOnCurve(ComputeContext& context, int point, int host);
bool PlaceOnSolid(ComputeContext& context, int point, int host);
bool PlaceOnIteration(ComputeContext& context, int point, int host);

}  // namespace varn3d

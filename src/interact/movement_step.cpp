// One tick of a movement button's pair: a free point, a bound point or a parameter moved
// toward its target by the button's step, arriving exactly.
#include "interact/movement_step.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "computed/measurements.h"
#include "geometry/intersections.h"
#include "geometry/points.h"
#include "geometry/recompute.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"
#include "interact/button_lists.h"

namespace varn3d {
namespace {

constexpr int kPairs = 23;
constexpr double kArrivedDistance = 1e-4;

bool IsKind(const TmyObject& o, int32_t kind, int32_t subKind) {
    return o.Kind == kind && o.SubKind == subKind;
}

bool HasHost(const ObjectTable& table, const TmyObject& point) {
    return table.IsObjectRow(point.Parents[1]) && table[point.Parents[1]].Alive();
}

// The value `c` (a fraction of the host) as the point's parameter on that host.
void SetBoundValue(const ObjectTable& table, TmyObject& m, double c) {
    const TmyObject& h = table[m.Parents[1]];
    const bool fullCircle = h.Kind == Kind::Circle && (h.SubKind == CircleSub::PointNormal ||
                                                       h.SubKind == CircleSub::ThreePoint);
    const bool arcByLength = h.Kind == Kind::Circle && m.Invert && !fullCircle &&
                             !table.RowVerts[size_t(m.Parents[1])].empty();
    double size = c;
    if (h.Kind == Kind::Line && m.Invert) size = c * h.Size;
    if (fullCircle) size = m.Degree ? c * 360 : c * 2 * std::numbers::pi;
    if (arcByLength) size = c * table.RowVerts[size_t(m.Parents[1])].back().w;
    if (m.Shadow && (h.Kind == Kind::Line || h.Kind == Kind::Circle))
        size = std::clamp(size, double{m.RuleY.x}, double{m.RuleY.z});
    m.Size = static_cast<float>(size);
}

// One step of `value` toward `goal`; lands exactly on it within a step.
double Toward(double value, double goal, double step) {
    if (IsTiny(step) || std::abs(goal - value) <= step) return goal;
    return value > goal ? value - step : value + step;
}

bool StepFree(ComputeContext& compute, const TmyObject& b, int mover, int first) {
    TmyObject& m = compute.Table[mover];
    const TmyObject& t = compute.Table[b.Parents[size_t(first + 1)]];
    const TPos goal = b.Sected ? t.Pos : b.SlotPos[size_t(first)];
    const double v = std::abs(b.Angle);
    if (IsTiny(v) || VecDist(m.Pos, goal) <= v) {
        m.Pos.x = goal.x, m.Pos.y = goal.y, m.Pos.z = goal.z;
    } else {
        const TPos moved = VecAddScaled(m.Pos, UnitDirection(goal, m.Pos), v);
        m.Pos.x = moved.x, m.Pos.y = moved.y, m.Pos.z = moved.z;
    }
    m.Dirty = true;
    RecomputeRange(compute, mover, compute.Table.LastRow);
    return VecDist(compute.Table[mover].Pos, goal) < kArrivedDistance;
}

// The corners a plane's outline uses: 99 means four, above 100 the count less 100, and
// never more than the list holds.
size_t OutlineCorners(const TmyObject& plane, size_t listed) {
    int n = std::isfinite(plane.Width) ? int(std::clamp(plane.Width, 0.0f, 1e6f)) : 0;
    if (n == 99) n = 4;
    if (n > 100) n -= 100;
    return std::min(size_t(n), listed);
}

// The nearest point of the outline: its first corner or a point on one of its edges.
TPos NearestOnOutline(const TPos& p, std::span<const TPos> corners) {
    TPos best = corners[0];
    for (size_t i = 0; i < corners.size(); ++i) {
        const TPos q = ClosestPointOnSegment(p, corners[i], corners[(i + 1) % corners.size()]);
        if (VecDist(p, q) < VecDist(p, best)) best = q;
    }
    return best;
}

// A point on a plane heads for the target's foot in the plane (kept inside the outline
// with Shadow) in its two plane coordinates, the ones the placement reads back.
bool StepOnPlane(ComputeContext& compute, TmyObject& m, const TPos& target, double step) {
    const ObjectTable& table = compute.Table;
    const TmyObject& h = table[m.Parents[1]];
    const TPosType& v = table.RowVerts[size_t(m.Parents[1])];
    if (v.size() < 3) return true;
    TPos f = NearestPointOnObject(table, target, m.Parents[1], false);
    const std::span<const TPos> corners(v.data(), OutlineCorners(h, v.size()));
    if (m.Shadow && corners.size() >= 3 && !PointInConvexPolygon(f, corners))
        f = NearestOnOutline(f, corners);
    // The placement walks along V1 -> V2, then toward V0 from the plane's RuleZ; the two
    // need not be square, so the coordinates solve both at once.
    const TPos e1 = UnitDirection(v[2], v[1]), e2 = UnitDirection(v[0], h.RuleZ);
    const double g = VecDot(e1, e2), det = 1 - g * g;
    if (IsTiny(det)) return true;
    const TPos offset = VecSub(f, v[1]);
    const double o1 = VecDot(offset, e1), o2 = VecDot(offset, e2);
    const double along = (o1 - g * o2) / det, across = (o2 - g * o1) / det;
    const double distance = VecDist(m.Pos, f);
    const double share = IsTiny(distance) ? 1 : step / distance;
    if (share >= 1) {
        m.Size = float(along), m.Angle = float(across);
        return true;
    }
    m.Size = float(m.Size + share * (along - m.Size));
    m.Angle = float(m.Angle + share * (across - m.Angle));
    return false;
}

// Arrival is by the value along the host: a target off the host is reached where the
// point comes nearest to it.
bool StepBound(ComputeContext& compute, const TmyObject& b, int mover, int first) {
    ObjectTable& table = compute.Table;
    const int target = b.Parents[size_t(first + 1)];
    TmyObject& m = table[mover];
    if (!HasHost(table, m)) return true;
    const double v = std::abs(b.Angle);
    if (table[m.Parents[1]].Kind == Kind::Plane && !m.Mask && !IsTiny(v)) {
        const TPos goal = b.Sected ? table[target].Pos : b.SlotPos[size_t(first)];
        const bool arrived = StepOnPlane(compute, m, goal, v);
        m.Dirty = true;
        RecomputeRange(compute, mover, table.LastRow);
        return arrived;
    }
    const double goal =
        b.Sected ? UnclampedBoundValue(table, target, m.Parents[1]) : b.SlotPos[size_t(first)].tag;
    const double c = Toward(UnclampedBoundValue(table, mover, m.Parents[1]), goal, v);
    SetBoundValue(table, m, c);
    m.Dirty = true;
    RecomputeRange(compute, mover, table.LastRow);
    return IsTiny(c - goal) || VecDist(table[mover].Pos, table[target].Pos) < kArrivedDistance;
}

bool StepParameter(ComputeContext& compute, const TmyObject& b, int mover, int first) {
    ObjectTable& table = compute.Table;
    TmyObject& m = table[mover];
    const float goal =
        b.Sected ? table[b.Parents[size_t(first + 1)]].Size : b.SlotPos[size_t(first)].tag;
    m.Size = static_cast<float>(Toward(m.Size, goal, std::abs(b.Angle)));
    m.Dirty = true;
    RecomputeRange(compute, mover, table.LastRow);
    return IsTiny(table[mover].Size - goal);
}

}  // namespace

void CaptureTargets(ObjectTable& table, int button) {
    for (int i = 0; i < kPairs; ++i) {
        if (!CompletePair(table, button, 2 * i)) continue;
        TmyObject& b = table[button];
        const TmyObject& m = table[b.Parents[size_t(2 * i)]];
        const int target = b.Parents[size_t(2 * i + 1)];
        TPos& slot = b.SlotPos[size_t(2 * i)];
        slot = table[target].Pos;
        slot.w = 0;
        slot.tag = 0;
        if (IsKind(m, Kind::Point, PointSub::Bound) && HasHost(table, m))
            slot.tag = static_cast<float>(UnclampedBoundValue(table, target, m.Parents[1]));
        if (IsKind(m, Kind::Calculation, CalculationSub::Parameter)) slot.tag = table[target].Size;
    }
}

bool StepMover(ComputeContext& compute, int button, int first) {
    const TmyObject& b = compute.Table[button];
    const int mover = b.Parents[size_t(first)];
    const TmyObject& m = compute.Table[mover];
    if (IsKind(m, Kind::Point, PointSub::Free)) return StepFree(compute, b, mover, first);
    if (IsKind(m, Kind::Point, PointSub::Bound)) return StepBound(compute, b, mover, first);
    if (IsKind(m, Kind::Calculation, CalculationSub::Parameter))
        return StepParameter(compute, b, mover, first);
    return true;
}

bool AllArrived(const ObjectTable& table, int button) {
    for (int first = 0; CompletePair(table, button, first); first += 2) {
        if (table[button].SlotPos[size_t(first)].w != 1) return false;
    }
    return true;
}

}  // namespace varn3d

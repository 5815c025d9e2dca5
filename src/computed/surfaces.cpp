// Surfaces of revolution, ruled surfaces, locus surfaces and their images.
#include "computed/surfaces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "computed/locus_sampling.h"
#include "geometry/circles.h"
#include "geometry/images.h"
#include "geometry/points.h"
#include "geometry/shapes.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

// A full turn in radians, the limit of a revolution's sweep.
constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kDefaultTurnSteps = 36;

// Each set goes to ParentsUndefined before its builder runs.
constexpr SlotUse kRevolutionSlots{Slots({0, 1}), Slots({2, 3}), Slots({0, 1, 2, 3})};
constexpr SlotUse kRuledSlots{Slots({0, 1}), 0, Slots({0, 1})};
constexpr SlotUse kLocusSurfaceSlots{Slots({0, 1}), 0, Slots({1})};

bool IsSurfaceImage(int subKind) {
    return SubKind::IsAffineImage(subKind) || subKind == SubKind::CustomTransform ||
           subKind == SubKind::Inversion;
}

// Kinds whose vertex list is the curve a surface is built on.
bool IsCurveGuide(int kind) {
    return (kind >= Kind::Circle && kind <= Kind::Solid) || kind == Kind::IntersectionCurve ||
           kind == Kind::FunctionCurve || kind == Kind::Path || kind == Kind::Conic;
}

// Curves that may carry breaks in RowJoin.
bool HasBreaks(int kind) {
    return kind == Kind::Locus || kind == Kind::IntersectionCurve || kind == Kind::FunctionCurve ||
           kind == Kind::Path || kind == Kind::Conic;
}

// ---- Surface of revolution ----

// The points a generator offers: a point itself, a line's ends and the points between them,
// or a curve's vertices. Empty when there is nothing to turn.
TPosType GeneratorPoints(const ObjectTable& table, int generator, int pieces) {
    const TmyObject& g = table[generator];
    // A point generator yields one ring and a line yields pieces + 1 evenly spaced points; pieces
    // = 4 gives fractions 0, 0.25, 0.5, 0.75 and 1.
    if (g.Kind == Kind::Point) return {g.Pos};
    if (g.Kind == Kind::Line) {
        TPosType points;
        for (int i = 0; i <= pieces; ++i) {
            points.push_back(VecAddScaled(g.Pos, VecSub(g.RuleX, g.Pos), double(i) / pieces));
        }
        return points;
    }
    if (IsCurveGuide(g.Kind)) return table.RowVerts[generator];
    return {};
}

struct Sweep {
    double Start = 0, Total = 0, Step = 0;
    int Steps = 0;
};

// The angle turned, at most a full turn either way, in steps of a full turn cut into
// Style parts (36 when unset), the last one shortened onto the end.
bool SweepOf(const ObjectTable& table, int row, Sweep& s) {
    const TmyObject& o = table[row];
    const TPos at = o.Pos;
    // Slot 2 or Shape3 gives the total angle, and slot 3 or Angle gives the start.
    const double total = AngleInRadians(o, SlotValue(table, row, 2, at, o.Shape3));
    const double start = AngleInRadians(o, SlotValue(table, row, 3, at, o.Angle));
    if (!std::isfinite(total) || !std::isfinite(start)) return false;
    s.Total = std::clamp(total, -kTurn, kTurn);
    s.Start = start;
    // Style is clamped to 3..kMaxTurnSteps when set. With the default 36 parts the step is 10
    // degrees, and a 95-degree total gives ceil(9.5) = 10 steps, the last one 5 degrees.
    const int parts = o.Style > 0 ? std::clamp(o.Style, 3, kMaxTurnSteps) : kDefaultTurnSteps;
    s.Step = kTurn / parts;
    // A last step of a ten-thousandth of a step is rounding of the stored angle, not a step.
    s.Steps = std::max(1, int(std::ceil(std::abs(s.Total) / s.Step - 1e-4)));
    return true;
}

TPosType Ring(const TPos& p, const TPos& origin, const TPos& axis, const Sweep& s) {
    const double along = VecDot(VecSub(p, origin), axis);
    // foot is the perpendicular foot of p on the axis; axis must be a unit vector for `along` to
    // be a true distance.
    TPos foot = VecAddScaled(origin, axis, along);
    foot.w = 0;
    const double radius = VecDist(p, foot);
    // A point on the axis has no angle of its own, so it starts at 0 and its ring collapses onto
    // the point.
    const double first = IsTiny(radius) ? 0 : AngleOnCircle(p, foot, radius, axis);
    TPosType ring;
    for (int j = 0; j <= s.Steps; ++j) {
        // The last point uses the exact total so the ring ends on the sweep's end, and copysign
        // turns negative totals the other way. Each ring has Steps + 1 points.
        const double turned = j == s.Steps ? std::abs(s.Total) : j * s.Step;
        const double angle = first + s.Start + std::copysign(turned, s.Total);
        ring.push_back(PointOnCircle(foot, axis, 0, 0, radius, angle));
    }
    return ring;
}

bool BuildRevolution(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    const int generator = o.Parents[0];
    const TmyObject& axisLine = table[o.Parents[1]];
    if (axisLine.Kind != Kind::Line) return false;
    const TPos axis = UnitDirection(axisLine.RuleX, axisLine.Pos);
    // A tiny w from UnitDirection means the axis line has no usable direction.
    if (IsTiny(axis.w)) return false;
    Sweep sweep;
    if (!SweepOf(table, row, sweep)) return false;
    const int pieces =
        std::clamp(std::isfinite(o.Size) ? int(std::trunc(o.Size)) : 1, 1, kMaxRevolvedPieces);
    if (table[generator].Kind == Kind::Line) o.Size = float(pieces);
    const TPosType points = GeneratorPoints(table, generator, pieces);
    if (points.empty()) return false;
    TLocaType& rings = table.RowCurves[row];
    for (const TPos& p : points) rings.push_back(Ring(p, axisLine.Pos, axis, sweep));
    // Rings match the generator's vertices one for one, so the generator's breaks apply unchanged.
    if (HasBreaks(table[generator].Kind)) table.RowJoin[row] = table.RowJoin[generator];
    return true;
}

// ---- Ruled surface ----

struct Guide {
    int Row = 0;
    int Kind = 0;
    size_t Count = 0;  // vertices of a curve guide

    TPos At(const ObjectTable& table, double f) const {
        const TmyObject& g = table[Row];
        if (Kind == Kind::Line) return VecAddScaled(g.Pos, VecSub(g.RuleX, g.Pos), f);
        if (Count == 0) return g.Pos;
        // A curve guide takes the vertex nearest the fraction: Count 5 and f = 0.3 give
        // lround(1.2) = 1. Index is reached only when Count is above 0.
        return table.RowVerts[Row][Index(f)];
    }
    size_t Index(double f) const { return size_t(std::lround(f * double(Count - 1))); }
    bool Joined(const ObjectTable& table, double f) const {
        const TLinkType& join = table.RowJoin[Row];
        // Guides that cannot carry breaks are always joined, and indices past the join list count
        // as joined.
        return !HasBreaks(Kind) || Index(f) >= join.size() || join[Index(f)];
    }
    TColor ColorAt(const ObjectTable& table, double f) const {
        const TPosColor& colors = table.RowColors[Row];
        return Count > 0 && Index(f) < colors.size() ? colors[Index(f)] : table[Row].Color;
    }
};

std::optional<Guide> GuideOf(const ObjectTable& table, int row) {
    const int kind = table[row].Kind;
    if (kind == Kind::Point || kind == Kind::Line) return Guide{row, kind, 0};
    if (!IsCurveGuide(kind)) return std::nullopt;
    const size_t count = table.RowVerts[row].size();
    // A curve guide needs at least two vertices to span the rulings.
    if (count < 2) return std::nullopt;
    return Guide{row, kind, count};
}

bool BuildRuled(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    auto a = GuideOf(table, o.Parents[0]);
    auto b = GuideOf(table, o.Parents[1]);
    if (!a || !b) return false;
    // After the swap, the guide with the lower Kind value gives each ruling's first end.
    if (b->Kind < a->Kind) std::swap(a, b);
    if (a->Kind == Kind::Point && b->Kind == Kind::Point) return false;
    const size_t curveCount = std::max(a->Count, b->Count);
    const int lines = curveCount > 0 ? int(std::min<size_t>(curveCount, kMaxRulings))
                                     : std::clamp(o.Style, 1, kMaxRulings - 1) + 1;
    TLocaType& rulings = table.RowCurves[row];
    TLinkType& join = table.RowJoin[row];
    TLocaColor& colors = table.RowCurveColors[row];
    for (int k = 0; k < lines; ++k) {
        const double f = lines > 1 ? double(k) / (lines - 1) : 0;
        rulings.push_back({a->At(table, f), b->At(table, f)});
        // The first ruling is never joined; each later one is joined only where neither guide has
        // a break at f.
        join.push_back(k > 0 && a->Joined(table, f) && b->Joined(table, f));
        // End colours are kept only when Shadow is set, taken from the guides' vertex colours or
        // else from each guide's own Color.
        if (o.Shadow) colors.push_back({a->ColorAt(table, f), b->ColorAt(table, f)});
    }
    return true;
}

// ---- Locus surface ----

// The polyline of the traced curve as it stands: a line's two ends or a curve's vertices.
TPosType TracedPolyline(const ObjectTable& table, int traced) {
    const TmyObject& t = table[traced];
    // An undefined, point or other non-curve trace gives an empty list, which the sampler treats
    // as a gap.
    if (t.Undefined) return {};
    if (t.Kind == Kind::Line) return {t.Pos, t.RuleX};
    return IsCurveGuide(t.Kind) ? table.RowVerts[traced] : TPosType{};
}

bool BuildLocusSurface(ComputeContext& context, int row) {
    TLocaType rows;
    TLinkType join;
    size_t total = 0;
    bool gap = false;
    const bool ran = SampleLocus(context, row, [&](const ObjectTable& t, int traced) {
        TPosType line = TracedPolyline(t, traced);
        // A sample that is too short, or that would push the total vertex count past
        // kMaxLocusSurfaceVerts, is skipped and marks a gap. The next accepted row is then not
        // joined to the one before it.
        if (line.size() < 2 || total + line.size() > size_t(kMaxLocusSurfaceVerts)) {
            gap = true;
            return;
        }
        for (TPos& p : line) p.w = 0;
        total += line.size();
        // The first accepted row is never joined.
        join.push_back(!rows.empty() && !gap);
        rows.push_back(std::move(line));
        gap = false;
    });
    // The row's lists are written only on success; a locus surface needs at least two accepted
    // rows.
    if (!ran || rows.size() < 2) return false;
    context.Table.RowCurves[row] = std::move(rows);
    context.Table.RowJoin[row] = std::move(join);
    return true;
}

// ---- Images ----

bool BuildSurfaceImage(ObjectTable& table, int row) {
    const int source = table[row].Parents[0];
    if (table[source].Kind != Kind::Surface || table.RowCurves[source].empty()) return false;
    const TLocaType curves = table.RowCurves[source];
    if (!MapCurveList(curves, table.RowCurves[row], ImageMapper(table, row))) return false;
    // Joins and curve colours are copied from the source unchanged alongside the mapped curves.
    table.RowJoin[row] = table.RowJoin[source];
    table.RowCurveColors[row] = table.RowCurveColors[source];
    return true;
}

bool Build(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const int sub = table[row].SubKind;
    // Image subkinds are checked before the switch because they are not SurfaceSub values.
    if (IsSurfaceImage(sub)) {
        return !ParentsUndefined(context, row, kImageSlots) && BuildSurfaceImage(table, row);
    }
    switch (sub) {
        case SurfaceSub::Revolution:
            return !ParentsUndefined(context, row, kRevolutionSlots) && BuildRevolution(table, row);
        case SurfaceSub::Ruled:
            return !ParentsUndefined(context, row, kRuledSlots) && BuildRuled(table, row);
        case SurfaceSub::LocusSurface:
            return !ParentsUndefined(context, row, kLocusSurfaceSlots) &&
                   BuildLocusSurface(context, row);
        default:
            return false;
    }
}

}  // namespace

void ComputeSurface(ComputeContext& context, int row, bool listsOnly) {
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    // A compound surface is left as it stands, including its Undefined flag.
    if (table[row].SubKind == SurfaceSub::Compound) return;  // built elsewhere, if at all
    // The row's lists are cleared first because the builders append to them.
    ClearRowGeometry(table, row);
    const bool built = Build(context, row);
    TmyObject& o = table[row];
    o.Undefined = !built;
    // The first vertex of the first curve becomes the surface's position; a failed build leaves
    // Pos unchanged.
    if (built) o.Pos = table.RowCurves[row].front().front();
}

}  // namespace varn3d

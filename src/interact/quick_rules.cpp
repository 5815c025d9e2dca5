// When each quick button and drop-down item shows, and the parent strategies: in order,
// points first, lower kinds first, a ring of pairs, pairing with one point or partner.
#include "interact/quick_rules.h"

#include <algorithm>
#include <iterator>

#include "interact/kind_classes.h"
#include "interact/relations.h"

namespace varn3d {
namespace {

using Q = QuickSelection;
using Rows = std::vector<int>;

// ---- what is selected ----

bool Only(const Q& q, KindMask mask) {
    // True when every selected row's kind lies in `mask`. An empty selection also passes, so
    // callers that need objects also test the counts, as PointsOnly does with P >= 2.
    return std::all_of(q.Sel.begin(), q.Sel.end(),
                       [&](int r) { return InMask(mask, q.KindOf(r)); });
}

// Keeps selection order, so strategies built on it pair objects in the order the user picked them.
Rows OfKinds(const Q& q, KindMask mask) {
    Rows rows;
    std::copy_if(q.Sel.begin(), q.Sel.end(), std::back_inserter(rows),
                 [&](int r) { return InMask(mask, q.KindOf(r)); });
    return rows;
}

bool IsBoundPoint(const TmyObject& o) {
    return o.Kind == Kind::Point && o.SubKind == PointSub::Bound;
}

bool AnyBoundPoint(const Q& q) {
    return std::any_of(q.Sel.begin(), q.Sel.end(), [&](int r) { return IsBoundPoint(q.Table[r]); });
}

// Only for exactly two selected objects. Dependent rejects a row with itself and rows 0 and 1, so
// these never count as built on one another.
bool TwoDependent(const Q& q) { return q.N.N == 2 && Dependent(q.Table, q.Sel[0], q.Sel[1]); }

// A point and one line it is not built on.
bool PointOffLine(const Q& q) { return q.N.N == 2 && q.N.P == 1 && q.N.L == 1 && !TwoDependent(q); }

// Two points, or one point with one line or plane: the centre-and-axis solids.
bool CentreAndAxis(const Q& q) {
    // Example: a point and a plane pass, and two points pass, but two lines or a point with a
    // circle do not.
    return q.N.N == 2 && (q.N.P == 2 || (q.N.P == 1 && (q.N.L == 1 || q.N.F == 1)));
}

bool OneSolidOf(const Q& q, std::initializer_list<int> subKinds) {
    // Only a single selected object that is a solid can pass; its SubKind must then be one of the
    // listed values.
    if (q.N.N != 1 || q.N.S != 1) return false;
    const int sub = q.Table[q.Sel[0]].SubKind;
    return std::find(subKinds.begin(), subKinds.end(), sub) != subKinds.end();
}

// Nothing but points, and at least two of them; Only alone would also accept an empty selection.
bool PointsOnly(const Q& q) { return Only(q, kPoints) && q.N.P >= 2; }
bool ThreePoints(const Q& q) { return q.N.N == 3 && q.N.P == 3; }

// ---- parent strategies ----

ParentLists InOrder(const Q& q) { return {q.Sel}; }

// Points, then lines, then circles and planes, then the rest.
ParentLists PointsFirst(const Q& q) {
    Rows rows = OfKinds(q, kPoints);
    for (KindMask m : {kLines, kCircles | kPlanes, ~(kPoints | kLines | kCircles | kPlanes)}) {
        const Rows more = OfKinds(q, m);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    return {rows};
}

ParentLists LowerKindFirst(const Q& q) {
    // The stable sort orders by kind value and keeps selection order among objects of the same
    // kind.
    Rows rows = q.Sel;
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return q.KindOf(a) < q.KindOf(b); });
    return {rows};
}

// The points as consecutive pairs, the last joined back to the first from three on.
ParentLists Ring(const Q& q) {
    // Non-points are ignored. Points a, b, c give (a,b), (b,c), (c,a); two points give only (a,b);
    // a single point gives no list, so nothing is built.
    const Rows points = OfKinds(q, kPoints);
    ParentLists built;
    const size_t k = points.size();
    for (size_t i = 0; i + 1 < k; ++i) built.push_back({points[i], points[i + 1]});
    if (k >= 3) built.push_back({points[k - 1], points[0]});
    return built;
}

// Two points: one object; one point: it with each other object; one partner: each other
// object with it; anything else builds nothing.
ParentLists Pairing(const Q& q, KindMask partners) {
    // Exactly two points build one object from both, in selection order.
    if (q.N.N == 2 && q.N.P == 2) return {q.Sel};
    ParentLists built;
    const Rows points = OfKinds(q, kPoints);
    if (points.size() == 1) {
        for (const int o : OfKinds(q, ~kPoints)) built.push_back({points[0], o});
        return built;
    }
    // Otherwise exactly one partner must be selected, or nothing is built. Each other object goes
    // in slot 0 and the partner in slot 1.
    const Rows partner = OfKinds(q, partners);
    if (partner.size() != 1) return {};
    for (const int o : q.Sel) {
        if (o != partner[0]) built.push_back({o, partner[0]});
    }
    return built;
}

ParentLists PairWithLines(const Q& q) { return Pairing(q, kLines); }
ParentLists PairWithAxes(const Q& q) { return Pairing(q, kLines | kPlanes); }

// Without points the whole selection becomes one list, ordered by kind.
ParentLists PairOrLowerKind(const Q& q) { return q.N.P > 0 ? PairWithLines(q) : LowerKindFirst(q); }

// The single pair uses the first non-point. This assumes one exists; tag 13's rule asks for two
// objects with one point, which supplies it.
ParentLists EachWithPoint(const Q& q) {
    const Rows points = OfKinds(q, kPoints);
    if (points.size() != 1) return LowerKindFirst(q);
    return {{points[0], OfKinds(q, ~kPoints).front()}};
}

// One bound point per selected curve, the curve in slot 1.
ParentLists OnEachCurve(const Q& q) {
    // Slot 0 holds 0 and so stays empty; one list per selected row builds one point on each curve.
    ParentLists built;
    for (const int r : q.Sel) built.push_back({0, r});
    return built;
}

// Lines rank 0, bodies 2, everything else 1. The stable sort keeps selection order within each
// rank.
ParentLists LineFirst(const Q& q) {
    Rows rows = q.Sel;
    auto rank = [&](int r) {
        return q.KindOf(r) == Kind::Line ? 0 : InMask(kBodies, q.KindOf(r)) ? 2 : 1;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return rank(a) < rank(b); });
    return {rows};
}

// The perpendicular plane's tool takes two points, or a point and two more objects.
ParentLists PerpendicularPlane(const Q& q) {
    // A selection of only points uses its first two in selection order and drops any further
    // points; a mixed selection falls back to PointsFirst.
    if (!Only(q, kPoints)) return PointsFirst(q);
    return {{q.Sel[0], q.Sel[1]}};
}

// The higher row first; one object fills both slots.
ParentLists HigherFirst(const Q& q) {
    // Compares row numbers, not kinds. Example: rows 4 and 9 give {9, 4}; a single row 6 gives {6,
    // 6}.
    if (q.N.N == 1) return {{q.Sel[0], q.Sel[0]}};
    return {{std::max(q.Sel[0], q.Sel[1]), std::min(q.Sel[0], q.Sel[1])}};
}

// A point before a curve; of two points the higher row first.
ParentLists LocusSurface(const Q& q) { return q.N.P == 2 ? HigherFirst(q) : PointsFirst(q); }

// lines.back() is the last selected line, so with two lines the second one picked becomes the
// axis. The other selected object takes slot 0. This needs a line in the selection, which tag 71's
// rule requires.
ParentLists LineSecond(const Q& q) {
    const Rows lines = OfKinds(q, kLines);
    const int axis = lines.back();
    return {{q.Sel[0] == axis ? q.Sel[1] : q.Sel[0], axis}};
}

// One point: in slot 0; two vectors: in slots 3 and 4.
ParentLists VectorParents(const Q& q) {
    // A single point is the one parent. Otherwise slots 0 to 2 hold 0 and stay empty, and the two
    // selected objects fill slots 3 and 4 in selection order.
    if (q.N.P == 1) return {q.Sel};
    return {{0, 0, 0, q.Sel[0], q.Sel[1]}};
}

// The value of a bound point alone reads its carrier as the second parent.
ParentLists BoundValue(const Q& q) {
    // The point's own Parents[1] is taken as the second parent, so building it needs only one
    // selection.
    if (q.N.N == 1) return {{q.Sel[0], q.Table[q.Sel[0]].Parents[1]}};
    return LowerKindFirst(q);
}

// ---- when each shows ----

bool VectorOfPoint(const Q& q) { return q.N.N == 1 && q.N.P == 1; }
// Two objects, both counted in N.L.
bool VectorOfVectors(const Q& q) { return q.N.N == 2 && q.N.L == 2; }

// With nothing but points selected, P and N are equal, so these two tests differ only in their
// names.
bool PolygonByVertices(const Q& q) { return Only(q, kPoints) && q.N.P >= 4; }
bool ConvexPolyhedron(const Q& q) { return Only(q, kPoints) && q.N.N >= 4; }

// Exactly one selected object, counted in F, whose Width is under 100.
bool FrustumOverPolygon(const Q& q) {
    return q.N.N == 1 && q.N.F == 1 && q.Table[q.Sel[0]].Width < 100;
}

bool Locus(const Q& q) {
    // A lone bound point shows the locus unless its carrier row is a plane; on a plane it shows
    // only when Invert is set. A carrier that is not a row counts as not a plane.
    if (q.N.N == 1 && q.N.P == 1 && IsBoundPoint(q.Table[q.Sel[0]])) {
        const TmyObject& point = q.Table[q.Sel[0]];
        const int carrier = point.Parents[1];
        const bool onPlane = q.Table.IsRow(carrier) && q.Table[carrier].Kind == Kind::Plane;
        return !onPlane || point.Invert;
    }
    // Otherwise two objects are needed, one built on the other: two points with at least one
    // bound, or one point and one object counted in V.
    const bool pair = (q.N.P == 2 && AnyBoundPoint(q)) || (q.N.P == 1 && q.N.V == 1);
    return q.N.N == 2 && pair && TwoDependent(q);
}

bool LocusSurfaceShows(const Q& q) {
    // Two points, or a point and a curve; at least one must be bound and one must be built on the
    // other.
    return q.N.N == 2 && ((q.N.P == 1 && q.N.Cu == 1) || q.N.P == 2) && AnyBoundPoint(q) &&
           TwoDependent(q);
}

bool RuledSurface(const Q& q) {
    // Shows for a point off a line, a point with a curve and no line, or two curves without
    // exactly one point.
    const bool curveNotLine = q.N.P == 1 && q.N.Cu == 1 && q.N.L == 0;
    return q.N.N == 2 && (PointOffLine(q) || curveNotLine || (q.N.P != 1 && q.N.Cu == 2));
}

bool PerpendicularPlaneShows(const Q& q) {
    const auto& n = q.N;
    // Example: one point with a circle and a plane passes the last clause; a point, a line and a
    // circle pass the fourth.
    return PointsOnly(q) || (n.N == 2 && n.P == 1 && n.L == 1) ||
           (Only(q, kPoints | kCircles | kPlanes) && n.P == 2 && n.C + n.F == 1) ||
           (Only(q, kPoints | kLines | kCircles | kPlanes) && n.P == 1 && n.L == 1 &&
            n.C + n.F == 1) ||
           (n.N == 3 && Only(q, kPoints | kCircles | kPlanes) && n.P == 1);
}

// ---- the table ----

constexpr int kMeasure = 113;

bool Area(const Q& q) {
    // A lone circle, a lone object counted in F, a solid of subkind 1, 2, 3, 4 or 6, or a surface.
    return q.N.N == 1 && (q.N.C == 1 || q.N.F == 1 || OneSolidOf(q, {1, 2, 3, 4, 6}) ||
                          q.KindOf(q.Sel[0]) == Kind::Surface);
}

const std::vector<QuickRule>& Table() {
    // Built once on first use and kept for the program's life. Entries read Button, Tag, Value,
    // Visible, Take. QuickRuleOf returns the first entry matching tag and value.
    static const std::vector<QuickRule> rules = {
        {12, 12, 0, [](const Q& q) { return q.N.N >= 1 && Only(q, kCurves); }, OnEachCurve},
        {13, 13, 0, [](const Q& q) { return q.N.N == 2 && q.N.P == 1 && q.N.Cu - q.N.F == 1; },
         EachWithPoint},
        {14, 14, 0,
         [](const Q& q) { return q.N.N == 2 && (q.N.Cu == 2 || (q.N.Cu == 1 && q.N.Fa == 1)); },
         LineFirst},
        {15, 15, 0,
         [](const Q& q) {
             // Two points, a point off a line, one curve alone, or one solid whose SubKind is
             // above 5.
             return (q.N.N == 2 && (q.N.P == 2 || PointOffLine(q))) ||
                    (q.N.N == 1 && q.N.Cu == 1) ||
                    (q.N.N == 1 && q.N.S == 1 && q.Table[q.Sel[0]].SubKind > 5);
         },
         PointsFirst},
        {21, 21, 0, PointsOnly, Ring},
        {27, 27, 0, PointsOnly, Ring},
        {28, 28, 0, PointsOnly, Ring},
        {kVectorButton, 22, 0, VectorOfPoint, VectorParents},
        {kVectorButton, 22, 1, VectorOfPoint, VectorParents},
        {kVectorButton, 22, 2, VectorOfVectors, VectorParents},
        {kVectorButton, 22, 3, VectorOfVectors, VectorParents},
        {kVectorButton, 22, 4, VectorOfVectors, VectorParents},
        {23, 23, 0,
         [](const Q& q) { return q.N.N == 2 && q.N.P == 1 && q.N.L + q.N.C + q.N.F == 1; },
         PairWithLines},
        {24, 24, 0,
         [](const Q& q) {
             // Two points, or two of lines, circles and planes with at least one line, or a point
             // with one line or plane.
             return q.N.N == 2 && (q.N.P == 2 || (q.N.L + q.N.C + q.N.F == 2 && q.N.L >= 1) ||
                                   (q.N.P == 1 && q.N.L + q.N.F == 1));
         },
         PairOrLowerKind},
        {29, 29, 0,
         [](const Q& q) {
             // With two objects that are both circles, every selected row must have Shape3 equal
             // to 0.
             const bool plainCircles =
                 q.N.C == 2 && std::all_of(q.Sel.begin(), q.Sel.end(),
                                           [&](int r) { return q.Table[r].Shape3 == 0; });
             // A point with one object counted in Ct also qualifies.
             return q.N.N == 2 && ((q.N.P == 1 && q.N.Ct == 1) || plainCircles);
         },
         PairOrLowerKind},
        {25, 25, 0,
         [](const Q& q) {
             // LowerKindFirst orders its parents. For the three-object case, two points and one
             // plane, the points come before the plane only if Point has the lower kind value.
             return ThreePoints(q) || (q.N.N == 2 && (q.N.P == 2 || q.N.L == 2)) ||
                    (q.N.N == 3 && q.N.P == 2 && q.N.F == 1) || PointOffLine(q) ||
                    (q.N.N == 2 && q.N.L == 1 && q.N.F == 1);
         },
         LowerKindFirst},
        {26, 26, 0, [](const Q& q) { return q.N.N == 2 && q.N.C + q.N.Fa == 2; }, LowerKindFirst},
        {31, 31, 0,
         [](const Q& q) {
             const bool withAxes = Only(q, kPoints | kLines | kPlanes);
             // The last clause needs exactly one of L == 1 and F == 1. Two points with one line
             // and one plane fail it.
             return PointsOnly(q) || (withAxes && q.N.P == 1 && q.N.L + q.N.F >= 1) ||
                    (withAxes && q.N.P >= 2 && (q.N.L == 1) != (q.N.F == 1));
         },
         [](const Q& q) { return q.N.L + q.N.F > 0 ? PairWithAxes(q) : Ring(q); }},
        {32, 32, 0, ThreePoints, InOrder},
        {34, 34, 0, ThreePoints, InOrder},
        {33, 33, 0,
         [](const Q& q) {
             // Two or three points, or two points with exactly one line, circle or plane.
             return (q.N.N == 2 && q.N.P == 2) ||
                    (q.N.N == 3 && (q.N.P == 3 || (q.N.P == 2 && q.N.L + q.N.C + q.N.F == 1)));
         },
         PointsFirst},
        {51, 51, 0, Locus, HigherFirst},
        {171, 171, 0, [](const Q& q) { return q.N.N >= 2 && Only(q, kPoints | kCurves); }, InOrder},
        {41, 41, 0, ThreePoints, InOrder},
        {42, 42, 0, [](const Q& q) { return PointOffLine(q) || VectorOfVectors(q); },
         [](const Q& q) { return q.N.L == 2 ? InOrder(q) : PairWithLines(q); }},
        {43, 43, 0,
         [](const Q& q) {
             // A point with one line, circle or plane; or three objects made of one point and two
             // lines, or two points and one line.
             return (q.N.N == 2 && q.N.P == 1 && q.N.L + q.N.C + q.N.F == 1) ||
                    (q.N.N == 3 && ((q.N.P == 1 && q.N.L == 2) || (q.N.P == 2 && q.N.L == 1)));
         },
         PointsFirst},
        {44, 44, 0, PerpendicularPlaneShows, PerpendicularPlane},
        {45, 45, 0,
         [](const Q& q) {
             // Take for two points calls Ring, which yields the single pair (a, b) because fewer
             // than three points never close the ring.
             return q.N.N == 2 && (q.N.P == 2 || q.N.L == 2 || PointOffLine(q) ||
                                   (q.N.L == 1 && q.N.C + q.N.F == 1) || q.N.C + q.N.F == 2);
         },
         [](const Q& q) { return q.N.P == 2 ? Ring(q) : LowerKindFirst(q); }},
        {kPolygonButton, 46, 3, CentreAndAxis, PointsFirst},
        {kPolygonButton, 46, 4, CentreAndAxis, PointsFirst},
        {kPolygonButton, 46, 5, CentreAndAxis, PointsFirst},
        {kPolygonButton, 46, 6, CentreAndAxis, PointsFirst},
        {kPolygonButton, 46, 8, CentreAndAxis, PointsFirst},
        {kPolygonButton, 46, 10, CentreAndAxis, PointsFirst},
        {kPolygonButton, 46, 12, CentreAndAxis, PointsFirst},
        {kPolygonButton, 46, 99, CentreAndAxis, PointsFirst},
        {kPolygonButton, 46, 0, PolygonByVertices, InOrder},
        {60, 64, 0, FrustumOverPolygon, InOrder},
        {61, 61, 0,
         [](const Q& q) {
             // Accepts the centre-and-axis pairs, three points, or four points.
             return CentreAndAxis(q) || ThreePoints(q) || (q.N.N == 4 && q.N.P == 4);
         },
         PointsFirst},
        {62, 62, 0, CentreAndAxis, PointsFirst},
        {kFrustumButton, 64, 3, CentreAndAxis, PointsFirst},
        {kFrustumButton, 64, 4, CentreAndAxis, PointsFirst},
        {kFrustumButton, 64, 5, CentreAndAxis, PointsFirst},
        {kFrustumButton, 64, 6, CentreAndAxis, PointsFirst},
        {kFrustumButton, 64, 8, CentreAndAxis, PointsFirst},
        {kFrustumButton, 64, 10, CentreAndAxis, PointsFirst},
        {kFrustumButton, 64, 12, CentreAndAxis, PointsFirst},
        {kFrustumButton, 64, 103, CentreAndAxis, PointsFirst},
        {kPolyhedronButton, 63, 1, CentreAndAxis, PointsFirst},
        {kPolyhedronButton, 63, 2, CentreAndAxis, PointsFirst},
        {kPolyhedronButton, 63, 3, CentreAndAxis, PointsFirst},
        {kPolyhedronButton, 63, 4, CentreAndAxis, PointsFirst},
        {kPolyhedronButton, 63, 5, CentreAndAxis, PointsFirst},
        {kPolyhedronButton, 63, 6, CentreAndAxis, PointsFirst},
        {kPolyhedronButton, 65, 0, ConvexPolyhedron, InOrder},
        {71, 71, 0, [](const Q& q) { return q.N.N == 2 && q.N.L >= 1 && q.N.Cu == 2; }, LineSecond},
        {72, 72, 0, RuledSurface, PointsFirst},
        {74, 74, 0, LocusSurfaceShows, LocusSurface},
        {kMeasureButton, kMeasure, 3, Area, InOrder},
        {kMeasureButton, kMeasure, 4,
         [](const Q& q) {
             // The same solid subkinds as in Area, without its circle, F and surface cases.
             return OneSolidOf(q, {1, 2, 3, 4, 6});
         },
         InOrder},
        {kMeasureButton, kMeasure, 5,
         [](const Q& q) {
             // Two points, or one point with exactly one line or plane.
             return q.N.N == 2 && (q.N.P == 2 || (q.N.P == 1 && q.N.L + q.N.F == 1));
         },
         LowerKindFirst},
        {kMeasureButton, kMeasure, 6,
         [](const Q& q) {
             // Two objects drawn from lines and planes in any mix, or three points.
             return (q.N.N == 2 && (q.N.L == 2 || q.N.F == 2 || (q.N.L == 1 && q.N.F == 1))) ||
                    ThreePoints(q);
         },
         LowerKindFirst},
        {kMeasureButton, kMeasure, 7,
         [](const Q& q) { return VectorOfVectors(q) || ThreePoints(q); }, InOrder},
        {kMeasureButton, kMeasure, 8, [](const Q& q) { return q.N.N == 1 && q.N.Cu == 1; },
         InOrder},
        {kMeasureButton, kMeasure, 9,
         [](const Q& q) { return q.N.N == 2 && q.N.L == 1 && q.N.F == 1; }, InOrder},
        {kMeasureButton, kMeasure, 13,
         [](const Q& q) {
             // A lone bound point, whose carrier BoundValue reads itself, or the same two-object
             // test as tag 13.
             return (q.N.N == 1 && IsBoundPoint(q.Table[q.Sel[0]])) ||
                    (q.N.N == 2 && q.N.P == 1 && q.N.Cu - q.N.F == 1);
         },
         BoundValue},
        {kMeasureButton, kMeasure, 14,
         [](const Q& q) {
             // A lone circle, or a solid of subkind 1 to 4.
             return q.N.N == 1 && (q.N.C == 1 || OneSolidOf(q, {1, 2, 3, 4}));
         },
         InOrder},
        {kMeasureButton, kMeasure, 15, VectorOfPoint, InOrder},
        {kMeasureButton, kMeasure, 16,
         [](const Q& q) {
             // One line, circle or plane alone, or two points.
             return (q.N.N == 1 && q.N.L + q.N.C + q.N.F == 1) || (q.N.N == 2 && q.N.P == 2);
         },
         InOrder},
        {kMeasureButton, kMeasure, 17,
         [](const Q& q) { return q.N.N == 2 && q.N.L + q.N.C + q.N.F + q.N.V == 2; }, InOrder},
    };
    return rules;
}

}  // namespace

// The span views the static vector, so it stays valid for the program's life.
std::span<const QuickRule> QuickRules() { return Table(); }

// Linear search on Tag and Value only; Button is not compared. Returns a pointer into the static
// table, or null when no entry matches.
const QuickRule* QuickRuleOf(int tag, int value) {
    const auto& all = Table();
    const auto it = std::find_if(all.begin(), all.end(), [&](const QuickRule& r) {
        return r.Tag == tag && r.Value == value;
    });
    return it == all.end() ? nullptr : &*it;
}

}  // namespace varn3d

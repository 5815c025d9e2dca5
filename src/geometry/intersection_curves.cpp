// Intersection curves: a plane's cut through a mesh, or two meshes met face by face, the
// pieces chained into polylines.
#include "geometry/intersection_curves.h"

#include <algorithm>
#include <array>
#include <deque>

#include "geometry/curve_images.h"
#include "geometry/images.h"
#include "geometry/intersections.h"
#include "geometry/points.h"
#include "geometry/polyline_lengths.h"
#include "geometry/tolerance.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

constexpr SlotUse kTwoParents{Slots({0, 1}), 0, Slots({0, 1})};
// Segment ends within this distance count as the same point when chaining.
constexpr double kChainEps = 1e-3;
constexpr int kMaxStyle = 4;

// Planes and circles cut by their PlaneEq; every other kind meets face by face.
bool CutsByPlane(const TmyObject& o) { return o.Kind == Kind::Plane || o.Kind == Kind::Circle; }

struct Box {
    TPos Low, High;
};

Box BoxOf(const MeshFace& f) {
    Box b{f.Corners[0], f.Corners[0]};
    for (const TPos& c : f.Corners) {
        b.Low = VecMin(b.Low, c);
        b.High = VecMax(b.High, c);
    }
    return b;
}

bool Overlap(const Box& a, const Box& b) {
    // The slack lets boxes that only touch still reach the exact face test.
    const double slack = kCoincideTol;
    return a.Low.x <= b.High.x + slack && b.Low.x <= a.High.x + slack &&
           a.Low.y <= b.High.y + slack && b.Low.y <= a.High.y + slack &&
           a.Low.z <= b.High.z + slack && b.Low.z <= a.High.z + slack;
}

// The plane of a face as x·X + y·Y + z·Z + w = 0; empty for a face with no area.
std::optional<TPos> FacePlane(const MeshFace& f) {
    const NormalResult r = PlaneNormal(f.Corners[0], f.Corners[1], f.Corners[2]);
    if (r.degenerate) return std::nullopt;
    TPos plane = Direction(r.normal);
    // w = -n·c0 puts the first corner, and so the whole face, on the plane.
    plane.w = -VecDot(plane, f.Corners[0]);
    return plane;
}

std::optional<CutSegment> CutFace(const MeshFace& f, const TPos& plane) {
    const auto& c = f.Corners;
    // A triangle repeats c[2] as d, so its edge c→d has zero length and is skipped.
    return TrianglePlaneCut(c[0], c[1], c[2], f.Quad ? c[3] : c[2], plane);
}

std::vector<CutSegment> PlaneCut(std::span<const MeshFace> faces, const TPos& plane) {
    std::vector<CutSegment> segments;
    for (const MeshFace& f : faces) {
        if (const auto s = CutFace(f, plane)) segments.push_back(*s);
    }
    return segments;
}

std::vector<CutSegment> MeshMeet(std::span<const MeshFace> a, std::span<const MeshFace> b) {
    // B's boxes are built once, and FacesMeet runs only for pairs whose boxes overlap.
    std::vector<Box> boxesB;
    boxesB.reserve(b.size());
    for (const MeshFace& g : b) boxesB.push_back(BoxOf(g));
    std::vector<CutSegment> segments;
    for (const MeshFace& f : a) {
        const Box box = BoxOf(f);
        for (size_t j = 0; j < b.size(); ++j) {
            if (!Overlap(box, boxesB[j])) continue;
            if (const auto s = FacesMeet(f, b[j])) segments.push_back(*s);
        }
    }
    return segments;
}

std::vector<MeshFace> FacesOf(const ComputeContext& context, int row) {
    std::vector<MeshFace> faces;
    const FaceLister list = context.Routines.Faces[size_t(context.Table[row].Kind)];
    // A kind with no face lister yields no faces, hence no segments, and the curve is undefined.
    if (list) list(context.Table, row, faces);
    return faces;
}

std::vector<CutSegment> Segments(const ComputeContext& context, int first, int second) {
    const ObjectTable& table = context.Table;
    // After the swap, first holds the plane whenever either parent cuts by one. With two planes,
    // the second parent's PlaneEq cuts the first parent's faces.
    if (CutsByPlane(table[second])) std::swap(first, second);
    if (CutsByPlane(table[first])) {
        return PlaneCut(FacesOf(context, second), table[first].PlaneEq);
    }
    return MeshMeet(FacesOf(context, first), FacesOf(context, second));
}

bool SameSegment(const CutSegment& s, const CutSegment& t) {
    return (VecEqual(s.From, t.From) && VecEqual(s.To, t.To)) ||
           (VecEqual(s.From, t.To) && VecEqual(s.To, t.From));
}

void RemoveRepeats(std::vector<CutSegment>& segments) {
    std::vector<CutSegment> kept;
    for (const CutSegment& s : segments) {
        // This is a quadratic scan that treats a reversed segment as a repeat.
        const bool seen = std::any_of(kept.begin(), kept.end(),
                                      [&](const CutSegment& t) { return SameSegment(s, t); });
        if (!seen) kept.push_back(s);
    }
    segments = std::move(kept);
}

// Grows the chain at either end by an unused segment that meets it; false when none does.
bool Extend(std::deque<TPos>& chain, std::vector<CutSegment>& segments, std::vector<bool>& used) {
    for (size_t i = 0; i < segments.size(); ++i) {
        if (used[i]) continue;
        const CutSegment& s = segments[i];
        const std::array<std::pair<const TPos*, const TPos*>, 2> ways{
            {{&s.From, &s.To}, {&s.To, &s.From}}};
        // Each unused segment is tried both ways round. Its far end is added at whichever chain
        // end its near end matches, back first.
        for (const auto& [near, far] : ways) {
            if (VecEqual(chain.back(), *near)) {
                chain.push_back(*far);
            } else if (VecEqual(chain.front(), *near)) {
                chain.push_front(*far);
            } else {
                continue;
            }
            used[i] = true;
            // Only one segment is added per call, so the caller loops until none fits.
            return true;
        }
    }
    return false;
}

void PlaceLabel(TmyObject& o, const TPosType& v) {
    const TPos at = LabelVertex(o, v);
    o.Size = at.w;
    o.Pos = at;
}

}  // namespace

std::optional<CutSegment> TrianglePlaneCut(const TPos& a, const TPos& b, const TPos& c,
                                           const TPos& d, const TPos& plane) {
    // For a triangle d = c, so the edge a→d is the triangle's third side a→c.
    const std::array<std::pair<TPos, TPos>, 4> edges{{{a, b}, {b, c}, {c, d}, {a, d}}};
    std::array<TPos, 2> hits;
    int found = 0;
    for (const auto& [p, q] : edges) {
        const TPos along = VecSub(q, p);
        if (IsZeroVec(along)) continue;
        const LinePlaneHit hit = IntersectLinePlane(p, along, plane);
        // Hits are kept only where they fall inside the edge's box.
        if (!hit.hit || !InBox(hit.point, p, q)) continue;
        // A plane through a corner hits both edges meeting there, so the repeated point is
        // skipped.
        if (found == 1 && VecEqual(hit.point, hits[0])) continue;
        hits[size_t(found++)] = hit.point;
        // The first two distinct hits make the segment, and any later edges are not examined.
        if (found == 2) return CutSegment{hits[0], hits[1]};
    }
    return std::nullopt;
}

std::optional<CutSegment> FacesMeet(const MeshFace& f, const MeshFace& g) {
    const auto planeF = FacePlane(f), planeG = FacePlane(g);
    if (!planeF || !planeG) return std::nullopt;
    // inF is f's piece on g's plane, and inG is g's piece on f's plane.
    const auto inF = CutFace(f, *planeG), inG = CutFace(g, *planeF);
    if (!inF || !inG) return std::nullopt;
    // Both pieces lie on the line the two planes share: keep their overlap.
    const TPos along = VecSub(inF->To, inF->From);
    const double span = VecDot(along, along);
    if (IsTiny(span)) return std::nullopt;
    const auto at = [&](const TPos& p) { return VecDot(VecSub(p, inF->From), along) / span; };
    const double g0 = at(inG->From), g1 = at(inG->To);
    // For example, g0 = -0.5 and g1 = 0.4 give the overlap lo = 0, hi = 0.4 along inF.
    const double lo = std::max(0.0, std::min(g0, g1)), hi = std::min(1.0, std::max(g0, g1));
    // The negated test also rejects NaN from a degenerate span.
    if (!(hi - lo > kCoincideTol)) return std::nullopt;
    return CutSegment{VecAddScaled(inF->From, along, lo), VecAddScaled(inF->From, along, hi)};
}

void ChainSegments(std::vector<CutSegment> segments, TPosType& verts, TLinkType& join) {
    // The kChainEps guard is held for the whole of the chaining, including the VecEqual tests in
    // Extend.
    const EpsGuard tolerance(kChainEps);
    RemoveRepeats(segments);
    std::vector<bool> used(segments.size(), false);
    verts.clear();
    join.clear();
    for (size_t start = 0; start < segments.size(); ++start) {
        if (used[start]) continue;
        used[start] = true;
        std::deque<TPos> chain{segments[start].From, segments[start].To};
        while (Extend(chain, segments, used)) {
        }
        // The chain's first vertex gets false, and the resize fills its other vertices with true.
        // For example, after a chain of 3 points, a chain of 2 makes join false, true, true,
        // false, true.
        join.push_back(false);
        join.resize(verts.size() + chain.size(), true);
        verts.insert(verts.end(), chain.begin(), chain.end());
    }
}

void ComputeIntersectionCurve(ComputeContext& context, int row, bool listsOnly) {
    // In lists-only passes this kind does nothing.
    if (listsOnly) return;
    ObjectTable& table = context.Table;
    TmyObject& o = table[row];
    // Clearing first keeps geometry from an earlier pass from surviving a failure.
    ClearRowGeometry(table, row);
    o.Style = std::clamp(o.Style, 0, kMaxStyle);
    if (IsCurveImage(o.SubKind)) {
        o.Undefined = ParentsUndefined(context, row, kImageSlots) || !BuildCurveImage(context, row);
    } else {
        o.Undefined = ParentsUndefined(context, row, kTwoParents);
        if (!o.Undefined) {
            const auto segments = Segments(context, o.Parents[0], o.Parents[1]);
            ChainSegments(segments, table.RowVerts[row], table.RowJoin[row]);
            // No segments at all leaves the curve undefined.
            o.Undefined = segments.empty();
        }
    }
    if (o.Undefined) {
        ClearRowGeometry(table, row);
        // An undefined curve keeps its label near the first parent when that parent is usable.
        if (UsableParent(context, row, o.Parents[0])) o.Pos = table[o.Parents[0]].Pos;
        return;
    }
    PolylineLengths(table, row);
    PlaceLabel(o, table.RowVerts[row]);
}

}  // namespace varn3d

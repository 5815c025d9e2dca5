// Curve lengths: jumps longer than a curve's continuity limit are cut, so a sampled curve
// that leaps across an asymptote neither draws the leap nor counts it.
#include "geometry/polyline_lengths.h"

#include <algorithm>
#include <cmath>

#include "geometry/point_transform.h"
#include "geometry/vectors.h"

namespace varn3d {
namespace {

constexpr float kShortestJump = 0.1f;

// Planes close their outline, paths chain their members, custom images keep the joins of
// their source, and chained intersections and conics know their own breaks: every segment
// of theirs is a real one.
bool CutsJumps(const TmyObject& o) {
    return o.Kind != Kind::Plane && o.Kind != Kind::Path && o.Kind != Kind::IntersectionCurve &&
           o.Kind != Kind::Conic && o.SubKind != SubKind::CustomTransform;
}

// Planes map their corners in their own routine, before their outline is closed.
bool MapsSource(const TmyObject& o) {
    return o.Kind != Kind::Plane && IsPointMappedImage(o.SubKind);
}

// The source's vertices mapped one by one, with the source's breaks.
bool MapSourceVertices(ObjectTable& table, int row) {
    const int source = table[row].Parents[0];
    TPosType& v = table.RowVerts[size_t(row)];
    TLinkType& join = table.RowJoin[size_t(row)];
    v.clear();
    join.clear();
    if (source <= 0 || source >= row) return false;
    TPosType mapped = table.RowVerts[size_t(source)];
    for (TPos& p : mapped) {
        const std::optional<TPos> image = TransformPoint(table, row, p);
        if (!image) return false;
        p = *image;
    }
    join = table.RowJoin[size_t(source)];
    v = std::move(mapped);
    return true;
}

// A conic's Shape3 is its sampling density, not a jump limit.
bool HasJumpLimit(const TmyObject& o) { return o.Kind != Kind::Plane && o.Kind != Kind::Conic; }

}  // namespace

void ChordLengths(TPosType& v) {
    double length = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i > 0) length += VecDist(v[i - 1], v[i]);
        v[i].w = static_cast<float>(length);
    }
}

bool PolylineLengths(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    if (MapsSource(o) && !MapSourceVertices(table, row)) return false;
    TPosType& v = table.RowVerts[size_t(row)];
    TLinkType& join = table.RowJoin[size_t(row)];
    join.resize(v.size(), true);
    if (HasJumpLimit(o) && !(o.Shape3 >= kShortestJump)) o.Shape3 = kShortestJump;
    const bool cuts = CutsJumps(o);
    if (o.Kind == Kind::FunctionCurve && o.Invert && !join.empty()) join.back() = true;
    double length = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i > 0) {
            const double d = VecDist(v[i - 1], v[i]);
            const bool closing = i + 1 == v.size() && o.Kind == Kind::FunctionCurve && o.Invert;
            if (cuts && join[i] && d > o.Shape3 && !closing) join[i] = false;
            if (join[i] || o.Kind == Kind::Plane) length += d;
        }
        v[i].w = static_cast<float>(length);
    }
    return true;
}

TPos LabelVertex(const TmyObject& o, const TPosType& verts) {
    const double along = std::isfinite(o.TagPos[2]) ? std::clamp(double{o.TagPos[2]}, 0.0, 1.0) : 0;
    const auto index = static_cast<size_t>(std::trunc(double(verts.size()) * along));
    return verts[std::min(index, verts.size() - 1)];
}

}  // namespace varn3d

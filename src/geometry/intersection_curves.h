// Intersection curves: a plane's cut through a mesh, or two meshes met face by face, the
// pieces chained into polylines.
#pragma once

#include <optional>
#include <vector>

#include "geometry/compute_context.h"

namespace varn3d {

struct CutSegment {
    TPos From, To;
};

// Where the plane crosses the face with corners a, b, c, d (d = c for a triangle): the
// first two distinct hits on its edges. Empty when fewer than two exist.
std::optional<CutSegment> TrianglePlaneCut(const TPos& a, const TPos& b, const TPos& c,
                                           const TPos& d, const TPos& plane);

// The segments in which two faces meet; empty when they do not.
std::optional<CutSegment> FacesMeet(const MeshFace& f, const MeshFace& g);

// Chains segments end to end into one polyline; `join` is false where a chain starts.
// Segments repeated (either way round) count once.
void ChainSegments(std::vector<CutSegment> segments, TPosType& verts, TLinkType& join);

void ComputeIntersectionCurve(ComputeContext& context, int row, bool listsOnly);

}  // namespace varn3d

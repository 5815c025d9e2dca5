// Cumulative lengths of a curve's vertex list.
#include "geometry/polyline_length.h"

#include <cmath>

#include "geometry/vectors.h"

namespace varn3d {

void PolylineLengths(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    TPosType& verts = table.RowVerts[row];
    TLinkType& join = table.RowJoin[row];
    // Join flags already present are kept, new entries start as joined, and entries beyond the
    // vertex count are dropped.
    join.resize(verts.size(), true);
    const bool plane = o.Kind == Kind::Plane;
    // NaN from a file must not slip past the comparison.
    if (!plane && !(o.Shape3 >= kMinJump)) o.Shape3 = kMinJump;
    const bool cutsJumps = !plane && o.Kind != Kind::Path && o.SubKind != SubKind::CustomTransform;
    const bool closedFunction = o.Kind == Kind::FunctionCurve && o.Invert;
    double running = 0;
    for (size_t i = 0; i < verts.size(); ++i) {
        if (i == 0) {
            join[0] = false;
        } else {
            const double d = VecDist(verts[i - 1], verts[i]);
            const bool last = i + 1 == verts.size();
            // A segment longer than Shape3 loses its join. The final segment of a closed function
            // curve, which returns to the start, is spared.
            if (join[i] && cutsJumps && d > o.Shape3 && !(closedFunction && last)) join[i] = false;
            if (join[i] || plane) running += d;
        }
        // The length is cumulative: vertices (0,0,0), (3,0,0), (3,4,0), all joined, get w = 0, 3
        // and 7.
        verts[i].w = static_cast<float>(running);
    }
}

}  // namespace varn3d

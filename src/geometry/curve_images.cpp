// Images of the polyline kinds (intersection curves, paths, conics): the source's vertices
// mapped one by one, its breaks kept.
#include "geometry/curve_images.h"

#include "geometry/custom_transform.h"
#include "geometry/images.h"
#include "geometry/point_transform.h"

namespace varn3d {

bool IsCurveImage(int subKind) {
    return IsPointMappedImage(subKind) || subKind == SubKind::CustomTransform;
}

bool BuildCurveImage(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const int source = table[row].Parents[0];
    // The source must be an earlier, live, defined row, so its polyline has already been computed
    // before this one is mapped.
    if (source < kFirstObjectRow || source >= row || !table[source].Alive() ||
        table[source].Undefined) {
        return false;
    }
    const TPosType in = table.RowVerts[source];
    if (in.size() < 2) return false;
    TPosType out;
    bool mapped = false;
    if (table[row].SubKind == SubKind::CustomTransform) {
        const auto chain = ChainOf(table, row);
        // No chain for the custom transform leaves the image undefined.
        if (!chain) return false;
        ChainMapping mapping(context, *chain);
        mapped = MapVertexList(in, out, mapping.Mapper());
    } else {
        mapped = MapVertexList(in, out, ImageMapper(table, row));
    }
    // A vertex without an image fails the whole curve rather than leaving a gap.
    if (!mapped) return false;
    table.RowVerts[row] = std::move(out);
    // The source's breaks are copied, then padded with true or cut to the mapped vertex count, so
    // RowJoin always matches RowVerts in length.
    TLinkType join = table.RowJoin[source];
    join.resize(table.RowVerts[row].size(), true);
    table.RowJoin[row] = std::move(join);
    return true;
}

}  // namespace varn3d

// Images of function curves and surfaces. The source's geometry is copied before mapping,
// since the custom transformation recomputes rows of the page while it maps.
#include "computed/function_images.h"

#include "computed/implicit_surfaces.h"
#include "geometry/custom_transform.h"
#include "geometry/images.h"
#include "geometry/point_transform.h"

namespace varn3d {
namespace {

// The live, defined function object of the same kind before `row` that it maps.
int SourceOf(const ObjectTable& table, int row) {
    const int source = table[row].Parents[0];
    if (source < kFirstObjectRow || source >= row) return 0;
    const TmyObject& s = table[source];
    return s.Alive() && !s.Undefined && s.Kind == table[row].Kind ? source : 0;
}

// Runs `work` with the row's point map; false when the map cannot be made.
template <typename Work>
bool WithMapper(ComputeContext& context, int row, Work work) {
    ObjectTable& table = context.Table;
    if (table[row].SubKind != SubKind::CustomTransform) return work(ImageMapper(table, row));
    const auto chain = ChainOf(table, row);
    if (!chain) return false;
    ChainMapping mapping(context, *chain);
    return work(mapping.Mapper());
}

// A sample with no value has no image either, and needs none.
PointMapper KeepingUndefined(const PointMapper& map) {
    return [map](const TPos& p) -> std::optional<TPos> {
        if (p.w < 0) return p;
        return map(p);
    };
}

bool MapTriangles(const TLocaType& source, TLocaType& out, const PointMapper& map) {
    TLocaType mapped(source.size());
    for (size_t t = 0; t < source.size(); ++t) {
        if (source[t].size() != size_t(kTriangleEntry)) return false;
        const std::span<const TPos> corners(source[t].data(), 3);
        if (!MapVertexList(corners, mapped[t], map)) return false;
        mapped[t].insert(mapped[t].end(), source[t].begin() + 3, source[t].end());
    }
    out = std::move(mapped);
    return true;
}

}  // namespace

bool IsFunctionImage(int subKind) {
    return IsPointMappedImage(subKind) || subKind == SubKind::CustomTransform;
}

bool MapFunctionCurveImage(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const int source = SourceOf(table, row);
    if (source == 0) return false;
    const TPosType verts = table.RowVerts[source];
    const TLinkType join = table.RowJoin[source];
    return WithMapper(context, row, [&](const PointMapper& map) {
        if (!MapVertexList(verts, table.RowVerts[row], map)) return false;
        table.RowJoin[row] = join;
        return true;
    });
}

bool MapFunctionSurfaceImage(ComputeContext& context, int row) {
    ObjectTable& table = context.Table;
    const int source = SourceOf(table, row);
    if (source == 0) return false;
    const TLocaType curves = table.RowCurves[source];
    const bool triangles = table[source].BaseRow > 0 &&
                           table[table[source].BaseRow].SubKind == FunctionSurfaceSub::Implicit;
    const bool mapped = WithMapper(context, row, [&](const PointMapper& map) {
        TLocaType& out = table.RowCurves[row];
        return triangles ? MapTriangles(curves, out, map)
                         : MapCurveList(curves, out, KeepingUndefined(map));
    });
    if (!mapped) return false;
    TmyObject& o = table[row];
    const TmyObject& s = table[source];
    table.RowCurveColors[row] = table.RowCurveColors[source];
    o.Size = s.Size;
    o.PlaneEq = s.PlaneEq;
    for (const TPosType& line : table.RowCurves[row]) {
        for (const TPos& p : line) {
            if (p.w >= 0 || triangles) {
                o.Pos = p;
                return true;
            }
        }
    }
    return false;
}

}  // namespace varn3d

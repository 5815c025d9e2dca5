// The one way a kind maps its geometry onto its image: a vertex list or a curve list
// through the image row's transformation, standard or custom alike.
#include "geometry/image_mapping.h"

#include "geometry/custom_transform.h"

namespace varn3d {

namespace {

// The chain recomputes rows, which may rewrite the list being mapped: map a copy.
template <typename List, typename MapAll>
bool MapThroughImage(ComputeContext& context, int row, const List& copy, MapAll mapAll) {
    if (context.Table[row].SubKind != SubKind::CustomTransform) {
        return mapAll(copy, ImageMapper(context.Table, row));
    }
    const auto chain = ChainOf(context.Table, row);
    if (!chain) return false;
    ChainMapping mapping(context, *chain);
    return mapAll(copy, mapping.Mapper());
}

}  // namespace

bool MapImageVertices(ComputeContext& context, int row, std::span<const TPos> in, TPosType& out) {
    const TPosType copy(in.begin(), in.end());
    TPosType mapped;
    const bool ok = MapThroughImage(
        context, row, copy,
        [&](const TPosType& v, const PointMapper& m) { return MapVertexList(v, mapped, m); });
    if (ok) out = std::move(mapped);
    return ok;
}

bool MapImageCurves(ComputeContext& context, int row, const TLocaType& in, TLocaType& out) {
    const TLocaType copy = in;
    TLocaType mapped;
    const bool ok = MapThroughImage(
        context, row, copy,
        [&](const TLocaType& c, const PointMapper& m) { return MapCurveList(c, mapped, m); });
    if (ok) out = std::move(mapped);
    return ok;
}

bool MapsVertexByVertex(int kind) {
    switch (kind) {
        case Kind::Point:
        case Kind::Line:
        case Kind::Circle:
        case Kind::Plane:
        case Kind::Locus:
        case Kind::Solid:
        case Kind::Surface:
        case Kind::FunctionSurface:
        case Kind::IntersectionCurve:
        case Kind::FunctionCurve:
        case Kind::Path:
        case Kind::Conic:
            return true;
        default:
            return false;
    }
}

}  // namespace varn3d

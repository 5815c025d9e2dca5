// Transformed images of points, lines, circles, planes and solids, and the mapping of
// vertex lists and curve lists (grids) that every kind with images shares.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "geometry/points.h"

namespace varn3d {

// Maps one point; empty where the map is undefined.
using PointMapper = std::function<std::optional<TPos>(const TPos&)>;

// The standard transformation of image row `row` as a mapper.
PointMapper ImageMapper(ObjectTable& table, int row);

// Each vertex of `in` mapped into `out` (w and tag kept); false when any vertex is undefined.
bool MapVertexList(std::span<const TPos> in, TPosType& out, const PointMapper& map);

// Each polyline (or grid row) of `in` mapped into `out`; false when any vertex is undefined.
bool MapCurveList(const TLocaType& in, TLocaType& out, const PointMapper& map);

// The parent slots every image reads: the source and the defining objects.
inline constexpr SlotUse kImageSlots{Slots({0}), Slots({1, 2, 3, 4, 5}), Slots({0, 1, 2, 3, 4, 5})};

// Builders of the images of each kind, called by that kind's routine after its prologue.
bool BuildPointImage(ComputeContext& context, int row);
bool BuildLineImage(ComputeContext& context, int row);
bool BuildCircleImage(ComputeContext& context, int row);
bool BuildPlaneImage(ComputeContext& context, int row, TPosType& corners);
bool BuildSolidImage(ComputeContext& context, int row);

// A transformed circle's polyline: the image of its source's polyline.
void MapCirclePolyline(ObjectTable& table, int row);

}  // namespace varn3d

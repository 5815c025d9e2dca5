// Drawing a row's vertex list: line strips broken where vertices are not joined, and
// the lookup of a row's polyline and band.
#pragma once

#include <span>

#include "document/object_table.h"

namespace varn3d {

// RowVerts of the row; empty for a row outside the table.
std::span<const TPos> RowPolyline(const ObjectTable& table, int row);

// The band polyline (first entry of RowCurves), empty when the row has none.
std::span<const TPos> RowBand(const ObjectTable& table, int row);

// Line strips through the vertices, a new strip wherever RowJoin says a vertex is not
// joined to its predecessor or two vertices are `maxGap` or more apart (0: no limit).
void DrawPolyline(const ObjectTable& table, int row, std::span<const TPos> vertices,
                  double maxGap = 0);

}  // namespace varn3d

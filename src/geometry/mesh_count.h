// How many triangles the mesh of a solid or surface has, counted from its polylines;
// a stand-in until solids are triangulated for real.
#pragma once

#include "document/object_table.h"

namespace varn3d {

// The triangles of the row's mesh in RowCurves; 0 for rows that draw no faces. A
// polyhedral solid (or an image of one) counts each polyline as a closed face, n
// distinct corners giving n − 2; every other solid and surface counts the strip between
// neighbouring polylines, m segments giving 2m.
int TriangleCount(const ObjectTable& table, int row);

}  // namespace varn3d

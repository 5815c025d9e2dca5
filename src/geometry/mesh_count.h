// How many triangles the mesh of a solid or surface has.
#pragma once

#include "document/object_table.h"

namespace varn3d {

// The triangles of the row's mesh; 0 for rows that draw no faces. A solid counts its
// closed triangulated surface; a surface the strips between neighbouring polylines, m
// segments giving 2m.
int TriangleCount(const ObjectTable& table, int row);

}  // namespace varn3d

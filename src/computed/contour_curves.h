// Implicit function curves (kind 16, subtypes 5 and 6): F = 0 contoured by marching
// squares, the segments chained into pieces through the grid edges they cross.
#pragma once

#include "document/object_table.h"
#include "expr/texpress.h"

namespace varn3d {

bool IsImplicitCurve(int subKind);

// Contours the row's FuncZ over its grid into RowVerts and RowJoin, one piece after another,
// each new piece unjoined to the one before. Undefined when no segment crosses the grid.
void ContourCurve(ObjectTable& table, int row, const ParameterValues& parameters);

}  // namespace varn3d

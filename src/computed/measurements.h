// Measurements: the values of areas, volumes, distances, angles, ratios, lengths, slopes,
// coordinates, bound values, diameters, vectors and vector operations.
#pragma once

#include "document/object_table.h"

namespace varn3d {

// The value of the measurement (kind 11, subtypes 3 to 17) or value mark (kind 8) at `row`.
// Sets its Undefined, Return and PlaneEq as the subtype says; an object it cannot measure
// (a missing, deleted, later or unsuitable parent; a zero division) is Undefined with value 0.
double MeasureValue(ObjectTable& table, int row);

// Where the point `point` stands along `path` as a fraction of the path (a line's
// parameter from its first end, clamped by the object at `row`), or 0 when it cannot tell.
double BoundValue(ObjectTable& table, int row, int point, int path);
// The same fraction before any range clamps it.
double UnclampedBoundValue(const ObjectTable& table, int point, int path);

// The polygon's true area, by the vector shoelace sum over its boundary (concave ones too).
double PolygonArea(const TPosType& boundary);

}  // namespace varn3d

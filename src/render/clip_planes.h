// The cutter planes of an object as OpenGL user clip planes.
#pragma once

#include <array>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

// The plane equations (a, b, c, d) the cutters of `row` keep: side 1 the half-space
// where a·x + b·y + c·z + d ≥ 0, side 2 the other. Unused slots, sides outside 1..2 and
// planes that are deleted or not on the page are skipped; at most six.
std::vector<std::array<double, 4>> CutterPlanes(const ObjectTable& table, int row);

// Enables the cutter planes of `row` when it is sectioned and clipping is allowed.
void ClipOn(const ObjectTable& table, int row, bool showAllLayers);
void ClipOff();

}  // namespace varn3d

// The scene furniture compiled once per scene change: the arrow head, the grid and the
// tick marks with their numbers on the axes.
#pragma once

#include "document/scene_switches.h"
#include "render/list_context.h"

namespace varn3d {

// Row 9's main list: two crossed triangles with the tip at the origin pointing along +Z.
void CompileArrowHead(ListContext& c);

// Row 10's main list: the unit grid just below the XY plane, tinted from the background.
void CompileGrid(ListContext& c);

// The tick marks and numbers of axis row 2, 3 or 4, kept in that row's edge list.
void CompileAxisTicks(ListContext& c, int row);

// The grid colour: each background channel +0.1, or −0.1 above 0.8.
TColor GridColor(const TColor& background);

}  // namespace varn3d

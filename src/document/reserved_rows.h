// Rows 0 to 10: the construction preview, the origin with the scene settings, the axes,
// the coordinate planes, the user's defaults, the arrow head and the grid.
#pragma once

#include "document/object_table.h"

namespace varn3d {

// The factory defaults: the defaults row (row 8) before any settings file is read.
TmyObject FactoryDefaults();

// Puts the factory defaults into row 8 and builds every reserved row from them.
void InitReservedRows(ObjectTable& table);

// A new document's scene: row 1 := the defaults row with number 1, and the axes and
// coordinate planes coloured and labelled from it.
void ApplyDefaultsToScene(ObjectTable& table);

}  // namespace varn3d

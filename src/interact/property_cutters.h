// The cutter list of the property panel: the planes that clip the current object, added by
// picking, removed, and set to keep one side or the other. Each change is one undo step.
#pragma once

#include "interact/interact_context.h"

namespace varn3d {

// Appends the plane at `plane` as a cutter keeping its positive side; false when the
// object takes no cutters, the row is no alive plane, it is there already or
// all six are taken.
bool AddCutter(InteractContext& ctx, int plane);

// Removes the entry at `index` of the record's cutters; the later ones move up, and the
// last one gone switches the section off.
bool RemoveCutter(InteractContext& ctx, int index);

// The side the entry at `index` keeps: 0 none, 1 the positive, 2 the negative side.
bool SetCutterSide(InteractContext& ctx, int index, int side);

}  // namespace varn3d

// The table of compute routines by kind, with the hosts that bound points can sit on;
// each kind's routine registers itself here.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// The routines and bound-point hosts of every kind built so far.
const KindRoutines& StandardKindRoutines();

}  // namespace varn3d

// One tick of a movement button's pair: a free point, a bound point or a parameter moved
// toward its target by the button's step, arriving exactly.
#pragma once

#include "geometry/compute_context.h"

namespace varn3d {

// At the press that starts the movement: each complete pair keeps its target's place and,
// for a bound point or a parameter, the value to reach; no pair has arrived yet.
void CaptureTargets(ObjectTable& table, int button);

// Moves the mover of the pair at slot `first` one step and recomputes from it; true when
// it has arrived. Movers of other kinds count as arrived at once.
bool StepMover(ComputeContext& compute, int button, int first);

// Every complete pair from the first has arrived.
bool AllArrived(const ObjectTable& table, int button);

}  // namespace varn3d

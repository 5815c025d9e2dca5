// The + and − keys on the current object: a parameter steps (or jumps at random within its
// bounds), an iteration changes its depth; a run of presses of one key is one undo step.
#pragma once

#include "interact/interact_context.h"

namespace varn3d {

enum class StepKey { None, Plus, Minus };

class ParameterStepper {
  public:
    // Steps the current object; false when it is nothing the keys step.
    bool Step(InteractContext& context, StepKey key);

  private:
    StepKey last_ = StepKey::None;
    int lastRow_ = 0;
};

}  // namespace varn3d

// The + and − keys on the current object: a parameter steps by its step (or takes a random
// value within its bounds), an iteration without a depth object goes one level deeper or
// shallower. A run of presses of one key is one undo step.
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

// The new-parameter command: a parameter of value 1 within −99..99, stepping by 1, its
// label placed below the value objects already on the page.
#pragma once

#include <optional>

#include "interact/interact_context.h"

namespace varn3d {

// Creates the parameter, records it for undo, computes it and makes it current; empty at
// the object limit (the message is shown).
std::optional<int> CreateParameter(InteractContext& context);

}  // namespace varn3d

// varn3d-cli eval: compiles a formula and evaluates it once at the given letter values,
// printing the value and the fault flags.
#pragma once

#include "cli/commands.h"

namespace varn3d::cli {

extern const Command kEvalCommand;

}  // namespace varn3d::cli

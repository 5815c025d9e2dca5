// varn3d-cli eval: compiles a formula and evaluates it once at the given letter values,
// printing the value and the fault flags.
#pragma once

#include "cli/commands.h"

namespace varn3d::cli {

int RunEval(CommandArgs args);

}  // namespace varn3d::cli

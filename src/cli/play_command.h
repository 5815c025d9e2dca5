// varn3d-cli play: buttons clicked and the scene set moving on a clock that runs for a
// given time, then the page printed as dump prints it.
#pragma once

#include "cli/commands.h"

namespace varn3d::cli {

extern const Command kPlayCommand;

}  // namespace varn3d::cli

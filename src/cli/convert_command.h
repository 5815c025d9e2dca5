// varn3d-cli convert: a document read and written again in the current format.
#pragma once

#include "cli/commands.h"

namespace varn3d::cli {

extern const Command kConvertCommand;

}  // namespace varn3d::cli

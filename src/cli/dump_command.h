// varn3d-cli dump: the object table of every page of a document, or of one, as JSON.
#pragma once

#include "cli/commands.h"

namespace varn3d::cli {

extern const Command kDumpCommand;

}  // namespace varn3d::cli

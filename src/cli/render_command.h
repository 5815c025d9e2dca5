// varn3d-cli render: a page of a document drawn headless, exactly as the window draws it.
#pragma once

#include "cli/commands.h"

namespace varn3d::cli {

extern const Command kRenderCommand;

}  // namespace varn3d::cli

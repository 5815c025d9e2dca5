// varn3d-cli render: a page of a document drawn headless, exactly as the window draws it.
#pragma once

#include "cli/commands.h"

namespace varn3d::cli {

int RunRender(CommandArgs args);

}  // namespace varn3d::cli

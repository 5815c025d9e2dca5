// varn3d-cli mesh: the visible solids of a page as one closed triangle mesh file, for
// 3D printing and other 3D software.
#pragma once

#include "cli/commands.h"

namespace varn3d::cli {

extern const Command kMeshCommand;

}  // namespace varn3d::cli

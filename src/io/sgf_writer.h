// Writing document files: every page with its scene section and its object records, in
// the format of the current version, CR LF lines, GBK text.
#pragma once

#include <string>

#include "io/sgf_content.h"

namespace varn3d {

// The file's bytes. Deleted rows and generated members are not written as objects; the
// owners of members carry their names, numbers and visibility.
std::string WriteSgf(const SgfContent& content);

}  // namespace varn3d

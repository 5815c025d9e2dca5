// Text tables of res/, compiled into the program.
#pragma once

#include <string_view>

namespace varn3d {

// The contents of the res/ file named `name` (for example "kind_names.tsv"); empty when
// there is no such file.
std::string_view EmbeddedResource(std::string_view name);

}  // namespace varn3d

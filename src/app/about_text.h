// The About box's text: what the program is, its version and licence, and the libraries
// the window stands on, in the interface language.
#pragma once

#include <string>
#include <string_view>

#include "document/language.h"

namespace varn3d {

// `qtVersion` is the version of the toolkit the program runs with.
std::string AboutText(Language language, std::string_view qtVersion);

}  // namespace varn3d

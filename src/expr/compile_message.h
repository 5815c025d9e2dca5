// The message shown when a formula does not compile, in the three interface languages;
// callers show it in an information box titled with the product name.
#pragma once

#include <string>
#include <string_view>

#include "document/language.h"

namespace varn3d {

// `text` is the offending formula without its variable-set prefix.
std::string CompileErrorMessage(Language language, std::string_view text);

}  // namespace varn3d

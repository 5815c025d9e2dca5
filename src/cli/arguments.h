// Command-line values the commands share: page numbers, and usage errors that say what
// was wrong before they show the usage line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace varn3d::cli {

// Prints "varn3d-cli: WHY" and the command's usage line on stderr; the exit status, 1.
int UsageError(const Command& command, std::string_view why);

// The value of --page: pages are numbered from 1 to 24. Nothing otherwise, and `why`
// says so.
std::optional<int> PageNumber(std::string_view text, std::string& why);

}  // namespace varn3d::cli

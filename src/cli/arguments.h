// Command-line values the commands share: page numbers, the FILE -o OUT [--page N] of the
// commands that draw or export a page, and usage errors that say what was wrong before they
// show the usage line.
#pragma once

#include <functional>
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

struct PageToFile {
    std::string Input, Output;
    int Page = 0;  // 1-based; 0 = the page the document opens on
};

// One command's own option at args[i]: true when it is one, with i moved past any value it
// read; a bad value sets `why`.
using OwnOption = std::function<bool(CommandArgs args, size_t& i, std::string& why)>;

// Reads FILE, -o OUT, --page N and the command's own options; `task` names what is done to
// FILE ("render") when it is missing. Nothing when an argument is wrong, and `why` says so.
std::optional<PageToFile> ParsePageToFile(CommandArgs args, std::string_view task,
                                          const OwnOption& own, std::string& why);

}  // namespace varn3d::cli

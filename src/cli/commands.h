// The subcommands of varn3d-cli. Each takes the arguments after its name and returns
// the exit status: 0 success, 1 usage error, 2 unreadable or invalid input.
#pragma once

#include <span>
#include <string_view>

namespace varn3d::cli {

using CommandArgs = std::span<const std::string_view>;

struct Command {
    std::string_view Name;
    std::string_view Usage;    // the arguments, after "varn3d-cli"
    std::string_view Summary;  // what it does, for --help
    int (*Run)(CommandArgs args);
};

}  // namespace varn3d::cli

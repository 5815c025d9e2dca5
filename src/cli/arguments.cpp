// Page numbers and usage errors of the commands.
#include "cli/arguments.h"

#include <charconv>
#include <cstdio>

#include "document/pages.h"

namespace varn3d::cli {

int UsageError(const Command& command, std::string_view why) {
    std::fprintf(stderr, "varn3d-cli: %.*s\nusage: varn3d-cli %.*s\n", int(why.size()), why.data(),
                 int(command.Usage.size()), command.Usage.data());
    return 1;
}

std::optional<int> PageNumber(std::string_view text, std::string& why) {
    int page = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (error == std::errc{} && end == text.data() + text.size() && page >= 1 &&
        page <= kMaxPages) {
        return page;
    }
    why = "--page " + std::string(text) + ": pages are numbered from 1 to " +
          std::to_string(kMaxPages);
    return std::nullopt;
}

}  // namespace varn3d::cli

// Page numbers, the arguments of page exports and usage errors of the commands.
#include "cli/arguments.h"

#include <charconv>
#include <cstdio>

#include "document/pages.h"

namespace varn3d::cli {

int UsageError(const Command& command, std::string_view why) {
    // %.*s with an explicit length, because a string_view need not end in a null character.
    std::fprintf(stderr, "varn3d-cli: %.*s\nusage: varn3d-cli %.*s\n", int(why.size()), why.data(),
                 int(command.Usage.size()), command.Usage.data());
    return 1;
}

std::optional<int> PageNumber(std::string_view text, std::string& why) {
    int page = 0;
    // The whole text must be digits: "3x" leaves end short and "+3" is refused by from_chars, as
    // is a page of 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    if (error == std::errc{} && end == text.data() + text.size() && page >= 1 &&
        page <= kMaxPages) {
        return page;
    }
    why = "--page " + std::string(text) + ": pages are numbered from 1 to " +
          std::to_string(kMaxPages);
    return std::nullopt;
}

std::optional<PageToFile> ParsePageToFile(CommandArgs args, std::string_view task,
                                          const OwnOption& own, std::string& why) {
    PageToFile files;
    // The loop stops at the first argument that sets why, including a bad page or a bad own
    // option.
    for (size_t i = 0; i < args.size() && why.empty(); ++i) {
        const std::string_view a = args[i];
        const bool hasValue = i + 1 < args.size();
        // A trailing -o or --page has no value and falls through to the command's own options,
        // then to the unexpected-argument error.
        if (a == "-o" && hasValue) {
            files.Output = std::string(args[++i]);
        } else if (a == "--page" && hasValue) {
            files.Page = PageNumber(args[++i], why).value_or(0);
        } else if (own(args, i, why)) {
            continue;
        } else if (files.Input.empty() && !a.starts_with("-")) {
            files.Input = std::string(a);
        } else {
            why = "unexpected argument '" + std::string(a) + "'";
        }
    }
    if (!why.empty()) return std::nullopt;
    if (files.Input.empty()) why = "no FILE to " + std::string(task);
    // When both are missing only the output message remains, as it is set last.
    if (files.Output.empty()) why = "no -o OUT to write";
    if (!why.empty()) return std::nullopt;
    return files;
}

}  // namespace varn3d::cli

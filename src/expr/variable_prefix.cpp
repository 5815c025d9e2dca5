// The table of variable-set prefixes and how a formula's prefix is taken off before it is
// compiled.
#include "expr/variable_prefix.h"

#include <array>

#include "expr/compiler.h"

namespace varn3d {
namespace {

// Letters for "#1" .. "#7".
constexpr std::array<std::string_view, 7> kPrefixLetters{
    "uvt", "mnt", "mrt", "tuv", "trz", "mnr", "mrz",
};

}  // namespace

PrefixedText ApplyVariableSetPrefix(std::string_view text, std::string_view current) {
    if (!text.starts_with('#')) return {text, std::string(kDefaultVariables)};
    const std::string_view body = text.size() >= 2 ? text.substr(2) : std::string_view();
    const int digit = text.size() >= 2 ? text[1] - '1' : -1;
    if (digit >= 0 && digit < static_cast<int>(kPrefixLetters.size())) {
        return {body, std::string(kPrefixLetters[digit])};
    }
    return {body, std::string(current)};
}

}  // namespace varn3d

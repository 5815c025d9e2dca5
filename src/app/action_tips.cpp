// Splitting hints and cleaning captions for tool tips.
#include "app/action_tips.h"

#include <regex>

namespace varn3d {
namespace {

// Only spaces are trimmed; a string of nothing but spaces gives an empty one.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

ActionTips TipsOfHint(const std::string& hint) {
    const size_t bar = hint.find('|');
    if (bar == std::string::npos) return {hint, hint};
    return {hint.substr(0, bar), hint.substr(bar + 1)};
}

// For example "Open (&O)..." gives "Open", and "&Save" gives "Save".
std::string TipOfCaption(const std::string& caption) {
    static const std::regex accelerator(R"( ?\(&[^)]\))");
    static const std::regex mnemonic(R"(&(.))");
    std::string text = std::regex_replace(caption, accelerator, "");
    text = std::regex_replace(text, mnemonic, "$1");  // "&&" keeps one "&"
    // A final lone "&" has no character after it for the mnemonic pattern to take.
    if (text.ends_with('&')) text.pop_back();
    text = Trim(text);
    while (text.ends_with('.')) text.pop_back();
    // Trimmed again, since dropping dots can leave a space: "Print ..." becomes "Print ".
    return Trim(text);
}

}  // namespace varn3d

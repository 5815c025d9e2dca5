// Splitting the argument at "||" and reading the option letters.
#include "app/launch_options.h"

#include <array>

namespace varn3d {
namespace {

// Each letter sets the LaunchOptions flag its member pointer names. The last flag marks letters
// that apply only together with 'c'.
constexpr std::array kLetters = {
    OptionLetter{'c', &LaunchOptions::Embedded, false,
                 "embedded: a presentation inside another program"},
    OptionLetter{'r', &LaunchOptions::ReadOnly, false,
                 "read-only: New, Save and Save As are disabled, closing never asks to save"},
    OptionLetter{'f', &LaunchOptions::Borderless, false, "no window border"},
    OptionLetter{'m', &LaunchOptions::HideMainToolBars, true, "hide the main tool bars"},
    OptionLetter{'s', &LaunchOptions::ToggleStatusBar, true, "toggle the status bar"},
    OptionLetter{'t', &LaunchOptions::ToggleToolBar, true, "toggle the tool bar"},
    OptionLetter{'p', &LaunchOptions::TogglePageBar, true, "toggle the page bar"},
    OptionLetter{'b', &LaunchOptions::MenuAtBottom, true, "put the menu at the bottom"},
};

// Text made only of whitespace gives an empty string.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::span<const OptionLetter> OptionLetters() { return kLetters; }

// "  a.doc || cr " gives the path "a.doc" with Embedded and ReadOnly set. With no "||", only the
// trimmed path is set. Letters are matched case-sensitively.
LaunchOptions ParseLaunchOptions(const std::string& argument) {
    const std::string text = Trim(argument);
    const size_t bar = text.find("||");
    LaunchOptions o;
    o.Path = Trim(text.substr(0, bar));
    if (bar == std::string::npos) return o;
    const std::string letters = text.substr(bar + 2);
    for (const OptionLetter& l : kLetters) {
        o.*l.Flag = letters.find(l.Letter) != std::string::npos;
    }
    // Without 'c', the embedded-only letters are cleared again: "a||m" leaves HideMainToolBars
    // false.
    if (!o.Embedded) {
        for (const OptionLetter& l : kLetters) {
            if (l.EmbeddedOnly) o.*l.Flag = false;
        }
    }
    return o;
}

}  // namespace varn3d

// Splitting the argument at "||" and reading the option letters.
#include "app/launch_options.h"

namespace varn3d {
namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool Has(const std::string& letters, char c) { return letters.find(c) != std::string::npos; }

}  // namespace

LaunchOptions ParseLaunchOptions(const std::string& argument) {
    const std::string text = Trim(argument);
    const size_t bar = text.find("||");
    LaunchOptions o;
    o.Path = Trim(text.substr(0, bar));
    if (bar == std::string::npos) return o;
    const std::string letters = text.substr(bar + 2);
    o.Embedded = Has(letters, 'c');
    o.ReadOnly = Has(letters, 'r');
    o.Borderless = Has(letters, 'f');
    if (!o.Embedded) return o;
    o.HideMainToolBars = Has(letters, 'm');
    o.ToggleStatusBar = Has(letters, 's');
    o.ToggleToolBar = Has(letters, 't');
    o.TogglePageBar = Has(letters, 'p');
    o.MenuAtBottom = Has(letters, 'b');
    return o;
}

}  // namespace varn3d

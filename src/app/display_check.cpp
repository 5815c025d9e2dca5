// Reading the display variables and the platform list.
#include "app/display_check.h"

#include <cstdlib>
#include <string_view>

namespace varn3d {
namespace {

// An unset variable and an empty one both give an empty string, so `HasDisplay` treats them alike.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Anything after ":" is dropped before the name is tested. "xcb" needs `DISPLAY`, and any name
// starting with "wayland" needs `WAYLAND_DISPLAY`. Any other non-empty name passes, and an empty
// entry, as between ";;", fails.
bool PlatformUsable(std::string_view platform, const DisplayEnvironment& e) {
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb") return !e.Display.empty();
    if (platform.starts_with("wayland")) return !e.WaylandDisplay.empty();
    return !platform.empty();
}

}  // namespace

DisplayEnvironment DisplayEnvironmentOf(const std::vector<std::string>& args) {
    DisplayEnvironment e{Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
                         Variable("QT_QPA_PLATFORM")};
    // The `i + 1` bound ignores a trailing `-platform` that has no value. When the option is given
    // twice, the later one wins.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "-platform" || args[i] == "--platform") e.Platform = args[i + 1];
    }
    return e;
}

bool HasDisplay(const DisplayEnvironment& environment) {
    if (environment.Platform.empty()) {
        return !environment.Display.empty() || !environment.WaylandDisplay.empty();
    }
    // Each ";"-separated entry is tried in turn, and the first usable one ends the search. For
    // example, "wayland;xcb" with only `DISPLAY` set fails on "wayland" and passes on "xcb".
    std::string_view rest = environment.Platform;
    while (true) {
        const size_t semicolon = rest.find(';');
        if (PlatformUsable(rest.substr(0, semicolon), environment)) return true;
        if (semicolon == std::string_view::npos) return false;
        rest.remove_prefix(semicolon + 1);
    }
}

std::string NoDisplayMessage() {
    return "varn3d: there is no display to show the window on.\n"
           "Run it on a desktop, or under a virtual X server:\n"
           "  xvfb-run -a -s \"-screen 0 1280x1024x24\" varn3d [DOCUMENT.sgf]\n"
           "To draw a document without any display:\n"
           "  varn3d-cli render DOCUMENT.sgf -o page.png\n";
}

}  // namespace varn3d

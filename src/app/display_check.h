// Whether the window has a display to open on, decided before the toolkit starts: without
// one the toolkit aborts the process.
#pragma once

#include <string>
#include <vector>

namespace varn3d {

struct DisplayEnvironment {
    std::string Display;         // DISPLAY
    std::string WaylandDisplay;  // WAYLAND_DISPLAY
    std::string Platform;        // QT_QPA_PLATFORM, or the -platform argument
};

// The process's environment, with a -platform argument taking the place of
// QT_QPA_PLATFORM as it does for the toolkit.
DisplayEnvironment DisplayEnvironmentOf(const std::vector<std::string>& args);

// True when one of the platforms asked for (";"-separated, each with optional ":"
// arguments; X11 or Wayland when none is named) can open a window: X11 needs DISPLAY,
// Wayland WAYLAND_DISPLAY, the others (offscreen, eglfs, ...) nothing.
bool HasDisplay(const DisplayEnvironment& environment);

// What to do instead, for standard error.
std::string NoDisplayMessage();

}  // namespace varn3d

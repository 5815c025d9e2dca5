// The arithmetic of the image export window, free of the toolkit: the capture size typed
// into the size fields, the name proposed for saving and the print scale.
#pragma once

#include <string>
#include <string_view>

namespace varn3d {

inline constexpr int kLeastCaptureWidth = 40, kLeastCaptureHeight = 26;
// The width the main window keeps beside the capture.
inline constexpr int kCaptureWidthMargin = 140;

struct CaptureSize {
    int Width = 0, Height = 0;
};

// The typed width and height clamped to 40..window width − 140 and 26..window height;
// on a window too small for that the least sizes win. Empty, non-numeric or huge texts
// are taken as the nearest bound, so nothing a user types can fail.
CaptureSize ClampCaptureSize(std::string_view width, std::string_view height, int windowWidth,
                             int windowHeight);

// The name proposed in the save dialog: the document's file name (folders left out, so
// dotted folder names do not count) up to its first "."; empty for an unnamed document.
std::string ProposedImageName(std::string_view documentPath);

// Printer dots per screen pixel in whole steps, at least 1, so a picture prints at its
// screen size.
int PrintScale(int printerDpi, int screenDpi);

}  // namespace varn3d

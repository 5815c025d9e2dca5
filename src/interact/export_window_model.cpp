// Size fields, save name and print scale of the export window.
#include "interact/export_window_model.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace varn3d {
namespace {

// Digits only count; an empty text is 0 and a number too long for an int is the largest.
long long TypedNumber(std::string_view text) {
    long long value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        value = std::min<long long>(value * 10 + (c - '0'), std::numeric_limits<int>::max());
    }
    return value;
}

int Clamp(std::string_view text, int least, int most) {
    return int(std::clamp<long long>(TypedNumber(text), least, std::max(least, most)));
}

}  // namespace

CaptureSize ClampCaptureSize(std::string_view width, std::string_view height, int windowWidth,
                             int windowHeight) {
    return {Clamp(width, kLeastCaptureWidth, windowWidth - kCaptureWidthMargin),
            Clamp(height, kLeastCaptureHeight, windowHeight)};
}

std::string ProposedImageName(std::string_view documentPath) {
    const size_t slash = documentPath.find_last_of("/\\");
    std::string_view name =
        slash == std::string_view::npos ? documentPath : documentPath.substr(slash + 1);
    return std::string(name.substr(0, name.find('.')));
}

int PrintScale(int printerDpi, int screenDpi) {
    if (screenDpi <= 0) return 1;
    return std::max(1, printerDpi / screenDpi);
}

}  // namespace varn3d

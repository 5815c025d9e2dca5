// The window rectangle at start-up.
#include "app/window_placement.h"

#include <algorithm>

#include "document/reserved_rows.h"

namespace varn3d {
namespace {

constexpr int kMinWidth = 320, kMinHeight = 240;
// With a 1920 × 1080 available area this gives a 1536 × 864 window, centred.
constexpr double kScreenShare = 0.8;  // of each side, when no rectangle was kept

// True when the four rectangle values equal the factory defaults' values, compared one by one; a
// kept rectangle that happens to match them counts as none kept.
bool NoneKept(const TmyObject& defaults) {
    const TmyObject factory = FactoryDefaults();
    return std::equal(&defaults.Parents[20], &defaults.Parents[24], &factory.Parents[20]);
}

// `value` clamped to low..high, or low when the range is empty.
int Within(int value, int low, int high) { return std::clamp(value, low, std::max(low, high)); }

}  // namespace

QRect StartupGeometry(const TmyObject& defaults, const QRect& available) {
    if (NoneKept(defaults)) {
        QRect rect(0, 0, int(available.width() * kScreenShare),
                   int(available.height() * kScreenShare));
        rect.moveCenter(available.center());
        return rect;
    }
    const int left = defaults.Parents[20], top = defaults.Parents[21];
    // When the screen is narrower than the minimum, the minimum wins: Within(5000, 320, 300) gives
    // 320.
    const int width = Within(defaults.Parents[22], kMinWidth, available.width());
    const int height = Within(defaults.Parents[23], kMinHeight, available.height());
    QRect rect(0, 0, width, height);
    if (left == 0 && top == 0) {
        rect.moveCenter(available.center());
        return rect;
    }
    // QRect's right() is inclusive, hence the + 1: left 1800 with width 400 on a 0..1919 area is
    // pulled back to 1520.
    rect.moveTopLeft({Within(left, available.left(), available.right() + 1 - width),
                      Within(top, available.top(), available.bottom() + 1 - height)});
    return rect;
}

}  // namespace varn3d

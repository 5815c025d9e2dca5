// Where the window opens: the rectangle kept with the user's defaults, held on the
// screen, or most of the screen when no rectangle was ever kept.
#pragma once

#include <QRect>

#include "document/object.h"

namespace varn3d {

// The window rectangle of the defaults row (left, top, width, height in Parents[20..23])
// within the screen's `available` area. The factory's rectangle (800 × 600 at 0, 0) means
// none was kept: the window then takes four fifths of the screen each way, centred. Any
// other rectangle at 0, 0 is centred, a size is kept between a usable minimum and the
// screen, and a window is never placed off the screen.
QRect StartupGeometry(const TmyObject& defaults, const QRect& available);

}  // namespace varn3d

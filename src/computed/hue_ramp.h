// The hue ramp that colours function surfaces by grid row, column, distance or height,
// and objects by the value they are linked to.
#pragma once

#include "document/object.h"

namespace varn3d {

// The colour at |v| over a range R running red, yellow, green, cyan, blue, magenta, red;
// alpha `alpha`. A range of no width (or not a number) gives the start colour.
TColor HueRamp(double v, double range, float alpha);

}  // namespace varn3d

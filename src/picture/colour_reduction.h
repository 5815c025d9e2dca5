// Reducing a picture to a palette of at most 256 colours with error diffusion, so that
// few colours still show smooth shading.
#pragma once

#include "picture/rgb_image.h"

namespace varn3d {

// A palette of at most `colours` entries (a power of two from 2 to 256) chosen by median
// cut, and every pixel mapped to it with Floyd–Steinberg dithering.
IndexedImage ReduceColours(const RgbImage& image, int colours);

}  // namespace varn3d

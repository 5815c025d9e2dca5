// Windows bitmap files written in memory at 1, 4, 8 or 24 bits per pixel.
#pragma once

#include <string>

#include "picture/rgb_image.h"

namespace varn3d {

// Whether `bits` is a depth the writer offers.
bool IsBmpDepth(int bits);

// The BMP file of `image`: 24 bits keep every colour; 1, 4 and 8 bits reduce it to a
// dithered palette of 2, 16 or 256 colours. Empty for any other depth.
std::string EncodeBmp(const RgbImage& image, int bits);

}  // namespace varn3d

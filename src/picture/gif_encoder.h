// GIF pictures written in memory through giflib, the palette reduced and dithered.
#pragma once

#include <string>

#include "picture/rgb_image.h"

namespace varn3d {

// The GIF file of `image` with at most `colours` palette entries (a power of two from 2
// to 256); empty when giflib refuses.
std::string EncodeGif(const RgbImage& image, int colours);

}  // namespace varn3d

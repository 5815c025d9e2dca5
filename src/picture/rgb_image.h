// A picture as plain bytes, and the same picture reduced to a palette: what the GIF and
// BMP writers take, free of any toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace varn3d {

// Three bytes per pixel (red, green, blue), top row first, no padding.
struct RgbImage {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Rgb;
};

using PaletteColour = std::array<uint8_t, 3>;

// One palette index per pixel, top row first.
struct IndexedImage {
    int Width = 0, Height = 0;
    std::vector<PaletteColour> Palette;
    std::vector<uint8_t> Indices;
};

}  // namespace varn3d

// Small pictures for the writer tests: a smooth gradient that needs dithering once the
// palette is small.
#pragma once

#include <cstdint>
#include <string>

#include "picture/rgb_image.h"

namespace varn3d::test {

inline RgbImage Gradient(int width, int height) {
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.Rgb.push_back(uint8_t(x * 255 / (width - 1)));
            image.Rgb.push_back(uint8_t(y * 255 / (height - 1)));
            image.Rgb.push_back(uint8_t(128));
        }
    }
    return image;
}

inline uint32_t Le(const std::string& bytes, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    return v;
}

}  // namespace varn3d::test

// Median-cut palette from giflib, then Floyd–Steinberg error diffusion onto it.
#include "picture/colour_reduction.h"

#include <gif_lib.h>

#include <algorithm>
#include <limits>

namespace varn3d {
namespace {

// giflib's quantiser takes separate red, green and blue planes plus a scratch buffer of one byte
// per pixel.
std::vector<PaletteColour> MedianCutPalette(const RgbImage& image, int colours) {
    const size_t count = size_t(image.Width) * size_t(image.Height);
    std::vector<GifByteType> red(count), green(count), blue(count), scratch(count);
    for (size_t i = 0; i < count; ++i) {
        red[i] = image.Rgb[3 * i], green[i] = image.Rgb[3 * i + 1], blue[i] = image.Rgb[3 * i + 2];
    }
    std::vector<GifColorType> map(static_cast<size_t>(colours));
    // Passed in as the most entries wanted; giflib sets it to how many entries it filled.
    int size = colours;
    if (GifQuantizeBuffer(unsigned(image.Width), unsigned(image.Height), &size, red.data(),
                          green.data(), blue.data(), scratch.data(), map.data()) != GIF_OK) {
        // On failure, no entries are taken from the map.
        size = 0;
    }
    std::vector<PaletteColour> palette;
    // Clamped so that at most `colours` entries of the map are read.
    for (int i = 0; i < std::clamp(size, 0, colours); ++i) {
        palette.push_back({map[size_t(i)].Red, map[size_t(i)].Green, map[size_t(i)].Blue});
    }
    // The palette is never empty, so index 0 is always valid for the dithering below.
    if (palette.empty()) palette.push_back({0, 0, 0});
    return palette;
}

// Nearest palette entries, remembered per 15-bit colour: a scene has few distinct colours.
class NearestColour {
  public:
    // Holds a reference to the palette, which must outlive this object and stay unchanged. Every
    // cache entry starts at −1, meaning not yet searched.
    explicit NearestColour(const std::vector<PaletteColour>& palette)
        : palette_(palette), cache_(1 << 15, -1) {}

    uint8_t Find(int r, int g, int b) {
        // The key uses the five high bits of each channel: (255, 128, 0) gives 31·1024 + 16·32 + 0
        // = 32256. Colours sharing a key share the answer first found for them.
        const size_t key = size_t((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
        int& hit = cache_[key];
        if (hit < 0) hit = Search(r, g, b);
        return uint8_t(hit);
    }

  private:
    // Compares squared RGB distances; on a tie, the earlier entry wins.
    int Search(int r, int g, int b) const {
        int best = 0, bestDistance = std::numeric_limits<int>::max();
        for (size_t i = 0; i < palette_.size(); ++i) {
            const int dr = r - palette_[i][0], dg = g - palette_[i][1], db = b - palette_[i][2];
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) best = int(i), bestDistance = distance;
        }
        return best;
    }

    const std::vector<PaletteColour>& palette_;
    std::vector<int> cache_;
};

}  // namespace

IndexedImage ReduceColours(const RgbImage& image, int colours) {
    IndexedImage out{image.Width, image.Height, MedianCutPalette(image, colours), {}};
    out.Indices.resize(size_t(image.Width) * size_t(image.Height));
    NearestColour nearest(out.Palette);
    // Errors of this row and the next, one pixel of margin on each side.
    const size_t stride = size_t(image.Width + 2) * 3;
    std::vector<int> here(stride), next(stride);
    for (int y = 0; y < image.Height; ++y) {
        // Errors are stored sixteen times too large and divided when used. `next` is cleared at
        // each row because, after the swap, it holds the row just finished.
        std::fill(next.begin(), next.end(), 0);
        for (int x = 0; x < image.Width; ++x) {
            const size_t pixel = size_t(y) * size_t(image.Width) + size_t(x);
            const size_t slot = size_t(x + 1) * 3;
            int wanted[3];
            for (int c = 0; c < 3; ++c) {
                // Adds the pixel's share of diffused error and keeps it within 0..255. Integer
                // division drops fractions, so 28 adds 1.
                wanted[c] = std::clamp(
                    image.Rgb[3 * pixel + size_t(c)] + here[slot + size_t(c)] / 16, 0, 255);
            }
            const uint8_t index = nearest.Find(wanted[0], wanted[1], wanted[2]);
            out.Indices[pixel] = index;
            for (int c = 0; c < 3; ++c) {
                // The error is measured from the clamped value; for example, wanted 100 and
                // palette 96 give 4.
                const int error = wanted[c] - out.Palette[index][size_t(c)];
                // Floyd–Steinberg weights 7, 3, 5 and 1 out of 16 go right, below-left, below and
                // below-right. The margin slots absorb the shares that fall outside the image.
                here[slot + 3 + size_t(c)] += error * 7;
                next[slot - 3 + size_t(c)] += error * 3;
                next[slot + size_t(c)] += error * 5;
                next[slot + 3 + size_t(c)] += error;
            }
        }
        // The next row's errors become the current ones.
        std::swap(here, next);
    }
    return out;
}

}  // namespace varn3d

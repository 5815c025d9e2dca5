// GIF files read back with giflib: the palette stays within the asked number of colours and
// a gradient is dithered rather than banded.
#include "picture/gif_encoder.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "picture/picture_support.h"

namespace varn3d {
namespace {

// Cursor that giflib reads through: the encoded bytes and how many of them have been handed out so
// far.
struct Reading {
    const std::string* Bytes;
    size_t At = 0;
};

// Input callback for DGifOpen: copies at most length bytes from the cursor, fewer near the end,
// and returns the count copied, 0 once everything has been read.
int ReadBytes(GifFileType* file, GifByteType* into, int length) {
    auto* r = static_cast<Reading*>(file->UserData);
    const size_t n = std::min(size_t(length), r->Bytes->size() - r->At);
    std::memcpy(into, r->Bytes->data() + r->At, n);
    r->At += n;
    return int(n);
}

// The parts of a file the tests check: the screen size, the global colour table's entry count (0
// without a table) and one palette index per pixel.
struct Decoded {
    int Width = 0, Height = 0, PaletteEntries = 0;
    std::vector<uint8_t> Indices;
};

// Gives an all-zero Decoded when giflib can't open or read the bytes or finds more or fewer than
// one frame, so the size checks fail instead of crashing.
Decoded Decode(const std::string& bytes) {
    Reading reading{&bytes};
    int error = 0;
    GifFileType* file = DGifOpen(&reading, ReadBytes, &error);
    Decoded d;
    if (file == nullptr) return d;
    if (DGifSlurp(file) == GIF_OK && file->ImageCount == 1) {
        d.Width = file->SWidth, d.Height = file->SHeight;
        d.PaletteEntries = file->SColorMap != nullptr ? file->SColorMap->ColorCount : 0;
        const SavedImage& frame = file->SavedImages[0];
        // Takes Width times Height bytes, one index per pixel of the whole screen, from the first
        // frame.
        d.Indices.assign(frame.RasterBits, frame.RasterBits + d.Width * d.Height);
    }
    DGifCloseFile(file, &error);
    return d;
}

TEST(GifEncoder, PaletteHasAtMostTheAskedColours) {
    for (const int colours : {8, 16, 32, 64, 128, 256}) {
        SCOPED_TRACE(colours);
        const Decoded d = Decode(EncodeGif(test::Gradient(64, 48), colours));
        EXPECT_EQ(d.Width, 64);
        EXPECT_EQ(d.Height, 48);
        EXPECT_GE(d.PaletteEntries, 2);
        EXPECT_LE(d.PaletteEntries, colours);
        // ASSERT stops at the first index beyond the palette instead of reporting every pixel.
        for (const uint8_t i : d.Indices) ASSERT_LT(i, d.PaletteEntries);
    }
}

// Without dithering a row of a horizontal gradient would be a few long runs of one
// colour; with it neighbouring pixels alternate.
TEST(GifEncoder, EightColoursAreDithered) {
    const Decoded d = Decode(EncodeGif(test::Gradient(64, 48), 8));
    ASSERT_EQ(d.Indices.size(), 64u * 48);
    int changes = 0;
    // Compares the 63 neighbouring pairs on the middle row (24 of 48); more than 16 changes means
    // alternation, not a few bands.
    for (size_t i = 1; i < 64; ++i) changes += d.Indices[24 * 64 + i] != d.Indices[24 * 64 + i - 1];
    EXPECT_GT(changes, 16);
}

TEST(GifEncoder, AFlatPictureKeepsItsColour) {
    RgbImage image{4, 4, {}};
    for (int i = 0; i < 16; ++i) image.Rgb.insert(image.Rgb.end(), {200, 100, 50});
    const Decoded d = Decode(EncodeGif(image, 8));
    ASSERT_EQ(d.Indices.size(), 16u);
    // All sixteen pixels of one colour must map to a single palette index.
    EXPECT_EQ(std::set<uint8_t>(d.Indices.begin(), d.Indices.end()).size(), 1u);
}

TEST(GifEncoder, EmptyPictureGivesNoFile) { EXPECT_EQ(EncodeGif(RgbImage{}, 8), ""); }

}  // namespace
}  // namespace varn3d

// A BITMAPFILEHEADER, a BITMAPINFOHEADER, the palette for indexed depths, then the rows
// bottom first, each padded to four bytes.
#include "picture/bmp_encoder.h"

#include <cstdint>

#include "picture/colour_reduction.h"

namespace varn3d {
namespace {

// Sizes of the two headers; the palette follows them, then the pixel data.
constexpr uint32_t kFileHeaderSize = 14, kInfoHeaderSize = 40;
constexpr int32_t kPixelsPerMetre = 3780;  // 96 dots per inch

// Numbers are written low byte first, as BMP headers store them.
void Put16(std::string& out, uint32_t v) { out += char(v & 0xFF), out += char(v >> 8 & 0xFF); }

void Put32(std::string& out, uint32_t v) { Put16(out, v & 0xFFFF), Put16(out, v >> 16); }

// Bytes per row, rounded up to a multiple of four. Width 10 at 24 bits gives 32 bytes (30 of
// pixels, 2 of padding); at 1 bit it gives 4.
uint32_t RowBytes(int width, int bits) { return (uint32_t(width) * uint32_t(bits) + 31) / 32 * 4; }

void PutHeaders(std::string& out, const RgbImage& image, int bits, uint32_t paletteSize) {
    const uint32_t pixels = RowBytes(image.Width, bits) * uint32_t(image.Height);
    // For example, 8 bits with 256 four-byte entries give 14 + 40 + 1024 = 1078.
    const uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * paletteSize;
    out += "BM";
    // File size, two reserved words of zero, then the pixel offset.
    Put32(out, offset + pixels), Put32(out, 0), Put32(out, offset);
    // A positive height means rows are stored bottom first.
    Put32(out, kInfoHeaderSize), Put32(out, uint32_t(image.Width)),
        Put32(out, uint32_t(image.Height));
    // One plane, then the bit depth.
    Put16(out, 1), Put16(out, uint32_t(bits));
    // Compression 0 (uncompressed), then the size of the pixel data.
    Put32(out, 0), Put32(out, pixels);
    Put32(out, kPixelsPerMetre), Put32(out, kPixelsPerMetre);
    // Palette entries used, then 0 for "all are important".
    Put32(out, paletteSize), Put32(out, 0);
}

std::string TrueColour(const RgbImage& image) {
    std::string out;
    PutHeaders(out, image, 24, 0);
    const uint32_t padding = RowBytes(image.Width, 24) - uint32_t(image.Width) * 3;
    // Bottom row first, to match the positive height in the header.
    for (int y = image.Height - 1; y >= 0; --y) {
        const uint8_t* row = image.Rgb.data() + size_t(y) * size_t(image.Width) * 3;
        for (int x = 0; x < image.Width; ++x) {
            // Each pixel is written blue, green, red.
            out += char(row[3 * x + 2]), out += char(row[3 * x + 1]), out += char(row[3 * x]);
        }
        out.append(padding, '\0');
    }
    return out;
}

// Indices packed high bits first, as the format keeps them.
std::string Indexed(const RgbImage& image, int bits) {
    const IndexedImage indexed = ReduceColours(image, 1 << bits);
    // The palette always has 2^bits entries; entries the reduction left unfilled are black.
    const uint32_t paletteSize = 1u << bits;
    std::string out;
    PutHeaders(out, image, bits, paletteSize);
    for (uint32_t i = 0; i < paletteSize; ++i) {
        const PaletteColour c = i < indexed.Palette.size() ? indexed.Palette[i] : PaletteColour{};
        // Each palette entry is blue, green, red and a zero byte.
        out += char(c[2]), out += char(c[1]), out += char(c[0]), out += '\0';
    }
    const uint32_t rowBytes = RowBytes(image.Width, bits);
    // Pixels per byte: 8 at 1 bit, 2 at 4 bits, 1 at 8 bits.
    const int perByte = 8 / bits;
    for (int y = image.Height - 1; y >= 0; --y) {
        std::string row(rowBytes, '\0');
        for (int x = 0; x < image.Width; ++x) {
            const uint8_t index = indexed.Indices[size_t(y) * size_t(image.Width) + size_t(x)];
            // The first pixel of a byte takes the high bits. At 4 bits, x = 0 shifts by 4 and x =
            // 1 by 0; at 1 bit, x = 0 shifts by 7.
            const int shift = (perByte - 1 - x % perByte) * bits;
            row[size_t(x / perByte)] = char(uint8_t(row[size_t(x / perByte)]) | index << shift);
        }
        out += row;
    }
    return out;
}

}  // namespace

bool IsBmpDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

std::string EncodeBmp(const RgbImage& image, int bits) {
    // Unsupported depths and empty images give an empty string.
    if (!IsBmpDepth(bits) || image.Width <= 0 || image.Height <= 0) return {};
    return bits == 24 ? TrueColour(image) : Indexed(image, bits);
}

}  // namespace varn3d

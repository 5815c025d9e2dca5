// Power-of-two textures with a colour key, hexadecimal payloads and in-memory decoding.
#include "render/textures.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cctype>
#include <string>

namespace varn3d {
namespace {

// Doubles from 2 until the side exceeds n or reaches 4096. For n=100 the result is 128, for n=128
// it is 256, and for n=0 it is 2.
int Side(int n) {
    int side = 2;
    while (side <= n && side < kMaxTextureSide) side *= 2;
    return side;
}

// Returns -1 for any character that is not a hexadecimal digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct PictureFormat {
    const char* Type;
    const char* Format;
    std::string_view Signature;  // the first bytes of every such file
};

// Type is the upper-cased type text that PictureType accepts; Format is the format name passed to
// QImageReader.
constexpr PictureFormat kFormats[] = {{".BMP", "bmp", "BM"},
                                      {".JPG", "jpeg", "\xFF\xD8"},
                                      {".GIF", "gif", "GIF8"},
                                      {".PNG", "png", "\x89PNG\r\n\x1A\n"}};

// Matching is exact, so callers must upper-case the type text before looking it up.
const PictureFormat* FormatEntry(const std::string& type) {
    for (const PictureFormat& f : kFormats) {
        if (type == f.Type) return &f;
    }
    return nullptr;
}

// An empty result means the type is unknown, and PictureType relies on that.
QByteArray FormatOf(const std::string& type) {
    const PictureFormat* f = FormatEntry(type);
    return f != nullptr ? QByteArray(f->Format) : QByteArray();
}

// Data that does not even start like its type is refused before a decoder sees it (some
// decoders complain on the process's error output).
bool StartsLike(const std::vector<uint8_t>& bytes, const std::string& type) {
    // Signature characters are compared as unsigned bytes, since plain char may be signed.
    const PictureFormat* f = FormatEntry(type);
    return f != nullptr && bytes.size() >= f->Signature.size() &&
           std::equal(f->Signature.begin(), f->Signature.end(), bytes.begin(),
                      [](char a, uint8_t b) { return uint8_t(a) == b; });
}

}  // namespace

// For example, a 100×300 picture gets a 128×512 texture.
TextureSide TextureSize(int width, int height) { return {Side(width), Side(height)}; }

bool PictureFits(int width, int height) {
    // Zero and negative sizes fail, and so does a side of exactly 4096; 4095 fits.
    return width > 0 && height > 0 && width < kMaxTextureSide && height < kMaxTextureSide;
}

std::optional<std::string> PictureType(std::string_view typeText) {
    // Each character is passed to toupper as unsigned char to stay in its defined range; ".png"
    // becomes ".PNG".
    std::string upper(typeText);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    if (FormatOf(upper).isEmpty()) return std::nullopt;
    return upper;
}

std::string HexEncode(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        // The high nibble is written first, so the byte 0xA5 becomes "A5".
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

std::optional<std::vector<uint8_t>> HexDecode(std::string_view hex) {
    std::vector<uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    // The condition i + 1 < size drops an odd last character ("ABC" gives one byte, 0xAB). An
    // empty text gives an empty vector, not nothing.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(uint8_t(hi * 16 + lo));
    }
    return bytes;
}

DecodedPicture DecodePicture(const std::vector<uint8_t>& bytes, std::string_view typeText) {
    const std::optional<std::string> type = PictureType(typeText);
    if (!type) return {QImage(), PictureError::UnknownType};
    // The signature is checked after the type is known and before any Qt decoder reads the data.
    if (!StartsLike(bytes, *type)) return {QImage(), PictureError::Unreadable};
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, FormatOf(*type));
    // With automatic transforms off, orientation metadata is not applied and the pixels are read
    // as stored.
    reader.setAutoTransform(false);
    // reader.size() reads only the header, so the dimensions are checked before read() allocates
    // the pixels.
    const QSize size = reader.size();
    if (!size.isValid()) return {QImage(), PictureError::Unreadable};
    if (!PictureFits(size.width(), size.height())) return {QImage(), PictureError::TooLarge};
    QImage image = reader.read();
    if (image.isNull()) return {QImage(), PictureError::Unreadable};
    // RGB888 drops any alpha channel; TextureTexels expects 3 bytes per pixel.
    return {image.convertToFormat(QImage::Format_RGB888), PictureError::None};
}

std::vector<uint8_t> TextureTexels(const QImage& source, bool keyTransparent) {
    // Converted here as well, so an image from any caller has 3 bytes per pixel.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int w = image.width(), h = image.height();
    const TextureSide side = TextureSize(w, h);
    // Every texel starts as white with alpha 0, so the power-of-two padding around the picture
    // fails the alpha test wherever it is drawn.
    std::vector<uint8_t> texels(size_t(side.Width) * size_t(side.Height) * 4, 0);
    for (size_t i = 0; i < texels.size(); i += 4) texels[i] = texels[i + 1] = texels[i + 2] = 255;
    // An empty image yields padding only.
    if (w == 0 || h == 0) return texels;
    // QImage stores rows top first, so the last scan line is the bottom row, and its first three
    // bytes are the bottom-left pixel.
    const uint8_t* key = image.constScanLine(h - 1);  // the bottom-left pixel
    const uint8_t keyAlpha = keyTransparent ? 0 : 255;
    for (int i = 0; i < h; ++i) {
        // Rows are flipped: texture row i comes from image row h − 1 − i, so texture row 0 is the
        // picture's bottom row, as GL expects.
        const uint8_t* src = image.constScanLine(h - 1 - i);
        // Each texture row is side.Width·4 bytes wide, so the picture sits in the lower-left
        // corner and columns from w on stay as padding.
        uint8_t* dst = &texels[size_t(i) * size_t(side.Width) * 4];
        // Each row is fetched through constScanLine because scan lines may be padded, so the
        // source pointer cannot simply run on from one row to the next.
        for (int j = 0; j < w; ++j, src += 3, dst += 4) {
            dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
            const bool isKey = src[0] == key[0] && src[1] == key[1] && src[2] == key[2];
            // Only pixels exactly equal to the key colour can become transparent; all others are
            // opaque.
            dst[3] = isKey ? keyAlpha : 255;
        }
    }
    return texels;
}

TextureInfo MakeTexture(const QImage& image, bool keyTransparent, GLuint replaces) {
    // The check comes before the delete, so on failure the texture being replaced survives.
    if (image.isNull() || !PictureFits(image.width(), image.height())) return {};
    if (replaces != 0) glDeleteTextures(1, &replaces);
    const TextureSide side = TextureSize(image.width(), image.height());
    const std::vector<uint8_t> texels = TextureTexels(image, keyTransparent);
    TextureInfo info;
    glGenTextures(1, &info.Name);
    glBindTexture(GL_TEXTURE_2D, info.Name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The full power-of-two texture is uploaded, padding included.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side.Width, side.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The texture is unbound afterwards, leaving binding 0 for the caller.
    glBindTexture(GL_TEXTURE_2D, 0);
    // S and T are the fractions of the texture covered by the picture; 100 pixels in 128 gives
    // 0.78125.
    info.S = float(image.width()) / float(side.Width);
    info.T = float(image.height()) / float(side.Height);
    info.PixW = image.width();
    info.PixH = image.height();
    return info;
}

}  // namespace varn3d

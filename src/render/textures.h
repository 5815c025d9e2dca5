// Textures from pictures and drawn text: power-of-two sizes, the colour key, the
// hexadecimal payload documents embed, and decoding from memory.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/gl.h"

namespace varn3d {

inline constexpr int kMaxTextureSide = 4096;

struct TextureSide {
    int Width = 0, Height = 0;
};

// The smallest of 2, 4, …, 4096 strictly greater than each side; 4096 at most.
TextureSide TextureSize(int width, int height);

// Pictures of 4096 pixels or more in either direction are not made into textures.
bool PictureFits(int width, int height);

// The picture types read: ".BMP", ".JPG", ".GIF", ".PNG" (any letter case). The
// upper-cased type text, or nothing for any other text.
std::optional<std::string> PictureType(std::string_view typeText);

// Every byte as two upper-case hexadecimal digits, no separators.
std::string HexEncode(const std::vector<uint8_t>& bytes);

// The bytes of a payload (either case); an odd last character is ignored. Nothing when
// a pair is not hexadecimal.
std::optional<std::vector<uint8_t>> HexDecode(std::string_view hex);

enum class PictureError { None, UnknownType, Unreadable, TooLarge };

struct DecodedPicture {
    QImage Image;
    PictureError Error = PictureError::None;
};

// Decodes picture bytes of the given type in memory. The type is checked before
// anything is decoded, and the size before any pixel memory is allocated.
DecodedPicture DecodePicture(const std::vector<uint8_t>& bytes, std::string_view typeText);

struct TextureInfo {
    GLuint Name = 0;
    float S = 0, T = 0;      // the part of the texture the picture covers
    int PixW = 0, PixH = 0;  // the picture's size in pixels
};

// Uploads `image` as an RGBA texture in the lower-left corner of a power-of-two texture.
// The first (bottom-left) pixel is the key colour: with `keyTransparent` every pixel of
// that colour gets alpha 0. The texture `replaces` (when not 0) is deleted first; a new
// name is generated. Fails (name 0, nothing deleted) for a null or too large image.
TextureInfo MakeTexture(const QImage& image, bool keyTransparent, GLuint replaces);

// The texels MakeTexture uploads, bottom row first: exposed for testing the key.
std::vector<uint8_t> TextureTexels(const QImage& image, bool keyTransparent);

}  // namespace varn3d

// The formats the scene is exported in, their file extensions and the options of the
// picture formats, with the ranges a file name, a command line or a dialog may ask for.
#pragma once

#include <optional>
#include <string_view>

namespace varn3d {

enum class ExportFormat { Gif, Bmp, Jpg, Png, Svg, Pdf, Eps };

struct PictureOptions {
    ExportFormat Format = ExportFormat::Gif;
    int GifColours = 32;   // 8, 16, 32, 64, 128 or 256
    int BmpBits = 24;      // 1, 4, 8 or 24
    int JpegQuality = 80;  // 60..100
};

inline constexpr int kLeastJpegQuality = 60, kMostJpegQuality = 100;

// The format named by a file's extension, in any letter case ("jpeg" too).
std::optional<ExportFormat> FormatOfPath(std::string_view path);
// The extension written for the format, lower case, without the dot.
std::string_view ExtensionOf(ExportFormat format);
bool IsVectorFormat(ExportFormat format);
bool IsGifColourCount(int colours);

}  // namespace varn3d

// The extension table of the export formats.
#include "picture/export_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace varn3d {
namespace {

struct FormatName {
    ExportFormat Format;
    std::string_view Extension;
};

// The first entry of a format is the extension it is written with.
constexpr std::array kNames = {
    FormatName{ExportFormat::Gif, "gif"}, FormatName{ExportFormat::Bmp, "bmp"},
    FormatName{ExportFormat::Jpg, "jpg"}, FormatName{ExportFormat::Jpg, "jpeg"},
    FormatName{ExportFormat::Png, "png"}, FormatName{ExportFormat::Svg, "svg"},
    FormatName{ExportFormat::Pdf, "pdf"}, FormatName{ExportFormat::Eps, "eps"},
};

}  // namespace

std::optional<ExportFormat> FormatOfPath(std::string_view path) {
    // Searching for the last dot or slash keeps a dot in a directory name from counting. For
    // example, "out.d/scene" ends at the slash and has no format.
    const size_t dot = path.find_last_of("./");
    if (dot == std::string_view::npos || path[dot] != '.') return std::nullopt;
    std::string extension(path.substr(dot + 1));
    // The extension is lower-cased, so "Scene.JPEG" gives "jpeg" and thus Jpg.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const FormatName& n : kNames) {
        if (n.Extension == extension) return n.Format;
    }
    // Unknown extensions, and names without a dot after the last slash, give nothing.
    return std::nullopt;
}

std::string_view ExtensionOf(ExportFormat format) {
    // The first entry for the format wins, so Jpg gives "jpg", not "jpeg". Every ExportFormat
    // value has an entry, so a match is always found.
    const auto* n = std::find_if(kNames.begin(), kNames.end(),
                                 [format](const FormatName& f) { return f.Format == format; });
    return n->Extension;
}

bool IsVectorFormat(ExportFormat format) {
    return format == ExportFormat::Svg || format == ExportFormat::Pdf ||
           format == ExportFormat::Eps;
}

bool IsGifColourCount(int colours) {
    // Accepts a power of two from 8 to 256. x & (x − 1) is zero only for powers of two; for
    // example, 48 & 47 = 32 rejects 48.
    return colours >= 8 && colours <= 256 && (colours & (colours - 1)) == 0;
}

}  // namespace varn3d

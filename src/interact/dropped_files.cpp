// Sorting dropped files by extension.
#include "interact/dropped_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace varn3d {
namespace {

// An upper-case extension and the kind of file it marks.
struct Extension {
    std::string_view Upper;
    DroppedFile Kind;
};

constexpr std::array kExtensions = {
    Extension{"SGF", DroppedFile::Document}, Extension{"BMP", DroppedFile::Picture},
    Extension{"JPG", DroppedFile::Picture},  Extension{"GIF", DroppedFile::Picture},
    Extension{"PNG", DroppedFile::Picture},
};

}  // namespace

DroppedFile KindOfDroppedFile(std::string_view path) {
    // A dot before the last slash belongs to a folder, so "dir.v/file" is ignored. Only the text
    // after the last dot counts, so "a.tar.gz" is checked as "GZ".
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of("/\\");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && slash > dot)) {
        return DroppedFile::Ignored;
    }
    std::string upper(path.substr(dot + 1));
    // Upper-casing the extension lets "photo.Png" match "PNG".
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    const auto* it = std::find_if(kExtensions.begin(), kExtensions.end(),
                                  [&](const Extension& e) { return e.Upper == upper; });
    return it == kExtensions.end() ? DroppedFile::Ignored : it->Kind;
}

bool DropReplacesDocument(const Document& document) {
    const ObjectTable& table = document.Table;
    // Any live object row means the document is not empty, so the drop adds pages; an empty
    // document must also be on page 0.
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (table[row].Alive()) return false;
    }
    return document.CurrentPage == 0;
}

}  // namespace varn3d

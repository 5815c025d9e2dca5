// What a file dropped on the window is, by its extension in any letter case, and whether a
// dropped document replaces the open one or adds its pages.
#pragma once

#include <string_view>

#include "document/pages.h"

namespace varn3d {

enum class DroppedFile { Ignored, Document, Picture };

DroppedFile KindOfDroppedFile(std::string_view path);

// A document dropped on an empty first page takes the document's place; anywhere else
// its pages are added.
bool DropReplacesDocument(const Document& document);

}  // namespace varn3d

// Copied objects as text for the system clipboard, so that another window of the
// program can paste them: written and read in the document format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "document/object_table.h"

namespace varn3d {

// The clipboard's private type for copied objects.
inline constexpr std::string_view kObjectsMimeType = "application/x-varn3d-objects";

// A one-page document of the source page's scene and the copied records.
std::string WriteClipboardRecords(const ObjectTable& source, const TObjType& records);

// The records back, or nothing when the text is not exactly such a page read without a
// single problem: a clipboard that is damaged or hostile pastes nothing.
std::optional<TObjType> ReadClipboardRecords(std::string_view text);

}  // namespace varn3d

// Text at the file boundary: documents and the settings file hold GBK text (written as
// GB18030, its superset, so no character is lost); memory holds UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace varn3d {

// Bytes that are no valid GBK / GB18030 become "?".
std::string DiskToUtf8(std::string_view disk);

// Invalid UTF-8 becomes "?".
std::string Utf8ToDisk(std::string_view utf8);

// The longest start of `disk` of at most `maxBytes` bytes that ends on a character
// boundary.
std::string_view CutDiskText(std::string_view disk, size_t maxBytes);

// UTF-8 text converted for the disk and cut to at most `maxBytes` there. The files are
// line-oriented, so line breaks inside the text become spaces.
std::string DiskField(std::string_view utf8, size_t maxBytes);

// The same, padded with spaces to exactly `bytes` (the two-character axis labels).
std::string DiskLabel(std::string_view utf8, size_t bytes);

}  // namespace varn3d

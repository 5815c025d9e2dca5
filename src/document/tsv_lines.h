// Reading the tab-separated text tables of res/: lines and fields, kept byte for byte
// (fields are never trimmed; messages keep their spaces).
#pragma once

#include <string_view>
#include <vector>

namespace varn3d {

// The fields of one line, split at every tab.
std::vector<std::string_view> SplitTabs(std::string_view line);

// Takes the next line off `text`, without its line end (LF or CR LF).
std::string_view NextLine(std::string_view& text);

}  // namespace varn3d

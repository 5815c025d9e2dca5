// The stored form of a text object's text: "0" followed by each byte of the text on disk
// as a three-character decimal number (a line break is 13 and 10).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varn3d {

std::string EncodeText(std::string_view utf8);

// The UTF-8 text of a stored form; nothing when a group is no byte value.
std::optional<std::string> DecodeText(std::string_view encoded);

}  // namespace varn3d

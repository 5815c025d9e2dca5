// Member visibility as documents pack it: six members per character, "0" plus the sum
// of 2^(6 - i) over the members i = 1..6 of the group that are shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varn3d {

// count / 6 + 1 characters.
std::string PackMemberFlags(const std::vector<bool>& flags);

// The flags of `count` members; nothing when a character carries no six-bit value or
// the text is too short for the members.
std::optional<std::vector<bool>> UnpackMemberFlags(std::string_view packed, size_t count);

}  // namespace varn3d

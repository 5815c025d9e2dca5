// Encoding and decoding of text objects' stored text.
#include "io/text_codec.h"

#include "io/disk_text.h"
#include "io/fixed_fields.h"

namespace varn3d {

std::string EncodeText(std::string_view utf8) {
    // The leading "0" puts every three-character group at position 1 + 3k.
    std::string encoded = "0";
    for (const char c : Utf8ToDisk(utf8)) {
        // Bytes are taken as unsigned, so bytes above 127 give 128..255. For example, "A" encodes
        // as "0 65".
        encoded += RightAlign(std::to_string(static_cast<unsigned char>(c)), 3);
    }
    return encoded;
}

std::optional<std::string> DecodeText(std::string_view encoded) {
    std::string bytes;
    // Unless the input is empty, its length must be one more than a multiple of three, such as 4
    // or 7.
    if ((encoded.size() + 2) % 3 != 0 && !encoded.empty()) return std::nullopt;
    for (size_t at = 1; at < encoded.size(); at += 3) {
        const std::optional<int> value = ParseInteger(encoded.substr(at, 3));
        // Each group must be a number from 0 to 255 and not all spaces.
        if (!value || *value < 0 || *value > 255 || Trim(encoded.substr(at, 3)).empty()) {
            return std::nullopt;
        }
        bytes += static_cast<char>(*value);
    }
    return DiskToUtf8(bytes);
}

}  // namespace varn3d

// Conversion between the disk's GB18030 and memory's UTF-8 through iconv.
#include "io/disk_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace varn3d {
namespace {

constexpr const char* kDiskCharset = "GB18030";

// Converts with iconv; a sequence it cannot convert becomes "?" and is skipped by
// `skip(rest)` bytes.
template <typename Skip>
std::string Convert(std::string_view input, const char* to, const char* from, Skip skip) {
    // ASCII reads the same in both encodings; most fields are ASCII, and opening a
    // converter costs more than writing the field.
    if (std::all_of(input.begin(), input.end(), [](char c) { return (c & 0x80) == 0; })) {
        return std::string(input);
    }
    iconv_t cd = iconv_open(to, from);
    // When iconv cannot open the converter the text passes through unconverted.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(input);
    std::string output;
    char buffer[1024];
    // iconv takes a non-const input pointer but only advances it through the input.
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        // The buffer is emptied into the output after each call; E2BIG only means it filled, and
        // the loop continues with the rest.
        const size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
        const int error = done == size_t(-1) ? errno : 0;
        output.append(buffer, size_t(out - buffer));
        // EILSEQ is an invalid sequence and EINVAL one cut off at the end; each emits one '?' and
        // skips: UTF-8 bytes E4 B8 41 skip two bytes, then 'A' converts.
        if (error == EILSEQ || error == EINVAL) {
            output += '?';
            // The skip is capped at what is left of the input.
            const size_t n = std::min(inLeft, skip(std::string_view(in, inLeft)));
            in += n;
            inLeft -= n;
            // Resets the converter's shift state after the skip.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else if (error != 0 && error != E2BIG) {
            // Any other error stops the conversion with what was converted so far.
            break;
        }
    }
    iconv_close(cd);
    return output;
}

size_t DiskCharLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The text is never empty here. Per GB18030, a byte below 0x81 or 0xFF stands alone; a lead
    // followed by a digit byte starts a four-byte sequence, and other leads take two bytes, or one
    // when the text ends after the lead.
    if (byte(0) < 0x81 || byte(0) == 0xFF) return 1;
    if (text.size() >= 4 && byte(1) >= 0x30 && byte(1) <= 0x39) return 4;
    return text.size() >= 2 ? 2 : 1;
}

// The length of the UTF-8 sequence starting `text`, at least 1.
size_t Utf8Length(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead alone sets the expected length; a stray continuation byte counts as one.
    const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    size_t valid = 1;
    // Stops at the first byte that is no continuation, so a truncated sequence is skipped only up
    // to where the next character starts.
    while (valid < length && valid < text.size() &&
           (static_cast<unsigned char>(text[valid]) & 0xC0) == 0x80) {
        ++valid;
    }
    return valid;
}

}  // namespace

std::string DiskToUtf8(std::string_view disk) {
    // An invalid GB18030 sequence is skipped one byte at a time.
    return Convert(disk, "UTF-8", kDiskCharset, [](std::string_view) { return size_t(1); });
}

std::string Utf8ToDisk(std::string_view utf8) {
    return Convert(utf8, kDiskCharset, "UTF-8", Utf8Length);
}

std::string_view CutDiskText(std::string_view disk, size_t maxBytes) {
    size_t end = 0;
    while (end < disk.size()) {
        const size_t next = end + DiskCharLength(disk.substr(end));
        // With maxBytes 3 over 'A' and two two-byte characters, the ends go 1, then 3, then 5
        // exceeds the limit: three bytes are kept and the second character is never split.
        if (next > maxBytes) break;
        end = next;
    }
    return disk.substr(0, end);
}

std::string DiskField(std::string_view utf8, size_t maxBytes) {
    // The cut comes after conversion because the limit counts disk bytes, not UTF-8 bytes.
    std::string disk(CutDiskText(Utf8ToDisk(utf8), maxBytes));
    std::replace(disk.begin(), disk.end(), '\r', ' ');
    std::replace(disk.begin(), disk.end(), '\n', ' ');
    return disk;
}

std::string DiskLabel(std::string_view utf8, size_t bytes) {
    std::string label = DiskField(utf8, bytes);
    // DiskField has already cut to `bytes`, so this only pads: "X" with bytes 2 becomes "X ".
    label.resize(bytes, ' ');
    return label;
}

}  // namespace varn3d

// Packing and unpacking member visibility.
#include "io/member_visibility.h"

namespace varn3d {
namespace {

constexpr size_t kGroup = 6;

}  // namespace

std::string PackMemberFlags(const std::vector<bool>& flags) {
    // One character per six members, plus one, so 6 flags give 2 characters and the last stays
    // "0".
    std::string packed(flags.size() / kGroup + 1, '0');
    for (size_t m = 0; m < flags.size(); ++m) {
        if (flags[m])
            packed[m / kGroup] = char(packed[m / kGroup] + (1 << (kGroup - 1 - m % kGroup)));
    }
    return packed;
}

std::optional<std::vector<bool>> UnpackMemberFlags(std::string_view packed, size_t count) {
    // Only ceil(count / 6) characters are required, so the extra character that PackMemberFlags
    // writes is ignored.
    const size_t groups = (count + kGroup - 1) / kGroup;
    if (packed.size() < groups) return std::nullopt;
    std::vector<bool> flags(count);
    for (size_t g = 0; g < groups; ++g) {
        const int bits = packed[g] - '0';
        if (bits < 0 || bits >= (1 << kGroup)) return std::nullopt;
        for (size_t i = 0; i < kGroup && g * kGroup + i < count; ++i) {
            flags[g * kGroup + i] = (bits >> (kGroup - 1 - i)) & 1;
        }
    }
    return flags;
}

}  // namespace varn3d

// The encodings inside the files: GBK text, the stored form of texts, packed member
// visibility.
#include <gtest/gtest.h>

#include "io/disk_text.h"
#include "io/member_visibility.h"
#include "io/text_codec.h"

namespace varn3d {
namespace {

// Each case is checked in both directions, so the disk form must be the exact inverse of the UTF-8
// form for ASCII, two-byte characters and the empty string alike.
TEST(DiskText, ConvertsBothWays) {
    const struct {
        const char* utf8;
        const char* disk;
    } cases[] = {
        {"AB", "AB"},
        {"中文", "\xd6\xd0\xce\xc4"},
        {"α", "\xa6\xc1"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToDisk(c.utf8), c.disk) << c.utf8;
        EXPECT_EQ(DiskToUtf8(c.disk), c.utf8) << c.utf8;
    }
}

TEST(DiskText, KeepsCharactersGbkLacksAndMarksBrokenBytes) {
    const std::string emoji = "x\xf0\x9f\x98\x80y";  // U+1F600
    // A character with no GBK form must still survive the round trip, so Utf8ToDisk has to carry
    // it in a form DiskToUtf8 can undo rather than drop it.
    EXPECT_EQ(DiskToUtf8(Utf8ToDisk(emoji)), emoji);
    // The literal is split because "\xffb" would be read as one hex escape; the byte that starts
    // no character becomes a single '?' and decoding goes on with 'b'.
    EXPECT_EQ(DiskToUtf8("a\xff"
                         "b"),
              "a?b");
    // A lead byte with nothing after it is marked as well, not left out.
    EXPECT_EQ(DiskToUtf8("a\xd6"), "a?");  // cut in the middle of a character
    // Broken UTF-8 on the way to disk gets the same single '?'.
    EXPECT_EQ(Utf8ToDisk("a\xe4"
                         "b"),
              "a?b");
}

TEST(DiskText, CutsOnlyBetweenCharacters) {
    const std::string disk = Utf8ToDisk("a中文");  // 1 + 2 + 2 bytes
    const struct {
        size_t max;
        size_t kept;
    } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {9, 5}};
    // "a中文" has character boundaries at 1, 3 and 5 bytes, so a limit of 2 keeps 1, a limit of 4
    // keeps 3, and 9 keeps all 5.
    for (const auto& c : cases) EXPECT_EQ(CutDiskText(disk, c.max).size(), c.kept) << c.max;
    const std::string four = Utf8ToDisk("a\xf0\x9f\x98\x80");  // 1 + 4 bytes
    // The four-byte character after 'a' needs 5 bytes, so a limit of 4 keeps only 'a'.
    EXPECT_EQ(CutDiskText(four, 4).size(), 1u);
    EXPECT_EQ(DiskLabel("x", 2), "x ");
    // 'α' takes two disk bytes and does not fit after 'x' in width 2, so it is dropped and the gap
    // is padded with a space.
    EXPECT_EQ(DiskLabel("xα", 2), "x ");
}

// The text is "0" followed by one three-character, space-padded decimal group for each byte; "AB"
// gives "0", " 65", " 66".
TEST(TextCodec, StoresEveryByteAsThreeDigits) {
    EXPECT_EQ(EncodeText("AB"), "0 65 66");
    EXPECT_EQ(EncodeText("A\r\nB"), "0 65 13 10 66");
    EXPECT_EQ(EncodeText(""), "0");
    // Two groups for one character show that the disk form is encoded, not the three UTF-8 bytes.
    EXPECT_EQ(EncodeText("中"), "0214208");
    EXPECT_EQ(DecodeText("0 65 66"), "AB");
    EXPECT_EQ(DecodeText("0214208"), "中");
    EXPECT_EQ(DecodeText("0"), "");
    EXPECT_EQ(DecodeText(""), "");
}

TEST(TextCodec, RefusesGroupsThatAreNoBytes) {
    // In order: a value above 255, a non-digit, a last group shorter than three characters, and a
    // blank group.
    for (const char* bad : {"0256", "0 6x", "0 65 6", "0   "})
        EXPECT_EQ(DecodeText(bad), std::nullopt) << bad;
}

TEST(MemberVisibility, PacksSixMembersPerCharacter) {
    EXPECT_EQ(PackMemberFlags({}), "0");
    // A group's first flag is bit 5, so a lone true gives '0'+32; six trues fill 'o' ('0'+63) and
    // a trailing '0' follows, and the seventh flag starts the second character at bit 5 again.
    EXPECT_EQ(PackMemberFlags({true}), "P");  // '0' + 32
    EXPECT_EQ(PackMemberFlags(std::vector<bool>(6, true)), "o0");
    EXPECT_EQ(PackMemberFlags({false, false, false, false, false, true, true}), "1P");
}

TEST(MemberVisibility, UnpacksAnyNumberOfMembers) {
    // The counts sit on both sides of the six-flag boundaries, where a packing slip would show.
    for (const size_t count : {1u, 6u, 7u, 54u, 55u, 60u, 200u}) {
        std::vector<bool> flags(count);
        for (size_t m = 0; m < count; ++m) flags[m] = m % 3 != 1;
        EXPECT_EQ(UnpackMemberFlags(PackMemberFlags(flags), count), flags) << count;
    }
    // Seven flags need two characters, and "o" has only one.
    EXPECT_EQ(UnpackMemberFlags("o", 7), std::nullopt);     // too short
    // 0x7f minus '0' is 79, above the largest six-bit value, 63.
    EXPECT_EQ(UnpackMemberFlags("\x7f", 3), std::nullopt);  // no six-bit value
}

}  // namespace
}  // namespace varn3d

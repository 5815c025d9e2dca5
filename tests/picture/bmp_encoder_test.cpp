// BMP files at each depth: headers a reader trusts, palettes and padded rows.
#include "picture/bmp_encoder.h"

#include <gtest/gtest.h>

#include "picture/picture_support.h"

namespace varn3d {
namespace {

using test::Le;

struct DepthCase {
    int Bits;
    uint32_t PaletteEntries;
};

class BmpDepth : public testing::TestWithParam<DepthCase> {};

// 13 pixels wide, so every depth needs row padding.
TEST_P(BmpDepth, HeadersMatchTheDepthAndTheSize) {
    const DepthCase c = GetParam();
    const std::string bmp = EncodeBmp(test::Gradient(13, 5), c.Bits);
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(Le(bmp, 2, 4), bmp.size());
    EXPECT_EQ(Le(bmp, 10, 4), 54 + 4 * c.PaletteEntries);  // pixels start after the palette
    EXPECT_EQ(Le(bmp, 14, 4), 40u);
    EXPECT_EQ(Le(bmp, 18, 4), 13u);
    EXPECT_EQ(Le(bmp, 22, 4), 5u);
    EXPECT_EQ(Le(bmp, 26, 2), 1u);
    EXPECT_EQ(Le(bmp, 28, 2), uint32_t(c.Bits));
    EXPECT_EQ(Le(bmp, 46, 4), c.PaletteEntries);
    const uint32_t rowBytes = (13 * uint32_t(c.Bits) + 31) / 32 * 4;
    EXPECT_EQ(Le(bmp, 34, 4), rowBytes * 5);
    EXPECT_EQ(bmp.size(), Le(bmp, 10, 4) + rowBytes * 5);
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpDepth,
                         testing::Values(DepthCase{1, 2}, DepthCase{4, 16}, DepthCase{8, 256},
                                         DepthCase{24, 0}));

// The bottom row comes first, in blue, green, red order.
TEST(BmpEncoder, TrueColourRowsAreBottomUpInBgrOrder) {
    RgbImage image{1, 2, {10, 20, 30, 40, 50, 60}};
    const std::string bmp = EncodeBmp(image, 24);
    ASSERT_EQ(bmp.size(), 54u + 8);
    EXPECT_EQ(bmp.substr(54, 3), std::string({char(60), char(50), char(40)}));
    EXPECT_EQ(bmp.substr(58, 3), std::string({char(30), char(20), char(10)}));
}

// Black and white at one bit: the packed bits name the palette entries of the two colours.
TEST(BmpEncoder, OneBitPacksPixelsHighBitFirst) {
    RgbImage image{3, 1, {0, 0, 0, 255, 255, 255, 0, 0, 0}};
    const std::string bmp = EncodeBmp(image, 1);
    ASSERT_EQ(bmp.size(), 54u + 8 + 4);
    const uint8_t bits = uint8_t(bmp[62]);
    const int white = uint8_t(bmp[54]) == 255 ? 0 : 1;  // palette entry holding white
    EXPECT_EQ(bits >> 6 & 1, white);
    EXPECT_NE(bits >> 7 & 1, white);
    EXPECT_NE(bits >> 5 & 1, white);
}

TEST(BmpEncoder, RefusesOtherDepthsAndEmptyPictures) {
    for (const int bits : {0, 2, 16, 32}) EXPECT_EQ(EncodeBmp(test::Gradient(4, 4), bits), "");
    EXPECT_EQ(EncodeBmp(RgbImage{}, 24), "");
}

}  // namespace
}  // namespace varn3d

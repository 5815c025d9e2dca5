// The stipple table and the hatch tiles, expanded into 32 × 32 polygon stipple masks.
#include "render/draw_style.h"

#include <vector>

#include "render/vector_marks.h"

namespace varn3d {
namespace {

// Index 0 is the solid pattern that out-of-range styles fall back to; index 1 equals
// kDashedStipple.
constexpr uint16_t kStipples[] = {0xFFFF, 0x1F1F, 0x1111, 0x11FF};

struct HatchTile {
    int Width;  // 8 or 16 bits
    std::vector<uint16_t> Rows;
};

// Tiles of the fill tens digits 2..9, most significant bit leftmost.
const HatchTile kTiles[] = {
    {16, {0x03C0, 0x0C30, 0x300C, 0xC003, 0x0000, 0x0000, 0x0000, 0x0000}},
    {8, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
    {8,
     {0x10, 0x10, 0x20, 0x20, 0x40, 0x40, 0x80, 0x80, 0x80, 0x80, 0x40, 0x40, 0x20, 0x20, 0x10,
      0x10}},
    {8, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
    {8, {0xFF, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}},
    {8, {0x80, 0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41}},
    {8, {0x1C, 0x22, 0x41, 0x80, 0x80, 0x80, 0x41, 0x22}},
    {16, {0x8238, 0x4444, 0x3882, 0x0082, 0x3882, 0x4444, 0x8238, 0x8200}},
};

HatchMask Expand(const HatchTile& tile) {
    HatchMask mask{};
    for (int row = 0; row < 32; ++row) {
        // Tile rows repeat down the 32 mask rows: an 8-row tile four times, a 16-row tile twice.
        const uint16_t bits = tile.Rows[size_t(row) % tile.Rows.size()];
        for (int byte = 0; byte < 4; ++byte) {
            // An 8-bit tile repeats every byte; a 16-bit tile every second byte.
            const bool high = tile.Width == 16 && byte % 2 == 0;
            // A 16-bit row 0xABCD fills the four bytes of its mask row as AB, CD, AB, CD. An 8-bit
            // row fills all four bytes with itself.
            mask[size_t(row * 4 + byte)] =
                GLubyte(tile.Width == 8 ? bits : (high ? bits >> 8 : bits & 0xFF));
        }
    }
    return mask;
}

std::array<HatchMask, 8> BuildMasks() {
    std::array<HatchMask, 8> masks;
    for (size_t i = 0; i < masks.size(); ++i) masks[i] = Expand(kTiles[i]);
    return masks;
}

}  // namespace

uint16_t StipplePattern(int style) {
    return style >= 0 && style < 4 ? kStipples[style] : kStipples[0];
}

void ApplyLineStipple(int style) {
    const uint16_t pattern = StipplePattern(style);
    // A solid pattern turns stipple off instead, so a pattern enabled by an earlier call does not
    // carry over.
    if (pattern == 0xFFFF) {
        EndLineStipple();
        return;
    }
    glLineStipple(1, pattern);
    glEnable(GL_LINE_STIPPLE);
    // Paired with MarkStippleEnd in EndLineStipple, which every solid style also reaches.
    MarkStippleStart(pattern, 1);
}

void EndLineStipple() {
    glDisable(GL_LINE_STIPPLE);
    MarkStippleEnd();
}

const HatchMask* HatchPattern(int tensDigit) {
    // Built once, on the first call. Fill digit 2 takes the first tile and 9 the last.
    static const std::array<HatchMask, 8> masks = BuildMasks();
    if (tensDigit < 2 || tensDigit > 9) return nullptr;
    return &masks[size_t(tensDigit - 2)];
}

// Widths of 0 or below also become 1; a width of exactly 0.5 is kept.
float LineWidthOf(float width) { return width < 0.5f ? 1.f : width; }

}  // namespace varn3d

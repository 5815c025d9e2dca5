// Drawing conventions shared by every kind's lists: line stipples, hatch masks, fill
// codes and the colour and width calls.
#pragma once

#include <array>
#include <cstdint>

#include "document/object.h"
#include "render/gl.h"

namespace varn3d {

inline constexpr uint16_t kDashedStipple = 0x1F1F;

// The stipple of line style 0..3; styles outside the table draw solid.
uint16_t StipplePattern(int style);

// Turns line stipple on with the pattern of `style`, or off for a solid style.
void ApplyLineStipple(int style);
// Turns line stipple off again.
void EndLineStipple();

using HatchMask = std::array<GLubyte, 128>;  // 32 × 32 bits, first row first

// The polygon stipple of fill tens digit 2..9; null for any other digit.
const HatchMask* HatchPattern(int tensDigit);

struct FillCode {
    int Code = 0;  // Style mod 100
    int Edge() const { return Code % 10; }
    int Fill() const { return Code / 10; }
    bool Filled() const { return Code > 7; }
};

inline FillCode FillCodeOf(const TmyObject& o) { return FillCode{((o.Style % 100) + 100) % 100}; }

// Line widths below 0.5 are drawn 1 wide.
float LineWidthOf(float width);

inline void SetColor(const TColor& c) { glColor4f(c.r, c.g, c.b, c.a); }

// Edges and outlines are drawn opaque whatever the alpha of their faces.
inline TColor Opaque(TColor color) {
    color.a = 1;
    return color;
}

}  // namespace varn3d

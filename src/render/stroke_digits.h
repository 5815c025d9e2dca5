// The stroke glyphs of the axis numbers: digits 0 to 9 and π, each one line strip on
// an integer grid (x right, y down).
#pragma once

#include <functional>

namespace varn3d {

inline constexpr int kPiGlyph = 10;
inline constexpr double kGlyphScale = 0.03;

// Maps a glyph grid point, already scaled, to the world: (x right, y down) → xyz.
using GlyphPlacement = std::function<void(double gx, double gy)>;

// Emits glyph 0..10 as a line strip through `place`; any other glyph draws nothing.
void DrawGlyph(int glyph, const GlyphPlacement& place);

}  // namespace varn3d

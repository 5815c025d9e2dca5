// The glyph table of the stroke digits.
#include "render/stroke_digits.h"

#include <utility>
#include <vector>

#include "render/gl.h"

namespace varn3d {
namespace {

using Strip = std::vector<std::pair<int, int>>;

// Built once on first use and shared by every call. The strip at index n is glyph n, and index
// kPiGlyph (10) is π. Each strip's grid points are joined in order, so a point listed twice makes
// the pen retrace a segment.
const std::vector<Strip>& Glyphs() {
    // clang-format off
    static const std::vector<Strip> glyphs = {
        {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6}, {3, 7}, {1, 7}, {0, 6}, {0, 1}},
        {{1, 2}, {3, 0}, {3, 7}},
        {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {0, 7}, {4, 7}},
        {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {2, 3}, {3, 3}, {4, 4}, {4, 6}, {3, 7},
         {1, 7}, {0, 6}},
        {{4, 5}, {0, 5}, {0, 4}, {3, 0}, {3, 7}},
        {{4, 0}, {1, 0}, {0, 3}, {3, 3}, {4, 4}, {4, 6}, {3, 7}, {1, 7}, {0, 6}},
        {{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 6}, {1, 7}, {3, 7}, {4, 6}, {4, 4}, {3, 3}, {0, 3}},
        {{0, 0}, {4, 0}, {2, 5}, {2, 7}},
        {{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 4}, {0, 6}, {1, 7}, {3, 7},
         {4, 6}, {4, 4}, {3, 3}, {1, 3}, {0, 2}, {0, 1}},
        {{4, 4}, {1, 4}, {0, 3}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6}, {3, 7}, {1, 7}, {0, 6}},
        {{1, 6}, {2, 5}, {2, 2}, {1, 2}, {0, 3}, {1, 2}, {2, 2}, {5, 2}, {5, 6}, {5, 2}, {6, 2},
         {7, 2}},
    };
    // clang-format on
    return glyphs;
}

}  // namespace

void DrawGlyph(int glyph, const GlyphPlacement& place) {
    // Keeps the index inside the eleven strips, so a bad glyph number draws nothing and emits no
    // empty glBegin/glEnd pair.
    if (glyph < 0 || glyph > kPiGlyph) return;
    glBegin(GL_LINE_STRIP);
    // Each grid point is scaled before `place` sees it; for example, (4, 7) reaches it as (0.12,
    // 0.21).
    for (const auto& [x, y] : Glyphs()[size_t(glyph)]) place(x * kGlyphScale, y * kGlyphScale);
    glEnd();
}

}  // namespace varn3d

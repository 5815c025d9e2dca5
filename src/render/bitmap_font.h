// The bitmap-font display lists: one list per character code 1..254 of the window font
// (Arial bold, 12 pixels), rasterised with QtGui, for texts drawn at a raster position.
#pragma once

#include <string_view>

#include "render/gl.h"

namespace varn3d {

class BitmapFont {
  public:
    BitmapFont() = default;
    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;
    ~BitmapFont() = default;

    // Builds the lists in the current context (255 names from glGenLists).
    void Build();
    void Release();
    GLuint Base() const { return base_; }

    // Draws Latin-1 text at the current raster position.
    void Draw(std::string_view text) const;

  private:
    GLuint base_ = 0;
};

}  // namespace varn3d

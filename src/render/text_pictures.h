// The pictures of text and picture objects: a text's lines drawn with its font onto the
// background colour, a picture from its file or payload; each kept as the row's texture
// until what it shows changes.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "document/object_table.h"
#include "render/pictures.h"
#include "render/row_gl.h"

namespace varn3d {

inline constexpr int kLargestLineSpacing = 200;  // pixels between the lines of a text

// The lines of a text: broken at CR LF, CR or LF; an empty text is one blank line.
std::vector<std::string> TextLines(const std::string& text);

// The text drawn with its font and colour on the background colour (which the colour
// key removes), its lines Style pixels apart. A null image when it would not fit a texture.
QImage RenderTextImage(const TmyObject& object, int32_t background);

// Makes or remakes the row's picture texture (its text's, or its picture's) when what it
// shows changed since it was last made. A picture that cannot be read is reported once.
void EnsureTextTexture(ObjectTable& table, int row, GlObjects& gl, int32_t background,
                       const PictureSource& pictures);

}  // namespace varn3d

// Name labels: their text with a subscript or superscript, drawn with the label font
// onto the background colour, and kept as the row's label texture.
#pragma once

#include <QImage>
#include <string>

#include "document/object_table.h"
#include "render/row_gl.h"

namespace varn3d {

struct LabelText {
    std::string Name;
    std::string Script;  // after the first "_" (subscript) or "^" (superscript)
    bool Superscript = false;
};

// The label of a row: its name, or the row number with a raised "#" when unnamed,
// split at the first script mark.
LabelText LabelTextOf(const TmyObject& object, int row);

// The label colour: TagColor, or its inverse when it equals the background, so a label
// always stands out.
int32_t LabelColor(int32_t tagColor, int32_t background);

// The label drawn on the background colour (which the colour key removes later).
QImage RenderLabelImage(const TmyObject& object, int row, int32_t background);

// Makes or remakes the row's label texture when its text, font, colour or the
// background changed since it was last made.
void EnsureLabelTexture(ObjectTable& table, int row, GlObjects& gl, int32_t background);

}  // namespace varn3d

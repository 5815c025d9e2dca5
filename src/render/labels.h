// Name labels: their text with a subscript or superscript, drawn with the label font
// onto the background colour, and kept as the row's label texture.
#pragma once

#include <QImage>
#include <string>

#include "document/label_text.h"
#include "document/object_table.h"
#include "render/row_gl.h"

namespace varn3d {

// The label colour: TagColor, or its inverse when it equals the background, so a label
// always stands out.
int32_t LabelColor(int32_t tagColor, int32_t background);

// The label drawn on the background colour (which the colour key removes later).
QImage RenderLabelImage(const TmyObject& object, int row, int32_t background);

// Makes or remakes the row's label texture when its text, font, colour or the
// background changed since it was last made.
void EnsureLabelTexture(ObjectTable& table, int row, GlObjects& gl, int32_t background);

}  // namespace varn3d

// Name labels: their text with a subscript or superscript, drawn with the label font
// onto the background colour, and kept as the row's label texture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <string>

#include "document/label_text.h"
#include "document/object_table.h"
#include "render/row_gl.h"

namespace varn3d {

inline constexpr int kLargestLabelPoints = 400;

// A packed colour int as a toolkit colour.
QColor ToQColor(int32_t packed);

// The label font of an object: TagFont ("Arial" when empty), TagSize times `scale`
// (9 when 0) and the four switches of TagStyle; `smooth` asks for antialiased glyphs.
QFont LabelFont(const TmyObject& object, double scale, bool smooth);

// The label colour: TagColor, or its inverse when it equals the background, so a label
// always stands out.
int32_t LabelColor(int32_t tagColor, int32_t background);

// The label drawn on the background colour (which the colour key removes later).
QImage RenderLabelImage(const TmyObject& object, int row, int32_t background);

// A name with its script, then `tail` in the full font, in the object's label font and
// colour on the background colour.
QImage RenderScriptedImage(const TmyObject& object, const LabelText& text, const std::string& tail,
                           int32_t background);

// Makes or remakes the row's label texture when its text, font, colour or the
// background changed since it was last made.
void EnsureLabelTexture(ObjectTable& table, int row, GlObjects& gl, int32_t background);

}  // namespace varn3d

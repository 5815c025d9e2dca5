// What the text editor shows and changes of a text object: its text, font and colour,
// and the one undo step an edit makes.
#pragma once

#include <cstdint>
#include <string>

#include "document/object.h"
#include "interact/interact_context.h"

namespace varn3d {

struct TextEdit {
    std::string Text;  // lines broken by "\n"
    std::string Font;
    int Size = 14;               // points
    std::string Style = "0000";  // bold, italic, underline, strike-out
    int32_t Color = 255;         // packed R + 256·G + 65536·B
};

// What a text object shows, for the editor.
TextEdit TextEditOf(const TmyObject& text);

// Whether the editor may confirm: the text is not empty.
bool TextAcceptable(const TextEdit& edit);

// Writes the edit into the record: the text as shown and in its stored form, the font
// (sizes kept within 1..400 points, an empty font name is "Arial", style characters other
// than '1' off) and the colour. False, with nothing changed, for an empty text.
bool ApplyTextEdit(TmyObject& text, const TextEdit& edit);

// Edits the text object at `row` as one undo step and recomputes from it. False when the
// row is no text or the edit is not acceptable.
bool EditTextObject(InteractContext& context, int row, const TextEdit& edit);

}  // namespace varn3d

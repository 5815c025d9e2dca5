// The keys the overlay editor of a value row accepts: digits and backspace are typed, the
// minus sign toggles a leading sign, a second point moves the point; nothing else enters.
#pragma once

#include <string>

namespace varn3d {

struct EditorText {
    std::string Text;
    int Caret = 0;
    int SelectionStart = 0, SelectionLength = 0;
};

inline constexpr char kBackspace = '\b';

// Applies one typed character to a value row's editor; false when the key is ignored.
bool TypeEditorKey(EditorText& editor, char key);

}  // namespace varn3d

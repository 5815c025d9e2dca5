// The overlay editor's key rules for value rows, kept apart from the widget so they are
// tested without a window.
#include "interact/value_editor.h"

#include <algorithm>

namespace varn3d {
namespace {

// The editor's numbers stay in range of its text whatever the widget reported.
void Normalise(EditorText& e) {
    const int size = int(e.Text.size());
    e.Caret = std::clamp(e.Caret, 0, size);
    e.SelectionStart = std::clamp(e.SelectionStart, 0, size);
    e.SelectionLength = std::clamp(e.SelectionLength, 0, size - e.SelectionStart);
}

// Typing over a selection removes it first.
void DropSelection(EditorText& e) {
    if (e.SelectionLength == 0) return;
    e.Text.erase(size_t(e.SelectionStart), size_t(e.SelectionLength));
    e.Caret = e.SelectionStart;
    e.SelectionLength = 0;
}

void Insert(EditorText& e, char c) {
    DropSelection(e);
    e.Text.insert(size_t(e.Caret), 1, c);
    ++e.Caret;
}

void ToggleSign(EditorText& e) {
    if (!e.Text.empty() && e.Text.front() == '-') {
        e.Text.erase(0, 1);
        e.Caret = std::max(0, e.Caret - 1);
    } else {
        e.Text.insert(0, 1, '-');
        ++e.Caret;
    }
    e.SelectionLength = 0;
}

// A text holds one point: a second one moves it to the caret.
void TypePoint(EditorText& e) {
    DropSelection(e);
    const size_t old = e.Text.find('.');
    if (old != std::string::npos) {
        e.Text.erase(old, 1);
        if (int(old) < e.Caret) --e.Caret;
    }
    Insert(e, '.');
}

}  // namespace

bool TypeEditorKey(EditorText& e, char key) {
    Normalise(e);
    const bool allSelected = !e.Text.empty() && e.SelectionLength == int(e.Text.size());
    if (key >= '0' && key <= '9') {
        Insert(e, key);
    } else if (key == kBackspace) {
        if (e.SelectionLength > 0) {
            DropSelection(e);
        } else if (e.Caret > 0) {
            e.Text.erase(size_t(e.Caret - 1), 1);
            --e.Caret;
        }
    } else if (key == '-') {
        if (allSelected) {
            Insert(e, '-');
        } else {
            ToggleSign(e);
        }
    } else if (key == '.') {
        TypePoint(e);
    } else {
        return false;
    }
    return true;
}

}  // namespace varn3d

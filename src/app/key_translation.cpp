// Translating Qt key events: named keys, letters and digits, the digit row's shifted
// symbols back to digits, and keypad digits and signs marked as such.
#include "app/key_translation.h"

#include <QKeyEvent>
#include <array>

namespace varn3d {
namespace {

// One Qt key code and the key handler's code it maps to.
struct KeyPair {
    int Qt;
    int Code;
};

// Return and keypad Enter both become Enter, Backtab becomes Tab, and Underscore becomes '-'.
constexpr std::array kNamedKeys = {
    KeyPair{Qt::Key_Return, Key::Enter},
    KeyPair{Qt::Key_Enter, Key::Enter},
    KeyPair{Qt::Key_Escape, Key::Escape},
    KeyPair{Qt::Key_Space, Key::Space},
    KeyPair{Qt::Key_PageUp, Key::PageUp},
    KeyPair{Qt::Key_PageDown, Key::PageDown},
    KeyPair{Qt::Key_Left, Key::Left},
    KeyPair{Qt::Key_Right, Key::Right},
    KeyPair{Qt::Key_Up, Key::Up},
    KeyPair{Qt::Key_Down, Key::Down},
    KeyPair{Qt::Key_Delete, Key::Delete},
    KeyPair{Qt::Key_Tab, Key::Tab},
    KeyPair{Qt::Key_Backtab, Key::Tab},
    KeyPair{Qt::Key_Shift, Key::Shift},
    KeyPair{Qt::Key_Control, Key::Control},
    KeyPair{Qt::Key_Alt, Key::Alt},
    KeyPair{Qt::Key_F1, Key::F1},
    KeyPair{Qt::Key_F2, Key::F2},
    KeyPair{Qt::Key_F3, Key::F3},
    KeyPair{Qt::Key_Plus, '+'},
    KeyPair{Qt::Key_Minus, '-'},
    KeyPair{Qt::Key_Equal, '='},
    KeyPair{Qt::Key_Asterisk, '*'},
    KeyPair{Qt::Key_Slash, '/'},
    KeyPair{Qt::Key_Comma, ','},
    KeyPair{Qt::Key_Period, '.'},
    KeyPair{Qt::Key_Underscore, '-'},
};

// With Shift the digit row sends its symbols (US layout): they stand for their digits.
constexpr std::array kShiftedDigits = {
    KeyPair{Qt::Key_Exclam, '1'},     KeyPair{Qt::Key_At, '2'},
    KeyPair{Qt::Key_NumberSign, '3'}, KeyPair{Qt::Key_Dollar, '4'},
    KeyPair{Qt::Key_Percent, '5'},    KeyPair{Qt::Key_AsciiCircum, '6'},
    KeyPair{Qt::Key_Ampersand, '7'},  KeyPair{Qt::Key_Asterisk, '8'},
    KeyPair{Qt::Key_ParenLeft, '9'},  KeyPair{Qt::Key_ParenRight, '0'},
};

// Returns the code of the first pair matching `key`, or Key::None when there is none.
template <size_t N>
int Find(const std::array<KeyPair, N>& pairs, int key) {
    for (const KeyPair& p : pairs) {
        if (p.Qt == key) return p.Code;
    }
    return Key::None;
}

int CodeOf(int key, bool shifted, bool keypad) {
    // Letters come back upper case whether or not Shift is held.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    // Key_Asterisk appears in both tables. With Shift and off the keypad it is read as '8';
    // otherwise it is '*'.
    if (shifted && !keypad) {
        if (const int digit = Find(kShiftedDigits, key)) return digit;
    }
    return Find(kNamedKeys, key);
}

}  // namespace

// The keypad flag is kept only for digits and arithmetic signs. A keypad Enter arrives as plain
// Enter.
std::optional<KeyInput> TranslateKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool keypad = mods & Qt::KeypadModifier;
    const bool shifted = mods & Qt::ShiftModifier;
    const int code = CodeOf(event.key(), shifted, keypad);
    if (code == Key::None) return std::nullopt;
    const bool digitOrSign = (code >= '0' && code <= '9') || code == '+' || code == '-' ||
                             code == '*' || code == '/' || code == '.';
    return KeyInput{code,
                    {bool(mods & Qt::ControlModifier), shifted, bool(mods & Qt::AltModifier)},
                    keypad && digitOrSign};
}

}  // namespace varn3d

// A key press or release as the interaction layer sees it, free of any toolkit: the key,
// the modifiers held, and whether it came from the numeric keypad.
#pragma once

#include "interact/pointer_event.h"

namespace varn3d {

// Letters are their upper-case character, digits '0'..'9', punctuation its own character;
// the keys that type nothing have codes above any character used here.
namespace Key {
inline constexpr int None = 0;
inline constexpr int Enter = 0x100;
inline constexpr int Escape = 0x101;
inline constexpr int Space = ' ';
inline constexpr int PageUp = 0x102;
inline constexpr int PageDown = 0x103;
inline constexpr int Left = 0x104;
inline constexpr int Right = 0x105;
inline constexpr int Up = 0x106;
inline constexpr int Down = 0x107;
inline constexpr int Delete = 0x108;
inline constexpr int Tab = 0x109;
inline constexpr int Shift = 0x10A;
inline constexpr int Control = 0x10B;
inline constexpr int Alt = 0x10C;
inline constexpr int F1 = 0x111;
inline constexpr int F2 = 0x112;
inline constexpr int F3 = 0x113;
}  // namespace Key

struct KeyInput {
    int Code = Key::None;
    Modifiers Mods;
    bool Keypad = false;  // keypad digits and signs; Num Lock on

    bool IsDigit() const { return Code >= '0' && Code <= '9'; }
    bool IsSign() const {
        return Code == '+' || Code == '-' || Code == '*' || Code == '/' || Code == '.' ||
               Code == '=';
    }
    // A main-keyboard digit: only these choose layers.
    bool IsLayerDigit() const { return IsDigit() && !Keypad; }
};

// What a digit key chooses: keys 1..9 give 0..8, key 0 gives 9.
constexpr int DigitIndex(int code) { return code == '0' ? 9 : code - '1'; }

}  // namespace varn3d

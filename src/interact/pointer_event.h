// What the window hands the interaction layer for a mouse event: the button, the
// position in client pixels (y down), the modifier keys and the row picked there.
#pragma once

#include <vector>

namespace varn3d {

enum class MouseButton { None, Left, Right, Middle };

struct Modifiers {
    bool Ctrl = false, Shift = false, Alt = false;
};

struct PointerEvent {
    MouseButton Button = MouseButton::None;
    int X = 0, Y = 0;
    Modifiers Mods;
    int PickedRow = -1;     // PickAt's answer: a row, a pin name (> 60000) or -1
    std::vector<int> Hits;  // the candidate rows of that pick, in hit order
};

}  // namespace varn3d

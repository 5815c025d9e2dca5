// Qt's key events as the key handler's plain key inputs, with the toolkit's traps undone:
// shifted digits arrive as their symbols, keypad keys carry a modifier of their own.
#pragma once

#include <optional>

#include "interact/key_input.h"

class QKeyEvent;

namespace varn3d {

std::optional<KeyInput> TranslateKey(const QKeyEvent& event);

}  // namespace varn3d

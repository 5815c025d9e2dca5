// The order in which the main window handles a key (its menu shortcut first, then the
// key-down table, then the character commands), on plain key inputs.
#pragma once

#include "interact/command_runner.h"
#include "interact/key_input.h"

namespace varn3d {

struct KeyFlags {
    bool shiftHeld = false, ctrlHeld = false, altHeld = false;
    bool keyIsDown = false;
};

class KeyHandler {
  public:
    explicit KeyHandler(CommandRunner& runner) : runner_(runner) {}

    // True when the key did something (or was a disabled shortcut), so it goes no further.
    bool KeyDown(const KeyInput& key);
    void KeyUp(const KeyInput& key);

    const KeyFlags& Flags() const { return flags_; }

  private:
    bool Shortcut(const KeyInput& key);
    bool Table(const KeyInput& key);
    bool Horizontal(const KeyInput& key, int sign);
    bool Vertical(const KeyInput& key, int sign);
    bool AfterTable(const KeyInput& key);
    bool Character(const KeyInput& key);

    CommandRunner& runner_;
    KeyFlags flags_;
};

}  // namespace varn3d

// Routing keys to commands: menu shortcuts, the key-down table, the keys after it and
// the character commands, in that order.
#include "interact/key_handler.h"

#include <algorithm>
#include <array>

#include "interact/layers.h"

namespace varn3d {
namespace {

bool IsModifier(int code) { return code == Key::Shift || code == Key::Control || code == Key::Alt; }

// Shift is allowed; only Ctrl and Alt make a key not plain.
bool Plain(const Modifiers& m) { return !m.Ctrl && !m.Alt; }

// Keypad 4 and 6 act as Left and Right, keypad 2 and 8 as Up and Down do in every table
// of the key-down handler.
int ArrowOf(const KeyInput& key) {
    // Main-keyboard digits keep their code, so they still choose layers; only keypad 4, 6, 2 and 8
    // become arrows.
    if (!key.Keypad) return key.Code;
    switch (key.Code) {
        case '4':
            return Key::Left;
        case '6':
            return Key::Right;
        case '2':
            return Key::Up;
        case '8':
            return Key::Down;
        default:
            return key.Code;
    }
}

}  // namespace

bool KeyHandler::KeyDown(const KeyInput& key) {
    flags_.keyIsDown = true;
    // Pressing a modifier key counts as holding it even when Mods does not yet show it.
    flags_.shiftHeld = key.Mods.Shift || key.Code == Key::Shift;
    flags_.ctrlHeld = key.Mods.Ctrl || key.Code == Key::Control;
    flags_.altHeld = key.Mods.Alt || key.Code == Key::Alt;
    runner_.CtrlHeld = flags_.ctrlHeld;
    // A modifier key on its own only updates the flags and returns false, so it is passed on.
    if (IsModifier(key.Code)) return false;
    // The handlers are tried in order and the first that returns true ends the search, so a key
    // claimed as a shortcut never reaches the table.
    return Shortcut(key) || Table(key) || AfterTable(key) || Character(key);
}

void KeyHandler::KeyUp(const KeyInput& key) {
    const Document& doc = runner_.Doc();
    // Ctrl+Tab acts on release and wraps round: with 3 pages, page 2 goes to page 0.
    if (key.Code == Key::Tab && key.Mods.Ctrl && doc.Pages.size() > 1) {
        runner_.Host().SwitchPage((doc.CurrentPage + 1) % int(doc.Pages.size()));
    }
    // Each flag is cleared only by releasing its own key, so releasing another key leaves the
    // modifiers as they were.
    if (key.Code == Key::Shift) flags_.shiftHeld = false;
    if (key.Code == Key::Control) flags_.ctrlHeld = false;
    if (key.Code == Key::Alt) flags_.altHeld = false;
    runner_.CtrlHeld = flags_.ctrlHeld;
    flags_.keyIsDown = false;
}

bool KeyHandler::Shortcut(const KeyInput& key) {
    const CommandEntry* entry = ShortcutOf(key);
    if (entry == nullptr) return false;
    // The key is consumed even when Run does nothing with it.
    runner_.Run(entry->Code, entry->Value);  // a disabled item's key does nothing at all
    return true;
}

bool KeyHandler::Table(const KeyInput& key) {
    const Modifiers& m = key.Mods;
    switch (ArrowOf(key)) {
        case Key::Enter:
            // Plain Enter is passed on. Shift+Enter or Ctrl+Enter is consumed even while
            // constructing, when nothing is stacked.
            if (!m.Shift && !m.Ctrl) return false;
            if (!runner_.Constructing()) runner_.StackTexts(!m.Ctrl);
            return true;
        case Key::Space:
            // Space is consumed only when a repeat actually ran.
            return Plain(m) && runner_.RepeatLastCommand();
        case Key::PageUp:
        case Key::PageDown: {
            // A page past either end is ignored but the key is still consumed: PageUp on page 0
            // asks for -1 and does nothing.
            const int page = runner_.Doc().CurrentPage + (key.Code == Key::PageUp ? -1 : 1);
            if (page >= 0 && page < int(runner_.Doc().Pages.size()))
                runner_.Host().SwitchPage(page);
            return true;
        }
        case Key::Left:
            return Horizontal(key, -1);
        case Key::Right:
            return Horizontal(key, 1);
        case Key::Up:
            return Vertical(key, 1);
        case Key::Down:
            return Vertical(key, -1);
        default:
            break;
    }
    // Ctrl, Shift and Alt digits are left for AfterTable.
    if (key.IsLayerDigit() && !m.Shift && !m.Ctrl && !m.Alt) {
        runner_.MoveLayer(DigitIndex(key.Code));
        return true;
    }
    if ((key.Code == 'X' || key.Code == 'Y' || key.Code == 'Z') && m.Shift && !m.Ctrl && !m.Alt) {
        runner_.Host().ViewPreset(char(key.Code));
        return true;
    }
    if ((key.Code == '+' || key.Code == '=' || key.Code == '-') && Plain(m)) {
        // '+' and '=' both step up and '-' steps down; the code is passed along as well.
        return runner_.StepCurrent(key.Code == '-' ? -1 : 1, key.Code);
    }
    return false;
}

bool KeyHandler::Horizontal(const KeyInput& key, int sign) {
    // Shift nudges even while the spin runs. With Ctrl or Alt and no Shift, and no spin running,
    // nothing happens, yet the key is consumed.
    if (key.Mods.Shift) {
        runner_.Nudge(NudgeAxis::Horizontal, sign, false, key.Code);
    } else if (runner_.Host().SpinRunning()) {
        runner_.Host().SpinSpeed(false, sign);
    } else if (Plain(key.Mods)) {
        runner_.MoveLayer(runner_.Layers().Current + sign);
    }
    return true;
}

// Up and keypad 2 count as "up" (sign +1), Down and keypad 8 as "down".
bool KeyHandler::Vertical(const KeyInput& key, int sign) {
    const Modifiers& m = key.Mods;
    // Alt arrows go on to the later handlers.
    if (m.Alt) return false;
    if (runner_.Host().SpinRunning()) {
        // The spin speed and the object box both get the opposite sign to the one given.
        runner_.Host().SpinSpeed(true, -sign);
    } else if (m.Ctrl && !m.Shift) {
        runner_.Host().StepObjectBox(-sign);
    } else if (m.Shift) {
        // Shift nudges with or without Ctrl; Ctrl alone took the branch above.
        runner_.Nudge(NudgeAxis::Vertical, sign, m.Ctrl, key.Code);
    }
    // Consumed even when no branch ran, as with plain Up while no spin is running.
    return true;
}

bool KeyHandler::AfterTable(const KeyInput& key) {
    const Modifiers& m = key.Mods;
    // Shift+digit flips a layer flag, and Ctrl adds 10: Shift+Ctrl+3 flips layer 12 and makes it
    // current. Alt is not checked here.
    if (m.Shift && key.IsLayerDigit()) {
        const int layer = LayerOfDigit(key.Code, m.Ctrl);
        runner_.FlipLayer(layer);
        if (m.Ctrl) runner_.MoveLayer(layer);
        return true;
    }
    // Reached only without Shift, which the branch above took; Ctrl+3 moves to layer 12.
    if (m.Ctrl && !m.Alt && key.IsLayerDigit()) {
        runner_.MoveLayer(LayerOfDigit(key.Code, true));
        return true;
    }
    if (m.Shift && !m.Ctrl && !m.Alt && key.Code == 'A') {
        runner_.SelectMatching(false, true);
        return true;
    }
    // Shift+Ctrl+A arrives here, because the branch above needs Ctrl up, and passes Shift on.
    if (m.Ctrl && !m.Alt && key.Code == 'A') {
        runner_.SelectMatching(true, m.Shift);
        return true;
    }
    if (m.Ctrl && !m.Alt && !m.Shift && key.Code == 'H') {
        runner_.HideOrShow(false);
        return true;
    }
    // The position in this array is the style index handed to FlipLabelStyle: 0, 1 or 2.
    constexpr std::array<char, 3> kStyleKeys = {'B', 'I', 'U'};  // bold, italic, underline
    const auto* style = std::find(kStyleKeys.begin(), kStyleKeys.end(), key.Code);
    if (m.Ctrl && !m.Alt && !m.Shift && style != kStyleKeys.end()) {
        runner_.FlipLabelStyle(int(style - kStyleKeys.begin()));
        return true;
    }
    // Shift may be held; Alt+, shrinks and Alt+. grows.
    if (m.Alt && !m.Ctrl && (key.Code == ',' || key.Code == '.')) {
        runner_.StepLabelSize(key.Code == ',' ? -1 : 1);
        return true;
    }
    if (m.Ctrl && m.Shift && !m.Alt && key.Code == 'O') {
        runner_.Host().PanReset();
        return true;
    }
    return false;
}

bool KeyHandler::Character(const KeyInput& key) {
    // Letters act only without Ctrl and Alt, and never while constructing.
    if (!Plain(key.Mods) || runner_.Constructing()) return false;
    switch (key.Code) {
        case 'G':
        case 'O':
        case 'S':
            runner_.Host().SceneSwitchKey(char(key.Code));
            return true;
        case 'F':
            // F is consumed only when a fill happened.
            return runner_.FillCurrent();
        case 'H':
            runner_.HideOrShow(false);
            return true;
        case 'K':
            runner_.HideOrShow(true);
            return true;
        default:
            return false;
    }
}

}  // namespace varn3d

// The window's commands by code, and the table that ties each to its menu item, its
// numbered tag and its shortcuts. Keys, menus and tool buttons all run commands from here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "interact/key_input.h"

namespace varn3d {

enum class Command {
    New,
    Open,
    Save,
    SaveAs,
    Exit,
    Delete,
    Undo,
    Redo,
    ShowAll,
    Help,
    ImageExport,
    Copy,
    Paste,
    SelectAll,
    SelectParents,
    SelectChildren,
    Properties,
    Language,
    Lock,
    About,
    HideObjects,
    HideLabels,
    Trace,
    Escape,
    Motion,
    PointByPoint,
    Spin,
    ViewX,
    ViewY,
    ViewZ,
    FacePlane,
    FullScreen,
    Font,
    NewParameter,
    NewCalculation,
    LabelPage,
    MarkCustom,
    ApplyCustom,
    Join,
    Order,
    DotStyle,   // Value 1..9: the items of the point-style menu
    LineStyle,  // Value 1..5 widths, 7..9 line styles
    Colour,     // Value 0..16 the colour table, 17 the colour dialog, 18 parameter colours
};

struct CommandEntry {
    Command Code;
    std::string_view Component;  // the menu item; "" for commands only keys reach
    int Tag = 0;                 // the number DispatchCommand knows it by, 0 = none
    int Value = 0;
    std::string_view Shortcut;   // as the menu shows it, "" = none
    std::string_view Shortcut2;  // a second key for the same item
    // Commands of kinds and features still to come: their table entry is the hook, the
    // issue that builds them sets this.
    bool Built = true;
};

std::span<const CommandEntry> CommandTable();

const CommandEntry* EntryOfComponent(std::string_view component);
const CommandEntry* EntryOfTag(int tag);

// A key chord written as a menu shows it ("Ctrl+Shift+T", "Alt+Num+/", "Del", "F1").
struct KeyChord {
    int Code = Key::None;
    Modifiers Mods;
    bool Keypad = false;
};
std::optional<KeyChord> ParseChord(std::string_view text);

// The menu item whose shortcut the key is; the keypad's digits and signs match only
// chords that ask for the keypad.
const CommandEntry* ShortcutOf(const KeyInput& key);

// Commands the window carries out itself (files, dialogs, pages, panels, the view).
bool IsWindowCommand(Command command);

// Tags that start a construction tool (StartTool).
bool IsToolTag(int tag);

}  // namespace varn3d

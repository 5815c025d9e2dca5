// The command table and the shortcut lookup: parsing the chords as menus write them
// and matching keys against them, the keypad apart.
#include "interact/commands.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace varn3d {
namespace {

using C = Command;

// An ordinary entry: Value 0 and Built true, with up to two shortcut texts.
constexpr CommandEntry Item(C code, std::string_view component, int tag = 0,
                            std::string_view key = "", std::string_view key2 = "") {
    return {code, component, tag, 0, key, key2, true};
}

// A command whose feature is still to come: listed, with its key, and never enabled.
constexpr CommandEntry Hook(C code, std::string_view component, int tag, std::string_view key) {
    // The same shape as Item, except that Built is false, so RefreshCommandState never enables it.
    return {code, component, tag, 0, key, "", false};
}

// An item of a format menu: the command with the item's number.
constexpr CommandEntry Styled(C code, std::string_view component, int value) {
    // Tag 0 and no keys: the entry is reached only through its menu component, and Value carries
    // the style item's number.
    return {code, component, 0, value, "", "", true};
}

// A new shortcut is one more entry (or a second key on an existing one); the menu shows
// it and the key handler finds it from this table alone.
constexpr std::array kCommands = {
    Item(C::New, "menNew", 1, "Ctrl+N"),
    Item(C::Open, "menOpen", 0, "Ctrl+O"),
    Item(C::Save, "menSave", 2, "Ctrl+S"),
    Item(C::SaveAs, "menSaveAs", 3),
    Item(C::Exit, "menExit", 4, "Ctrl+X"),
    Item(C::Delete, "menObjDel", 5, "Del"),
    Item(C::Undo, "menUndo", 6, "Ctrl+Z"),
    Item(C::Redo, "menRedo", 7, "Ctrl+R", "Ctrl+Shift+Z"),
    Item(C::ShowAll, "menAll", 8, "A"),
    Item(C::Help, "menHelp", 9, "F1"),
    Item(C::ImageExport, "menSaveImage", 10),
    Item(C::Copy, "menObjCopy", 0, "Ctrl+C"),
    Item(C::Paste, "menObjPaste", 0, "Ctrl+V"),
    Item(C::SelectAll, "menObjAll", 301, "Ctrl+A"),
    Item(C::SelectParents, "menSelDad", 302, "Alt+Up"),
    Item(C::SelectChildren, "menSelSon", 303, "Alt+Down"),
    Item(C::Properties, "menProp", 200, "P"),
    Item(C::Language, "menLanguage", 201),
    Item(C::Lock, "menLock", 300, "L"),
    Item(C::About, "menAbout", 400),
    Item(C::HideObjects, "menObjHide"),
    Item(C::HideLabels, "menObjHideTag", 0, "Ctrl+K"),
    Item(C::Trace, "menTrace", 0, "Ctrl+T"),
    Item(C::Escape, "menTraceDel", 0, "Esc"),
    Item(C::Motion, "menSport", 101, "M"),
    Item(C::PointByPoint, "menStart", 100, "Ctrl+M"),
    Item(C::Spin, "menSpin", 0, "R"),
    Item(C::ViewX, "menX", 88, "X"),
    Item(C::ViewY, "menY", 89, "Y"),
    Item(C::ViewZ, "menZ", 90, "Z"),
    Item(C::FacePlane, "menXYZ", 0, "Ctrl+Q"),
    Item(C::FullScreen, "menMax", 0, "Shift+Esc"),
    Item(C::Font, "menFont", 0, "Ctrl+Shift+T"),
    Item(C::NewParameter, "men112", 112, "Ctrl+Shift+P"),
    Item(C::NewCalculation, "men111", 111, "Alt+="),
    Item(C::LabelPage, "menLabel", 0, "Alt+Num+/"),
    Item(C::MarkCustom, "menMark8", 0, "F2"),
    Item(C::ApplyCustom, "men128", 0, "F3"),
    Item(C::Join, "menJoin", 81),
    Item(C::Order, "menMoveID"),
    Styled(C::DotStyle, "menDotSize1", 1),
    Styled(C::DotStyle, "menDotSize2", 2),
    Styled(C::DotStyle, "menDotSize3", 3),
    Styled(C::DotStyle, "menDotSize4", 4),
    Styled(C::DotStyle, "menDotSize5", 5),
    Styled(C::DotStyle, "menDotSize6", 6),
    Styled(C::DotStyle, "menDotSize7", 7),
    Styled(C::DotStyle, "menDotSize8", 8),
    Styled(C::DotStyle, "menDotSize9", 9),
    Styled(C::LineStyle, "menWidth1", 1),
    Styled(C::LineStyle, "menWidth2", 2),
    Styled(C::LineStyle, "menWidth3", 3),
    Styled(C::LineStyle, "menWidth4", 4),
    Styled(C::LineStyle, "menWidth5", 5),
    Styled(C::LineStyle, "menWidth7", 7),
    Styled(C::LineStyle, "menWidth8", 8),
    Styled(C::LineStyle, "menWidth9", 9),
    Item(C::Colour, "menColor"),
};

// Maps a multi-letter key name in a chord to its key code.
struct NamedKey {
    std::string_view Name;
    int Code;
};

// Only these names are known; any other name must be a single character.
constexpr std::array kNamedKeys = {
    NamedKey{"Esc", Key::Escape}, NamedKey{"Del", Key::Delete}, NamedKey{"Up", Key::Up},
    NamedKey{"Down", Key::Down},  NamedKey{"Left", Key::Left},  NamedKey{"Right", Key::Right},
    NamedKey{"F1", Key::F1},      NamedKey{"F2", Key::F2},      NamedKey{"F3", Key::F3},
};

// Named keys come first, then a single character, uppercased so "a" gives 'A' while "=" or "/"
// stay as they are. Any other longer name, such as "F4", gives Key::None, and the chord fails to
// parse.
int CodeOfName(std::string_view name) {
    for (const NamedKey& k : kNamedKeys) {
        if (k.Name == name) return k.Code;
    }
    if (name.size() != 1) return Key::None;
    return std::toupper(static_cast<unsigned char>(name[0]));
}

// All three modifiers must agree, so "Ctrl+R" does not fire on Ctrl+Shift+R.
bool Same(const Modifiers& a, const Modifiers& b) {
    return a.Ctrl == b.Ctrl && a.Shift == b.Shift && a.Alt == b.Alt;
}

// Parses the chord text afresh on every call. An empty text never matches.
bool Matches(std::string_view text, const KeyInput& key) {
    if (text.empty()) return false;
    const std::optional<KeyChord> chord = ParseChord(text);
    // A keypad chord matches only keypad keys. A plain chord also accepts keypad keys that are
    // neither digits nor signs, so a keypad digit never fires a main-row digit chord.
    return chord && chord->Code == key.Code && Same(chord->Mods, key.Mods) &&
           (chord->Keypad == key.Keypad || (!chord->Keypad && !key.IsDigit() && !key.IsSign()));
}

}  // namespace

// A view over the constexpr table, valid for the whole run.
std::span<const CommandEntry> CommandTable() { return kCommands; }

// Returns the first entry with that component, or null when none has it.
const CommandEntry* EntryOfComponent(std::string_view component) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [&](const CommandEntry& e) { return e.Component == component; });
    return it == kCommands.end() ? nullptr : &*it;
}

const CommandEntry* EntryOfTag(int tag) {
    // Tag 0 is shared by many entries and means none, so it and negative tags always give null
    // rather than the first of them.
    if (tag <= 0) return nullptr;
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [&](const CommandEntry& e) { return e.Tag == tag; });
    return it == kCommands.end() ? nullptr : &*it;
}

std::optional<KeyChord> ParseChord(std::string_view text) {
    KeyChord chord;
    while (true) {
        // Starting the search at 1 lets a leading '+' be the key itself. For "Alt+=", '+' is found
        // at 3, "Alt" sets the modifier, and "=" is left as the key. "Ctrl++" works the same way,
        // leaving "+".
        const size_t plus = text.find('+', 1);  // "Alt+=" and a lone "+" keep their sign
        if (plus == std::string_view::npos) break;
        // Every part before the last '+' must be a known modifier or "Num"; any other word rejects
        // the whole chord.
        const std::string_view part = text.substr(0, plus);
        if (part == "Ctrl")
            chord.Mods.Ctrl = true;
        else if (part == "Shift")
            chord.Mods.Shift = true;
        else if (part == "Alt")
            chord.Mods.Alt = true;
        else if (part == "Num")
            chord.Keypad = true;
        else
            return std::nullopt;
        // Drops the part and its '+'. "Alt+Num+/" passes through Alt and Num before "/" is left.
        text.remove_prefix(plus + 1);
    }
    chord.Code = CodeOfName(text);
    // An unknown final key name makes the chord invalid, so Matches treats it as no match.
    if (chord.Code == Key::None) return std::nullopt;
    return chord;
}

// The first entry in table order wins, with Shortcut checked before Shortcut2. Ctrl+Shift+Z
// reaches Redo through its second key.
const CommandEntry* ShortcutOf(const KeyInput& key) {
    for (const CommandEntry& e : kCommands) {
        if (Matches(e.Shortcut, key) || Matches(e.Shortcut2, key)) return &e;
    }
    return nullptr;
}

bool IsWindowCommand(Command c) {
    constexpr C kWindowCommands[] = {
        C::New,          C::Open,           C::Save,       C::SaveAs,      C::Exit,      C::Help,
        C::Properties,   C::Language,       C::About,      C::Lock,        C::Spin,      C::ViewX,
        C::ViewY,        C::ViewZ,          C::FullScreen, C::Font,        C::LabelPage, C::Order,
        C::NewParameter, C::NewCalculation, C::MarkCustom, C::ApplyCustom, C::FacePlane, C::Motion,
        C::PointByPoint, C::ImageExport,    C::Copy,       C::Paste};
    // A linear search of the fixed list; a command that is not listed gives false.
    return std::find(std::begin(kWindowCommands), std::end(kWindowCommands), c) !=
           std::end(kWindowCommands);
}

bool IsToolTag(int tag) {
    // Tags from 11 to 132 inclusive, three single tags, and 191 to 193 count as tool tags.
    return (tag >= 11 && tag <= 132) || tag == 161 || tag == 171 || tag == 181 ||
           (tag >= 191 && tag <= 193);
}

}  // namespace varn3d

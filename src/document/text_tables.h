// The interface's text triples read from the res/ tables: kind names, reserved-row names,
// messages and the caption table of the main window.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "document/language.h"
#include "document/object.h"

namespace varn3d {

inline constexpr int kNamedReservedRows = 7;  // rows 1..7 have fixed names

// Messages shown to the user. A new member needs its key in kMessageKeys at the same
// position and a row in res/messages.tsv.
enum class MessageId {
    ObjectLimit,
    CannotOpenFile,
    CannotSaveFile,
    FileDamaged,
    PageLimit,
    PictureMissing,
    PictureUnreadable,
    PictureTooLarge,
    DocumentNotFound,
    AskSave,
    AskDeletePage,
    IsFolder,
    SelectedCount,
    SelectedOne,
    ObjectsList,
    ChooseToOrder,
    CannotOrder,
    FormulaObjects,
    RecoveryDamaged,
    RecoveryNewer,
    AutosaveFailed,
    RecoveryFolder,
    SliderRulesHint,
    IterationRuleErrors,
    BadIterationRule,
    IterationCellLimit,
    TransformOf,
    ClipboardDamaged
};
inline constexpr std::array<std::string_view, 28> kMessageKeys = {
    "ObjectLimit",       "CannotOpenFile",     "CannotSaveFile",
    "FileDamaged",       "PageLimit",          "PictureMissing",
    "PictureUnreadable", "PictureTooLarge",    "DocumentNotFound",
    "AskSave",           "AskDeletePage",      "IsFolder",
    "SelectedCount",     "SelectedOne",        "ObjectsList",
    "ChooseToOrder",     "CannotOrder",        "FormulaObjects",
    "RecoveryDamaged",   "RecoveryNewer",      "AutosaveFailed",
    "RecoveryFolder",    "SliderRulesHint",    "IterationRuleErrors",
    "BadIterationRule",  "IterationCellLimit", "TransformOf",
    "ClipboardDamaged"};

enum class CaptionProperty { Caption, Hint, Item };

struct CaptionEntry {
    std::string Component;
    CaptionProperty Property;
    TextTriple Text;
};

// The name of kind `kind`, subtype `subKind`; empty for an unused subtype and for any
// kind or subtype out of range.
const std::string& KindName(Language language, int kind, int subKind);

// The fixed name of reserved row 1..7; empty for any other row.
const std::string& ReservedRowName(Language language, int row);

const TextTriple& MessageText(MessageId id);

// Every caption, hint and list item of the main window, in the order they are applied.
const std::vector<CaptionEntry>& CaptionTable();

// The caption of `component` in the language; empty when the table has none.
std::string CaptionOf(Language language, std::string_view component);

// The four tables as parsed, with one description per malformed line. The embedded
// tables must parse without any.
struct TextTables {
    std::array<std::array<TextTriple, kSubKindCount>, kKindCount> KindNames;
    std::array<TextTriple, kNamedReservedRows> ReservedRows;
    std::array<TextTriple, kMessageKeys.size()> Messages;
    std::vector<CaptionEntry> Captions;
    std::vector<std::string> Errors;
};

struct TextTableSources {
    std::string_view KindNames, ReservedRows, Messages, Captions;
};

// Parses tab-separated tables (a header line, then one entry per line). Fields are kept
// exactly as written, spaces included; a line that does not fit is skipped and reported.
TextTables ParseTextTables(const TextTableSources& sources);

// The tables compiled into the program, parsed on first use.
const TextTables& EmbeddedTextTables();

// The property panel's captions by key, and one description per malformed line.
struct PanelCaptionTable {
    std::map<std::string, TextTriple, std::less<>> Texts;
    std::vector<std::string> Errors;
};

PanelCaptionTable ParsePanelCaptions(std::string_view text);

// The embedded panel caption `key`; empty for a key the table does not hold.
const std::string& PanelCaption(Language language, std::string_view key);

// The embedded panel captions as parsed.
const PanelCaptionTable& EmbeddedPanelCaptions();

}  // namespace varn3d

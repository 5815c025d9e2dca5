// Reading and writing the settings file, the recent list and the defaults buttons.
#include "io/settings_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "document/pages.h"
#include "io/disk_text.h"
#include "io/file_access.h"
#include "io/fixed_fields.h"
#include "io/sgf_read_context.h"
#include "io/sgf_write_context.h"

namespace varn3d {
namespace {

// Upper bound for packed colours: StoreColor rejects anything larger when reading, and Color10
// clamps to it before writing.
constexpr int kMaxColor = 0xFFFFFF;
// Width in disk bytes of the TagNam and TagN fields, the same on reading and writing so the
// columns line up.
constexpr size_t kFontBytes = 20;
constexpr int kReadFlags = 18;  // the tool-bar flag is written but not read back

using Slot = float& (*)(TmyObject& d);

// A size and a colour of the defaults, as the "Point " to "TagSiz" lines hold them.
struct SizeLine {
    // Six-character key as written at the start of the line; ReadSizeLine and WriteDefaults both
    // use it, so it must keep its padding.
    std::string_view Key;
    // Returns the float of the defaults record that this line fills; the same accessor serves
    // ReadSizeLine and WriteDefaults.
    Slot Size;
    int ColorIndex;  // into Parents
    // Inclusive range a read size must lie in; among these lines only TagSiz uses 1 to 999.
    float Low, High;
};

// Each line is written as the key, the size in columns 7..11 (width 5, two decimals) and the
// colour in columns 12..21; only the Point line adds a three-column field in 22..24 for RuleX.tag.
// The table order is the write order.
constexpr SizeLine kSizeLines[] = {
    {"Point ", [](TmyObject& d) -> float& { return d.RuleX.x; }, 1, 0, 100},
    {"Line  ", [](TmyObject& d) -> float& { return d.RuleX.y; }, 2, 0, 100},
    {"Circle", [](TmyObject& d) -> float& { return d.RuleX.z; }, 3, 0, 100},
    {"Plane ", [](TmyObject& d) -> float& { return d.RuleX.w; }, 4, 0, 100},
    {"Solid ", [](TmyObject& d) -> float& { return d.RuleY.x; }, 5, 0, 100},
    {"Curve ", [](TmyObject& d) -> float& { return d.RuleY.y; }, 6, 0, 100},
    {"Face  ", [](TmyObject& d) -> float& { return d.RuleY.z; }, 7, 0, 100},
    {"Accura", [](TmyObject& d) -> float& { return d.RuleY.w; }, 8, 0, 100},
    {"Select", [](TmyObject& d) -> float& { return d.RuleZ.w; }, 9, 0, 100},
    {"TagSiz", [](TmyObject& d) -> float& { return d.TagPos[2]; }, 10, 1, 999},
};

// Several numbers of one line: the slots they fill, field width and decimals, and the
// range a value must lie in to be taken.
struct NumberLine {
    std::string_view Key;
    std::array<Slot, 7> Slots;  // the first Count are used
    size_t Count;
    // Every value of the line takes this many columns, so value i starts at column 7 + i * Width;
    // for Axis (width 6) the seven values start at 7, 13, 19, 25, 31, 37 and 43.
    size_t Width;
    // Used only on writing; reading takes whatever ParseNumber accepts within Low..High.
    int Decimals;
    // One inclusive range for all values of the line.
    float Low, High;
};

// WriteDefaults writes these lines in table order, with the AxiTag line right after the Axis line.
const NumberLine kNumberLines[] = {
    {"Transp",
     {[](TmyObject& d) -> float& { return d.RuleZ.x; },
      [](TmyObject& d) -> float& { return d.RuleZ.y; },
      [](TmyObject& d) -> float& { return d.RuleZ.z; }},
     3,
     5,
     2,
     0,
     1},
    {"Mode  ",
     {[](TmyObject& d) -> float& { return d.TransVec.x; },
      [](TmyObject& d) -> float& { return d.TransVec.y; },
      [](TmyObject& d) -> float& { return d.TransVec.z; }},
     3,
     4,
     0,
     0,
     9999},
    {"Origin",
     {[](TmyObject& d) -> float& { return d.Param.x; },
      [](TmyObject& d) -> float& { return d.Param.y; },
      [](TmyObject& d) -> float& { return d.Param.z; },
      [](TmyObject& d) -> float& { return d.Param.w; },
      [](TmyObject& d) -> float& { return d.Param.tag; }},
     5,
     5,
     1,
     -9999,
     99999},
    {"Axis  ",
     {[](TmyObject& d) -> float& { return d.PlaneEq.x; },
      [](TmyObject& d) -> float& { return d.PlaneEq.y; },
      [](TmyObject& d) -> float& { return d.PlaneEq.z; },
      [](TmyObject& d) -> float& { return d.Width; },
      [](TmyObject& d) -> float& { return d.PlaneEq.w; },
      [](TmyObject& d) -> float& { return d.PlaneEq.tag; },
      [](TmyObject& d) -> float& { return d.Param1.tag; }},
     7,
     6,
     1,
     -99999,
     999999},
    {"Deep  ",
     {[](TmyObject& d) -> float& { return d.Param1.x; },
      [](TmyObject& d) -> float& { return d.Param1.y; }},
     2,
     5,
     2,
     0,
     99999},
};

struct LanguageLine {
    std::string_view Key;
    Language Value;
};
// A file with neither line leaves InterfaceLanguage as it was, Simplified by default;
// WriteDefaults then writes no language line either.
constexpr LanguageLine kLanguageLines[] = {{"Taiwan ", Language::Traditional},
                                           {"English", Language::English}};

// One settings file being read: values out of range keep their defaults.
struct SettingsReader {
    AppSettings& Settings;
    std::vector<FileProblem>& Problems;
    // The raw line being read; Damaged quotes it in the problem text.
    std::string_view Line;

    void Damaged() {
        // Each rejected field adds its own problem, so one line can be reported several times.
        Problems.push_back({MessageId::FileDamaged, "settings: " + std::string(Line)});
    }

    // Reads `width` columns from `column` and accepts the value only if it parses and lies in
    // [low, high]; an empty or non-numeric field counts as damaged just like one out of range.
    std::optional<float> Number(size_t column, size_t width, float low, float high) {
        const std::optional<float> value = ParseNumber(Column(Line, column, width));
        if (value && *value >= low && *value <= high) return value;
        Damaged();
        return std::nullopt;
    }

    // On rejection the slot keeps its current value, the default from FactoryDefaults or from an
    // earlier line.
    void Store(float& slot, size_t column, size_t width, float low, float high) {
        if (const auto value = Number(column, width, low, high)) slot = *value;
    }

    void StoreColor(int& slot, size_t column) {
        // Colours take a ten-column field; int() truncates, so 255.9 would be stored as 255.
        if (const auto value = Number(column, 10, 0, kMaxColor)) slot = int(*value);
    }
};

// Returns true as soon as the key matches, even when its fields were rejected, so ReadKeyLine
// stops looking further.
bool ReadSizeLine(SettingsReader& r, TmyObject& d) {
    for (const SizeLine& line : kSizeLines) {
        if (LineKey(line.Key) != LineKey(r.Line)) continue;
        r.Store(line.Size(d), 7, 5, line.Low, line.High);
        // The tag size is rounded to a whole number in 1..999 after storing; when the field was
        // rejected the current value is rounded the same way.
        if (line.ColorIndex == 10) line.Size(d) = float(RoundToInt(line.Size(d), 1, 999));
        r.StoreColor(d.Parents[line.ColorIndex], 12);
        // Only the Point line carries this third field, matching what WriteDefaults appends.
        if (line.ColorIndex == 1) r.Store(d.RuleX.tag, 22, 3, 0, 999);
        return true;
    }
    return false;
}

// Reads exactly Count fields; characters after them, such as the scene digits WriteDefaults
// appends to the Mode line, are not read here.
bool ReadNumberLine(SettingsReader& r, TmyObject& d) {
    for (const NumberLine& line : kNumberLines) {
        if (LineKey(line.Key) != LineKey(r.Line)) continue;
        for (size_t i = 0; i < line.Count; ++i) {
            r.Store(line.Slots[i](d), 7 + i * line.Width, line.Width, line.Low, line.High);
        }
        return true;
    }
    return false;
}

// Every test runs against `key`; an unknown key matches none and changes nothing.
void ReadTextLine(SettingsReader& r, TmyObject& d, std::string_view key) {
    const std::string_view line = r.Line;
    // Trim strips the padding that DiskField adds on writing.
    if (key == "TagNam") d.Strs[1] = std::string(Trim(DiskToUtf8(Column(line, 7, kFontBytes))));
    if (key == "TagN") d.TagFont = std::string(Trim(DiskToUtf8(Column(line, 7, kFontBytes))));
    if (key == "TagSty") {
        // The style is taken as its four columns without a check; the size follows in columns
        // 11..15.
        d.TagStyle = DiskToUtf8(Column(line, 7, 4));
        if (const auto size = r.Number(11, 5, 1, 999)) d.TagSize = int(*size);
    }
    if (key == "AxiTag") {
        std::string labels = DiskToUtf8(Column(line, 7, 8));
        // A field with fewer than two bytes, as on a short line, falls back to these four axis
        // labels.
        if (Column(line, 7, 8).size() < 2) labels = "o x y z ";
        d.Strs[2] = labels;
    }
    if (key == "Scene") {
        const std::string_view flags = Column(line, 7, kReadFlags);
        // Digit i sets flag i + 1, so a short line leaves the higher flags untouched; any
        // character other than '1' clears its flag.
        for (size_t i = 0; i < flags.size(); ++i) SetSceneFlag(d, int(i) + 1, flags[i] == '1');
    }
    if (key == "Color") {
        // Eight colours of ten columns each, in columns 7..86, into Links[0..7].
        for (int i = 0; i < 8; ++i) r.StoreColor(d.Links[i], 7 + 10 * size_t(i));
    }
    if (key == "Window") {
        for (int i = 0; i < 4; ++i) {
            // Four integers of four columns into Parents[20..23], truncated toward zero; a
            // rejected field keeps its old value.
            if (const auto v = r.Number(7 + 4 * size_t(i), 4, -999, 9999))
                d.Parents[20 + i] = int(*v);
        }
    }
}

// Size and number lines return early; every other key is tested in turn against the language,
// Aero, AutoSv and text keys.
void ReadKeyLine(SettingsReader& r) {
    TmyObject& d = r.Settings.Defaults;
    if (ReadSizeLine(r, d) || ReadNumberLine(r, d)) return;
    const std::string_view key = LineKey(r.Line);
    for (const LanguageLine& language : kLanguageLines) {
        // If both language lines are present, the later one in the file wins.
        if (LineKey(language.Key) == key) r.Settings.InterfaceLanguage = language.Value;
    }
    // The presence of the line alone turns the option on; WriteDefaults writes it only when the
    // option is set.
    if (key == "Aero") r.Settings.RestoreDesktopEffects = true;
    // Accepted only within 1..kMaxAutosaveSeconds; without the line the default stays, which
    // WriteDefaults in turn omits.
    if (key == "AutoSv") {
        if (const auto seconds = r.Number(7, 5, 1, kMaxAutosaveSeconds))
            r.Settings.AutosaveSeconds = int(*seconds);
    }
    ReadTextLine(r, d, key);
}

bool IsFile(const std::string& path) {
    // The error_code overload makes a path that cannot be inspected read as "not a file" instead
    // of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Splits on '\n' and drops one trailing '\r'; a final newline adds no empty line, but blank lines
// inside are kept, e.g. "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        // find returns npos when no newline is left; min turns that into the end of the text.
        const size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // end + 1 skips the newline; min keeps a last line without one in bounds.
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return lines;
}

std::string Size(double value) { return FixedField(value, 5, 2); }
std::string Color10(int color) { return FixedField(std::clamp(color, 0, kMaxColor), 10, 0); }

void WriteDefaults(SgfOut& out, const AppSettings& settings) {
    // A copy, because the Slot accessors return non-const references.
    TmyObject d = settings.Defaults;
    for (const SizeLine& line : kSizeLines) {
        std::string text =
            std::string(line.Key) + Size(line.Size(d)) + Color10(d.Parents[line.ColorIndex]);
        if (line.ColorIndex == 1) text += FixedField(d.RuleX.tag, 3, 0);
        out.Line(text);
    }
    out.Line("TagNam" + DiskField(d.Strs[1], kFontBytes));
    out.Line("TagSty" + DiskLabel(d.TagStyle, 4) + FixedField(d.TagSize, 5, 0));
    out.Line("TagN  " + DiskField(d.TagFont, kFontBytes));
    std::string colors;
    for (int i = 0; i < 8; ++i) colors += Color10(d.Links[i]);
    out.Line("Color " + colors);
    for (const NumberLine& line : kNumberLines) {
        std::string text(line.Key);
        for (size_t i = 0; i < line.Count; ++i)
            text += FixedField(line.Slots[i](d), line.Width, line.Decimals);
        // Only the Mode line gets a space and the digits of flags 13..15; on reading these flags
        // come back from the Scene line instead.
        if (line.Key == "Mode  ") {
            text += " ";
            for (int flag = 13; flag <= 15; ++flag) text += SceneFlag(d, flag) ? "1" : "0";
        }
        out.Line(text);
        if (line.Key == "Axis  ") out.Line("AxiTag" + DiskLabel(d.Strs[2], 8));
    }
    for (const LanguageLine& language : kLanguageLines) {
        if (settings.InterfaceLanguage == language.Value) out.Line(language.Key);
    }
    std::string flags;
    // Nineteen digits, one more than ReadTextLine takes back from the Scene line.
    for (int flag = 1; flag <= 19; ++flag) flags += SceneFlag(d, flag) ? '1' : '0';
    out.Line("Scene " + flags);
    std::string window;
    for (int i = 20; i < 24; ++i) window += I4(d.Parents[i]);
    out.Line("Window" + window);
    if (settings.RestoreDesktopEffects) out.Line("Aero  ");
    // Omitted at the default; reading a file without this line leaves AutosaveSeconds at that
    // default.
    if (settings.AutosaveSeconds != kDefaultAutosaveSeconds) {
        out.Line("AutoSv" + FixedField(settings.AutosaveSeconds, 5, 0));
    }
}

}  // namespace

std::string SettingsPath(const char* xdgConfigHome, const char* home) {
    // The XDG value is used only when it is an absolute path; an unset, empty or relative value
    // falls through to HOME.
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return std::string(xdgConfigHome) + "/varn3d/Varn3D.ini";
    if (home && home[0] != '\0') return std::string(home) + "/.config/varn3d/Varn3D.ini";
    // An empty path makes ReadSettings return at once with no problems and the settings unchanged.
    return {};
}

std::string SettingsPathFromEnvironment() {
    return SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::vector<FileProblem> ReadSettings(const std::string& path, AppSettings& settings) {
    std::vector<FileProblem> problems;
    std::error_code missing;
    // An empty path or a missing file is not a problem: the settings stay as they are. An error
    // from exists also counts as missing.
    if (path.empty() || !std::filesystem::exists(path, missing)) return problems;
    FileProblem problem{MessageId::CannotOpenFile, path};
    const std::optional<std::string> bytes = ReadFileBytes(path, problem);
    // A read failure returns only the problem passed to ReadFileBytes; no setting is touched.
    if (!bytes) return {problem};
    const std::vector<std::string_view> lines = SplitLines(*bytes);
    size_t at = 0;
    // Lines before "End" are recent paths, newest first as AddRecent keeps them; one is kept only
    // while the list is under kRecentLimit and the path names an existing regular file.
    for (; at < lines.size() && Trim(lines[at]) != "End"; ++at) {
        const std::string recent = DiskToUtf8(lines[at]);
        // Only a file without "End" reaches its final line here; that line is not taken as a
        // recent path, and the second loop then reads no defaults.
        const bool last = at + 1 == lines.size();
        if (!last && int(settings.Recent.size()) < kRecentLimit && IsFile(recent)) {
            settings.Recent.push_back(recent);
        }
    }
    // ++at skips the "End" line; defaults lines run until "Finish" or the end of the file, and
    // lines after "Finish" are ignored.
    for (++at; at < lines.size() && Trim(lines[at]) != "Finish"; ++at) {
        // A fresh reader per line holds a view of that line; problems accumulate across all lines.
        SettingsReader reader{settings, problems, lines[at]};
        ReadKeyLine(reader);
    }
    return problems;
}

std::optional<FileProblem> WriteSettings(const std::string& path, const AppSettings& settings) {
    std::error_code ignored;
    // Errors are ignored here; a folder that cannot be made shows up as a failure of
    // WriteFileAtomically.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    SgfOut out;
    // Same order that ReadSettings expects: recent paths, "End", defaults, "Finish".
    for (const std::string& recent : settings.Recent) out.Text("", recent);
    out.Line("End");
    WriteDefaults(out, settings);
    out.Line("Finish");
    std::string error;
    if (WriteFileAtomically(path, out.Bytes(), error)) return std::nullopt;
    return FileProblem{MessageId::CannotOpenFile, path + " (" + error + ")"};
}

// Example: [a, b, c] with c gives [c, a, b]; a new path added to ten entries drops the oldest.
// remove drops every copy, so duplicates collapse into the one at the top.
void AddRecent(std::vector<std::string>& recent, const std::string& path, bool skipIfFirst) {
    if (skipIfFirst && !recent.empty() && recent.front() == path) return;
    recent.erase(std::remove(recent.begin(), recent.end(), path), recent.end());
    recent.insert(recent.begin(), path);
    if (int(recent.size()) > kRecentLimit) recent.resize(kRecentLimit);
}

void SaveDefaults(ObjectTable& table, TmyObject& defaults) {
    // Runs first, so that row 1 holds the scene before it is copied.
    CaptureSceneRow(table);
    std::string labels;
    // Two bytes of the tags of rows 1 to 4 make the eight-byte label string that the AxiTag line
    // stores.
    for (int row = 1; row <= 4; ++row) labels += DiskLabel(table[row].Tag, 2);
    table[1].Strs[2] = DiskToUtf8(labels);
    defaults = table[1];
    // The Id is forced to 8 so that the copy placed in row 8 carries that row's number.
    defaults.Id = 8;
    table[8] = defaults;
}

void RestoreDefaults(ObjectTable& table, const TmyObject& defaults) {
    // Row 8 holds the defaults, with its Id forced to 8, before the two Apply calls take the
    // table.
    table[8] = defaults;
    table[8].Id = 8;
    ApplyDefaultsToScene(table);
    ApplySceneRow(table);
}

}  // namespace varn3d

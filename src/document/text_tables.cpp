// Parsing of the res/ text tables (kind names, reserved rows, messages, captions) and the
// lookups the interface uses.
#include "document/text_tables.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "document/embedded_resource.h"
#include "document/tsv_lines.h"

namespace varn3d {
namespace {

using Fields = std::vector<std::string_view>;

struct TableFormat {
    std::string_view File;
    // The header is compared whole with the first line. Its tab-separated fields also fix how many
    // fields each line must have.
    std::string_view Header;  // also gives the number of fields of every line
};

constexpr TableFormat kKindFormat{"kind_names.tsv",
                                  "kind\tsubtype\tsimplified\ttraditional\tenglish"};
constexpr TableFormat kReservedFormat{"reserved_rows.tsv", "row\tsimplified\ttraditional\tenglish"};
constexpr TableFormat kMessageFormat{"messages.tsv", "key\tsimplified\ttraditional\tenglish"};
constexpr TableFormat kCaptionFormat{"captions.tsv",
                                     "component\tproperty\tsimplified\ttraditional\tenglish"};
constexpr TableFormat kPanelFormat{"panel_captions.tsv", "key\tsimplified\ttraditional\tenglish"};

struct PropertyName {
    std::string_view Name;
    CaptionProperty Property;
};
// The second field of a caption line must equal one of these names exactly.
constexpr std::array<PropertyName, 3> kPropertyNames = {{{"caption", CaptionProperty::Caption},
                                                         {"hint", CaptionProperty::Hint},
                                                         {"item", CaptionProperty::Item}}};

const std::string& EmptyText() {
    // A static object, so the references returned for missing entries stay valid.
    static const std::string empty;
    return empty;
}

// The whole field as a number within [low, high], or nothing.
std::optional<int> ParseNumber(std::string_view field, int low, int high) {
    int value = 0;
    // from_chars rejects leading spaces and a '+' sign, and the end check rejects trailing text.
    // Example: "12a" gives nothing, and "0" gives nothing when low is 1.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Three texts starting at fields[first], kept byte for byte.
TextTriple TripleAt(const Fields& fields, size_t first) {
    // The caller must supply at least first + 3 fields. ForEachRow guarantees this by dropping
    // lines whose field count differs from the header's.
    return {std::string(fields[first]), std::string(fields[first + 1]),
            std::string(fields[first + 2])};
}

bool IsFilled(const TextTriple& text) {
    // A triple whose three texts are all empty counts as unfilled. A later line may then fill it
    // without a duplicate being reported.
    return !text.Simplified.empty() || !text.Traditional.empty() || !text.English.empty();
}

void Report(std::vector<std::string>& errors, std::string_view file, size_t line,
            std::string_view problem) {
    // Errors take the form "file:line: problem".
    errors.push_back(std::string(file) + ":" + std::to_string(line) + ": " + std::string(problem));
}

// Calls onRow(fields) for every line after the header that has the header's number of
// fields; onRow returns a problem text, empty when the line was taken.
template <typename OnRow>
void ForEachRow(const TableFormat& format, std::string_view text, std::vector<std::string>& errors,
                OnRow onRow) {
    const size_t columns = SplitTabs(format.Header).size();
    // A wrong header is reported, but the first line is still consumed and the remaining lines are
    // parsed.
    if (NextLine(text) != format.Header) Report(errors, format.File, 1, "bad header");
    // Blank lines also advance lineNumber, so the reported numbers match the file's own lines.
    for (size_t lineNumber = 2; !text.empty(); ++lineNumber) {
        const std::string_view line = NextLine(text);
        if (line.empty()) continue;
        const Fields fields = SplitTabs(line);
        if (fields.size() != columns) {
            Report(errors, format.File, lineNumber,
                   "expected " + std::to_string(columns) + " fields, found " +
                       std::to_string(fields.size()));
            continue;
        }
        // Problems are string literals or the result of Store, so the view stays valid after onRow
        // returns.
        const std::string_view problem = onRow(fields);
        if (!problem.empty()) Report(errors, format.File, lineNumber, problem);
    }
}

// Stores `text` in `slot` unless the slot was already filled by an earlier line.
std::string_view Store(TextTriple& slot, TextTriple text) {
    // The first line to fill a slot wins, and later ones are reported without replacing it.
    if (IsFilled(slot)) return "duplicate entry";
    slot = std::move(text);
    return {};
}

void ParseKindNames(std::string_view text, TextTables& tables) {
    ForEachRow(kKindFormat, text, tables.Errors, [&](const Fields& fields) -> std::string_view {
        const auto kind = ParseNumber(fields[0], 1, kKindCount);
        const auto subKind = ParseNumber(fields[1], 1, kSubKindCount);
        if (!kind || !subKind) return "kind or subtype out of range";
        // The file's 1-based numbers become 0-based indices. Example: kind 3, subtype 2 is stored
        // in KindNames[2][1].
        return Store(tables.KindNames[*kind - 1][*subKind - 1], TripleAt(fields, 2));
    });
}

void ParseReservedRows(std::string_view text, TextTables& tables) {
    ForEachRow(kReservedFormat, text, tables.Errors, [&](const Fields& fields) -> std::string_view {
        const auto row = ParseNumber(fields[0], 1, kNamedReservedRows);
        if (!row) return "row out of range";
        return Store(tables.ReservedRows[*row - 1], TripleAt(fields, 1));
    });
}

void ParseMessages(std::string_view text, TextTables& tables) {
    ForEachRow(kMessageFormat, text, tables.Errors, [&](const Fields& fields) -> std::string_view {
        for (size_t i = 0; i < kMessageKeys.size(); ++i) {
            if (fields[0] == kMessageKeys[i]) {
                // Messages[i] lines up with kMessageKeys[i]. MessageText indexes by the MessageId
                // value, so the enum order must match the key order.
                return Store(tables.Messages[i], TripleAt(fields, 1));
            }
        }
        return "unknown message key";
    });
}

void ParseCaptions(std::string_view text, TextTables& tables) {
    ForEachRow(kCaptionFormat, text, tables.Errors, [&](const Fields& fields) -> std::string_view {
        if (fields[0].empty()) return "no component";
        for (const PropertyName& name : kPropertyNames) {
            if (fields[1] == name.Name) {
                // Captions have no duplicate check; every line is appended, and CaptionOf finds
                // the first match.
                tables.Captions.push_back(
                    {std::string(fields[0]), name.Property, TripleAt(fields, 2)});
                return {};
            }
        }
        return "unknown property";
    });
}

// Rows every lookup expects: each message and each named reserved row.
void ReportMissingRows(TextTables& tables) {
    // Only messages and named reserved rows are checked. Missing kind names or captions produce no
    // error here and read as empty texts.
    for (size_t i = 0; i < kMessageKeys.size(); ++i) {
        if (!IsFilled(tables.Messages[i])) {
            tables.Errors.push_back(std::string(kMessageFormat.File) + ": no row for " +
                                    std::string(kMessageKeys[i]));
        }
    }
    for (int row = 1; row <= kNamedReservedRows; ++row) {
        if (!IsFilled(tables.ReservedRows[row - 1])) {
            tables.Errors.push_back(std::string(kReservedFormat.File) + ": no row " +
                                    std::to_string(row));
        }
    }
}

}  // namespace

TextTables ParseTextTables(const TextTableSources& sources) {
    TextTables tables;
    // Errors build up in this order: by table, then by line.
    ParseKindNames(sources.KindNames, tables);
    ParseReservedRows(sources.ReservedRows, tables);
    ParseMessages(sources.Messages, tables);
    ParseCaptions(sources.Captions, tables);
    ReportMissingRows(tables);
    return tables;
}

const TextTables& EmbeddedTextTables() {
    // The tables are parsed once, on the first call, and kept for the program's lifetime. Panel
    // captions are not part of them.
    static const TextTables tables = ParseTextTables(
        {EmbeddedResource(kKindFormat.File), EmbeddedResource(kReservedFormat.File),
         EmbeddedResource(kMessageFormat.File), EmbeddedResource(kCaptionFormat.File)});
    return tables;
}

const std::string& KindName(Language language, int kind, int subKind) {
    // An out-of-range kind or subtype gives the empty text. A pair in range that no line filled
    // gives PickText of an empty triple.
    if (kind < 1 || kind > kKindCount || subKind < 1 || subKind > kSubKindCount) {
        return EmptyText();
    }
    return PickText(language, EmbeddedTextTables().KindNames[kind - 1][subKind - 1]);
}

const std::string& ReservedRowName(Language language, int row) {
    if (row < 1 || row > kNamedReservedRows) return EmptyText();
    return PickText(language, EmbeddedTextTables().ReservedRows[row - 1]);
}

const TextTriple& MessageText(MessageId id) {
    static const TextTriple none;
    const auto index = static_cast<size_t>(id);
    // The whole triple is returned, so the caller picks the language.
    return index < kMessageKeys.size() ? EmbeddedTextTables().Messages[index] : none;
}

const std::vector<CaptionEntry>& CaptionTable() { return EmbeddedTextTables().Captions; }

// Only Caption entries match, not Hint or Item entries. The text is returned by value, and it is
// empty when the component has no caption.
std::string CaptionOf(Language language, std::string_view component) {
    for (const CaptionEntry& e : CaptionTable()) {
        if (e.Component == component && e.Property == CaptionProperty::Caption) {
            return PickText(language, e.Text);
        }
    }
    return {};
}

PanelCaptionTable ParsePanelCaptions(std::string_view text) {
    PanelCaptionTable table;
    ForEachRow(kPanelFormat, text, table.Errors, [&](const Fields& fields) -> std::string_view {
        if (fields[0].empty()) return "no key";
        // operator[] creates an empty slot for a new key, so Store sees the key as filled only
        // when an earlier line filled it.
        return Store(table.Texts[std::string(fields[0])], TripleAt(fields, 1));
    });
    return table;
}

const PanelCaptionTable& EmbeddedPanelCaptions() {
    static const PanelCaptionTable table = ParsePanelCaptions(EmbeddedResource(kPanelFormat.File));
    return table;
}

const std::string& PanelCaption(Language language, std::string_view key) {
    const auto& texts = EmbeddedPanelCaptions().Texts;
    const auto it = texts.find(key);
    // An unknown key gives the empty text.
    return it == texts.end() ? EmptyText() : PickText(language, it->second);
}

}  // namespace varn3d

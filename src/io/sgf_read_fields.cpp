// The document reader's lines and fields.
#include <algorithm>

#include "io/disk_text.h"
#include "io/fixed_fields.h"
#include "io/sgf_read_context.h"

namespace varn3d {
namespace {

// Longest line accepted, except payload lines, which have no limit.
constexpr size_t kMaxLine = 256 * 1024;
// Numbers read are clamped to ±9999999.
constexpr float kF9Limit = 9999999;

std::string ColumnText(size_t column, size_t width) {
    // Columns are 1-based and inclusive: column 10 with width 9 gives "columns 10..18".
    return "columns " + std::to_string(column) + ".." + std::to_string(column + width - 1);
}

}  // namespace

// The throw unwinds to ReadSgf, which turns the detail into the single problem it reports.
void FailRead(std::string detail) { throw SgfReadError{std::move(detail)}; }

std::optional<std::string_view> SgfLines::Next(bool payload) {
    if (rest_.empty()) return std::nullopt;
    // When there is no '\n', find returns npos and min turns it into size, so a last line without
    // a newline is taken whole and rest_ is emptied.
    const size_t end = std::min(rest_.find('\n'), rest_.size());
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    // The CR is removed only at the line's end, so CR LF and LF endings read alike.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Counted before the length check, so an over-long line is reported with its own number.
    ++number_;
    if (!payload && line.size() > kMaxLine) {
        FailRead("a line of " + std::to_string(line.size()) + " characters");
    }
    return line;
}

std::string_view SgfLines::Expect(std::string_view expected, bool payload) {
    const std::optional<std::string_view> line = Next(payload);
    if (!line) FailRead("the file ends where " + std::string(expected) + " was expected");
    return *line;
}

std::string_view LineKey(std::string_view line) {
    // A line shorter than six characters makes the whole line the key.
    std::string_view key = line.substr(0, 6);
    while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
    return key;
}

float ReadNumber(std::string_view line, size_t column, size_t width) {
    const std::optional<float> value = ParseNumber(Column(line, column, width));
    if (!value) FailRead("no number in " + ColumnText(column, width));
    return std::clamp(*value, -kF9Limit, kF9Limit);
}

float ReadF9(std::string_view line, size_t column) { return ReadNumber(line, column, 9); }

int ReadI4(std::string_view line, size_t column, size_t width) {
    const std::optional<int> value = ParseInteger(Column(line, column, width));
    if (!value) FailRead("no integer in " + ColumnText(column, width));
    // Same range as the writer's rounded I4 fields.
    return std::clamp(*value, -999, 9999);
}

int ReadColor(std::string_view line, size_t column) {
    const std::optional<int> value = ParseInteger(Column(line, column, 9));
    if (!value) FailRead("no colour in " + ColumnText(column, 9));
    return std::clamp(*value, 0, 0xFFFFFF);
}

std::string ReadText(std::string_view line, size_t column, size_t maxBytes) {
    return DiskToUtf8(CutDiskText(ColumnsFrom(line, column), maxBytes));
}

}  // namespace varn3d

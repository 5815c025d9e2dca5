// Successive labels, counting digits up as text and letters to the next letter, and
// renaming the selection with them.
#include "interact/label_names.h"

#include <algorithm>

namespace varn3d {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Z and z are left out, so "Z" gets a 1 appended instead of stepping past the alphabet.
bool Steps(char c) { return (c >= 'A' && c <= 'Y') || (c >= 'a' && c <= 'y'); }

// Adds one to a run of decimal digits written as text.
std::string CountUp(std::string digits) {
    // The carry runs from the right: "199" gives "200", and all nines fall through to the prefix,
    // so "99" gives "100".
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // Only spaces and tabs are trimmed.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string NextLabel(const std::string& name) {
    if (name.empty()) return "1";
    const char last = name.back();
    if (IsDigit(last)) {
        // "P09" splits at 1 and gives "P" + "10"; "9" alone splits at 0 and gives "10".
        const size_t start = name.find_last_not_of("0123456789") + 1;  // npos + 1 == 0
        return name.substr(0, start) + CountUp(name.substr(start));
    }
    // "A'" gives "A'1".
    if (!Steps(last)) return name + "1";
    std::string next = name;
    ++next.back();
    return next;
}

bool LabelAccepted(const std::string& typed) {
    const std::string text = Trimmed(typed);
    // A leading backslash leaves nothing before it to count up, so the label is refused.
    return !text.empty() && text.front() != '\\';
}

std::optional<std::vector<std::string>> LabelRun(const std::string& typed, int count) {
    if (!LabelAccepted(typed)) return std::nullopt;
    const std::string text = Trimmed(typed);
    // Only the first backslash splits: "P1\'" with count 3 gives "P1'", "P2'" and "P3'".
    const size_t slash = text.find('\\');
    std::string name = text.substr(0, slash);
    const std::string suffix = slash == std::string::npos ? "" : text.substr(slash + 1);
    std::vector<std::string> names;
    // A count of 0 or less gives an empty list, not none.
    for (int k = 0; k < count; ++k) {
        names.push_back(name + suffix);
        name = NextLabel(name);
    }
    return names;
}

bool RenameSelection(ObjectTable& table, TBackObj& history, const Selection& selection,
                     const std::string& typed) {
    std::vector<int> rows;
    // Rows that hold no object are dropped before counting, so names go to object rows only.
    std::copy_if(selection.Rows.begin(), selection.Rows.end(), std::back_inserter(rows),
                 [&](int row) { return table.IsObjectRow(row); });
    const auto names = LabelRun(typed, int(rows.size()));
    if (!names || rows.empty()) return false;
    // The rows are recorded before the names change, so the history step holds the old names.
    RecordRows(table, history, rows);
    for (size_t k = 0; k < rows.size(); ++k) {
        table[rows[k]].Tag = (*names)[k];
        table[rows[k]].Dirty = true;
    }
    return true;
}

}  // namespace varn3d

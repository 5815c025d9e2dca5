// Lines and fields of the res/ text tables.
#include "document/tsv_lines.h"

#include <algorithm>

namespace varn3d {

// Each tab ends a field, so n tabs give n+1 fields and empty ones are kept: "a\t\tb" gives "a",
// "", "b".
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::string_view NextLine(std::string_view& text) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Drops the line and its newline; with no newline left the whole text is consumed, so the last
    // line needs no line end.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace varn3d

// Copied objects through the document writer and reader, which check every field.
#include "io/clipboard_records.h"

#include "io/sgf_reader.h"
#include "io/sgf_writer.h"

namespace varn3d {

std::string WriteClipboardRecords(const ObjectTable& source, const TObjType& records) {
    PageSlot page;
    page.Name = "Page1";
    page.Number = 1;
    // The source's fixed rows go first, so the copied records start at kFirstObjectRow, where
    // reading looks for them.
    for (int row = 0; row < kFirstObjectRow; ++row) page.Rows.push_back(source[row]);
    page.Rows.insert(page.Rows.end(), records.begin(), records.end());
    SgfContent content;
    content.Pages.push_back(std::move(page));
    return WriteSgf(content);
}

std::optional<TObjType> ReadClipboardRecords(std::string_view text) {
    const SgfReadResult read = ReadSgf(text, {});
    // Any problem, no content, or a page count other than one rejects the whole text rather than
    // pasting part of it.
    if (!read.Content || !read.Problems.empty() || read.Content->Pages.size() != 1) {
        return std::nullopt;
    }
    const TObjType& rows = read.Content->Pages.front().Rows;
    if (rows.size() <= size_t(kFirstObjectRow)) return std::nullopt;
    TObjType records;
    for (size_t row = kFirstObjectRow; row < rows.size(); ++row) {
        // Rows the reader left dead are dropped, so the result holds only live records, possibly
        // none.
        if (rows[row].Alive()) records.push_back(rows[row]);
    }
    return records;
}

}  // namespace varn3d

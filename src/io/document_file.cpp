// Opening and saving documents.
#include "io/document_file.h"

#include <algorithm>

#include "io/file_access.h"
#include "io/sgf_reader.h"
#include "io/sgf_writer.h"

namespace varn3d {
namespace {

// "/d/a.sgf" gives "a", "/d/.hidden" keeps ".hidden" because a leading dot is no extension, and
// "a.b.c" gives "a.b".
std::string FileStem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

FileOutcome Failure(MessageId message, const std::string& path, const std::string& reason) {
    FileOutcome outcome;
    // The path and the reason go into one problem's detail, such as "x.sgf (no file name)".
    outcome.Problems.push_back({message, path + " (" + reason + ")"});
    return outcome;
}

// Rows 11 on that were deleted or left out when read are removed for good.
TObjType Compacted(const TObjType& rows) {
    TObjType kept;
    for (size_t row = 0; row < rows.size(); ++row) {
        // Fixed rows are kept whatever their state, so row numbers below kFirstObjectRow never
        // shift.
        if (row < size_t(kFirstObjectRow) || rows[row].Alive()) kept.push_back(rows[row]);
    }
    return kept;
}

// The working table as StorePage would store it, without the last `pending` rows.
TObjType WorkingRows(const Document& document, int pending) {
    const ObjectTable& table = document.Table;
    // With LastRow 20 and pending 4, rows 0 to 16 are taken; a larger pending count stops at the
    // fixed rows, and a negative one counts as 0.
    const int last = std::max(table.LastRow - std::max(pending, 0), kFirstObjectRow - 1);
    TObjType rows(table.Rows.begin(), table.Rows.begin() + last + 1);
    // Row 0 carries the document's layer count and the current layer in its Kind and SubKind
    // fields.
    rows[0].Kind = document.LayerMax;
    rows[0].SubKind = table.CurrentLayer;
    return rows;
}

int HighestNumber(const std::vector<PageSlot>& pages, int start) {
    // Numbering goes on past both the serial and every existing page number, so appended pages
    // never reuse one.
    for (const PageSlot& page : pages) start = std::max(start, page.Number);
    return start;
}

void AppendPages(Document& document, SgfContent& content) {
    // The current page is stored first so its working rows survive the switch to the first
    // appended page.
    StorePage(document);
    int serial = HighestNumber(document.Pages, document.PageSerial);
    const int first = int(document.Pages.size());
    for (PageSlot& page : content.Pages) {
        page.Number = ++serial;
        document.Pages.push_back(std::move(page));
    }
    document.PageSerial = serial;
    // content.CurrentPage counts within the appended pages, so it is offset by the pages already
    // there.
    LoadPage(document, first + content.CurrentPage);
    MarkModified(document);
}

void ReplacePages(Document& document, SgfContent& content, const TmyObject& defaults,
                  const std::string& path) {
    ClearDocument(document, defaults);
    // The serial restarts at the highest number among the pages read.
    document.PageSerial = HighestNumber(content.Pages, 0);
    document.Pages = std::move(content.Pages);
    document.Spin = content.Spin;
    document.Path = path;
    LoadPage(document, content.CurrentPage);
}

}  // namespace

FileOutcome LoadDocument(Document& document, const std::string& path, const TmyObject& defaults,
                         bool appendPages) {
    FileProblem problem{MessageId::CannotOpenFile, path};
    const std::optional<std::string> bytes = ReadFileBytes(path, problem);
    // ReadFileBytes has already filled the problem with its reason.
    if (!bytes) return FileOutcome{false, {problem}, std::nullopt};
    SgfReadResult read = ReadSgf(*bytes, {FileStem(path), defaults});
    if (!read.Content) {
        // Without content, the first problem's detail, or "unreadable", explains the failure.
        return Failure(MessageId::CannotOpenFile, path,
                       read.Problems.empty() ? "unreadable" : read.Problems.front().Detail);
    }
    SgfContent& content = *read.Content;
    // Appending is refused as a whole when the total would exceed kMaxPages, before the document
    // is touched.
    if (appendPages && document.Pages.size() + content.Pages.size() > size_t(kMaxPages)) {
        return Failure(MessageId::PageLimit, path,
                       std::to_string(content.Pages.size()) + " more pages");
    }
    FileOutcome outcome;
    if (appendPages) {
        AppendPages(document, content);
        outcome.Done = true;
        outcome.Activation = ActivatePage(document);
    } else {
        outcome = AdoptContent(document, std::move(content), path, defaults);
    }
    // Read problems are reported even when loading succeeded.
    outcome.Problems = std::move(read.Problems);
    return outcome;
}

FileOutcome AdoptContent(Document& document, SgfContent content, const std::string& path,
                         const TmyObject& defaults) {
    ReplacePages(document, content, defaults, path);
    FileOutcome outcome;
    outcome.Done = true;
    outcome.Activation = ActivatePage(document);
    return outcome;
}

SgfContent SavedContent(Document& document) {
    // The snapshot is taken with no pending rows, then the working table is stored into its page
    // slot.
    SgfContent content = ContentSnapshot(document, 0);
    StorePage(document);
    return content;
}

SgfContent ContentSnapshot(Document& document, int pendingRows) {
    // The scene row is captured into the table before the current page's rows are copied.
    CaptureSceneRow(document.Table);
    SgfContent content;
    content.CurrentPage = document.CurrentPage;
    content.Spin = document.Spin;
    for (int index = 0; index < int(document.Pages.size()); ++index) {
        const PageSlot& slot = document.Pages[index];
        PageSlot page;
        page.Name = slot.Name;
        page.Number = slot.Number;
        // Only the current page comes from the working table, the others from their slots; each is
        // compacted.
        page.Rows = Compacted(index == document.CurrentPage ? WorkingRows(document, pendingRows)
                                                            : slot.Rows);
        content.Pages.push_back(std::move(page));
    }
    return content;
}

FileOutcome SaveDocument(Document& document, const std::string& path) {
    if (path.empty()) return Failure(MessageId::CannotSaveFile, path, "no file name");
    SgfContent content = SavedContent(document);
    std::string error;
    // On a failed write the path, the histories and the modified flag stay as they were.
    if (!WriteFileAtomically(path, WriteSgf(content), error)) {
        return Failure(MessageId::CannotSaveFile, path, error);
    }
    for (size_t page = 0; page < content.Pages.size(); ++page) {
        // After a successful write each page takes the compacted rows that were written, and its
        // history is cleared.
        document.Pages[page].Rows = std::move(content.Pages[page].Rows);
        ClearHistory(document.Pages[page].History);
    }
    // Reloads the current page so the working table holds its compacted rows.
    LoadPage(document, document.CurrentPage);
    document.Path = path;
    document.ModifiedFlag = false;
    FileOutcome outcome;
    outcome.Done = true;
    outcome.Activation = ActivatePage(document);
    return outcome;
}

}  // namespace varn3d

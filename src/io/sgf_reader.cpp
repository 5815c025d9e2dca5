// Reading a document: the header and its version, the page list, and each page read into
// a scratch table and kept only once the whole file has been read.
#include "io/sgf_reader.h"

#include <algorithm>

#include "document/links.h"
#include "io/fixed_fields.h"
#include "io/sgf_read_context.h"

namespace varn3d {
namespace {

// The header must start with this text; the version follows it in columns 9 to 13.
constexpr std::string_view kMagic = "Varn3D v";

// Rows 0 to 10 built from the defaults; every other row blank.
void ResetScratch(ObjectTable& table, const TmyObject& defaults) {
    // All rows are blanked, rows 0 to kFirstObjectRow-1 get their own row number as id, and row 8
    // takes the defaults but keeps id 8. Setting LastRow to kFirstObjectRow-1 means no object rows
    // have been read yet.
    BlankRowsFrom(table, 0);
    for (int row = 0; row < kFirstObjectRow; ++row) table[row].Id = row;
    table[8] = defaults;
    table[8].Id = 8;
    ApplyDefaultsToScene(table);
    table.LastRow = kFirstObjectRow - 1;
}

// Members that the file gave no number get free numbers of the page.
void NumberMembers(PageState& page) {
    ObjectTable& table = page.Table;
    // next is kept across rows, so each free number is handed out once, in row order, starting
    // from kFirstObjectRow.
    int next = kFirstObjectRow;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        // Only alive rows with id 0 are numbered; rows that already have an id keep it.
        if (table[row].Id != 0 || !table[row].Alive()) continue;
        while (next <= kMaxObjectId && page.Ids[next] != IdState::Free) ++next;
        if (next > kMaxObjectId) FailRead("more objects than a page can number");
        table[row].Id = next;
        page.Ids[next] = IdState::Taken;
    }
}

// A bound point on a point, line or circle whose slope says nothing runs along it.
void BoundPointSlopes(ObjectTable& table) {
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        TmyObject& o = table[row];
        if (!o.Alive() || o.Kind != Kind::Point || o.SubKind != PointSub::Bound || o.Slope().z != 0)
            continue;
        const int parent = o.Parents[1];
        // The slope z is set to 1 when the parent is not a row, is not an earlier row, or has a
        // kind below Plane.
        if (!table.IsRow(parent) || parent >= row || table[parent].Kind < Kind::Plane)
            o.Slope().z = 1;
    }
}

PageSlot ReadPage(SgfLines& lines, PageState& page) {
    ReadScene(lines, page);
    ReadObjects(lines, page);
    // Members are numbered before ResolveLinks runs, and the layer values are put back into row 0,
    // where the writer reads them.
    NumberMembers(page);
    ObjectTable& table = page.Table;
    ResolveLinks(table, table.LastRow);
    BoundPointSlopes(table);
    table[0].Kind = page.LayerMax;
    table[0].SubKind = page.CurrentLayer;
    page.Slot.Rows = StoredRows(table);
    return std::move(page.Slot);
}

struct PageList {
    int Count = 1;
    int Current = 1;
};

PageList ReadPageList(SgfLines& lines, const VersionText& version) {
    PageList list;
    // Files below version 2.820 have no Page line and hold one page, which is the current one.
    if (version.Below("2.820")) return list;
    const std::string_view line = lines.Expect("the page line");
    if (LineKey(line) != "Page") FailRead("the page line is missing");
    list.Count = ReadI4(line, 7);
    list.Current = ReadI4(line, 11);
    // Only the page count is checked here; the current page is clamped in ReadContent.
    if (list.Count < 1 || list.Count > kMaxPages) {
        FailRead(std::to_string(list.Count) + " pages; a document holds 1 to " +
                 std::to_string(kMaxPages));
    }
    return list;
}

SgfContent ReadContent(SgfLines& lines, const SgfReadOptions& options,
                       std::vector<FileProblem>& problems) {
    const std::string_view header = lines.Expect("the header");
    if (header.substr(0, kMagic.size()) != kMagic) FailRead("this is no Varn3D document");
    SgfContent content;
    content.Version = std::string(Column(header, 9, 5));
    const VersionText version{content.Version};
    const PageList list = ReadPageList(lines, version);

    // One scratch table is reset and reused for every page, and each page is kept through
    // StoredRows.
    ObjectTable scratch;
    for (int index = 0; index < list.Count; ++index) {
        ResetScratch(scratch, options.Defaults);
        PageState page{scratch, version, problems};
        page.FirstPage = index == 0;
        // A single page from a file below 2.820 is named after the file stem; otherwise pages are
        // named "Page1", "Page2" and so on.
        page.Slot.Name = list.Count == 1 && version.Below("2.820")
                             ? options.FileStem
                             : "Page" + std::to_string(index + 1);
        page.Slot.Number = index;
        content.Pages.push_back(ReadPage(lines, page));
        // When several pages carry spin settings, the last one read is kept.
        if (page.Spin) content.Spin = page.Spin;
    }
    // Clamped to 1..Count, then made 0-based: a value of 0 gives page 0, and a value of 5 with 3
    // pages gives page 2.
    content.CurrentPage = std::clamp(list.Current, 1, list.Count) - 1;
    return content;
}

}  // namespace

SgfReadResult ReadSgf(std::string_view bytes, const SgfReadOptions& options) {
    SgfReadResult result;
    SgfLines lines(bytes);
    try {
        result.Content = ReadContent(lines, options, result.Problems);
    } catch (const SgfReadError& error) {
        // Content is assigned only when ReadContent returns, so a failure keeps no page. Problems
        // noted earlier are replaced by this single problem, which carries the line number where
        // reading stopped.
        result.Problems.assign(1, {MessageId::CannotOpenFile,
                                   "line " + std::to_string(lines.Number()) + ": " + error.Detail});
    }
    return result;
}

}  // namespace varn3d

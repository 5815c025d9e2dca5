// The iteration page's model: the depth (or the object giving it), the layer, the three
// switches, the seed and the table of pre-images and images, checked and then stored.
#include "interact/iteration_editor.h"

#include <algorithm>
#include <cmath>

#include "computed/iteration.h"
#include "document/append.h"
#include "document/history.h"
#include "geometry/recompute.h"
#include "interact/draft_storage.h"

namespace varn3d {

namespace {

// trunc(x) + 1 within [lo, hi]; lo when x is no number.
int CountOf(double x, int lo, int hi) {
    // NaN or an infinity gives lo. Stored counts are kept minus one, so adding one undoes that: x
    // = 2.0 with lo 1 and hi 48 gives 3, and x = -5 gives -4, which is clamped up to 1.
    if (!std::isfinite(x)) return lo;
    return static_cast<int>(std::clamp(std::trunc(x) + 1, double(lo), double(hi)));
}

void Name(ObjectTable& table, TmyObject& o, int slot, int row) {
    o.Parents[size_t(slot)] = row;
    // A row of 0 or below (an empty cell) gets link 0; any other row gets the Id of the object in
    // that row.
    o.Links[size_t(slot)] = row > 0 ? table[row].Id : 0;
}

void Write(ObjectTable& table, int row, const IterationDraft& draft) {
    TmyObject& o = table[row];
    // Every slot is cleared first, so a table that shrank leaves no names behind in its old slots.
    o.Parents.fill(0);
    o.Links.fill(0);
    // Slot 0 holds the depth object and slots 1 onward hold the cells in row-by-row order.
    Name(table, o, 0, draft.DepthRow);
    for (size_t i = 0; i < draft.Cells.size(); ++i) Name(table, o, 1 + int(i), draft.Cells[i]);
    o.Style = std::clamp(draft.Depth, 0, kMaxIterationDepth);
    // Rows and columns are stored minus one, and DraftOfIteration adds the one back through
    // CountOf: 2 rows of 3 columns store 1 and 2.
    o.Shape3 = float(draft.Rows - 1);
    o.Width = float(draft.Columns - 1);
    o.Size = float(draft.Layer);
    // Only the flag of the chosen layer is set; the flags of the other layers stay as they were.
    o.ObjShow[size_t(draft.Layer)] = true;
    o.Angle = float(draft.Seed);
    o.Invert = draft.LastOnly;
    o.Return = draft.CollectPoints;
    o.Shadow = draft.Random;
    o.Dirty = true;
}

}  // namespace

void IterationDraft::Reshape(int rows, int columns) {
    // At least one row and two columns: the pre-image column plus one map. No upper limit is
    // applied here; CheckIterationDraft enforces kIterationCells.
    rows = std::max(rows, 1);
    columns = std::max(columns, 2);
    std::vector<int> cells(size_t(rows * columns), 0);
    // Only the overlap of the old and new shapes is copied: going from 2x3 to 3x2 keeps (0,0),
    // (0,1), (1,0) and (1,1), and the rest start empty.
    for (int r = 0; r < std::min(rows, Rows); ++r) {
        for (int c = 0; c < std::min(columns, Columns); ++c)
            cells[size_t(r * columns + c)] = Cell(r, c);
    }
    // Rows and Columns change only after the copy, because Cell indexes with the old Columns.
    Rows = rows;
    Columns = columns;
    Cells = std::move(cells);
}

IterationDraft NewIterationDraft(const ObjectTable& table, const Selection& selection, int layer) {
    IterationDraft draft;
    draft.Layer = std::clamp(layer, 0, kLayerCount - 1);
    std::vector<int> picked;
    for (const int row : selection.Rows) {
        // Dead objects and non-object rows are dropped, and selection order is kept.
        if (table.IsObjectRow(row) && table[row].Alive()) picked.push_back(row);
    }
    // One pick still gives two columns with the image empty; picks beyond kIterationCells are left
    // out by the bound on the next line.
    draft.Reshape(1, std::clamp(int(picked.size()), 2, kIterationCells));
    for (size_t i = 0; i < picked.size() && i < draft.Cells.size(); ++i) draft.Cells[i] = picked[i];
    return draft;
}

IterationDraft DraftOfIteration(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    IterationDraft draft;
    draft.DepthRow = o.Parents[0] > 0 ? o.Parents[0] : 0;
    draft.Depth = std::clamp(o.Style, 0, kMaxIterationDepth);
    // Size holds the 0-based layer, so CountOf's +1 and this -1 cancel: Size 4.0 gives layer 4,
    // clamped to 0..kLayerCount-1.
    draft.Layer = CountOf(o.Size, 1, kLayerCount) - 1;
    draft.LastOnly = o.Invert;
    draft.CollectPoints = o.Return;
    draft.Random = o.Shadow;
    draft.Seed =
        std::isfinite(o.Angle) ? int(std::clamp(o.Angle, 0.0f, float(kMaxIterationSeed))) : 0;
    const int columns = CountOf(o.Width, 2, kIterationCells);
    // Columns are decided first and rows are capped so the product fits: Width 5 gives 6 columns
    // and at most 48 / 6 = 8 rows.
    const int rows = std::min(CountOf(o.Shape3, 1, kIterationCells), kIterationCells / columns);
    draft.Reshape(rows, columns);
    // Negative parents read back as empty cells.
    for (size_t i = 0; i < draft.Cells.size(); ++i) draft.Cells[i] = std::max(o.Parents[1 + i], 0);
    return draft;
}

std::vector<int> IterationCandidates(const ObjectTable& table, int row) {
    std::vector<int> rows;
    // A new iteration (row 0) may use every row up to LastRow; an existing one only rows before
    // itself.
    const int last = row > 0 ? std::min(row - 1, table.LastRow) : table.LastRow;
    for (int r = kFirstObjectRow; r <= last; ++r) {
        if (table[r].Alive()) rows.push_back(r);
    }
    return rows;
}

std::optional<IterationFault> CheckIterationDraft(const ObjectTable& table,
                                                  const IterationDraft& draft, int row) {
    // Catches drafts whose cell vector disagrees with Rows times Columns as well as oversized
    // tables.
    if (draft.Rows * draft.Columns > kIterationCells ||
        draft.Cells.size() != size_t(draft.Rows * draft.Columns)) {
        return IterationFault{MessageId::IterationCellLimit, -1};
    }
    for (size_t i = 0; i < draft.Cells.size(); ++i) {
        const int cell = draft.Cells[i];
        // Also catches 0, so an empty cell is a fault; the first bad cell stops the check,
        // reported by its row-by-row index.
        if (cell < kFirstObjectRow) return IterationFault{MessageId::BadIterationRule, int(i)};
        const bool usable =
            table.IsObjectRow(cell) && table[cell].Alive() && (row == 0 || cell < row);
        if (!usable) return IterationFault{MessageId::IterationRuleErrors, int(i)};
    }
    return std::nullopt;
}

std::optional<int> StoreIteration(InteractContext& context, const IterationDraft& draft, int row) {
    // StoreDraft picks the row `at` and the lambda fills it; the lambda ignores the bool it is
    // given.
    return StoreDraft(context, row, Kind::Iteration, 1,
                      [&](int at, bool) { Write(context.Table, at, draft); });
}

}  // namespace varn3d

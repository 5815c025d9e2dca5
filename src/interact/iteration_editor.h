// The iteration page's model: the depth (or the object giving it), the layer, the three
// switches, the seed and the table of pre-images and images, checked and then stored.
#pragma once

#include <optional>
#include <vector>

#include "document/text_tables.h"
#include "interact/interact_context.h"
#include "interact/selection.h"

namespace varn3d {

inline constexpr int kIterationCells = 48;  // the table slots after the depth's

struct IterationDraft {
    int Depth = 3;
    int DepthRow = 0;  // the object whose value gives the depth; 0 for none
    int Layer = 0;     // 0-based
    bool LastOnly = false, CollectPoints = true, Random = false;
    int Seed = 0;
    int Rows = 1, Columns = 2;  // column 0 the pre-images, column k the images of map k
    std::vector<int> Cells = std::vector<int>(2, 0);  // row by row; 0 = empty

    int Cell(int r, int c) const { return Cells[size_t(r * Columns + c)]; }
    // A new shape (at least one row and one map) keeping the cells that still fit.
    void Reshape(int rows, int columns);
};

// A new iteration in `layer`: depth 3, one map, one row, points collected; the selected
// objects fill its table in selection order (the pre-image, then its images).
IterationDraft NewIterationDraft(const ObjectTable& table, const Selection& selection, int layer);

// The page of the existing iteration in `row`.
IterationDraft DraftOfIteration(const ObjectTable& table, int row);

// The objects a cell may name: alive objects before the iteration (every object for a new
// iteration, `row` 0).
std::vector<int> IterationCandidates(const ObjectTable& table, int row);

struct IterationFault {
    MessageId Message = MessageId::BadIterationRule;
    int Cell = -1;  // the cell to show, row by row; -1 for the table as a whole
};

// Why the draft cannot be stored for iteration `row` (0 for a new one): more cells than the
// table holds, an empty cell or one naming a reserved row, or a cell naming an object that
// is gone or stands after the iteration.
std::optional<IterationFault> CheckIterationDraft(const ObjectTable& table,
                                                  const IterationDraft& draft, int row);

// Stores a checked draft into iteration `row`, or into a new iteration when `row` is 0, as
// one undo step, and computes it. Returns the row; none when the object limit stops it.
std::optional<int> StoreIteration(InteractContext& context, const IterationDraft& draft, int row);

}  // namespace varn3d

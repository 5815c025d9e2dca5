// A copy of a run of rows (records and per-row arrays) put back when it goes out of scope:
// what custom transformations and iterations move for a while is left as it was.
#include "geometry/row_snapshot.h"

#include <utility>

namespace varn3d {

RowSnapshot::RowSnapshot(ObjectTable& table, int first, int last) : table_(table), first_(first) {
    const ObjectTable& t = table;
    for (int row = first; row <= last; ++row) {
        rows_.push_back({t[row], t.RowVerts[row], t.RowColors[row], t.RowCurves[row],
                         t.RowCurveColors[row], t.RowJoin[row]});
    }
}

RowSnapshot::~RowSnapshot() {
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int row = first_ + static_cast<int>(i);
        Row& saved = rows_[i];
        table_[row] = std::move(saved.Record);
        table_.RowVerts[row] = std::move(saved.Verts);
        table_.RowColors[row] = std::move(saved.Colors);
        table_.RowCurves[row] = std::move(saved.Curves);
        table_.RowCurveColors[row] = std::move(saved.CurveColors);
        table_.RowJoin[row] = std::move(saved.Join);
    }
}

}  // namespace varn3d

// The working object table: capacity, blank rows and the numbers in use.
#include "document/object_table.h"

#include <algorithm>

#include "document/reserved_rows.h"

namespace varn3d {

ObjectTable::ObjectTable() {
    EnsureCapacity(*this, kMaxObjectId + 1);
    InitReservedRows(*this);
    RebuildIdsInUse(*this);
}

void EnsureCapacity(ObjectTable& table, int row) {
    const size_t size = static_cast<size_t>(std::max(row, 0)) + 33;
    if (table.Rows.size() >= size) return;
    table.Rows.resize(size);
    table.RowVerts.resize(size);
    table.RowColors.resize(size);
    table.RowCurves.resize(size);
    table.RowCurveColors.resize(size);
    table.RowJoin.resize(size);
}

void ClearRowGeometry(ObjectTable& table, int row) {
    table.RowVerts[row].clear();
    table.RowColors[row].clear();
    table.RowCurves[row].clear();
    table.RowCurveColors[row].clear();
    table.RowJoin[row].clear();
}

void BlankRow(ObjectTable& table, int row) {
    table.Rows[row] = TmyObject{};
    ClearRowGeometry(table, row);
}

void RebuildIdsInUse(ObjectTable& table) {
    std::fill(table.IdInUse.begin() + 1, table.IdInUse.begin() + 1001, false);
    for (int row = 0; row <= table.LastRow && row < table.Capacity(); ++row) {
        const int id = table[row].Id;
        if (id >= 0 && id < kIdSlots) table.IdInUse[id] = true;
    }
}

}  // namespace varn3d

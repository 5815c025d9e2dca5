// The working object table: capacity, blank rows and the numbers in use.
#include "document/object_table.h"

#include <algorithm>

#include "document/reserved_rows.h"

namespace varn3d {

// The reserved rows have to exist before RebuildIdsInUse runs, because it marks the Id of every
// row from 0 to LastRow, and InitReservedRows sets the Id of rows 0 to 10 to their own row
// numbers.
ObjectTable::ObjectTable() {
    EnsureCapacity(*this, kMaxObjectId + 1);
    InitReservedRows(*this);
    RebuildIdsInUse(*this);
}

void EnsureCapacity(ObjectTable& table, int row) {
    // Capacity only ever grows, and a negative row counts as 0, so the result is at least 33.
    // Example: with capacity 40, EnsureCapacity(table, 100) gives max(40, 133) = 133.
    table.capacity_ = std::max(table.capacity_, std::max(row, 0) + 33);
}

void ClearRowGeometry(ObjectTable& table, int row) {
    table.RowVerts.Blank(row);
    table.RowColors.Blank(row);
    table.RowCurves.Blank(row);
    table.RowCurveColors.Blank(row);
    table.RowJoin.Blank(row);
}

void BlankRow(ObjectTable& table, int row) {
    table.Rows.Blank(row);
    ClearRowGeometry(table, row);
}

void BlankRowsFrom(ObjectTable& table, int first) {
    // A negative first is raised to 0. The rows are cut off rather than overwritten, so their
    // memory is returned and they read as blank afterwards.
    const size_t from = static_cast<size_t>(std::max(first, 0));
    table.Rows.ReleaseFrom(from);
    table.RowVerts.ReleaseFrom(from);
    table.RowColors.ReleaseFrom(from);
    table.RowCurves.ReleaseFrom(from);
    table.RowCurveColors.ReleaseFrom(from);
    table.RowJoin.ReleaseFrom(from);
}

TObjType StoredRows(const ObjectTable& table) {
    TObjType rows;
    rows.reserve(static_cast<size_t>(std::max(table.LastRow + 1, 0)));
    // Rows never written come back as blank records through the const operator[]. A LastRow below
    // 0 gives an empty result.
    for (int row = 0; row <= table.LastRow; ++row) rows.push_back(table[row]);
    return rows;
}

void RebuildIdsInUse(ObjectTable& table) {
    // Only slots 1 to 1000 are cleared; slot 0 and slots 1001 to 1003 keep whatever marks they
    // already had.
    std::fill(table.IdInUse.begin() + 1, table.IdInUse.begin() + 1001, false);
    for (int row = 0; row <= table.LastRow && row < table.Capacity(); ++row) {
        const int id = table[row].Id;
        // Ids outside 0 to kIdSlots - 1 are skipped rather than marked.
        if (id >= 0 && id < kIdSlots) table.IdInUse[id] = true;
    }
}

}  // namespace varn3d

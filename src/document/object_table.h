// The working object table of the current page: the records, the per-row geometry
// arrays beside them, and the row counters every subsystem reads.
#pragma once

#include <array>
#include <vector>

#include "document/object.h"
#include "document/row_store.h"

namespace varn3d {

using TPosType = std::vector<TPos>;
using TPosColor = std::vector<TColor>;
using TLocaType = std::vector<TPosType>;
using TLocaColor = std::vector<TPosColor>;
using TLinkType = std::vector<bool>;

// A page's rows as stored away from the working table (rows 0 to its last row).
using TObjType = std::vector<TmyObject>;

inline constexpr int kTableRows = 1033;  // rows 0..1032: 999 object rows plus 32 to spare
inline constexpr int kIdSlots = 1004;    // IdInUse is indexed 0..1003

// Rows 0 to Capacity() - 1 can be read and written; storage is allocated only for the rows
// written, and every other row reads blank.
struct ObjectTable {
    RowStore<TmyObject> Rows;
    RowStore<TPosType> RowVerts;
    RowStore<TPosColor> RowColors;
    RowStore<TLocaType> RowCurves;
    RowStore<TLocaColor> RowCurveColors;
    RowStore<TLinkType> RowJoin;

    int LastRow = kFirstObjectRow - 1;
    int CurrentRow = 0;
    int CurrentLayer = 0;
    std::array<bool, kIdSlots> IdInUse{};

    ObjectTable();

    TmyObject& operator[](int row) { return Rows[row]; }
    const TmyObject& operator[](int row) const { return Rows[row]; }
    int Capacity() const { return capacity_; }
    bool IsRow(int row) const { return row >= 0 && row < Capacity(); }
    // A row that holds a construction object of this page, deleted or not.
    bool IsObjectRow(int row) const { return row >= kFirstObjectRow && row <= LastRow; }

  private:
    friend void EnsureCapacity(ObjectTable& table, int row);
    int capacity_ = 0;
};

// Makes `row` addressable, with 32 rows to spare; nothing is allocated until written.
void EnsureCapacity(ObjectTable& table, int row);

// Empties the per-row arrays of a row.
void ClearRowGeometry(ObjectTable& table, int row);

// Overwrites a row and its per-row arrays with blank values.
void BlankRow(ObjectTable& table, int row);

// Blanks every row from `first` on, giving their storage back.
void BlankRowsFrom(ObjectTable& table, int first);

// Rows 0 to LastRow, as a page slot stores them.
TObjType StoredRows(const ObjectTable& table);

// Marks the numbers of rows 0..LastRow in use, deleted rows included.
void RebuildIdsInUse(ObjectTable& table);

}  // namespace varn3d

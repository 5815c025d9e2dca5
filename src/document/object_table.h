// The working object table of the current page: the records, the per-row geometry
// arrays beside them, and the row counters every subsystem reads.
#pragma once

#include <array>
#include <vector>

#include "document/object.h"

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

struct ObjectTable {
    TObjType Rows;
    std::vector<TPosType> RowVerts;
    std::vector<TPosColor> RowColors;
    std::vector<TLocaType> RowCurves;
    std::vector<TLocaColor> RowCurveColors;
    std::vector<TLinkType> RowJoin;

    int LastRow = kFirstObjectRow - 1;
    int CurrentRow = 0;
    int CurrentLayer = 0;
    std::array<bool, kIdSlots> IdInUse{};

    ObjectTable();

    TmyObject& operator[](int row) { return Rows[row]; }
    const TmyObject& operator[](int row) const { return Rows[row]; }
    int Capacity() const { return static_cast<int>(Rows.size()); }
    bool IsRow(int row) const { return row >= 0 && row < Capacity(); }
    // A row that holds a construction object of this page, deleted or not.
    bool IsObjectRow(int row) const { return row >= kFirstObjectRow && row <= LastRow; }
};

// Grows the table and the per-row arrays so that `row` exists, with 32 rows to spare.
void EnsureCapacity(ObjectTable& table, int row);

// Empties the per-row arrays of a row.
void ClearRowGeometry(ObjectTable& table, int row);

// Overwrites a row and its per-row arrays with blank values.
void BlankRow(ObjectTable& table, int row);

// Marks the numbers of rows 0..LastRow in use, deleted rows included.
void RebuildIdsInUse(ObjectTable& table);

}  // namespace varn3d

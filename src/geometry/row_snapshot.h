// A copy of a run of rows (records and per-row arrays) put back when it goes out of scope:
// what custom transformations and iterations move for a while is left as it was.
#pragma once

#include <vector>

#include "document/object_table.h"

namespace varn3d {

class RowSnapshot {
  public:
    // Copies rows first..last (an empty run when first > last).
    RowSnapshot(ObjectTable& table, int first, int last);
    ~RowSnapshot();
    RowSnapshot(const RowSnapshot&) = delete;
    RowSnapshot& operator=(const RowSnapshot&) = delete;

  private:
    struct Row {
        TmyObject Record;
        TPosType Verts;
        TPosColor Colors;
        TLocaType Curves;
        TLocaColor CurveColors;
        TLinkType Join;
    };
    ObjectTable& table_;
    int first_;
    std::vector<Row> rows_;
};

// The whole table of the page, reserved rows included, put back when it goes out of scope:
// sampling may move any object.
class SnapshotTable : public RowSnapshot {
  public:
    explicit SnapshotTable(ObjectTable& table) : RowSnapshot(table, 0, table.LastRow) {}
};

}  // namespace varn3d

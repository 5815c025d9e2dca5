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

}  // namespace varn3d

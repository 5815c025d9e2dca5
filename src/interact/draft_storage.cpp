// Storing an editor's draft.
#include "interact/draft_storage.h"

#include "document/append.h"
#include "document/history.h"
#include "geometry/recompute.h"

namespace varn3d {

std::optional<int> StoreDraft(InteractContext& context, int row, int kind, int subKind,
                              const std::function<void(int row, bool made)>& write) {
    ObjectTable& table = context.Table;
    // A row of 0 asks for a new object; when AppendObject finds no room, nothing is written or
    // recorded and the caller gets nothing back.
    if (row == 0) {
        const auto made = AppendObject(table, kind, subKind, context.Messages);
        if (!made) return std::nullopt;
        row = *made;
        write(row, true);
        // The creation is recorded after `write` has filled the object, so the undo step holds the
        // object as written.
        RecordHistory(table, context.History, HistCreate, row);
    } else {
        // The snapshot taken before `write` and the commit after it wrap the overwrite into a
        // single undo step.
        RecordHistory(table, context.History, HistSnapshot, row, {.Single = true});
        write(row, false);
        RecordHistory(table, context.History, HistSnapshot, row, {.Commit = true});
    }
    // Every row from `row` through the last row is recomputed, not just the stored one.
    RecomputeRange(context.Compute, row, table.LastRow);
    table.CurrentRow = row;
    context.Host.ObjectsChanged();
    context.Host.Refresh(true);
    return row;
}

}  // namespace varn3d

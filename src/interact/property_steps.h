// The steps every property panel edit shares: the current object, recording it before a
// change, and recomputing from it afterwards.
#pragma once

#include <numeric>
#include <vector>

#include "document/history.h"
#include "document/members.h"
#include "geometry/recompute.h"
#include "interact/interact_context.h"

namespace varn3d {

// The current row when it holds an alive object or a reserved row, else 0.
inline int PanelCurrent(const InteractContext& ctx) {
    const int row = ctx.Table.CurrentRow;
    return row >= 1 && row <= ctx.Table.LastRow && ctx.Table[row].Alive() ? row : 0;
}

// Records the current object before a change; reserved rows keep no history.
inline void RecordPanelEdit(InteractContext& ctx, int row) {
    if (row >= kFirstObjectRow) RecordRows(ctx.Table, ctx.History, {row});
}

// Reserved rows change the scene lists; objects recompute with what depends on them.
inline void RecomputePanelEdit(InteractContext& ctx, int row) {
    if (row >= kFirstObjectRow) {
        RecomputeRange(ctx.Compute, row, ctx.Table.LastRow);
    } else {
        ctx.Host.SceneRowsChanged();
    }
    ctx.Host.Refresh(false);
}

// The edge and vertex rows that really follow a solid or polygon and name it as owner.
inline std::vector<int> GeneratedMemberRows(const ObjectTable& table, int row) {
    const MemberBlock block = GeneratedMembers(table, row);
    std::vector<int> rows(size_t(block.Edges + block.Vertices));
    std::iota(rows.begin(), rows.end(), row + 1);
    return rows;
}

}  // namespace varn3d

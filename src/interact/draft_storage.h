// An editor's draft stored as one undo step: a new object, or the one the editor opened.
#pragma once

#include <functional>
#include <optional>

#include "interact/interact_context.h"

namespace varn3d {

// Writes a draft through `write(row, made)`: into a new object of `kind` and `subKind` when
// `row` is 0 (`made` is then true), else over `row`; one undo step either way. The rows from
// it are recomputed and it becomes current. The row, or nothing when no room was left.
std::optional<int> StoreDraft(InteractContext& context, int row, int kind, int subKind,
                              const std::function<void(int row, bool made)>& write);

}  // namespace varn3d

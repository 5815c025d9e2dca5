// What the per-kind compute routines work on: the table, the routine table, and the
// listener that hears which rows were recomputed (the renderer rebuilds their lists).
#pragma once

#include <array>

#include "document/object_table.h"

namespace varn3d {

struct ComputeContext;

// Computes one row's geometry into its record and per-row arrays. With `listsOnly`
// a routine that honours it keeps the geometry and only has the lists rebuilt.
using KindRoutine = void (*)(ComputeContext& context, int row, bool listsOnly);

struct KindRoutines {
    std::array<KindRoutine, kKindCount + 1> ByKind{};  // indexed by kind; null = none yet
    KindRoutine ImplicitSurface = nullptr;              // kind 9 from an implicit source
    KindRoutine ThreeView = nullptr;                    // kind 17, subtype 2
};

class RecomputeListener {
public:
    virtual ~RecomputeListener() = default;
    virtual void RowRecomputed(int row, bool listsOnly) = 0;
};

struct ComputeContext {
    ObjectTable& Table;
    const KindRoutines& Routines;
    RecomputeListener* Listener = nullptr;
};

}  // namespace varn3d

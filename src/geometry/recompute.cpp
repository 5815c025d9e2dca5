// The recompute dispatcher.
#include "geometry/recompute.h"

#include <algorithm>

namespace varn3d {
namespace {

constexpr int kIterationKind = 13;

bool HasDirtyParent(const ObjectTable& table, int row) {
    for (const int p : table[row].Parents) {
        // Reserved rows never pass dirtiness on; a parent at or after the child is stale.
        if (p >= kFirstObjectRow && p < row && table[p].Dirty) return true;
    }
    return false;
}

bool OwnBaseKind(int kind) {
    return (kind >= 1 && kind <= 7) || kind == 9 || kind == 15 || kind == 16 || kind == 17 ||
           kind == 19;
}

bool TransformedImage(int kind, int subKind) {
    return (subKind >= 7 && subKind <= 12) || subKind == 14 || (subKind == 13 && kind != 9);
}

// Kinds whose routines keep their geometry when only the lists are to be rebuilt.
bool HonoursListsOnly(int kind, int subKind) {
    switch (kind) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 7:
        case 9:
        case 15:
        case 16:
        case 18:
        case 19:
            return true;
        case 17:
            return subKind != 2;
        default:
            return false;
    }
}

KindRoutine RoutineFor(const ComputeContext& context, int row) {
    const ObjectTable& table = context.Table;
    const TmyObject& o = table[row];
    const KindRoutines& routines = context.Routines;
    if (o.Kind < 1 || o.Kind > kKindCount) return nullptr;
    switch (o.Kind) {
        case 8:  // only the marks that carry a value
            return o.SubKind == 4 || o.SubKind == 5 || o.SubKind == 7 ? routines.ByKind[8]
                                                                      : nullptr;
        case 9: {
            const bool baseImplicit = table.IsRow(o.BaseRow) && table[o.BaseRow].SubKind == 13;
            return o.SubKind == 13 || baseImplicit ? routines.ImplicitSurface : routines.ByKind[9];
        }
        case kIterationKind: {
            const int layer = std::clamp(table.CurrentLayer, 0, kLayerCount - 1);
            return o.ObjShow[layer] ? routines.ByKind[kIterationKind] : nullptr;
        }
        case 17:
            return o.SubKind == 2 ? routines.ThreeView : routines.ByKind[17];
        case 12:  // a transformation definition only names objects
        case 20:
            return nullptr;
        default:
            return routines.ByKind[o.Kind];
    }
}

}  // namespace

void UpdateBaseRow(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    if (OwnBaseKind(o.Kind)) o.BaseRow = row;
    if (TransformedImage(o.Kind, o.SubKind)) {
        const int source = o.Parents[0];
        o.BaseRow = source > 0 && source < row ? table[source].BaseRow : row;
    }
    if (o.SubKind == 15) o.BaseRow = row;
}

void RecomputeRange(ComputeContext& context, int first, int last, bool listsOnly) {
    ObjectTable& table = context.Table;
    first = std::max(first, kFirstObjectRow);
    if (first >= table.Capacity()) return;
    last = std::min(last, table.Capacity() - 1);

    table[first].Dirty = true;
    for (int row = first + 1; row <= last; ++row) {
        if (table[row].Kind == kIterationKind || HasDirtyParent(table, row)) {
            table[row].Dirty = true;
        }
    }
    for (int row = first; row <= last; ++row) {
        if (!table[row].Dirty || !table[row].Alive()) continue;
        UpdateBaseRow(table, row);
        const KindRoutine routine = RoutineFor(context, row);
        if (!routine) continue;
        const bool rowListsOnly =
            listsOnly && HonoursListsOnly(table[row].Kind, table[row].SubKind);
        routine(context, row, rowListsOnly);
        if (context.Listener) context.Listener->RowRecomputed(row, rowListsOnly);
    }
    for (int row = kFirstObjectRow; row <= last; ++row) table[row].Dirty = false;
}

void RecomputePage(ComputeContext& context) {
    ObjectTable& table = context.Table;
    const int last = std::min(table.LastRow, table.Capacity() - 1);
    for (int row = kFirstObjectRow; row <= last; ++row) table[row].Dirty = true;
    RecomputeRange(context, kFirstObjectRow, last);
}

}  // namespace varn3d

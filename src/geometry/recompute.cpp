// The recompute dispatcher.
#include "geometry/recompute.h"

#include <algorithm>

namespace varn3d {
namespace {

// Rows are marked in ascending order and parents precede children, so one forward pass carries
// dirtiness down every chain that starts at `first`.
bool HasDirtyParent(const ObjectTable& table, int row) {
    for (const int p : table[row].Parents) {
        // Reserved rows never pass dirtiness on; a parent at or after the child is stale.
        if (p >= kFirstObjectRow && p < row && table[p].Dirty) return true;
    }
    return false;
}

// The Point…Surface test depends on the order of the Kind values.
bool OwnBaseKind(int kind) {
    return (kind >= Kind::Point && kind <= Kind::Surface) || kind == Kind::FunctionSurface ||
           kind == Kind::IntersectionCurve || kind == Kind::FunctionCurve || kind == Kind::Path ||
           kind == Kind::Conic;
}

// These images take the base of their source rather than their own.
bool TransformedImage(int kind, int subKind) {
    return SubKind::IsAffineImage(subKind) || subKind == SubKind::CustomTransform ||
           (subKind == SubKind::Generated && kind != Kind::FunctionSurface);
}

// Kinds whose routines keep their geometry when only the lists are to be rebuilt.
bool HonoursListsOnly(int kind, int subKind) {
    switch (kind) {
        case Kind::Point:
        case Kind::Line:
        case Kind::Circle:
        case Kind::Locus:
        case Kind::Surface:
        case Kind::FunctionSurface:
        case Kind::IntersectionCurve:
        case Kind::FunctionCurve:
        case Kind::Marker:
        case Kind::Conic:
            return true;
        case Kind::Path:
            return subKind != PathSub::ThreeViewDrawing;
        default:
            return false;
    }
}

}  // namespace

// A null result means the row has nothing to compute. Kinds out of range return null before ByKind
// is indexed.
KindRoutine RoutineFor(const ComputeContext& context, int row) {
    const ObjectTable& table = context.Table;
    const TmyObject& o = table[row];
    const KindRoutines& routines = context.Routines;
    if (o.Kind < 1 || o.Kind > kKindCount) return nullptr;
    switch (o.Kind) {
        case Kind::Mark:  // only the marks that carry a value
            return o.SubKind == MarkSub::Vector || o.SubKind == MarkSub::Distance ||
                           o.SubKind == MarkSub::Ratio
                       ? routines.ByKind[Kind::Mark]
                       : nullptr;
        case Kind::FunctionSurface: {
            // The implicit routine runs when either this row or its base row is implicit; IsRow is
            // checked before BaseRow is read.
            const bool baseImplicit =
                table.IsRow(o.BaseRow) && table[o.BaseRow].SubKind == FunctionSurfaceSub::Implicit;
            return o.SubKind == FunctionSurfaceSub::Implicit || baseImplicit
                       ? routines.ImplicitSurface
                       : routines.ByKind[Kind::FunctionSurface];
        }
        case Kind::Iteration: {
            // Clamping keeps a stray CurrentLayer inside ObjShow; an iteration hidden on the
            // current layer is not run.
            const int layer = std::clamp(table.CurrentLayer, 0, kLayerCount - 1);
            return o.ObjShow[layer] ? routines.ByKind[Kind::Iteration] : nullptr;
        }
        case Kind::Path:
            return o.SubKind == PathSub::ThreeViewDrawing ? routines.ThreeView
                                                          : routines.ByKind[Kind::Path];
        case Kind::Transformation:  // a transformation definition only names objects
        case Kind::ThreeView:
            return nullptr;
        default:
            return routines.ByKind[o.Kind];
    }
}

// The order of the rules matters: the own-kind rule comes first, an image then takes its source's
// BaseRow (or itself when the source is not earlier), and an inversion is always its own base. For
// example, an image of row 12 whose BaseRow is 10 gets 10.
void UpdateBaseRow(ObjectTable& table, int row) {
    TmyObject& o = table[row];
    if (OwnBaseKind(o.Kind)) o.BaseRow = row;
    if (TransformedImage(o.Kind, o.SubKind)) {
        const int source = o.Parents[0];
        o.BaseRow = source > 0 && source < row ? table[source].BaseRow : row;
    }
    if (o.SubKind == SubKind::Inversion) o.BaseRow = row;
}

void RecomputeRange(ComputeContext& context, int first, int last, bool listsOnly) {
    ObjectTable& table = context.Table;
    // When `first` is past capacity the function returns before any Dirty flag is touched.
    first = std::max(first, kFirstObjectRow);
    if (first >= table.Capacity()) return;
    last = std::min(last, table.Capacity() - 1);

    // The first row is always recomputed, and every iteration in the range is too; any other row
    // is recomputed only when a parent is dirty.
    table[first].Dirty = true;
    for (int row = first + 1; row <= last; ++row) {
        if (table[row].Kind == Kind::Iteration || HasDirtyParent(table, row)) {
            table[row].Dirty = true;
        }
    }
    for (int row = first; row <= last; ++row) {
        // BaseRow is refreshed before the routine runs, so the routine sees the current base.
        if (!table[row].Dirty || !table[row].Alive()) continue;
        UpdateBaseRow(table, row);
        const KindRoutine routine = RoutineFor(context, row);
        if (!routine) continue;
        // Only kinds that honour listsOnly receive it; every other kind is recomputed in full.
        const bool rowListsOnly =
            listsOnly && HonoursListsOnly(table[row].Kind, table[row].SubKind);
        routine(context, row, rowListsOnly);
        if (context.Listener) context.Listener->RowRecomputed(row, rowListsOnly);
    }
    // Flags are cleared from kFirstObjectRow up to `last`, not from `first`; rows after `last`
    // keep theirs.
    for (int row = kFirstObjectRow; row <= last; ++row) table[row].Dirty = false;
}

bool DrawsOtherRows(const TmyObject& o) {
    return o.Kind == Kind::Iteration ||
           (o.Kind == Kind::Path && o.SubKind == PathSub::ThreeViewDrawing);
}

// Runs each live row in the range without touching Dirty, skipping iterations and three-view
// drawings, which draw other rows.
void RunRoutines(ComputeContext& context, int first, int last) {
    ObjectTable& table = context.Table;
    first = std::max(first, kFirstObjectRow);
    last = std::min(last, table.Capacity() - 1);
    for (int row = first; row <= last; ++row) {
        if (!table[row].Alive() || DrawsOtherRows(table[row])) continue;
        UpdateBaseRow(table, row);
        if (const KindRoutine routine = RoutineFor(context, row)) routine(context, row, false);
    }
}

// Marks every object row up to LastRow as dirty, so RecomputeRange recomputes the whole page.
void RecomputePage(ComputeContext& context) {
    ObjectTable& table = context.Table;
    const int last = std::min(table.LastRow, table.Capacity() - 1);
    for (int row = kFirstObjectRow; row <= last; ++row) table[row].Dirty = true;
    RecomputeRange(context, kFirstObjectRow, last);
}

}  // namespace varn3d

// Recording, undoing and redoing the history of a page.
#include "document/history.h"

#include <algorithm>
#include <utility>

#include "document/deletion.h"
#include "document/links.h"
#include "document/object_ids.h"

namespace varn3d {
namespace {

// Snapshot and property entries are the only ones that keep record copies in HistPool; every other
// action stores ids, rows or layer flags in the entry itself.
bool HoldsCopies(const THistEntry& entry) {
    return entry.Action == HistSnapshot || entry.Action == HistProps;
}

int CopiesOf(const THistEntry& entry) { return HoldsCopies(entry) ? entry.Count : 0; }

// Pool copies are packed in entry order, so the next free slot is the last undoable entry's
// PoolBase plus its copies; for example, a last snapshot at base 10 with 3 copies gives 13. Slots
// used by redo entries above HistTop count as free.
int NextPoolBase(const TBackObj& history) {
    if (history.HistTop == 0) return 0;
    const THistEntry& last = history.HistEntries[history.HistTop - 1];
    return last.PoolBase + CopiesOf(last);
}

bool FreeUnlockedPoint(const TmyObject& o) {
    return o.Alive() && o.Kind == Kind::Point && o.SubKind == PointSub::Free && !o.Locked;
}

// Each row once, at most one entry's worth: a row listed twice would have its own copy
// swapped back in on redo.
std::vector<int> Distinct(const std::vector<int>& rows) {
    // Keeps the first occurrence of each row, in order, and stops at kHistItems (48) distinct
    // rows; any rows after that go unrecorded.
    std::vector<int> result;
    for (const int row : rows) {
        if (std::find(result.begin(), result.end(), row) == result.end()) result.push_back(row);
        if (static_cast<int>(result.size()) == kHistItems) break;
    }
    return result;
}

// Scans only object rows, from kFirstObjectRow through LastRow inclusive, so the result is in
// ascending row order.
template <typename Pred>
std::vector<int> RowsWhere(const ObjectTable& table, Pred pred) {
    std::vector<int> rows;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (pred(table[row])) rows.push_back(row);
    }
    return rows;
}

// The rows a snapshot of `row` copies, chosen by the kind of the row.
std::vector<int> SnapshotRows(const ObjectTable& table, int row, const HistoryOptions& options) {
    // Unless Single is set, a point snapshot copies every selected free unlocked point, adding the
    // row itself only when it is a selected unlocked bound point.
    const TmyObject& o = table[row];
    switch (o.Kind) {
        case Kind::Point: {
            if (options.Single) return {row};
            std::vector<int> rows = RowsWhere(
                table, [](const TmyObject& x) { return FreeUnlockedPoint(x) && x.Selected; });
            if (o.SubKind == PointSub::Bound && o.Selected && !o.Locked) rows.push_back(row);
            return rows;
        }
        case Kind::Line:
        case Kind::Circle:
        case Kind::Plane:
        case Kind::Solid:
        case Kind::Path: {
            // Otherwise the free unlocked points among the parents in slots 0 to kSlotCount - 2
            // are copied; the last slot is not examined.
            if (options.Single || options.MovesItself) return {row};
            std::vector<int> rows;
            for (int slot = 0; slot < kSlotCount - 1; ++slot) {
                const int p = o.Parents[slot];
                if (table.IsObjectRow(p) && FreeUnlockedPoint(table[p])) rows.push_back(p);
            }
            return rows;
        }
        case Kind::FunctionSurface:
        case Kind::Iteration:
        case Kind::FunctionCurve:
        case Kind::Marker:
            return {row};
        case Kind::Text:
        case Kind::Calculation:
        case Kind::Button:
            return RowsWhere(table, [](const TmyObject& x) {
                return x.Alive() && !x.Locked &&
                       (x.Kind == Kind::Text || x.Kind == Kind::Calculation ||
                        x.Kind == Kind::Button);
            });
        default:
            // An empty list still prepares an entry, but it is discarded at commit because Append
            // ignores a Count of 0.
            return {};
    }
}

// `items` must hold at most kHistItems values, because they are copied into the fixed array; the
// callers keep to this through Distinct, CreatedRows and the chunks of RecordRows.
THistEntry EntryOf(HistAction action, const std::vector<int>& items) {
    THistEntry entry;
    entry.Action = action;
    entry.Count = static_cast<int32_t>(items.size());
    std::copy(items.begin(), items.end(), entry.Items.begin());
    return entry;
}

// Create and delete entries store object numbers rather than rows, so that RowOfId can still find
// them after MoveRowBlock has shifted rows.
std::vector<int> IdsOf(const ObjectTable& table, const std::vector<int>& rows) {
    std::vector<int> ids;
    for (const int row : rows) ids.push_back(table[row].Id);
    return ids;
}

// Removes entry 0 and its record copies.
void DropOldestEntry(TBackObj& history) {
    // Example: entry 0 holds 3 copies at base 0 and entry 1 holds 2 at base 3, so used is 5; the
    // pool slots 3..4 move to 0..1 and entry 1's base drops to 0. Setting HistMark to HistTop also
    // discards every redo entry.
    const int copies = CopiesOf(history.HistEntries[0]);
    const int used = NextPoolBase(history);
    std::move(history.HistPool.begin() + copies, history.HistPool.begin() + used,
              history.HistPool.begin());
    std::move(history.HistEntries.begin() + 1, history.HistEntries.begin() + history.HistTop,
              history.HistEntries.begin());
    --history.HistTop;
    history.HistMark = history.HistTop;
    for (int i = 0; i < history.HistTop; ++i) history.HistEntries[i].PoolBase -= copies;
    history.EntriesDropped = true;
    // The rest of a command whose first entry went cannot be undone on its own.
    if (history.HistTop > 0 && history.HistEntries[0].JoinsPrevious) DropOldestEntry(history);
}

void Append(TBackObj& history, THistEntry entry, std::vector<TmyObject>& copies) {
    // A zero-count entry is not recorded and leaves the redo entries in place.
    if (entry.Count == 0) return;
    history.HistMark = history.HistTop;
    const int needed = CopiesOf(entry);
    // Old entries are dropped while there are 127 of them or the pool would pass 127 copies; the
    // loop ends on an empty history, where any entry's 48 copies at most always fit.
    while (history.HistTop > 0 &&
           (history.HistTop >= kHistLimit || NextPoolBase(history) + needed > kHistLimit)) {
        DropOldestEntry(history);
    }
    entry.PoolBase = NextPoolBase(history);
    // GroupEntries is counted only while grouping; the first entry of a group starts the command,
    // and later ones join it. No entry joins when the drops above emptied the history.
    entry.JoinsPrevious = history.Grouping && history.GroupEntries++ > 0 && history.HistTop > 0;
    const size_t poolUsed = size_t(entry.PoolBase + needed);
    if (history.HistPool.size() < poolUsed) history.HistPool.resize(poolUsed);
    // The caller's copies are moved out and left in a moved-from state.
    for (int i = 0; i < needed; ++i) history.HistPool[entry.PoolBase + i] = std::move(copies[i]);
    if (history.HistEntries.size() <= size_t(history.HistTop)) {
        history.HistEntries.resize(size_t(history.HistTop) + 1);
    }
    history.HistEntries[history.HistTop] = entry;
    ++history.HistTop;
    history.HistMark = history.HistTop;
}

void Prepare(const ObjectTable& table, TBackObj& history, HistAction action,
             const std::vector<int>& rows) {
    // Any earlier preparation that was not committed is replaced.
    history.Prepared = true;
    history.PreparedEntry = EntryOf(action, rows);
    history.PreparedCopies.clear();
    for (const int row : rows) {
        history.PreparedCopies.push_back(table[row]);
        history.PreparedCopies.back().Selected = false;
    }
}

// Nothing happens unless a preparation of the same action is pending; for example, a property
// commit after a snapshot preparation leaves that preparation pending.
void Commit(TBackObj& history, HistAction action) {
    if (!history.Prepared || history.PreparedEntry.Action != action) return;
    history.Prepared = false;
    Append(history, history.PreparedEntry, history.PreparedCopies);
    history.PreparedCopies.clear();
}

// Walks downward from `row`: row 20 with count 3 gives 20, 19, 18. It takes at most kHistItems
// rows and skips rows that are not object rows.
std::vector<int> CreatedRows(const ObjectTable& table, int row, int count) {
    std::vector<int> rows;
    for (int i = 0; i < std::min(count, kHistItems); ++i) {
        if (table.IsObjectRow(row - i)) rows.push_back(row - i);
    }
    return rows;
}

void ClearSelection(ObjectTable& table) {
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) table[row].Selected = false;
}

// Swaps each record copy of the entry with the live row of the same number.
void SwapCopies(ObjectTable& table, TBackObj& history, const THistEntry& entry, HistoryStep& step) {
    // The swap lets one entry serve both ways: after an undo, the pool holds the records the edit
    // produced, which a redo swaps back. Copies are found by object number, and objects that no
    // longer have an object row are skipped.
    for (int k = 0; k < entry.Count && entry.PoolBase + k < int(history.HistPool.size()); ++k) {
        TmyObject& copy = history.HistPool[entry.PoolBase + k];
        const int row = RowOfId(table, copy.Id);
        if (!table.IsObjectRow(row)) continue;
        std::swap(copy, table[row]);
        table[row].Dirty = true;
        table[row].Selected = false;
        step.Changed.push_back(row);
    }
}

// Revives the deletions that removed the objects of the entry, each by the tag its rows
// carry.
void Revive(ObjectTable& table, const THistEntry& entry, HistoryStep& step) {
    for (int k = 0; k < entry.Count; ++k) {
        const int row = RowOfId(table, entry.Items[k]);
        if (!table.IsObjectRow(row)) continue;
        // Tags of 0 or below and kSuppressedTag are never revived. Every row carrying the tag is
        // reported as changed before Undelete revives them.
        const int tag = table[row].DelTag;
        if (tag <= 0 || tag == kSuppressedTag) continue;
        for (int r = kFirstObjectRow; r <= table.LastRow; ++r) {
            if (table[r].DelTag != tag) continue;
            table[r].Dirty = true;
            table[r].Selected = false;
            step.Changed.push_back(r);
        }
        Undelete(table, tag);
    }
}

// Deletes the objects of the entry, with everything built on them, as one deletion.
void Remove(ObjectTable& table, const THistEntry& entry, HistoryStep& step) {
    // Clearing the selection first means only the entry's alive objects are deleted, all in one
    // DeleteObjects call started at the first one found. No history callback is passed, so
    // applying history records nothing new.
    ClearSelection(table);
    int first = 0;
    for (int k = 0; k < entry.Count; ++k) {
        const int row = RowOfId(table, entry.Items[k]);
        if (!table.IsObjectRow(row) || !table[row].Alive()) continue;
        table[row].Selected = true;
        if (first == 0) first = row;
    }
    if (first != 0) {
        const DeletionResult result = DeleteObjects(table, first);
        // step.Deleted is assigned rather than appended to.
        step.Deleted = result.Deleted;
        step.Changed.insert(step.Changed.end(), result.TracesOff.begin(), result.TracesOff.end());
    }
    ClearSelection(table);
}

void SwapLayers(ObjectTable& table, THistEntry& entry, bool undo, HistoryStep& step) {
    // Swapping the stored flags with the live ones leaves the entry holding the other state, ready
    // for the opposite direction next time.
    for (LayerFlags& flags : entry.Layers) {
        const int row = RowOfId(table, flags.Id);
        if (!table.IsObjectRow(row)) continue;
        std::swap(flags.ObjShow, table[row].ObjShow);
        std::swap(flags.TagShow, table[row].TagShow);
        step.Changed.push_back(row);
    }
    step.Layers = undo ? entry.LayersBefore : entry.LayersAfter;
}

void MoveBack(ObjectTable& table, const THistEntry& entry, bool undo, HistoryStep& step) {
    const int from = entry.Items[0], to = entry.Items[1], count = entry.Items[2];
    // Undo moves the block, now at `to`, back to start at `from`. Every row is reported because
    // any row between the two may have shifted.
    undo ? MoveRowBlock(table, to, from, count) : MoveRowBlock(table, from, to, count);
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        table[row].Dirty = true;
        step.Changed.push_back(row);
    }
}

template <typename Store>
void Rotate(Store& store, int first, int middle, int last) {
    store[size_t(last - 1)];  // allocates the rows the rotation reaches
    // The range [first, last) is turned so that the element at `middle` becomes the first.
    std::rotate(store.begin() + first, store.begin() + middle, store.begin() + last);
}

void Apply(ObjectTable& table, TBackObj& history, THistEntry& entry, bool undo, HistoryStep& step) {
    // Creation and deletion mirror each other: undoing a creation removes its objects, and undoing
    // a deletion revives them.
    switch (entry.Action) {
        case HistLayers:
            SwapLayers(table, entry, undo, step);
            break;
        case HistOrder:
            MoveBack(table, entry, undo, step);
            break;
        case HistSnapshot:
        case HistProps:
            SwapCopies(table, history, entry, step);
            break;
        case HistDelete:
            undo ? Revive(table, entry, step) : Remove(table, entry, step);
            break;
        case HistCreate:
            undo ? Remove(table, entry, step) : Revive(table, entry, step);
            break;
        default:
            break;
    }
    step.Applied = true;
    // Links are resolved over the whole table after every entry, and the current row is reset.
    ResolveLinks(table, table.LastRow);
    table.CurrentRow = 0;
}

}  // namespace

void RecordHistory(const ObjectTable& table, TBackObj& history, HistAction action, int row,
                   const HistoryOptions& options) {
    // A commit request for a snapshot or property change only completes the pending preparation
    // and records nothing else.
    if (options.Commit && (action == HistSnapshot || action == HistProps)) {
        Commit(history, action);
        return;
    }
    switch (action) {
        case HistCreate: {
            std::vector<TmyObject> none;
            Append(history, EntryOf(action, IdsOf(table, CreatedRows(table, row, options.Count))),
                   none);
            break;
        }
        case HistDelete: {
            std::vector<TmyObject> none;
            const std::vector<int> rows = Distinct(
                RowsWhere(table, [](const TmyObject& o) { return o.Alive() && o.Selected; }));
            Append(history, EntryOf(action, IdsOf(table, rows)), none);
            break;
        }
        case HistSnapshot:
            // Snapshots are taken only for object rows, so reserved rows are never prepared.
            if (table.IsObjectRow(row)) {
                Prepare(table, history, action, Distinct(SnapshotRows(table, row, options)));
            }
            break;
        case HistProps:
            Prepare(table, history, action, Distinct(RowsWhere(table, [](const TmyObject& o) {
                        return o.Alive() && o.Selected;
                    })));
            break;
        case HistLayers:
        case HistOrder:
            break;  // RecordLayers and RecordOrder record these
    }
}

HistoryStep UndoStep(ObjectTable& table, TBackObj& history) {
    HistoryStep step;
    bool more = history.HistTop > 0;
    while (more) {
        // Entries are popped while the one just applied joins the one below it. For example, with
        // HistTop at 7 and entries 5 and 6 joining, entries 6, 5 and 4 are applied and HistTop
        // ends at 4, all in one step.
        THistEntry& entry = history.HistEntries[--history.HistTop];
        Apply(table, history, entry, true, step);
        more = entry.JoinsPrevious && history.HistTop > 0;
    }
    return step;
}

HistoryStep RedoStep(ObjectTable& table, TBackObj& history) {
    HistoryStep step;
    bool more = history.HistTop < history.HistMark;
    while (more) {
        // After the first entry, forward application continues only while the next entry joins the
        // one before it and is still below HistMark.
        Apply(table, history, history.HistEntries[history.HistTop], false, step);
        ++history.HistTop;
        more = history.HistTop < history.HistMark &&
               history.HistEntries[history.HistTop].JoinsPrevious;
    }
    return step;
}

// Duplicates and non-object rows are dropped first. Any pending preparation is replaced by the
// chunks.
void RecordRows(const ObjectTable& table, TBackObj& history, const std::vector<int>& rows) {
    std::vector<int> objects;
    for (const int row : rows) {
        const bool listed = std::find(objects.begin(), objects.end(), row) != objects.end();
        if (table.IsObjectRow(row) && !listed) objects.push_back(row);
    }
    const bool grouped = history.Grouping;
    std::optional<HistoryGroup> group;
    // A group of its own is opened only when none is open yet, and it ends as the function
    // returns. For example, 100 rows become entries of 48, 48 and 4 rows, with the second and
    // third joining the first.
    if (!grouped) group.emplace(history);
    for (size_t first = 0; first < objects.size(); first += kHistItems) {
        const size_t end = std::min(objects.size(), first + kHistItems);
        Prepare(table, history, HistProps,
                {objects.begin() + long(first), objects.begin() + long(end)});
        Commit(history, HistProps);
    }
}

void RecordLayers(const ObjectTable& table, TBackObj& history, LayerBar before, LayerBar after) {
    THistEntry entry;
    entry.Action = HistLayers;
    entry.LayersBefore = before;
    entry.LayersAfter = after;
    // Flags are kept for every object row, with no check that the object is alive.
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        const TmyObject& o = table[row];
        entry.Layers.push_back({o.Id, o.ObjShow, o.TagShow});
    }
    entry.Count = 1;  // the entry stands for the page, objects or none
    std::vector<TmyObject> none;
    Append(history, std::move(entry), none);
}

void RecordOrder(TBackObj& history, int from, int to, int count) {
    // Items hold from, to and count in that order, giving a Count of 3 and no pool copies.
    THistEntry entry = EntryOf(HistOrder, {from, to, count});
    std::vector<TmyObject> none;
    Append(history, entry, none);
}

void MoveRowBlock(ObjectTable& table, int from, int to, int count) {
    if (count <= 0 || from == to) return;
    // Example: from 10, to 4 and count 3 give first 4, middle 10 and last 13, so rows 10..12 move
    // to 4..6 and rows 4..9 shift to 7..12. All six stores rotate alike so they stay aligned by
    // row.
    const int first = std::min(from, to), last = std::max(from, to) + count;
    const int middle = to < from ? from : from + count;
    Rotate(table.Rows, first, middle, last);
    Rotate(table.RowVerts, first, middle, last);
    Rotate(table.RowColors, first, middle, last);
    Rotate(table.RowCurves, first, middle, last);
    Rotate(table.RowCurveColors, first, middle, last);
    Rotate(table.RowJoin, first, middle, last);
}

void ClearHistory(TBackObj& history) {
    // A pending preparation is dropped too, while the Grouping state is left as it is.
    history.HistTop = 0;
    history.HistMark = 0;
    history.HistEntries.clear();
    history.HistPool.clear();
    history.EntriesDropped = false;
    history.Prepared = false;
    history.PreparedCopies.clear();
}

}  // namespace varn3d

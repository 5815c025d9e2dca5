// The undo history of a page: objects created or deleted, by number, and copies of records
// taken before they changed. Undo and redo of a change swap those copies with the live rows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

inline constexpr int kHistLimit = 127;  // entries, and record copies, kept at most
inline constexpr int kHistItems = 48;   // objects one entry can name

enum HistAction : int32_t { HistSnapshot = 0, HistCreate = 1, HistDelete = 2, HistProps = 3 };

struct THistEntry {
    int32_t Action = HistSnapshot;
    int32_t Count = 0;     // items used
    int32_t PoolBase = 0;  // first record copy of a snapshot or property entry in HistPool
    std::array<int32_t, kHistItems> Items{};  // object numbers (create, delete) or rows
};

struct TBackObj {
    int32_t HistTop = 0;   // entries that can be undone; the next entry goes here
    int32_t HistMark = 0;  // valid entries; HistTop..HistMark - 1 can be redone
    // Both grow as entries and copies are recorded, to kHistLimit each at most, so an empty
    // history costs nothing to keep, store with a page or copy.
    std::vector<THistEntry> HistEntries;
    std::vector<TmyObject> HistPool;
    // Older entries were dropped to make room: undoing everything no longer returns to
    // the state the page was saved in.
    bool EntriesDropped = false;
    // A snapshot or property change prepared before an edit and not yet committed. It is
    // kept apart from the entries, so an edit that is cancelled leaves the redo entries.
    bool Prepared = false;
    THistEntry PreparedEntry;
    std::vector<TmyObject> PreparedCopies;
};

struct HistoryOptions {
    bool Single = false;       // a snapshot of the row alone
    bool Commit = false;       // completes the snapshot or property change prepared before
    int Count = 1;             // created objects; the last one stands at the row given
    bool MovesItself = false;  // a drag moves the object itself rather than its free points
};

// Records an entry of the page's history. Creations are recorded once the rows exist,
// deletions before the rows are marked; snapshots and property changes are prepared
// before the edit and committed after it. Reserved rows are never recorded.
void RecordHistory(const ObjectTable& table, TBackObj& history, HistAction action, int row,
                   const HistoryOptions& options = {});

struct HistoryStep {
    bool Applied = false;
    std::vector<int> Changed;  // rows swapped or revived: recompute them, rebuild their texts
    std::vector<int> Deleted;  // rows marked deleted: their lists and controls go
};

// Applies the entry below HistTop backwards, or the entry at HistTop forwards, then
// resolves the links again. The caller places controls, rebuilds the object list and
// recomputes; nothing happens with nothing to undo or redo.
HistoryStep UndoStep(ObjectTable& table, TBackObj& history);
HistoryStep RedoStep(ObjectTable& table, TBackObj& history);

// Whether an undo or a redo step has anything to apply; the Undo and Redo commands are
// enabled by it.
inline bool CanUndo(const TBackObj& history) { return history.HistTop > 0; }
inline bool CanRedo(const TBackObj& history) { return history.HistTop < history.HistMark; }

// Forgets every entry (a save, a new or opened document).
void ClearHistory(TBackObj& history);

}  // namespace varn3d

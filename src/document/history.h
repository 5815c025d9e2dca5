// The undo history of a page: objects created or deleted, by number, and copies of records
// taken before they changed. Undo and redo of a change swap those copies with the live rows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

inline constexpr int kHistLimit = 127;  // entries, and record copies, kept at most
inline constexpr int kHistItems = 48;   // objects one entry can name

// Layer and order entries hold no record copies: a layer entry keeps the per-layer flags
// of every object, an order entry the rows a block moved between.
enum HistAction : int32_t {
    HistSnapshot = 0,
    HistCreate = 1,
    HistDelete = 2,
    HistProps = 3,
    HistLayers = 4,
    HistOrder = 5
};

// The page's layer bar: its highest layer and its current one.
struct LayerBar {
    int Max = 0, Current = 0;
    friend bool operator==(const LayerBar&, const LayerBar&) = default;
};

struct LayerFlags {
    int32_t Id = 0;
    std::array<bool, kLayerCount> ObjShow{}, TagShow{};
};

struct THistEntry {
    int32_t Action = HistSnapshot;
    int32_t Count = 0;     // items used
    int32_t PoolBase = 0;  // first record copy of a snapshot or property entry in HistPool
    std::array<int32_t, kHistItems> Items{};  // object numbers (create, delete) or rows
    // Undone and redone together with the entry before it: one command, several entries.
    bool JoinsPrevious = false;
    // A layer entry: the layer bar before and after, and the flags of every object.
    LayerBar LayersBefore, LayersAfter;
    std::vector<LayerFlags> Layers;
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
    // While a command records several entries (see HistoryGroup), how many it has so far.
    bool Grouping = false;
    int GroupEntries = 0;
};

// Everything recorded while a group lives is undone and redone as one step.
class HistoryGroup {
  public:
    explicit HistoryGroup(TBackObj& history) : history_(history) {
        history_.Grouping = true;
        history_.GroupEntries = 0;
    }
    ~HistoryGroup() { history_.Grouping = false; }
    HistoryGroup(const HistoryGroup&) = delete;
    HistoryGroup& operator=(const HistoryGroup&) = delete;

  private:
    TBackObj& history_;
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

// Records the records of `rows` (object rows) as they are before a command changes them,
// in as many property entries as they need, undone together.
void RecordRows(const ObjectTable& table, TBackObj& history, const std::vector<int>& rows);

// Records, before a layer is inserted or deleted, every object's layer flags and the bar
// before and after.
void RecordLayers(const ObjectTable& table, TBackObj& history, LayerBar before, LayerBar after);

// Records that the block of `count` rows at `from` moved to start at `to`.
void RecordOrder(TBackObj& history, int from, int to, int count);

// Moves the block of `count` rows starting at `from` so that it starts at `to`; the rows
// in between shift by `count` towards the gap. Links are not resolved here.
void MoveRowBlock(ObjectTable& table, int from, int to, int count);

struct HistoryStep {
    bool Applied = false;
    std::optional<LayerBar> Layers;  // the layer bar the page takes back
    std::vector<int> Changed;        // rows swapped or revived: recompute them, rebuild their texts
    std::vector<int> Deleted;        // rows marked deleted: their lists and controls go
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

// Inserting, deleting and choosing layers: the flags above the current layer shift up
// or down, the top one cleared on deletion.
#include "interact/layers.h"

#include <algorithm>

#include "interact/key_input.h"

namespace varn3d {
namespace {

constexpr int kTopLayer = kLayerCount - 1;
constexpr int kCtrlDigitLayers = 10;

void ShiftUp(std::array<bool, kLayerCount>& flags, int from, int top) {
    // Copying from the top down reads each entry before it is overwritten, and flags[from] stays,
    // so the new layer repeats the current one: from 2 and top 5 copy 4 to 5, 3 to 4 and 2 to 3.
    for (int j = top; j > from; --j) flags[size_t(j)] = flags[size_t(j - 1)];
}

// Entries current..top-1 take their successors; the top one is cleared.
void ShiftDown(std::array<bool, kLayerCount>& flags, int from, int top) {
    // Copies upward from the bottom, so each entry takes its successor before that successor
    // changes.
    for (int j = from; j < top; ++j) flags[size_t(j)] = flags[size_t(j + 1)];
    flags[size_t(top)] = false;
}

}  // namespace

LayerBar ChangeLayerCount(ObjectTable& table, TBackObj& history, LayerBar bar, int wanted) {
    wanted = std::clamp(wanted, 0, kTopLayer);
    if (wanted == bar.Max) return bar;
    // The current layer is clamped to the new maximum.
    LayerBar after{wanted, std::min(bar.Current, wanted)};
    RecordLayers(table, history, bar, after);
    const bool insert = wanted > bar.Max;
    // Asking for fewer layers than the current one moves only the bar; the flags are left
    // untouched.
    if (!insert && wanted < bar.Current) return after;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        TmyObject& o = table[row];
        for (auto* flags : {&o.ObjShow, &o.TagShow}) {
            // Inserting shifts up to the new maximum, deleting shifts down from the current layer
            // to the old maximum; both object and label flags move.
            insert ? ShiftUp(*flags, bar.Current, wanted) : ShiftDown(*flags, bar.Current, bar.Max);
        }
        o.Dirty = true;
    }
    return after;
}

LayerBar MoveLayerBar(LayerBar bar, int layer) {
    bar.Current = std::clamp(layer, 0, bar.Max);
    return bar;
}

bool FlipLayerFlag(ObjectTable& table, TBackObj& history, int row, int layer, bool label) {
    if (!table.IsObjectRow(row) || layer < 0 || layer > kTopLayer) return false;
    // Recorded before the flip, so undo restores the old value.
    RecordRows(table, history, {row});
    bool& shown = (label ? table[row].TagShow : table[row].ObjShow)[size_t(layer)];
    shown = !shown;
    return true;
}

// Ctrl+0 gives 9 + 10 = 19.
int LayerOfDigit(int code, bool ctrl) { return DigitIndex(code) + (ctrl ? kCtrlDigitLayers : 0); }

}  // namespace varn3d

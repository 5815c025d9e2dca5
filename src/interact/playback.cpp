// The playback engine: control buttons pressed, released, paused and ticked, the scene
// motion and its point-by-point mode, over a scheduler and an injected random generator.
#include "interact/playback.h"

#include <algorithm>

#include "computed/advance_driver.h"
#include "computed/measurements.h"
#include "geometry/recompute.h"
#include "interact/button_lists.h"
#include "interact/link_targets.h"
#include "interact/movement_step.h"

namespace varn3d {
namespace {

// These are the kinds AutoStart presses; hide/show and link buttons are left alone.
bool Starts(const TmyObject& b) {
    return b.SubKind == ButtonSub::Animation || b.SubKind == ButtonSub::Movement ||
           b.SubKind == ButtonSub::Series;
}

// What a series may press: never a series (so no cycle) and never a link.
bool SeriesMayPress(const ObjectTable& table, int row) {
    return IsButtonOf(table, row, ButtonSub::Animation) ||
           IsButtonOf(table, row, ButtonSub::Movement) ||
           IsButtonOf(table, row, ButtonSub::HideShow);
}

int RunEntries(const ObjectTable& table, int row) {
    // Entries are capped at kRunFlagCount (24), the size of the per-entry flag and start-size
    // arrays.
    return std::min(ListLength(table, row), kRunFlagCount);
}

// The last animated entry; a stored index outside the list starts from the first.
int LastEntry(TmyObject& b, int entries) {
    if (b.TraceSlot < 0 || b.TraceSlot >= entries) b.TraceSlot = 0;
    return b.TraceSlot;
}

}  // namespace

// The scene motion shares the same compute context, scheduler, random source and host.
Playback::Playback(Document& document, ComputeContext& compute, Scheduler& scheduler,
                   SeededRandom& random, PlaybackHost& host)
    : document_(document),
      compute_(compute),
      scheduler_(scheduler),
      random_(random),
      host_(host),
      motion_(compute, scheduler, random, host) {}

void Playback::Press(int row) {
    ObjectTable& table = Table();
    // Rows that are not control buttons are ignored, and the current row is left as it was.
    if (!IsControlButton(table, row)) return;
    table.CurrentRow = row;
    switch (table[row].SubKind) {
        case ButtonSub::Animation:
            PressAnimation(row);
            break;
        case ButtonSub::Movement:
            PressMovement(row);
            break;
        case ButtonSub::HideShow:
            PressHideShow(row);
            break;
        case ButtonSub::Series:
            PressSeries(row);
            break;
        case ButtonSub::Link:
            // A link only marks itself pressed here; ReleaseLink does the work.
            table[row].Return = true;
            break;
        default:
            // Other sub-kinds return without notifying the host.
            return;
    }
    host_.ButtonsChanged();
}

void Playback::SetRunning(int row, bool running, int interval) {
    const TmyObject& b = Table()[row];
    // Timers and pause state are keyed by object number, not by row. Any change of running state
    // clears the pause mark.
    paused_.erase(b.Id);
    if (running)
        scheduler_.StartTimer(b.Id, interval);
    else
        scheduler_.StopTimer(b.Id);
}

void Playback::RecomputeEntries(int row) {
    ObjectTable& table = Table();
    const int n = RunEntries(table, row);
    // `first` starts past the end. Recompute runs from the lowest entry row to the end so that
    // rows built on the entries follow. With no entries nothing is recomputed.
    int first = table.LastRow + 1;
    for (int i = 0; i < n; ++i) {
        const int entry = table[row].Parents[size_t(i)];
        table[entry].Dirty = true;
        first = std::min(first, entry);
    }
    if (first <= table.LastRow) RecomputeRange(compute_, first, table.LastRow);
}

void Playback::PressAnimation(int row) {
    ObjectTable& table = Table();
    const int n = RunEntries(table, row);
    if (n == 0) return;  // nothing to animate
    TmyObject& b = table[row];
    b.Return = !b.Return;
    // TraceSlot holds the index of the last entry a tick visits.
    b.TraceSlot = n - 1;
    if (!b.Return) {
        SetRunning(row, false, 0);
        RecomputeEntries(row);
        host_.Refresh();
        return;
    }
    // Each entry's Size at the start is kept per button and passed to AdvanceDriver on every tick.
    std::array<float, kRunFlagCount>& starts = starts_[b.Id];
    for (int i = 0; i < n; ++i) {
        TmyObject& e = table[b.Parents[size_t(i)]];
        starts[size_t(i)] = e.Size;
        // Both scan values start at 1 when the entry's Return is set, else at 0.
        e.ScanU = e.ScanV = e.Return ? 1.0f : 0.0f;
    }
    // Every entry runs again, and sequential mode restarts at entry 0.
    b.RunFlags.fill(true);
    b.BaseRow = 0;
    SetRunning(row, true, TickInterval(b.Style));
}

void Playback::PressMovement(int row) {
    ObjectTable& table = Table();
    // Nothing happens unless the first pair of the movement is complete.
    if (!CompletePair(table, row, 0)) return;
    TmyObject& b = table[row];
    b.Return = !b.Return;
    if (b.Return) CaptureTargets(table, row);
    b.BaseRow = 0;
    SetRunning(row, b.Return, TickInterval(b.Style));
}

void Playback::PressHideShow(int row) {
    ObjectTable& table = Table();
    TmyObject& b = table[row];
    b.Return = true;
    const int n = ListLength(table, row);
    if (n == 0) return;
    // In mask mode one entry is handled per press, picked by TraceSlot. An index outside the list
    // starts again at 0.
    if (b.Mask && (b.TraceSlot < 0 || b.TraceSlot >= n)) b.TraceSlot = 0;
    const int layer = std::clamp(table.CurrentLayer, 0, kLayerCount - 1);
    const bool fixed = b.Shadow || b.Sected;
    bool shown = false;
    for (int i = 0; i < n; ++i) {
        if (b.Mask && i != b.TraceSlot) continue;
        TmyObject& e = table[b.Parents[size_t(i)]];
        e.Selected = false;
        // With Shadow or Sected the entry's visibility is set to Sected. Otherwise it flips on the
        // current layer.
        shown = fixed ? b.Sected : !e.ObjShow[size_t(layer)];
        e.ObjShow[size_t(layer)] = shown;
        if (b.Mask) {
            // After the last entry TraceSlot becomes -1. Release then raises it to 0, so the next
            // press starts at the first entry.
            if (i + 1 >= n) b.TraceSlot = -1;
            break;
        }
    }
    // The caption follows when every entry toggled, or when a masked run has just handled its last
    // entry.
    if ((!fixed && !b.Mask) || (b.Mask && b.TraceSlot == -1)) b.Tag = HideShowCaption(b.Tag, shown);
    host_.Refresh();
}

void Playback::PressSeries(int row) {
    ObjectTable& table = Table();
    TmyObject& b = table[row];
    b.Return = !b.Return;
    // Stopping stops each member a series may press. Starting first clears the animation and
    // movement members' Return, so the press that follows switches them on rather than off.
    b.TraceSlot = 0;
    const int n = ListLength(table, row);
    if (!b.Return) {
        for (int i = 0; i < n; ++i) {
            if (SeriesMayPress(table, b.Parents[size_t(i)])) StopButton(b.Parents[size_t(i)]);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            const int entry = b.Parents[size_t(i)];
            if (SeriesMayPress(table, entry) && table[entry].SubKind != ButtonSub::HideShow)
                table[entry].Return = false;
        }
        // With Shadow only the first member is pressed now; TickSeries presses the rest one at a
        // time.
        for (int i = 0; i < (b.Shadow ? std::min(n, 1) : n); ++i) {
            PressFromSeries(b.Parents[size_t(i)]);
        }
    }
    SetRunning(row, table[row].Return, kSeriesIntervalMs);
}

void Playback::PressFromSeries(int row) {
    if (!SeriesMayPress(Table(), row)) return;
    Press(row);
    // A hide/show member is released at once, as a full click would do.
    if (Table()[row].SubKind == ButtonSub::HideShow) Release(row);
}

void Playback::Release(int row) {
    ObjectTable& table = Table();
    if (!IsControlButton(table, row)) return;
    TmyObject& b = table[row];
    if (b.SubKind != ButtonSub::HideShow && b.SubKind != ButtonSub::Link) return;
    b.Return = false;
    // A masked hide/show moves to its next entry on release.
    if (b.SubKind == ButtonSub::HideShow && b.Mask) ++b.TraceSlot;
    if (b.SubKind == ButtonSub::Link) ReleaseLink(row);
    host_.ButtonsChanged();
}

void Playback::ReleaseLink(int row) {
    // With Shadow the link opens through the host. Otherwise every button stops before the page
    // jump is queued.
    if (Table()[row].Shadow) return host_.OpenButtonLink(row);
    const std::optional<PageJump> jump = PageLinkJump(document_, row);
    StopButtons();
    if (jump) host_.QueuePageLink(jump->Page, jump->PressId);
}

void Playback::ArriveByLink(int pressId) {
    // Only the first alive row with that object number is pressed, and only if it is a control
    // button.
    if (pressId <= 0) return;
    const ObjectTable& table = Table();
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (!table[row].Alive() || table[row].Id != pressId) continue;
        if (!IsControlButton(table, row)) return;
        Press(row);
        if (table[row].SubKind == ButtonSub::HideShow) Release(row);
        return;
    }
}

void Playback::Pause(int row) {
    ObjectTable& table = Table();
    if (!IsButtonOf(table, row, ButtonSub::Animation) &&
        !IsButtonOf(table, row, ButtonSub::Movement))
        return;
    TmyObject& b = table[row];
    table.CurrentRow = row;
    if (!b.Return) return;
    // Only a running button pauses. Each call flips between stopping and restarting its timer.
    const bool pause = !Paused(row);
    if (pause)
        scheduler_.StopTimer(b.Id);
    else
        scheduler_.StartTimer(b.Id, TickInterval(b.Style));
    paused_[b.Id] = pause;
    host_.ButtonsChanged();
}

bool Playback::Paused(int row) const {
    const auto it = paused_.find(compute_.Table[row].Id);
    return it != paused_.end() && it->second;
}

int Playback::RowOfKey(int key) const {
    const ObjectTable& table = compute_.Table;
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) {
        if (table[row].Id == key && IsControlButton(table, row)) return row;
    }
    return 0;
}

void Playback::Tick(int key) {
    // The motion's own key goes to the scene motion.
    if (key == kMotionTimerKey) return motion_.Tick();
    const int row = RowOfKey(key);
    if (row == 0 || !Table()[row].Return) {  // its button went away, or stopped meanwhile
        scheduler_.StopTimer(key);
        paused_.erase(key);
        return;
    }
    switch (Table()[row].SubKind) {
        case ButtonSub::Animation:
            return TickAnimation(row);
        case ButtonSub::Movement:
            return TickMovement(row);
        case ButtonSub::Series:
            return TickSeries(row);
        default:
            // A timer belonging to any other sub-kind is stopped.
            scheduler_.StopTimer(key);
    }
}

void Playback::TickAnimation(int row) {
    ObjectTable& table = Table();
    TmyObject& b = table[row];
    const int k = LastEntry(b, RunEntries(table, row));
    const std::array<float, kRunFlagCount>& starts = starts_[b.Id];
    const auto step = [&](int i) {
        return AdvanceDriver(table, b.Parents[size_t(i)], true, false, random_, starts[size_t(i)]);
    };
    // With Shadow the entries run one after another from BaseRow. Without it they all step
    // together.
    if (b.Shadow) {
        if (b.BaseRow < 0 || b.BaseRow > k) b.BaseRow = 0;
        const int j = b.BaseRow;
        // Only an entry still flagged steps. When its step returns false the flag clears and the
        // next entry takes over. Past the last entry, Sected stops the button; otherwise all flags
        // reset and the run loops.
        if (b.RunFlags[size_t(j)] && !(b.RunFlags[size_t(j)] = step(j))) {
            b.BaseRow = j + 1;
            if (b.BaseRow > k && b.Sected) {
                b.Return = false;
            } else if (b.BaseRow > k) {
                std::fill_n(b.RunFlags.begin(), k + 1, true);
                b.BaseRow = 0;
            }
        }
    } else {
        bool any = false;
        for (int i = 0; i <= k; ++i) {
            // With Sected an entry whose step returns false stops. Without Sected its flag stays
            // true, so the animation runs until it is pressed off.
            if (b.RunFlags[size_t(i)]) b.RunFlags[size_t(i)] = step(i) || !b.Sected;
            any = any || b.RunFlags[size_t(i)];
        }
        if (!any) b.Return = false;
    }
    if (!b.Return) {
        SetRunning(row, false, 0);
        host_.ButtonsChanged();
    }
    RecomputeEntries(row);
    host_.Refresh();
}

void Playback::TickMovement(int row) {
    ObjectTable& table = Table();
    TmyObject& b = table[row];
    // BaseRow must be an even pair start with a complete pair. Anything else restarts at 0.
    if (b.BaseRow < 0 || b.BaseRow % 2 != 0 || !CompletePair(table, row, b.BaseRow)) b.BaseRow = 0;
    const int s = b.BaseRow;
    if (!CompletePair(table, row, s)) {
        b.Return = false;
    } else if (StepMover(compute_, row, s)) {
        b.SlotPos[size_t(s)].w = 1;
        if (b.Shadow) b.BaseRow = s + 2;
        // With Shadow the pairs run in order and the button stops after the last complete pair.
        // Otherwise it runs until AllArrived.
        b.Return = b.Shadow ? CompletePair(table, row, s + 2) : !AllArrived(table, row);
    }
    // Without Shadow each tick moves to the next complete pair, wrapping to 0.
    if (b.Return && !b.Shadow) b.BaseRow = CompletePair(table, row, s + 2) ? s + 2 : 0;
    if (!b.Return) {
        SetRunning(row, false, 0);
        host_.ButtonsChanged();
    }
    host_.Refresh();
}

void Playback::TickSeries(int row) {
    ObjectTable& table = Table();
    TmyObject& b = table[row];
    const int n = ListLength(table, row);
    const auto running = [&](int i) {
        return IsControlButton(table, b.Parents[size_t(i)]) && table[b.Parents[size_t(i)]].Return;
    };
    if (b.Shadow) {
        // With Shadow the series waits while the current member runs. Then it presses the next
        // member, or stops after the last one.
        if (b.TraceSlot < 0 || b.TraceSlot >= n) b.TraceSlot = 0;
        const int j = b.TraceSlot;
        if (n > 0 && running(j)) return;
        if (j < n - 1) {
            b.TraceSlot = j + 1;
            return PressFromSeries(b.Parents[size_t(j + 1)]);
        }
    } else {
        // Without Shadow the series stops once no member is running.
        for (int i = 0; i < n; ++i) {
            if (running(i)) return;
        }
    }
    table[row].Return = false;
    SetRunning(row, false, 0);
    host_.ButtonsChanged();
}

// A stop, never a second press: a button already idle stays idle.
void Playback::StopButton(int row) {
    ObjectTable& table = Table();
    if (!IsControlButton(table, row)) return;
    TmyObject& b = table[row];
    scheduler_.StopTimer(b.Id);
    paused_.erase(b.Id);
    b.Return = false;  // its entries were recomputed by the tick that moved them
}

void Playback::StopButtons() {
    const ObjectTable& table = Table();
    for (int row = kFirstObjectRow; row <= table.LastRow; ++row) StopButton(row);
    host_.ButtonsChanged();
    host_.Refresh();
}

void Playback::StopAll() {
    StopButtons();
    // The motion gets its 'f' command only when it is running or in point-by-point mode.
    if (motion_.Running() || motion_.PointByPoint()) motion_.Command('f', false);
}

void Playback::AutoStart(const std::vector<int>& rows) {
    for (const int row : rows) {
        // Only animation, movement and series buttons are pressed; other rows are skipped.
        if (IsControlButton(Table(), row) && Starts(Table()[row])) Press(row);
    }
}

}  // namespace varn3d

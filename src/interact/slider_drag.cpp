// A parameter's slider under the mouse: the thumb sets the value (the control rules
// applied, one undo step per drag), the track moves the slider, Shift resizes it.
#include "interact/slider_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "computed/parameters.h"
#include "document/history.h"
#include "document/scene_switches.h"
#include "document/text_tables.h"
#include "geometry/recompute.h"

namespace varn3d {

namespace {

bool IsParameter(const ObjectTable& table, int row) {
    return table.IsObjectRow(row) && table[row].Alive() && table[row].Kind == Kind::Calculation &&
           table[row].SubKind == CalculationSub::Parameter;
}

int Pixel(double v) {
    // Values that are not finite become 0, and the rest are clamped to ±1e6 before truncation so
    // they fit in an int.
    return std::isfinite(v) ? static_cast<int>(std::trunc(std::clamp(v, -1e6, 1e6))) : 0;
}

}  // namespace

SliderPlace PlaceOfSlider(const TmyObject& parameter) {
    // TraceLen holds the slider's track length, clamped to the allowed range.
    const int length = std::clamp(parameter.TraceLen, kMinSliderLength, kMaxSliderLength);
    // The slider sits at Pos offset by TagPos, and its width adds the inset on both sides of the
    // track.
    return {Pixel(double{parameter.Pos.x} + parameter.TagPos[0]),
            Pixel(double{parameter.Pos.y} + parameter.TagPos[1]), length + 2 * kSliderInset,
            kSliderHeight};
}

bool SliderShown(const TmyObject& parameter, int layer) {
    // The slider needs its Trace flag, a layer within range, and to be shown in that layer.
    return parameter.Alive() && parameter.Trace && layer >= 0 && layer < kLayerCount &&
           parameter.ObjShow[layer];
}

SliderCursor CursorOverSlider(const TmyObject& parameter, int x, Modifiers mods) {
    // Shift wins over the thumb, matching the order Press tests in.
    if (mods.Shift) return SliderCursor::Resize;
    return std::abs(x - ThumbPosition(parameter, parameter.Size)) < kThumbReach
               ? SliderCursor::Hand
               : SliderCursor::Move;
}

bool SliderDrag::Press(InteractContext& context, int row, int x, int y, MouseButton button,
                       Modifiers mods) {
    ObjectTable& table = context.Table;
    // A row that is not a live parameter is refused with nothing changed.
    if (!IsParameter(table, row)) return false;
    row_ = row;
    x0_ = x;
    y0_ = y;
    table.CurrentRow = row;
    const TmyObject& p = table[row];
    // A non-left button still makes the row current and returns true, but leaves no mode, so later
    // moves do nothing.
    mode_ = Mode::None;
    if (button == MouseButton::Left) {
        if (SwitchOn(table[1], SceneSwitch::Hint)) {
            context.Host.ShowHint(PickText(context.Lang, MessageText(MessageId::SliderRulesHint)));
        }
        if (mods.Shift) {
            mode_ = Mode::Resize;
        } else if (std::abs(x - ThumbPosition(p, p.Size)) < kThumbReach) {
            mode_ = Mode::Thumb;
        } else if (!p.Locked && !mods.Ctrl) {
            mode_ = Mode::Slide;
        }
    }
    if (mode_ != Mode::None) {
        // One snapshot is opened per press only when a mode is set; Release commits it, so the
        // whole drag is one undo step.
        RecordHistory(table, context.History, HistSnapshot, row, {.Single = true});
        snapshot_ = true;
    }
    return true;
}

bool SliderDrag::Move(InteractContext& context, int x, int y, Modifiers) {
    // A move that keeps the pressed or last x is ignored in every mode, even when y changed.
    if (!IsParameter(context.Table, row_) || x == x0_) return false;
    TmyObject& p = context.Table[row_];
    switch (mode_) {
        case Mode::Thumb:
            // The thumb takes the value at x directly, so x0_ stays at the press position.
            p.Size = static_cast<float>(SliderValue(p, x));
            p.Dirty = true;
            ApplyControlRules(context.Compute, row_);
            return true;
        case Mode::Slide:
            // Slide and resize move by the offset since the last move, and then reset the
            // reference so the offsets do not add up.
            p.Pos.x += static_cast<float>(x - x0_);
            p.Pos.y += static_cast<float>(y - y0_);
            x0_ = x;
            y0_ = y;
            RecomputeRange(context.Compute, row_, row_);
            return true;
        case Mode::Resize:
            p.TraceLen = std::clamp(p.TraceLen + x - x0_, kMinSliderLength, kMaxSliderLength);
            x0_ = x;
            return true;
        default:
            return false;
    }
}

void SliderDrag::Release(InteractContext& context) {
    context.Host.HideHint();
    if (snapshot_)
        RecordHistory(context.Table, context.History, HistSnapshot, row_, {.Commit = true});
    snapshot_ = false;
    mode_ = Mode::None;
    row_ = 0;
}

}  // namespace varn3d

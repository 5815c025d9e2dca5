// Nudging and stepping the current object, and recording a run of the same key on the
// same object once.
#include "interact/nudge.h"

#include <algorithm>
#include <cmath>

namespace varn3d {
namespace {

// World units for a free point's coordinate or a bound point's parameter, and pixels for window
// texts.
constexpr float kPointStep = 0.01f;
constexpr float kPixelStep = 1.0f;

bool IsWindowText(const TmyObject& o) {
    return o.Kind == Kind::Text || o.Kind == Kind::Calculation || o.Kind == Kind::Button;
}

}  // namespace

bool Nudge(TmyObject& o, NudgeAxis axis, int sign, bool depth) {
    const bool horizontal = axis == NudgeAxis::Horizontal;
    if (o.Kind == Kind::Point && o.SubKind == PointSub::Free) {
        float& value = horizontal ? o.Pos.x : (depth ? o.Pos.z : o.Pos.y);
        value += float(sign) * kPointStep;
    } else if (o.Kind == Kind::Point && o.SubKind == PointSub::Bound && horizontal) {
        o.Size += float(sign) * kPointStep;
    } else if (IsWindowText(o)) {
        // Window texts sit in pixels with Y growing downwards.
        float& value = horizontal ? o.Pos.x : o.Pos.y;
        // Vertically the sign is negated, so +1 (up) lowers Pos.y by one pixel.
        value += float(horizontal ? sign : -sign) * kPixelStep;
    } else {
        return false;
    }
    o.Dirty = true;
    return true;
}

bool StepObject(const ObjectTable& table, TmyObject& o, int sign) {
    if (o.Kind != Kind::Point || o.SubKind != PointSub::Bound) return false;
    const int carrier = o.Parents[1];
    if (table.IsObjectRow(carrier) && table[carrier].Kind == Kind::Iteration) {
        // On an iteration, Size is rounded to a member index and clamped to 0..count − 1; a
        // non-finite Size counts as 0. Example: 4 vertices, Size 2.6, sign +1 gives 3 + 1 = 4,
        // clamped back to 3.
        const double last = double(table.RowVerts[size_t(carrier)].size()) - 1;
        const double index = std::isfinite(o.Size) ? std::round(double{o.Size}) : 0;
        o.Size = float(std::clamp(index + sign, 0.0, std::max(last, 0.0)));
    } else if (o.Shape3 != 0) {
        o.Size += float(sign) * o.Shape3;
    } else {
        return false;
    }
    o.Dirty = true;
    return true;
}

void RepeatRecorder::Before(const ObjectTable& table, TBackObj& history, int row, int key) {
    // HistTop is stored after recording, so any other recording in between changes it and forces a
    // fresh record, even for the same row and key.
    if (row == row_ && key == key_ && history.HistTop == top_) return;
    RecordRows(table, history, {row});
    row_ = row;
    key_ = key;
    top_ = history.HistTop;
}

}  // namespace varn3d

// Nudging and stepping the current object, and recording a run of the same key on the
// same object once.
#include "interact/nudge.h"

namespace varn3d {
namespace {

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
        value += float(horizontal ? sign : -sign) * kPixelStep;
    } else {
        return false;
    }
    o.Dirty = true;
    return true;
}

bool StepObject(TmyObject& o, int sign) {
    if (o.Kind != Kind::Point || o.SubKind != PointSub::Bound || o.Shape3 == 0) return false;
    o.Size += float(sign) * o.Shape3;
    o.Dirty = true;
    return true;
}

void RepeatRecorder::Before(const ObjectTable& table, TBackObj& history, int row, int key) {
    if (row == row_ && key == key_ && history.HistTop == top_) return;
    RecordRows(table, history, {row});
    row_ = row;
    key_ = key;
    top_ = history.HistTop;
}

}  // namespace varn3d

// Moving texts and pictures on screen.
#include "interact/text_drag.h"

#include <algorithm>

#include "computed/text_objects.h"

namespace varn3d {

WindowPoint TextDragStart(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    // A text hanging on a point (a nonzero anchor) drags its offsets, kept in RuleY.y and RuleY.w,
    // instead of its window position.
    if (TextAnchor(table, row) != 0) return WindowPoint{o.RuleY.y, o.RuleY.w, 0};
    return WindowPoint{o.Pos.x, o.Pos.y, 0};
}

void MoveText(ObjectTable& table, int row, const WindowPoint& start, int dx, int dy) {
    TmyObject& o = table[row];
    if (TextAnchor(table, row) != 0) {
        o.RuleY.y = float(start.X + dx);
        // The stored y offset points up while dy points down, so dy is subtracted: a start of 10
        // with dy 4 gives 6.
        o.RuleY.w = float(start.Y - dy);
        return;
    }
    o.Pos.x = float(std::max(start.X + dx, 0.0));
    o.Pos.y = float(std::max(start.Y + dy, double(kTextTopMargin)));
}

}  // namespace varn3d

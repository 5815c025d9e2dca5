// Stacking window texts: the test for a stack already made, lining them up, and the
// spacing step.
#include "interact/text_stack.h"

#include <algorithm>
#include <cmath>

namespace varn3d {
namespace {

bool IsWindowText(const TmyObject& o) {
    return o.Kind == Kind::Text || o.Kind == Kind::Calculation || o.Kind == Kind::Button;
}

// Keeps only the live texts, calculations and buttons among the selected object rows. They are
// sorted and duplicates are removed, so row order is the stacking order.
std::vector<int> SelectedTexts(const ObjectTable& table, const Selection& selection) {
    std::vector<int> rows;
    for (const int row : selection.Rows) {
        if (table.IsObjectRow(row) && table[row].Alive() && IsWindowText(table[row])) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Pixels are whole: positions compare after truncation, as the window places them.
long Pixel(float v) { return std::isfinite(v) ? long(std::trunc(v)) : 0; }

// The absolute difference between the two tops, less the lower one's height: tops at 20 and 35
// with a height of 12 give 3.
long Gap(const ObjectTable& table, int above, int below) {
    return std::labs(Pixel(table[below].Pos.y) - Pixel(table[above].Pos.y) - table[below].TagPixH);
}

// Needs at least two rows. The texts count as stacked when each shares the first one's x and each
// neighbouring pair has the first pair's gap.
bool Stacked(const ObjectTable& table, const std::vector<int>& rows) {
    const long x = Pixel(table[rows[0]].Pos.x);
    const long gap = Gap(table, rows[0], rows[1]);
    for (size_t k = 1; k < rows.size(); ++k) {
        if (Pixel(table[rows[k]].Pos.x) != x || Gap(table, rows[k - 1], rows[k]) != gap) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool StackTexts(ObjectTable& table, TBackObj& history, const Selection& selection, StackWay way) {
    const std::vector<int> rows = SelectedTexts(table, selection);
    if (rows.size() < 2) return false;
    // Decided before anything moves, because the moves below would change the answer.
    const bool stacked = Stacked(table, rows);
    // Recorded before any change, so the history step holds the old positions.
    RecordRows(table, history, rows);
    const TmyObject& first = table[rows[0]];
    const float x = first.Pos.x;
    const float step = way == StackWay::Wider ? 1.0f : -1.0f;
    for (size_t k = 1; k < rows.size(); ++k) {
        TmyObject& o = table[rows[k]];
        if (stacked) {
            // Already stacked: the k-th text moves k pixels, so each gap grows (Wider) or shrinks
            // (Closer) by exactly one.
            o.Pos.y += step * float(k);
        } else {
            o.Pos.x = x;
            // Not stacked: each text takes the first one's x and sits its own height below the one
            // before, which the previous pass has already placed.
            o.Pos.y = float(Pixel(table[rows[k - 1]].Pos.y) + o.TagPixH);
        }
        o.Dirty = true;
    }
    return true;
}

}  // namespace varn3d

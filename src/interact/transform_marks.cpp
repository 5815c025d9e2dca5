// The marks of the Transform menu: mirror, angle, ratio, vector, distance and the custom
// transformation, each up to three objects kept by number and checked when used.
#include "interact/transform_marks.h"

#include <algorithm>

#include "document/object_ids.h"
#include "document/text_tables.h"

namespace varn3d {

namespace {

constexpr int kLastMarkableSceneRow = 7;  // the origin, the axes and the coordinate planes

auto& SlotIds(TransformMarks& marks, MarkSlot slot) { return marks.Ids[static_cast<size_t>(slot)]; }

bool Markable(const ObjectTable& table, int row) {
    // Rows 1 to 7 are always markable, with no alive check; any other row must be a live object.
    if (row >= 1 && row <= kLastMarkableSceneRow) return true;
    return table.IsObjectRow(row) && table[row].Alive();
}

}  // namespace

std::optional<MarkSlot> MarkSlotOfTag(int tag) {
    switch (tag) {
        case 83:
            return MarkSlot::Mirror;
        case 84:
            return MarkSlot::Vector;
        case 85:
            return MarkSlot::Distance;
        case 86:
            return MarkSlot::Angle;
        case 87:
            return MarkSlot::Ratio;
        case 88:
            return MarkSlot::Custom;
        default:
            return std::nullopt;
    }
}

bool ChooseMark(TransformMarks& marks, MarkSlot slot, const ObjectTable& table,
                const Selection& selection) {
    auto& ids = SlotIds(marks, slot);
    // The slot is cleared first, so a choice with nothing markable leaves it empty and returns
    // false.
    ids.fill(0);
    std::vector<int> rows;
    for (const int row : selection.Rows) {
        if (Markable(table, row)) rows.push_back(row);
    }
    if (rows.empty()) return false;
    if (slot == MarkSlot::Custom) {
        // Custom keeps only the first and last markable selected rows, lower first. Selected rows
        // 9, 4, 6 give 6 and 9, dropping 4; a single row is kept twice.
        const auto [low, high] = std::minmax(rows.front(), rows.back());
        rows = {low, high};
    }
    // Ids are kept, not rows, in selection order and at most as many as the slot holds.
    for (size_t i = 0; i < rows.size() && i < ids.size(); ++i) ids[i] = table[rows[i]].Id;
    return true;
}

std::array<int, kMarkedObjects> MarkedRows(const TransformMarks& marks, MarkSlot slot,
                                           const ObjectTable& table) {
    std::array<int, kMarkedObjects> rows{};
    const auto& ids = marks.Ids[static_cast<size_t>(slot)];
    for (size_t i = 0; i < ids.size(); ++i) {
        // An id whose row is gone or no longer markable gives 0 in that place, so the later
        // entries keep their positions.
        const int row = ids[i] > 0 ? RowOfId(table, ids[i]) : 0;
        if (row > 0 && Markable(table, row)) rows[i] = row;
    }
    return rows;
}

std::string CustomTransformCaption(const TransformMarks& marks, const ObjectTable& table,
                                   Language language) {
    const auto rows = MarkedRows(marks, MarkSlot::Custom, table);
    if (rows[0] <= 0) return {};
    // With one custom row, the caption names it on both sides of the arrow; with none, the caption
    // is empty.
    const int last = rows[1] > 0 ? rows[1] : rows[0];
    return PickText(language, MessageText(MessageId::TransformOf)) + table[rows[0]].Tag + "\u2192" +
           table[last].Tag;
}

void ClearMarks(TransformMarks& marks) {
    for (auto& ids : marks.Ids) ids.fill(0);
}

}  // namespace varn3d

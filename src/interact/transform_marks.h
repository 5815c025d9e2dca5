// The marks of the Transform menu: mirror, angle, ratio, vector, distance and the custom
// transformation, each up to three objects kept by number and checked when used.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "document/language.h"
#include "document/object_table.h"
#include "interact/selection.h"

namespace varn3d {

enum class MarkSlot { Mirror, Angle, Ratio, Vector, Distance, Custom, Count };

inline constexpr int kMarkedObjects = 3;

struct TransformMarks {
    // Object numbers; 0 = empty.
    std::array<std::array<int, kMarkedObjects>, static_cast<size_t>(MarkSlot::Count)> Ids{};
    // The numbers new images start with; the user's edits update them.
    float RotationAngle = 30, ScaleRatio = 0.3f;
    TPos TranslationVector{1, 0, 0, 0, 0};
};

// The slot a mark item's tag (83 to 88) fills.
std::optional<MarkSlot> MarkSlotOfTag(int tag);

// Stores the first three selected objects in the slot (the custom transformation keeps its
// first and last, the lower row first), or clears the slot when nothing is selected.
// Returns whether the slot now holds a mark (its item is ticked).
bool ChooseMark(TransformMarks& marks, MarkSlot slot, const ObjectTable& table,
                const Selection& selection);

// The rows of the slot's objects that still exist; 0 where an object is gone or unset.
std::array<int, kMarkedObjects> MarkedRows(const TransformMarks& marks, MarkSlot slot,
                                           const ObjectTable& table);

// The custom transformation's item while marked: "Transform " in the interface language,
// the first marked object's name, "→" and the last one's; empty while nothing is marked.
std::string CustomTransformCaption(const TransformMarks& marks, const ObjectTable& table,
                                   Language language);

// A new or opened document, or another page: every mark goes (the defaults stay).
void ClearMarks(TransformMarks& marks);

}  // namespace varn3d

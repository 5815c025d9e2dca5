// Point, line, colour, label style and font formats of the selection, each recorded
// before the change.
#include "interact/format_commands.h"

#include <algorithm>

#include "document/colors.h"
#include "document/members.h"
#include "interact/kind_classes.h"
#include "interact/property_steps.h"

namespace varn3d {
namespace {

// Menu items 1 to 5 are sizes. From 6 on they are point shapes, and from 7 on line styles, so item
// 6 has no line style.
constexpr int kLastSizeItem = 5, kFirstLineStyleItem = 7, kFirstShapeItem = 6;
constexpr int kValueSlots[] = {6, 7, 8};  // colour-by-value parents
constexpr KindMask kStyledLines =
    kLines | kCircles | kLoci | kIntersectionCurves | kFunctionCurves | kPaths | kConics;
constexpr const char* kDefaultFont = "Arial";
constexpr int kDefaultSize = 9;

// Only live object rows whose kind is in `kinds` count; ~0u takes every kind.
std::vector<int> Selected(const ObjectTable& table, const Selection& selection, KindMask kinds) {
    std::vector<int> rows;
    for (const int row : selection.Rows) {
        if (table.IsObjectRow(row) && table[row].Alive() && InMask(kinds, table[row].Kind)) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool IsFamilyMember(const TmyObject& o) {
    return o.Kind == Kind::Point &&
           (o.SubKind == PointSub::Intersection || o.SubKind == SubKind::Generated);
}

bool IsTextLike(const TmyObject& o) {
    return o.Kind == Kind::Text || o.Kind == Kind::Calculation || o.Kind == Kind::Button;
}

// Records the rows, then changes each; false when there are none.
template <typename Edit>
bool Change(ObjectTable& table, TBackObj& history, const std::vector<int>& rows, Edit change) {
    if (rows.empty()) return false;
    RecordRows(table, history, rows);
    for (const int row : rows) {
        change(table[row]);
        table[row].Dirty = true;
    }
    return true;
}

char Flag(bool on) { return on ? '1' : '0'; }

// A flag missing from a short style string reads as off.
bool StyleFlag(const std::string& style, size_t i) { return i < style.size() && style[i] == '1'; }

// Style strings keep four '0' or '1' flags in the order bold, italic, underline, strikeout.
std::string StyleOf(const LabelFont& font) {
    return {Flag(font.Bold), Flag(font.Italic), Flag(font.Underline), Flag(font.StrikeOut)};
}

// lower_bound below needs these sizes in ascending order.
constexpr std::array kLabelSizes = {8,  9,  10, 11, 12, 14, 16, 18, 20,
                                    22, 24, 26, 28, 36, 48, 56, 64, 72};
constexpr size_t kStyleFlags = 4;
constexpr int kBold = 0, kUnderline = 2;

// The selected rows whose label is shown in `layer`, and texts and calculations when asked.
std::vector<int> Labelled(const ObjectTable& table, const Selection& selection, int layer,
                          bool texts) {
    std::vector<int> rows;
    for (const int row : Selected(table, selection, ~0u)) {
        const TmyObject& o = table[row];
        const bool text = o.Kind == Kind::Text || o.Kind == Kind::Calculation;
        // Texts and calculations count when `texts` is set, even with their label hidden in
        // `layer`.
        if ((texts && text) || o.TagShow[size_t(layer)]) rows.push_back(row);
    }
    return rows;
}

}  // namespace

bool FlipLabelStyle(ObjectTable& table, TBackObj& history, const Selection& selection, int layer,
                    int index) {
    std::string last;
    // Texts and calculations join only when the bold flag is flipped.
    const bool changed = Change(table, history, Labelled(table, selection, layer, index == kBold),
                                [&](TmyObject& o) {
                                    // A short style is padded with '0' so the flag at `index`
                                    // exists before it is written.
                                    if (o.TagStyle.size() < kStyleFlags)
                                        o.TagStyle.resize(kStyleFlags, '0');
                                    char& flag = o.TagStyle[size_t(index)];
                                    // Each row flips its own flag, so a selection that was mixed
                                    // stays mixed.
                                    flag = flag == '1' ? '0' : '1';
                                    last = o.TagStyle;
                                });
    // The last row's style becomes the default in row 1, except after an underline flip.
    if (changed && index != kUnderline) table[1].TagStyle = last;
    return changed;
}

bool StepLabelSize(ObjectTable& table, TBackObj& history, const Selection& selection, int layer,
                   int step) {
    std::vector<int> rows = Labelled(table, selection, layer, true);
    // Labels larger than 72 are left out and keep their size.
    std::erase_if(rows, [&](int row) { return table[row].TagSize > kLabelSizes.back(); });
    int last = 0;
    const bool changed = Change(table, history, rows, [&](TmyObject& o) {
        // lower_bound finds the first listed size not below the current one. From 13, a step of +1
        // gives 16 and -1 gives 12; from 14, +1 gives 16. A step past either end leaves the size
        // as it is.
        const auto* at = std::lower_bound(kLabelSizes.begin(), kLabelSizes.end(), o.TagSize);
        const long next = (at - kLabelSizes.begin()) + step;
        if (next >= 0 && next < long(kLabelSizes.size())) o.TagSize = kLabelSizes[size_t(next)];
        last = o.TagSize;
    });
    // The size of the last changed row becomes the default size in row 1.
    if (changed) table[1].TagPos[2] = float(last);
    return changed;
}

bool ApplyDotStyle(ObjectTable& table, TBackObj& history, Selection& selection, int item) {
    // Items outside 1..9 do nothing.
    if (item < 1 || item > 9) return false;
    for (const int row : Selected(table, selection, kPoints)) {
        // Before the change, each selected family member toggles its unselected fellow members
        // that share its owner in slot 0 and its subkind.
        if (!IsFamilyMember(table[row])) continue;
        const int owner = table[row].Parents[0];
        for (int r = kFirstObjectRow; r <= table.LastRow; ++r) {
            const TmyObject& o = table[r];
            if (o.Alive() && !o.Selected && o.SubKind == table[row].SubKind && IsFamilyMember(o) &&
                o.Parents[0] == owner) {
                ToggleSelect(table, selection, r);
            }
        }
    }
    return Change(table, history, Selected(table, selection, kPoints), [&](TmyObject& o) {
        if (item <= kLastSizeItem) {
            // Size items set the width to twice the item, so item 3 gives 6; items 6 to 9 give
            // shapes 0 to 3.
            o.Width = float(2 * item);
        } else {
            o.Style = item - kFirstShapeItem;
        }
    });
}

bool ApplyLineStyle(ObjectTable& table, TBackObj& history, const Selection& selection, int item) {
    // Item 6 is rejected here. Items 1 to 5 set the width directly, and items 7 to 9 set styles 0
    // to 2.
    if (item < 1 || item > 9 || item == kFirstShapeItem) return false;
    return Change(table, history, Selected(table, selection, kStyledLines), [&](TmyObject& o) {
        if (item <= kLastSizeItem) {
            o.Width = float(item);
        } else {
            o.Style = item - kFirstLineStyleItem;
        }
    });
}

bool ApplyColour(ObjectTable& table, TBackObj& history, const Selection& selection,
                 int32_t colour) {
    return Change(table, history, Selected(table, selection, ~0u), [&](TmyObject& o) {
        // Texts, calculations and buttons take the colour on their label only.
        if (IsTextLike(o)) {
            o.TagColor = colour;
            return;
        }
        o.Color = o.ColorB = ColorFromInt(colour);
        o.ColorNum() = float(colour);
        // Clearing slots 6 to 8 in both Parents and Links drops any colour-by-value source.
        for (const int slot : kValueSlots) o.Parents[size_t(slot)] = o.Links[size_t(slot)] = 0;
    });
}

std::optional<int32_t> SharedColour(const ObjectTable& table, const Selection& selection) {
    std::optional<int32_t> shared;
    for (const int row : Selected(table, selection, ~0u)) {
        const TmyObject& o = table[row];
        const int32_t colour = IsTextLike(o) ? o.TagColor : ColorToInt(o.Color);
        // Any mismatch gives nothing, and so does an empty selection.
        if (shared && *shared != colour) return std::nullopt;
        shared = colour;
    }
    return shared;
}

LabelFont FontOf(const TmyObject& o) {
    LabelFont font;
    // An empty font name and a zero size fall back to the defaults above.
    font.Name = o.TagFont.empty() ? kDefaultFont : o.TagFont;
    font.Size = o.TagSize == 0 ? kDefaultSize : o.TagSize;
    font.Colour = o.TagColor;
    font.Bold = StyleFlag(o.TagStyle, 0);
    font.Italic = StyleFlag(o.TagStyle, 1);
    font.Underline = StyleFlag(o.TagStyle, 2);
    font.StrikeOut = StyleFlag(o.TagStyle, 3);
    return font;
}

namespace {

// A member generated with its owner (an edge, a vertex) passes a font on to the owner and to
// its fellow members of the same kind, so the family keeps one look.
std::vector<int> FontRows(const ObjectTable& table, const Selection& selection) {
    std::vector<int> rows = Selected(table, selection, ~0u);
    // The loop runs over a copy, because owners and members are appended to `rows`.
    for (const int row : std::vector<int>(rows)) {
        const int owner = MemberOwner(table, row);
        if (owner == 0) continue;
        rows.push_back(owner);
        for (const int member : GeneratedMemberRows(table, owner)) {
            if (table[member].Kind == table[row].Kind) rows.push_back(member);
        }
    }
    // Sorting and unique drop rows reached more than once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace

LabelFont DefaultLabelFont(const ObjectTable& table) {
    // Row 1 keeps the default label font: the name in Strs[1], the size in TagPos[2], the colour
    // in Parents[10] and the style in TagStyle.
    const TmyObject& defaults = table[1];
    LabelFont font = FontOf(defaults);
    font.Name = defaults.Strs[1].empty() ? kDefaultFont : defaults.Strs[1];
    // Sizes below 1 fall back to the default size.
    font.Size = defaults.TagPos[2] >= 1 ? int(defaults.TagPos[2]) : kDefaultSize;
    font.Colour = defaults.Parents[10];
    return font;
}

bool SetDefaultLabelFont(ObjectTable& table, const LabelFont& font) {
    const std::string style = StyleOf(font);
    TmyObject& defaults = table[1];
    // Comparing before writing lets the result tell whether anything changed; the values are
    // written either way.
    const bool changed = defaults.Strs[1] != font.Name || defaults.TagPos[2] != float(font.Size) ||
                         defaults.Parents[10] != font.Colour || defaults.TagStyle != style;
    defaults.TagPos[2] = float(font.Size);
    defaults.Parents[10] = font.Colour;
    defaults.Strs[1] = font.Name;
    defaults.TagStyle = style;
    return changed;
}

bool ApplyFont(ObjectTable& table, TBackObj& history, const Selection& selection,
               const LabelFont& font) {
    const std::string style = StyleOf(font);
    const auto apply = [&](TmyObject& o) {
        o.TagFont = font.Name;
        o.TagSize = font.Size;
        o.TagColor = font.Colour;
        o.TagStyle = style;
    };
    const bool changed = Change(table, history, FontRows(table, selection), apply);
    // The defaults and the axes are set only when some selected row changed.
    if (changed) {
        SetDefaultLabelFont(table, font);
        // The axes' labels are the scene's, like the defaults: no history holds them.
        for (int axis = 2; axis <= 4; ++axis) {
            apply(table[axis]);
            table[axis].Dirty = true;
        }
    }
    return changed;
}

}  // namespace varn3d

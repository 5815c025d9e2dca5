// What a control button's list holds, read with every slot checked: its entries, the
// pairs of a movement, and the hide/show caption rewrite.
#include "interact/button_lists.h"

#include <array>
#include <cctype>
#include <string_view>

namespace varn3d {
namespace {

// One entry per language of the hide/show word pair; HideShowCaption applies every pair in turn,
// so a caption in any of these languages is rewritten.
struct CaptionWord {
    std::string_view Hide, Show;
};

constexpr std::array kCaptionWords = {CaptionWord{"隐藏", "显示"}, CaptionWord{"隱藏", "顯示"},
                                      CaptionWord{"Hide", "Show"}};

// Equal lengths are required, then each byte is compared through std::tolower, so ASCII letters
// match in any case; for example "SHOW" matches "Show".
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Scans left to right, comparing the next from.size() bytes at each position (fewer near the end,
// which then cannot match); a match appends `to` as written and jumps past it, so replaced text is
// never scanned again.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (SameLetters(std::string_view(text).substr(i, from.size()), from)) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

bool IsControlButton(const ObjectTable& table, int row) {
    return table.IsObjectRow(row) && table[row].Alive() && table[row].Kind == Kind::Button;
}

bool IsButtonOf(const ObjectTable& table, int row, int32_t subKind) {
    return IsControlButton(table, row) && table[row].SubKind == subKind;
}

// Counts the leading slots that name an object row, up to kSlotCount; it stops at the first gap
// even when later slots are filled, and does not check that the entries are alive.
int ListLength(const ObjectTable& table, int row) {
    const TmyObject& b = table[row];
    int n = 0;
    while (n < kSlotCount && table.IsObjectRow(b.Parents[size_t(n)])) ++n;
    return n;
}

// Both slots must name alive object rows; `first` must leave room for its partner, so first + 1
// must be below kSlotCount.
bool CompletePair(const ObjectTable& table, int row, int first) {
    if (first < 0 || first + 1 >= kSlotCount) return false;
    const TmyObject& b = table[row];
    const auto usable = [&](int slot) {
        const int r = b.Parents[size_t(slot)];
        return table.IsObjectRow(r) && table[r].Alive();
    };
    return usable(first) && usable(first + 1);
}

// The replacement keeps the table's own casing and one direction per call: with shown true, "SHOW
// all" becomes "Show all" then "Hide all", and "Hide/Show" becomes "Hide/Hide".
std::string HideShowCaption(const std::string& caption, bool shown) {
    std::string text = caption;
    for (const CaptionWord& w : kCaptionWords) {
        text = shown ? ReplaceAll(text, w.Show, w.Hide) : ReplaceAll(text, w.Hide, w.Show);
    }
    return text;
}

}  // namespace varn3d

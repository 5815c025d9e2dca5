// The text editor's model.
#include "interact/text_edit.h"

#include <algorithm>

#include "document/history.h"
#include "geometry/recompute.h"
#include "io/text_codec.h"

namespace varn3d {
namespace {

constexpr int kLargestPoints = 400;
// Style holds one '0' or '1' character per switch, four switches in all.
constexpr size_t kStyleSwitches = 4;

// Texts keep CR LF between their lines, as the stored form has them.
std::string WithStoredBreaks(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Any CR already present is dropped and each LF gets one CR put before it, so "a\r\nb" and
        // "a\nb" both become "a\r\nb".
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string WithEditorBreaks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR followed by LF is dropped and the LF is kept on the next pass; a lone CR, even at
        // the very end, becomes an LF, so "a\rb" gives "a\nb".
        if (text[i] != '\r') {
            out += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            out += '\n';
        }
    }
    return out;
}

std::string CleanStyle(const std::string& style) {
    // All switches start off, only a '1' turns a position on, and characters past the fourth are
    // ignored: "1x1" gives "1010".
    std::string out(kStyleSwitches, '0');
    for (size_t i = 0; i < std::min(style.size(), kStyleSwitches); ++i) {
        if (style[i] == '1') out[i] = '1';
    }
    return out;
}

bool IsText(const TmyObject& o) { return o.Kind == Kind::Text && o.SubKind == TextSub::Text; }

}  // namespace

TextEdit TextEditOf(const TmyObject& text) {
    // An empty font reads as Arial and a size of zero or less reads as 9 points.
    return TextEdit{WithEditorBreaks(text.Strs[2]), text.TagFont.empty() ? "Arial" : text.TagFont,
                    text.TagSize > 0 ? text.TagSize : 9, CleanStyle(text.TagStyle), text.TagColor};
}

bool TextAcceptable(const TextEdit& edit) { return !edit.Text.empty(); }

bool ApplyTextEdit(TmyObject& text, const TextEdit& edit) {
    if (!TextAcceptable(edit)) return false;
    text.Strs[2] = WithStoredBreaks(edit.Text);
    // Strs[1] is refilled by EncodeText from the converted Strs[2], so the two stay in step.
    text.Strs[1] = EncodeText(text.Strs[2]);
    text.TagFont = edit.Font.empty() ? "Arial" : edit.Font;
    text.TagSize = std::clamp(edit.Size, 1, kLargestPoints);
    text.TagStyle = CleanStyle(edit.Style);
    // Colour is kept within 24 bits, from 0 to 0xFFFFFF.
    text.TagColor = std::clamp(edit.Color, 0, 0xFFFFFF);
    return true;
}

bool EditTextObject(InteractContext& ctx, int row, const TextEdit& edit) {
    ObjectTable& table = ctx.Table;
    if (!table.IsObjectRow(row) || !IsText(table[row]) || !TextAcceptable(edit)) return false;
    // A snapshot before the change and a committing one after it make the edit one undo step.
    // ApplyTextEdit cannot fail here, because acceptability was already checked above.
    RecordHistory(table, ctx.History, HistSnapshot, row, {.Single = true});
    ApplyTextEdit(table[row], edit);
    RecordHistory(table, ctx.History, HistSnapshot, row, {.Single = true, .Commit = true});
    // The recompute runs from the edited row through the last row.
    RecomputeRange(ctx.Compute, row, table.LastRow);
    ctx.Host.Refresh(false);
    return true;
}

}  // namespace varn3d

// Pin display lists in the scene's context.
#include "app/pen_lists.h"

#include "app/scene_view.h"
#include "document/colors.h"
#include "render/pen_strokes.h"

namespace varn3d {
namespace {

// style_ starts out pointing at this default style.
const PenStyle kDefaultPen;

// Splits the points into two index-aligned arrays: positions and the flags that end each stroke.
PenStrokes EyeStrokes(const std::vector<StrokePoint>& points) {
    PenStrokes strokes;
    for (const StrokePoint& p : points) {
        strokes.Points.push_back(p.Pos);
        strokes.Ends.push_back(p.StrokeEnd);
    }
    return strokes;
}

PenLook LookOf(const PenStyle& style) {
    return PenLook{float(style.Width), style.LineStyle, ColorFromInt(style.Colour)};
}

}  // namespace

PenLists::PenLists(SceneView& view) : view_(view), style_(&kDefaultPen) {}

// Slots are 1-based, and any slot outside 1..kPinSlots is ignored. Each slot gets two consecutive
// display lists once: strokes at n and its outline at n+1. Later compiles reuse them. When
// glGenLists returns 0, nothing is compiled. The calls need the scene's GL context current.
void PenLists::Compile(int slot, const std::vector<StrokePoint>& strokes, const PinBox& box) {
    if (slot < 1 || slot > kPinSlots) return;
    Lists& lists = lists_[size_t(slot - 1)];
    if (lists.Strokes == 0) {
        lists.Strokes = glGenLists(2);
        if (lists.Strokes == 0) return;
        lists.Outline = lists.Strokes + 1;
    }
    SceneRenderer& renderer = view_.Renderer();
    CompilePenStrokes(lists.Strokes, EyeStrokes(strokes), LookOf(*style_));
    CompilePinOutline(lists.Outline, box.Left, box.Top, box.Right, box.Bottom,
                      renderer.View().Height, renderer.Table()[1].ColorB);
}

// Both lists go together, and zeroing the slot makes the next Compile allocate them again.
void PenLists::Delete(int slot) {
    if (slot < 1 || slot > kPinSlots) return;
    Lists& lists = lists_[size_t(slot - 1)];
    if (lists.Strokes != 0) glDeleteLists(lists.Strokes, 2);
    lists = Lists{};
}

// Pins that are unused or have no compiled lists are skipped. Each shown pin is named
// kFirstPinName plus its slot. The stroke still being drawn is handed over as points, not as a
// list.
void PenLists::Show(const PenLayer& pen, PenOverlay& overlay) const {
    overlay.Pins.clear();
    for (int slot = 1; slot <= pen.PinCount(); ++slot) {
        const Pin& pin = pen.PinAt(slot);
        const Lists& lists = lists_[size_t(slot - 1)];
        if (!pin.Used || lists.Strokes == 0) continue;
        overlay.Pins.push_back({lists.Strokes, lists.Outline, kFirstPinName + slot, pin.Highlight});
    }
    overlay.Stroke = EyeStrokes(pen.Stroke());
    overlay.Look = LookOf(*style_);
}

}  // namespace varn3d

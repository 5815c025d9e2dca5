// Links to rows, and the placement of object controls.
#include "document/links.h"

#include <algorithm>
#include <cmath>

namespace varn3d {
namespace {

// The first row in first..last, rows 8 to 10 excepted, holding object number `id`.
int FindRow(const ObjectTable& table, int id, int first, int last) {
    // A number outside 1..999 names no object, so it resolves to row 0. Callers read that as "no
    // parent" or "no cutter".
    if (id <= 0 || id > kMaxObjectId) return 0;
    for (int row = first; row <= last; ++row) {
        // Rows 8 to 10 are skipped even when one of them carries the number, so a link can never
        // resolve to them.
        if (row >= 8 && row <= 10) continue;
        if (table[row].Id == id) return row;
    }
    return 0;
}

// std::lround rounds half away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Round(float v) { return static_cast<int>(std::lround(v)); }

// Pos.y marks the button's lower edge, so Top rises by the height and the host's client offset.
// For example, y 200, Shape3 24 and offset 30 give Top 146.
ControlPlacement ButtonPlacement(const TmyObject& o, bool visible, const ControlHost& controls) {
    ControlPlacement p;
    p.Left = Round(o.Pos.x);
    p.Width = Round(o.Width);
    p.Height = Round(o.Shape3);
    p.Top = Round(o.Pos.y) - p.Height - controls.ClientOffsetY();
    p.Visible = visible;
    return p;
}

// The slider sits at the tag's screen offset and is as wide as the trace length plus 8. It shows
// only when the object is visible on the current layer and Trace is set. For example, y 300,
// TagScreenY 10, slider height 20 and offset 30 give Top 300-10-20-30+12 = 252.
ControlPlacement SliderPlacement(const TmyObject& o, int row, int layer,
                                 const ControlHost& controls) {
    ControlPlacement p;
    p.Left = Round(o.Pos.x) + o.TagScreenX;
    p.Top =
        Round(o.Pos.y) - o.TagScreenY - controls.SliderHeight(row) - controls.ClientOffsetY() + 12;
    p.Width = o.TraceLen + 8;
    p.Height = 8;
    p.Visible = o.ObjShow[layer] && o.Trace;
    return p;
}

}  // namespace

void ResolveLinks(ObjectTable& table, int last) {
    // Clamping to Capacity()-1 keeps both this scan and FindRow's search range inside the table.
    last = std::min(last, table.Capacity() - 1);
    for (int row = kFirstObjectRow; row <= last; ++row) {
        TmyObject& o = table[row];
        if (!o.Alive()) continue;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // A slot whose link is 0 or negative keeps its old Parents entry; only positive links
            // overwrite it.
            if (o.Links[slot] <= 0) continue;
            o.Parents[slot] = FindRow(table, o.Links[slot], 1, last);
            // A missing parent marks the object undefined. Nothing here clears the flag when every
            // link resolves.
            if (o.Parents[slot] == 0) o.Undefined = true;
        }
        for (TCutter& cutter : o.Cutters) {
            // Cutters are searched from row 5, so reserved rows 5 to 7 can serve as clipping
            // planes. A cutter with Id 0 keeps its old Row.
            if (cutter.Id > 0) cutter.Row = FindRow(table, cutter.Id, 5, last);
        }
    }
}

void RelinkObjects(ObjectTable& table, int last, bool placeControls, bool showAll,
                   ControlHost& controls) {
    ResolveLinks(table, last);
    // ResolveLinks clamped only its own copy of last, so the same clamp is repeated for the loops
    // here.
    last = std::min(last, table.Capacity() - 1);
    for (int row = kFirstObjectRow; row <= last; ++row) {
        // Every alive row that already has a control gets its row handed back, even when no
        // placement is asked for.
        if (table[row].Alive() && controls.HasControl(row)) controls.TagControls(row);
    }
    if (!placeControls) return;
    // CurrentLayer is clamped so ObjShow is never indexed past its 24 entries.
    const int layer = std::clamp(table.CurrentLayer, 0, kLayerCount - 1);
    // This loop also stops at LastRow, which may lie below the requested last.
    for (int row = kFirstObjectRow; row <= std::min(table.LastRow, last); ++row) {
        const TmyObject& o = table[row];
        if (!o.Alive()) continue;
        const bool button = o.Kind == Kind::Button;
        const bool slider = o.Kind == Kind::Calculation && o.SubKind == CalculationSub::Parameter;
        // A button or parameter without a control only gets one created in this pass; it is placed
        // on a later call.
        if (!controls.HasControl(row)) {
            if (button || slider) controls.CreateControl(row);
            continue;
        }
        if (button) {
            // Placing a button clears the Return flag in the table record.
            table[row].Return = false;
            controls.PlaceButton(row, ButtonPlacement(o, o.ObjShow[layer] || showAll, controls));
        } else if (slider) {
            controls.PlaceSlider(row, SliderPlacement(o, row, layer, controls));
        } else {
            // Any other row that has a control gets it hidden.
            controls.HideControl(row);
        }
    }
}

}  // namespace varn3d

// The property panel's texts and states for one object, from its rows' rules.
#include "interact/property_view.h"

#include <algorithm>
#include <cmath>

#include "document/naming.h"
#include "document/text_tables.h"
#include "geometry/numeric.h"
#include "interact/property_facts.h"
#include "interact/relations.h"

namespace varn3d {
namespace {

using R = PanelRow;

// Picks the header in order of precedence: the layout's HeaderKey caption, then a special caption
// for a circle inversion whose slot 0 and slot 1 parents are both circles, then a reserved row's
// own name, and finally the kind name.
std::string Header(const ObjectTable& table, int row, const PanelLayout& layout,
                   Language language) {
    const TmyObject& o = table[row];
    if (!layout.HeaderKey.empty()) return PanelCaption(language, layout.HeaderKey);
    const auto isCircle = [&](int slot) {
        const int p = o.Parents[size_t(slot)];
        // A parent index outside 1..LastRow, including 0 for an empty slot, fails before the table
        // is read.
        return p >= 1 && p <= table.LastRow && table[p].Kind == Kind::Circle;
    };
    if (o.Kind == Kind::Circle && o.SubKind == SubKind::Inversion && isCircle(0) && isCircle(1)) {
        return PanelCaption(language, "InverseSimilarCircle");
    }
    // A reserved row whose name is empty in this language falls through to the kind name.
    if (row < kFirstObjectRow && !ReservedRowName(language, row).empty()) {
        return ReservedRowName(language, row);
    }
    return KindName(language, o.Kind, o.SubKind);
}

// A caption key of the table, or a literal text where the table has none.
std::string Text(Language language, const std::string& key) {
    const std::string& text = PanelCaption(language, key);
    return text.empty() ? key : text;
}

// Reads what StoreCheck writes. The layer box uses the current layer's entry, clamped to
// 0..kLayerCount-1. The sector box is on while Style exceeds 99, since storing adds or removes
// 100. A flag is shown inverted when Negated, and a missing flag reads as unchecked.
bool CheckState(const ObjectTable& table, int row, const CheckField& check) {
    const TmyObject& o = table[row];
    switch (check.Target) {
        case CheckTarget::Layer:
            return o.ObjShow[size_t(std::clamp(table.CurrentLayer, 0, kLayerCount - 1))];
        case CheckTarget::Sector:
            return o.Style > 99;
        default:
            return check.Flag != nullptr && (o.*check.Flag != check.Negated);
    }
}

RowView RowOf(const ObjectTable& table, int row, const RowLayout& look, Language language) {
    RowView view;
    view.Visible = look.Visible;
    view.Enabled = look.Enabled;
    view.Caption = look.Caption.empty() ? std::string() : Text(language, look.Caption);
    if (look.Check) view.Checked = CheckState(table, row, *look.Check);
    // A row with a Text shows that text even when it also has a Value. Only a value row without
    // Text gets a number, a binding and a drag state.
    if (look.Value && look.Text.empty()) {
        view.Value = ValueText(table, row, *look.Value);
        view.Bound = BoundRow(table, row, *look.Value);
        // A bound row takes its value from the row it is bound to, so it is never draggable;
        // neither is a row with a zero step.
        view.Draggable = look.Value->Editable && look.Value->Step > 0 && view.Bound == 0;
    } else {
        view.Value = look.Text;
    }
    return view;
}

// Keeps slot order and drops empty slots, out-of-range rows, the row itself and repeats. For
// example, Parents {5, 0, 5, 7} at row 9 give {5, 7}.
std::vector<int> DistinctParents(const ObjectTable& table, int row) {
    std::vector<int> parents;
    for (const int p : table[row].Parents) {
        if (p >= 1 && p <= table.LastRow && p != row &&
            std::find(parents.begin(), parents.end(), p) == parents.end()) {
            parents.push_back(p);
        }
    }
    return parents;
}

// Index keeps the entry's position in Cutters even when earlier entries are skipped, so the view
// can address the record's entry directly; Side is clamped to the three check states.
std::vector<CutterView> CuttersOf(const ObjectTable& table, int row) {
    std::vector<CutterView> cutters;
    for (int i = 0; i < kCutterCount; ++i) {
        const TCutter& c = table[row].Cutters[size_t(i)];
        if (c.Id <= 0 || c.Row < 1 || c.Row > table.LastRow) continue;
        const TmyObject& plane = table[c.Row];
        if (!plane.Alive() || plane.Kind != Kind::Plane) continue;
        cutters.push_back({i, plane.Tag, std::clamp(c.Side, 0, 2)});
    }
    return cutters;
}

// The names of the parents that drive the colour, for the kinds that have them.
std::string ColourNames(const ObjectTable& table, int row) {
    const TmyObject& o = table[row];
    // Only rows above 10 have driven colours, and some polygon, path, convex and implicit kinds
    // are excluded. For the rest, each alive earlier parent in slots 6 to 8 adds its name,
    // comma-separated, as in "A,B".
    const bool driven =
        row > 10 && !(o.Kind == Kind::Plane && o.SubKind == PlaneSub::Polygon && !o.Invert) &&
        o.Kind != Kind::Path && !(o.Kind == Kind::Solid && o.SubKind == SolidSub::Convex) &&
        !(o.Kind == Kind::FunctionSurface && o.SubKind == FunctionSurfaceSub::Implicit);
    std::string names;
    for (const int slot : {6, 7, 8}) {
        const int p = o.Parents[size_t(slot)];
        if (!driven || p < 1 || p >= row || p > table.LastRow || !table[p].Alive()) continue;
        names += (names.empty() ? "" : ",") + DisplayName(table[p]);
    }
    return names;
}

void FillCombos(const ObjectTable& table, int row, const PanelLayout& layout, Language language,
                PanelView& view) {
    const TmyObject& o = table[row];
    for (const std::string& item : layout.Shape.Items) {
        view.ShapeItems.push_back(layout.Shape.Literal ? item : Text(language, item));
    }
    // An unset shape field leaves ShapeIndex at 0.
    if (layout.Shape.Field.Set())
        view.ShapeIndex = int(std::lround(ReadField(o, layout.Shape.Field)));
    view.FillIndex =
        o.Kind == Kind::Point ? int(std::lround(o.Shape3)) : FillIndexOf(o.Kind, o.Style);
    // Same 0..9 range that SetAccuracy accepts.
    view.AccuracyIndex = std::clamp(o.Style, 0, 9);
    if (layout.Radios.Flag != nullptr) {
        view.Radios = {Text(language, layout.Radios.First), Text(language, layout.Radios.Second)};
        view.RadioChecked = o.*layout.Radios.Flag ? 1 : 0;
    }
}

}  // namespace

// A bound row shows the bound object's name instead of a number.
std::string ValueText(const ObjectTable& table, int row, const ValueField& field) {
    if (const int bound = BoundRow(table, row, field)) return DisplayName(table[bound]);
    return FloatText(ReadField(table[row], field.Field), field.Decimals);
}

// Style % 100 strips the sector flag. Units below 8 are the index; larger units use their tens
// digit plus 7, so style 23 gives 2 + 7 = 9. Planes skip entries 4 to 7, so a plane's 9 becomes 5.
int FillIndexOf(int kind, int style) {
    const int units = style % 100;
    int index = units < 8 ? units : units / 10 + 7;
    if (kind == Kind::Plane && index > 3) index -= 4;
    return std::clamp(index, 0, kFillItems - 1);
}

// Reverses FillIndexOf: entries below 8 are stored as is. Higher entries keep the old units digit
// and set the tens to entry minus 7; index 9 over style 13 gives 3 + 90 - 70 = 23, which reads
// back as 9. A plane's entry 4 maps to 8.
int FillStyle(int kind, int style, int index) {
    int i = std::clamp(index, 0, kFillItems - 1);
    if (kind == Kind::Plane && i > 3) i += 4;
    return i < 8 ? i : style % 10 + 10 * i - 70;
}

PanelView ViewOf(const ObjectTable& table, int row, Language language) {
    PanelView view;
    view.Row = row;
    // An out-of-range row returns a view with only Row set and the scene panel height.
    if (row < 1 || !table.IsRow(row)) return view;
    const PanelLayout layout = PanelLayoutOf(table, row);
    const TmyObject& o = table[row];
    view.Header = Header(table, row, layout, language);
    int visible = 0;
    for (int i = 0; i < kPanelRowCount; ++i) {
        view.Rows[size_t(i)] = RowOf(table, row, layout.Rows[size_t(i)], language);
        visible += view.Rows[size_t(i)].Visible ? 1 : 0;
    }
    // The Name row always shows the object's tag, whatever its layout row produced.
    view.Rows[size_t(RowIndex(R::Name))].Value = o.Tag;
    // Height grows 15 pixels per visible row; 10 visible rows give 9 * 15 + 74 = 209.
    view.Height = PanelHeight(visible);
    FillCombos(table, row, layout, language, view);
    view.Colour = o.Color;
    view.Colour2 = o.ColorB;
    view.SecondColour = In(o.Kind, {3, 4, 6, 7, 9}) && row >= 11 && o.Parents[6] < 10;
    view.ColourNames = ColourNames(table, row);
    view.LabelColour = o.TagColor;
    // Shape3 holds the arrow ends as 0 none, 1 left, 2 right, 3 both, which is the encoding
    // ToggleArrow cycles through.
    const long arrows = std::clamp(std::lround(o.Shape3), 0L, 3L);
    view.LeftArrow = arrows == 1 || arrows == 3;
    view.RightArrow = arrows >= 2;
    // Width 1 and 2 are the two colour modes ToggleColourMode sets; 0 means neither.
    view.HorizontalColours = std::lround(o.Width) == 1;
    view.VerticalColours = std::lround(o.Width) == 2;
    view.Parents = DistinctParents(table, row);
    view.HasChildren = !UsersOf(table, row).empty();
    view.Cutters = CuttersOf(table, row);
    view.Picture = layout.Picture;
    view.CutterButton = layout.Cutters;
    return view;
}

}  // namespace varn3d

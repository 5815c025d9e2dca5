// What the property panel shows for one object in one language: the header, each row's
// caption, value text and state, the radio pair, the combo boxes, the colours and the
// parents, children and cutter lists.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/language.h"
#include "interact/property_rows.h"

namespace varn3d {

struct RowView {
    bool Visible = false, Enabled = true;
    std::string Caption;
    std::string Value;  // a value row's text: a number, or the name it is bound to
    bool Checked = false;
    int Bound = 0;  // the row the value is bound to
    bool Draggable = false;
};

struct CutterView {
    int Index = 0;  // the entry of the record's cutters
    std::string Name;
    int Side = 0;  // 0 unchecked, 1 checked, 2 greyed
};

struct PanelView {
    int Row = 0;
    std::string Header;
    std::array<RowView, kPanelRowCount> Rows;
    std::array<std::string, 2> Radios;
    int RadioChecked = 0;
    std::vector<std::string> ShapeItems;
    int ShapeIndex = 0;
    int FillIndex = 0, AccuracyIndex = 0;
    TColor Colour, Colour2;
    bool SecondColour = false;
    std::string ColourNames;  // the objects that drive the colour
    int32_t LabelColour = 0;
    bool LeftArrow = false, RightArrow = false;
    bool HorizontalColours = false, VerticalColours = false;
    std::vector<int> Parents;  // distinct, in slot order
    bool HasChildren = false;
    std::vector<CutterView> Cutters;
    bool Picture = false, CutterButton = false;
    int Height = kScenePanelHeight;

    const RowView& operator[](PanelRow r) const { return Rows[size_t(RowIndex(r))]; }
};

// The panel for the object at `row`; reads the table and writes nothing.
PanelView ViewOf(const ObjectTable& table, int row, Language language);

// The text of a value row as the panel shows it.
std::string ValueText(const ObjectTable& table, int row, const ValueField& field);

// The fill entry showing `style`, and the style an entry stores over `style`.
int FillIndexOf(int kind, int style);
int FillStyle(int kind, int style, int index);
inline constexpr int kFillItems = 10;

}  // namespace varn3d

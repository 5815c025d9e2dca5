// The rows of the property panel for one object: which rows show, what they are called,
// which field each value row reads and edits, and within what ranges.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/object_table.h"

namespace varn3d {

// The object page's rows in display order.
enum class PanelRow {
    Header,
    Name,
    Colour,
    X,
    Y,
    Z,
    W,
    L,
    S,
    H,
    R,
    Shape,
    Radios,
    Fill,
    A,
    T,
    PointColour,  // cheColor
    Solid,        // cheSolid
    Mask,         // cheMask
    Way,          // cheWay
    Section,      // cheSec
    Block,        // cheBlock
    Lock,         // cheLock
    Selectable,   // cheSel
    Show,         // cheShow
    Trace,        // cheTrace
    TraceLength,
    Arrows,
    Colourful,
    Accuracy,
    Family  // the parents and children buttons
};
inline constexpr int kPanelRowCount = 31;
constexpr int RowIndex(PanelRow row) { return static_cast<int>(row); }

// A field of the record a value row shows and edits: a float, a component of a point
// slot or of a colour, or an integer.
struct FieldRef {
    float TmyObject::*Scalar = nullptr;
    TPos TmyObject::*Point = nullptr;
    float TPos::*Part = nullptr;
    int32_t TmyObject::*Integer = nullptr;
    TColor TmyObject::*Colour = nullptr;
    float TColor::*Channel = nullptr;
    std::array<float, 4> TmyObject::*Quad = nullptr;  // one value of a four-value field
    size_t Index = 0;
    float Offset = 0;  // shown = stored - Offset (a pyramid's edges, a polygon's sides)
    float Factor = 1;  // shown = stored x Factor (an angle in degrees)

    bool Set() const { return Scalar || Point || Integer || Colour || Quad; }
};

float ReadField(const TmyObject& o, const FieldRef& field);
void WriteField(TmyObject& o, const FieldRef& field, float shown);

// A closed range; an inverted one is ordered before use.
struct ValueRange {
    float Lo = -999, Hi = 9999;
    float Clamp(float v) const;
};

struct ValueField {
    FieldRef Field;
    int Slot = -1;            // the parent slot that binds the row; -1 = it cannot be bound
    int Decimals = 4;         // 0 shows an integer
    float Step = 0;           // change per pixel of a drag; 0 = dragging changes nothing
    bool Horizontal = false;  // the drag follows the horizontal movement only
    ValueRange Drag, Typed;
    bool Editable = true;  // typing and binding change it
};

// What a check box stores: a flag of the record (shown negated where said), the object's
// visibility in the current layer, or the sector code of an arc.
enum class CheckTarget { Flag, Layer, Sector };

struct CheckField {
    CheckTarget Target = CheckTarget::Flag;
    bool TmyObject::*Flag = nullptr;
    bool Negated = false;
};

// The two radio buttons: the flag they set and their captions' keys.
struct RadioField {
    bool TmyObject::*Flag = nullptr;
    std::string First, Second;
};

// A combo box: the field its index is stored in and the caption keys of its items.
struct ComboField {
    FieldRef Field;
    std::vector<std::string> Items;  // keys of the panel caption table, or literal texts
    bool Literal = false;
};

struct RowLayout {
    bool Visible = false;
    bool Enabled = true;
    std::string Caption;  // a key of the panel caption table
    std::optional<ValueField> Value;
    std::optional<CheckField> Check;
    std::string Text;  // a row that shows a text rather than a value (an offset's name)
};

struct PanelLayout {
    int Row = 0;
    std::array<RowLayout, kPanelRowCount> Rows;
    std::string HeaderKey;  // a panel caption replacing the kind name, or empty
    RadioField Radios;
    ComboField Shape;
    ComboField Accuracy;
    bool Picture = false, Cutters = false;  // butTex and butCutter shown

    RowLayout& operator[](PanelRow r) { return Rows[size_t(RowIndex(r))]; }
    const RowLayout& operator[](PanelRow r) const { return Rows[size_t(RowIndex(r))]; }
};

// The viewport's size in pixels: what texts, calculations and buttons are placed within.
struct PanelClient {
    int Width = 9999, Height = 9999;
};

// The panel's rows for the object at `row` (an object row or a reserved row from 1).
PanelLayout PanelLayoutOf(const ObjectTable& table, int row, PanelClient client = {});

// The row a value row is bound to: its slot's parent when that names an alive earlier
// row, else 0 (a dead row or one past LastRow shows as unbound).
int BoundRow(const ObjectTable& table, int row, const ValueField& field);

// The panel's height in pixels for `visible` rows.
constexpr int PanelHeight(int visible) { return (visible - 1) * 15 + 74; }
inline constexpr int kScenePanelHeight = 343;

}  // namespace varn3d

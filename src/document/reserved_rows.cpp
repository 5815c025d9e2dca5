// The reserved rows and the factory defaults.
#include "document/reserved_rows.h"

#include <numbers>
#include <string>

#include "document/colors.h"

namespace varn3d {
namespace {

constexpr const char* kLabelFont = "Times New Roman";
constexpr int kLabelSize = 16;

// The label of origin (0) or axis (1..3), trailing spaces trimmed. The text gives each
// label two columns, as files store it: a Chinese character fills both, so labels are cut
// by column and never inside a character. A text of under two columns gives the factory
// labels.
std::string AxisLabel(const std::string& labels, int index) {
    std::string label;
    int column = 0;
    for (size_t i = 0; i < labels.size();) {
        const unsigned char lead = labels[i];
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (column / 2 == index) label += labels.substr(i, length);
        column += lead < 0x80 ? 1 : 2;
        i += length;
    }
    if (column < 2) return AxisLabel("o x y z ", index);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    return label;
}

void ShowEverywhere(TmyObject& o) {
    o.ObjShow.fill(true);
    o.TagShow.fill(true);
}

// A scene row built on the origin, its direction or normal along `axis`, labelled and
// shown in every layer.
TmyObject& StartSceneRow(ObjectTable& table, int row, int kind, int subKind, int axis) {
    TmyObject& o = table[row];
    o = TmyObject{};
    o.Id = row;
    o.Kind = kind;
    o.SubKind = subKind;
    o.Parents[0] = o.Links[0] = 1;
    o.PlaneEq = TPos{axis == 0 ? 1.f : 0.f, axis == 1 ? 1.f : 0.f, axis == 2 ? 1.f : 0.f, 0, 0};
    o.TagFont = kLabelFont;
    o.TagSize = kLabelSize;
    o.TagStyle = "0000";
    ShowEverywhere(o);
    return o;
}

// The X, Y and Z axes: vectors from the origin with an arrow at the end.
void BuildAxis(ObjectTable& table, int axis) {
    const int color = table[1].Links[2 + axis];
    TmyObject& o = StartSceneRow(table, 2 + axis, 2, 2, axis);
    o.Size = 8;
    o.Width = 1;
    o.Shape3 = 2;
    if (axis == 1) o.RuleY.x = std::numbers::pi_v<float> / 2;
    if (axis == 2) o.RuleY.z = std::numbers::pi_v<float> / 2;
    o.Tag = AxisLabel(table[1].Strs[2], axis + 1);
    o.TagColor = color;
    o.Color = o.ColorB = ColorFromInt(color);
}

// The coordinate planes YOZ, XOZ, XOY through the origin, tinted like the axis they
// are perpendicular to.
void BuildCoordinatePlane(ObjectTable& table, int axis) {
    static constexpr const char* kNames[] = {"YOZ", "XOZ", "XOY"};
    TmyObject& o = StartSceneRow(table, 5 + axis, 4, 1, axis);
    o.Size = 3;
    o.Tag = kNames[axis];
    o.Color = ColorFromInt(table[1].Links[2 + axis]);
    o.Color.a = 0.2f;
    o.ColorB = o.Color;
}

}  // namespace

TmyObject FactoryDefaults() {
    TmyObject d;
    d.Id = 8;
    d.Kind = Kind::Point;
    d.SubKind = PointSub::Free;
    d.Tag = "o";
    d.Width = 4;
    d.Style = 1;
    d.Color = TColor{1, 0, 0, 1};
    d.TagFont = kLabelFont;
    d.TagSize = kLabelSize;
    d.TagColor = 255;
    d.TagStyle = "0000";
    d.TagPos = {-12, -4, kLabelSize, 0};
    d.Strs[0] = "1110111110001111000";
    d.Strs[1] = kLabelFont;
    d.Strs[2] = "o x y z ";
    // Default sizes of points, lines, circles, planes; point style in the fifth value.
    d.RuleX = TPos{6, 2, 2, 1, 1};
    // Default sizes of solids, curves, faces, and the accuracy.
    d.RuleY = TPos{2, 3, 1, 4, 0};
    // Colours of new points, lines, circles, planes, solids, curves, faces, the accuracy
    // colour, the selection highlight and new labels.
    const int defaults[] = {255, 16711680, 65280, 32896, 6324416, 32896, 255, 0, 16711935, 255};
    for (int i = 0; i < 10; ++i) d.Parents[1 + i] = defaults[i];
    d.ColorB = ColorFromInt(d.Parents[9]);
    // Background, origin, X, Y, Z axes, planes YOZ, XOZ, XOY.
    const int scene[] = {0, 255, 255, 32768, 16711680, 255, 32768, 16711680};
    for (int i = 0; i < 8; ++i) d.Links[i] = scene[i];
    d.Parents[22] = 800;
    d.Parents[23] = 600;
    d.RuleZ = TPos{0.1f, 0.1f, 0.1f, 2, 0};   // plane transparencies, highlight width
    d.TransVec = TPos{10, 10, 10, 0, 0};      // plane fill modes
    d.Param = TPos{0, 0, 250, 300, 0};        // pan X, Y; rotation Z, X, Y
    d.Param1 = TPos{34, 29, 0, 0, 2.2f};      // zoom, perspective; Z axis negative length
    d.PlaneEq = TPos{13, 10, 8.4f, 4.5f, 3};  // axis lengths; X and Y negative lengths
    d.ObjShow.fill(true);
    return d;
}

void ApplyDefaultsToScene(ObjectTable& table) {
    table[1] = table[8];
    table[1].Id = 1;
    table[1].ListNo = 1 - 8;
    for (int axis = 0; axis < 3; ++axis) {
        BuildAxis(table, axis);
        BuildCoordinatePlane(table, axis);
    }
    for (int row = 2; row <= 7; ++row) table[row].ListNo = row - 8;
}

void InitReservedRows(ObjectTable& table) {
    for (int row = 0; row < kFirstObjectRow; ++row) BlankRow(table, row);
    for (int row = 0; row < kFirstObjectRow; ++row) table[row].Id = row;
    table[8] = FactoryDefaults();
    ApplyDefaultsToScene(table);
}

}  // namespace varn3d

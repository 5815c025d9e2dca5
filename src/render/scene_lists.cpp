// Arrow head, grid, tick marks and the stroke numbers of the axes.
#include "render/scene_lists.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "render/draw_style.h"
#include "render/stroke_digits.h"

namespace varn3d {
namespace {

constexpr double kQuarterPi = std::numbers::pi / 4;
constexpr double kHalfPi = std::numbers::pi / 2;

// The extent of an axis in whole units; Low and High truncate toward zero, so Negative 3.5 and
// Total 10 give −3 to 6.
struct AxisRange {
    double Total = 0, Negative = 0;
    int Low() const { return -int(std::trunc(Negative)); }
    int High() const { return int(std::trunc(Total - Negative)); }
};

// The axis record keeps its length in Size and the part below zero in Angle.
AxisRange RangeOf(const TmyObject& axis) { return {axis.Size, axis.Angle}; }

// Two vertices of a line; the caller has already opened GL_LINES.
void Segment(double x1, double y1, double z1, double x2, double y2, double z2) {
    glVertex3d(x1, y1, z1);
    glVertex3d(x2, y2, z2);
}

// Where a number's glyphs go on one axis: the glyph grid point (gx, gy) of a glyph whose
// left top is at `left` across the axis and `top` along the numbers' reading direction.
struct NumberLayout {
    int Axis;  // 0 X, 1 Y, 2 Z
    // X and Y numbers lie in the z = 0 plane, with `left` along x and `top` along y; Z numbers lie
    // in the x = 0 plane, with `left` along y and `top` along z.
    void Glyph(int glyph, double left, double top) const {
        DrawGlyph(glyph, [&](double gx, double gy) {
            switch (Axis) {
                case 0:
                    glVertex3d(left + gx, top - gy, 0);
                    break;
                case 1:
                    glVertex3d(left + gx, top - gy, 0);
                    break;
                default:
                    glVertex3d(0, left + gx, top - gy);
                    break;
            }
        });
    }
    // A dash from `from` to `to` at height `at`, in the same plane as the glyphs.
    void Minus(double from, double to, double at) const {
        glBegin(GL_LINES);
        switch (Axis) {
            case 0:
                Segment(from, at, 0, to, at, 0);
                break;
            case 1:
                Segment(from, at, 0, to, at, 0);
                break;
            default:
                Segment(0, from, at, 0, to, at);
                break;
        }
        glEnd();
    }
};

// Below the X axis: for v = −12 the 2 goes at x −12, the 1 at −12.2, and the minus from −12.4 to
// −12.3; a lone positive digit moves 0.06 left.
void XNumber(const NumberLayout& l, int v) {
    const int a = std::abs(v);
    const bool twoDigits = a >= 10;
    l.Glyph(a % 10, (v > 0 && !twoDigits) ? v - 0.06 : v, -0.2);
    if (twoDigits) l.Glyph(a / 10 % 10, v - 0.2, -0.2);
    if (v < 0) twoDigits ? l.Minus(v - 0.4, v - 0.3, -0.32) : l.Minus(v - 0.2, v - 0.1, -0.32);
}

// Left of the Y or Z axis: units at −0.3, tens at −0.5, the minus further out, and the glyph top
// 0.1 past the tick; only units and tens are drawn.
void SideNumber(const NumberLayout& l, int v) {
    const int a = std::abs(v);
    const bool twoDigits = a >= 10;
    l.Glyph(a % 10, -0.3, v + 0.1);
    if (twoDigits) l.Glyph(a / 10 % 10, -0.5, v + 0.1);
    if (v < 0) twoDigits ? l.Minus(-0.7, -0.6, v - 0.02) : l.Minus(-0.5, -0.4, v - 0.02);
}

// A mark 0.2 long across the axis at each whole unit except the origin.
void Ticks(int axis, const AxisRange& r) {
    glBegin(GL_LINES);
    for (int k = r.Low(); k <= r.High(); ++k) {
        if (k == 0) continue;
        switch (axis) {
            case 0:
                Segment(k, -0.1, 0, k, 0.1, 0);
                break;
            case 1:
                Segment(-0.1, k, 0, 0.1, k, 0);
                break;
            default:
                Segment(0, -0.1, k, 0, 0.1, k);
                break;
        }
    }
    glEnd();
}

void Numbers(int axis, const AxisRange& r) {
    const NumberLayout layout{axis};
    // Only even values get a label; the division truncates toward zero, so Low −5 and High 6 give
    // j from −2 to 3, labelled −4, −2, 2, 4 and 6.
    for (int j = r.Low() / 2; j <= r.High() / 2; ++j) {
        if (j == 0) continue;
        axis == 0 ? XNumber(layout, 2 * j) : SideNumber(layout, 2 * j);
    }
}

void RadianTicks(const AxisRange& r) {
    glBegin(GL_LINES);
    // Ticks every π/4 over the same range as the whole-unit ticks.
    const int low = -int(std::trunc(r.Negative / kQuarterPi));
    const int high = int(std::trunc((r.Total - r.Negative) / kQuarterPi));
    for (int k = low; k <= high; ++k) {
        if (k != 0) Segment(k * kQuarterPi, -0.1, 0, k * kQuarterPi, 0.1, 0);
    }
    glEnd();
}

// The label of i·π/2: π with its coefficient, or over a bar with a 2 below for odd i.
void RadianNumber(const NumberLayout& l, int i) {
    const int a = std::abs(i);
    const double x = i * kHalfPi;
    // Without a coefficient (π, π/2) the π sits 0.1 left of the mark; with one it moves right to
    // make room. For example, i = 3 draws 3π over a bar and a 2, and i = 4 draws 2π.
    l.Glyph(kPiGlyph, x + (a < 3 ? -0.1 : 0.03), -0.2);
    if (a % 2 == 1) {
        if (a > 2) {
            l.Glyph(a % 10, x - 0.16, -0.2);
            if (a >= 10) l.Glyph(a / 10 % 10, x - 0.3, -0.2);
        }
        l.Minus(x - 0.16, x + 0.2, -0.46);
        l.Glyph(2, x - 0.06, -0.5);
    } else if (a > 2) {
        l.Glyph(a / 2 % 10, x - 0.15, -0.2);
    }
    if (i < 0) l.Minus(x - 0.35, x - 0.25, -0.32);
}

void RadianNumbers(const AxisRange& r) {
    const NumberLayout layout{0};
    // Labels every π/2, so only every second radian tick has one.
    const int low = -int(std::trunc(r.Negative / kHalfPi));
    const int high = int(std::trunc((r.Total - r.Negative) / kHalfPi));
    for (int i = low; i <= high; ++i) {
        if (i != 0) RadianNumber(layout, i);
    }
}

}  // namespace

TColor GridColor(const TColor& b) {
    // Example: a channel of 0.9 becomes 0.8 and one of 0.2 becomes 0.3, keeping the grid a shade
    // off the background.
    auto shift = [](float v) { return v > 0.8f ? v - 0.1f : v + 0.1f; };
    return TColor{shift(b.r), shift(b.g), shift(b.b), 1};
}

void CompileArrowHead(ListContext& c) {
    CompileList(c.Gl.Ensure(kArrowRow, ListSlot::Main), [] {
        glBegin(GL_TRIANGLES);
        // One triangle in the XZ plane and one in the YZ plane, both with their base at z = −0.5.
        glVertex3d(0, 0, 0), glVertex3d(0.1, 0, -0.5), glVertex3d(-0.1, 0, -0.5);
        glVertex3d(0, 0, 0), glVertex3d(0, 0.1, -0.5), glVertex3d(0, -0.1, -0.5);
        glEnd();
        // Traces the edges of both triangles in one strip.
        glBegin(GL_LINE_STRIP);
        glVertex3d(0.1, 0, -0.5), glVertex3d(0, 0, 0), glVertex3d(-0.1, 0, -0.5);
        glVertex3d(0.1, 0, -0.5), glVertex3d(0, 0.1, -0.5), glVertex3d(0, 0, 0);
        glVertex3d(0, -0.1, -0.5), glVertex3d(0, 0.1, -0.5);
        glEnd();
    });
}

void CompileGrid(ListContext& c) {
    const AxisRange x = RangeOf(c.Table[2]), y = RangeOf(c.Table[3]);
    // With radians the X axis counts in π/4, so its grid lines fall on the radian ticks.
    const double xScale = SwitchOn(c.Table[1], SceneSwitch::Radians) ? kQuarterPi : 1;
    CompileList(c.Gl.Ensure(kGridRow, ListSlot::Main), [&] {
        // Lighting and smoothing are off, so the grid takes its flat colour.
        glDisable(GL_LIGHTING);
        glDisable(GL_LINE_SMOOTH);
        SetColor(GridColor(c.View.backColor));
        glBegin(GL_LINES);
        for (int i = x.Low(); i <= x.High(); ++i) {
            // The lines at 0 are skipped, where the axes lie, and the grid sits a hair below z =
            // 0.
            if (i != 0) Segment(i * xScale, y.Low(), -0.001, i * xScale, y.High(), -0.01);
        }
        for (int j = y.Low(); j <= y.High(); ++j) {
            if (j != 0) Segment(x.Low() * xScale, j, -0.001, x.High() * xScale, j, -0.01);
        }
        glEnd();
    });
}

void CompileAxisTicks(ListContext& c, int row) {
    // Rows 2, 3 and 4 are the X, Y and Z axes.
    const int axis = row - 2;
    const AxisRange r = RangeOf(c.Table[row]);
    const bool radians = axis == 0 && SwitchOn(c.Table[1], SceneSwitch::Radians);
    CompileList(c.Gl.Ensure(row, ListSlot::Edge), [&] {
        glDisable(GL_LIGHTING);
        SetColor(c.Table[row].Color);
        glLineWidth(1);
        radians ? RadianTicks(r) : Ticks(axis, r);
        radians ? RadianNumbers(r) : Numbers(axis, r);
    });
}

}  // namespace varn3d

// Mouse positions in window coordinates and what they mean on an object: the parameters a
// bound point takes there, the polyline vertex nearest on screen, the point on a plane,
// the place along a drawn line.
#pragma once

#include <optional>

#include "document/object_table.h"
#include "interact/view_services.h"

namespace varn3d {

// The mouse (client pixels, y down) in window coordinates (y up), at depth 0.
WindowPoint MouseToWindow(const ViewServices& services, int x, int y);

struct BoundParameters {
    float Size = 0;
    std::optional<float> Angle;  // the second parameter, for planes
};

// The parameters a point bound to `carrier` takes at window position `at`: the fraction
// along a line, round a curve (an angle round a full circle), the two coordinates on a
// plane, the vertex of an iteration. Nothing where the carrier's projection is degenerate
// or no part of it lies under the mouse.
std::optional<BoundParameters> ParameterFromScreen(const ObjectTable& table, ViewServices& services,
                                                   int carrier, const WindowPoint& at);

// The length fraction (0..1) of the carrier's polyline vertex nearest on screen to the
// window position `at`, within 1000 pixels; nothing without a polyline.
std::optional<double> NearestPolylineFraction(const ObjectTable& table, ViewServices& services,
                                              int carrier, const WindowPoint& at);

// Where the mouse ray through window position `at` meets `plane` (a unit normal and its
// offset, as PlaneEq holds them); nothing when the ray runs along the plane.
std::optional<TPos> MouseOnPlane(ViewServices& services, const WindowPoint& at, const TPos& plane);

// A line's drawn extent (Pos to RuleX) on screen: where it starts, its unit direction and
// how many pixels a unit of length takes.
struct ScreenLine {
    WindowPoint Start;
    double Ux = 0, Uy = 0;
    double PixelsPerUnit = 0;
    double Length = 0;  // of the drawn extent, in scene units

    // The distance along the line, in scene units, that a window offset covers.
    double Along(double dx, double dy) const { return (dx * Ux + dy * Uy) / PixelsPerUnit; }
};

// Nothing when the line is seen end on or has no length.
std::optional<ScreenLine> DrawnLineOnScreen(ViewServices& services, const TmyObject& line);

// A full circle (or a transformed one): its bound points take an angle, not a fraction.
bool IsFullCircle(const ObjectTable& table, const TmyObject& circle);

}  // namespace varn3d

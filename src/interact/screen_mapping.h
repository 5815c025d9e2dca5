// Mouse positions in window coordinates, and the drag mapping of points bound to
// circles and curves: the polyline vertex nearest to the mouse on screen.
#pragma once

#include <optional>

#include "document/object_table.h"
#include "interact/view_services.h"

namespace varn3d {

// The mouse (client pixels, y down) in window coordinates (y up), at depth 0.
WindowPoint MouseToWindow(const ViewServices& services, int x, int y);

// The length fraction (0..1) of the carrier's polyline vertex nearest on screen to the
// window position `at`, within 1000 pixels; nothing without a polyline.
std::optional<double> NearestPolylineFraction(const ObjectTable& table, ViewServices& services,
                                              int carrier, const WindowPoint& at);

// A full circle (or a transformed one): its bound points take an angle, not a fraction.
bool IsFullCircle(const ObjectTable& table, const TmyObject& circle);

}  // namespace varn3d

// Construction commands are identified by their menu and tool-button tags: 10·kind +
// subtype, with a few tags that adjust what they build.
#pragma once

#include <optional>

namespace varn3d {

struct DecodedTool {
    int Tag = 0, Value = 0;
    int Kind = 0, SubKind = 0;
    bool Invert = false;  // rays; regular polygons
    bool Return = false;  // unbounded lines
    float Size = 0;       // fixed length of rays and lines
    float Angle = 0;      // the mode of vectors
    float Width = 0;      // the vertex-count code of regular polygons and rectangles
    int Style = 0;        // which polyhedron; a frustum's side count, 0 over a polygon
};

inline constexpr int kPolygonByVertices = 0;   // the polygon command's value for vertices
inline constexpr int kRectangleCode = 99;      // ... for the rectangle
inline constexpr int kFrustumOverPolygon = 0;  // the frustum command's value for a polygon base

// The tool a tag starts; `value` is what the menu item adds (a vector's mode, a
// measurement's subtype, a polygon's side count or 99 for the rectangle, which polyhedron,
// a frustum's side count, 103 for one a value drives or 0 over a polygon). Nothing for a
// tag that names no construction.
std::optional<DecodedTool> DecodeToolTag(int tag, int value = 0);

}  // namespace varn3d

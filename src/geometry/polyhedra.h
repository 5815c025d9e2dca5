// The regular polyhedra and the cuboid in the solid's own frame: their working vertices,
// the edges between them and which of them the vertex rows receive.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "document/pos.h"

namespace varn3d {

inline constexpr int kPolyhedronStyles = 6;  // tetrahedron … icosahedron, cuboid

// Circumradius over edge length, for the five regular ones (style 1 to 5).
double CircumradiusPerEdge(int style);

struct PolyhedronShape {
    std::vector<TPos> Working;               // x, y across the axis, z along it
    std::vector<std::pair<int, int>> Edges;  // indices into Working
    std::vector<int> Vertices;               // indices into Working, without the repeats
};

struct PolyhedronSize {
    double Radius = 0;          // circumradius; the cuboid's length
    double Width = 0;           // the cuboid's width
    double Height = 0;          // the cuboid's height
    double StartAngle = 0;      // radians
    bool OnLowestFace = false;  // the body stands on a face centred on the origin
};

// The shape of style 1 to 6; nothing for any other style.
std::optional<PolyhedronShape> MakePolyhedron(int style, const PolyhedronSize& size);

}  // namespace varn3d

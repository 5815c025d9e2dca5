// The marching-cubes case tables: cube corners 0..7 at offsets (0,0,0), (1,0,0), (1,0,1),
// (0,0,1), (0,1,0), (1,1,0), (1,1,1), (0,1,1); corner c sets bit 2^c when below zero.
#pragma once

#include <array>
#include <cstdint>

namespace varn3d {

// The corners joined by edges 0 to 11.
inline constexpr int kCubeEdgeCorners[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                                {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
inline constexpr int kCubeCornerOffset[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1},
                                                {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}};

struct CubeTriangles {
    uint8_t Count;                 // triangles in this case
    std::array<int8_t, 15> Edges;  // three edges per triangle
};

extern const std::array<uint16_t, 256> kCubeEdgeTable;  // bit e: edge e is crossed
extern const std::array<CubeTriangles, 256> kCubeTriangleTable;

}  // namespace varn3d

// The lit shapes of shaped points (sphere, double pyramid, cube) about the origin, and
// the lists that hold them, compiled once per shape and size and called by every point.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "render/gl.h"

namespace varn3d {

// Draws the shape of point style `style` (2 double pyramid, 3 cube, else sphere) with
// radius `radius` about the origin, at once or into the list being compiled.
void EmitPointShape(int style, float radius);

class PointShapes {
  public:
    PointShapes() = default;
    PointShapes(const PointShapes&) = delete;
    PointShapes& operator=(const PointShapes&) = delete;

    // The list of the shape, compiled on first use; 0 when it has none yet and another
    // list is open, since lists never nest.
    GLuint List(int style, float radius);

    void Release();

  private:
    std::map<std::pair<int, uint32_t>, GLuint> lists_;  // by shape and radius bits
};

}  // namespace varn3d

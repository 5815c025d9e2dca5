// Cutter slots turned into clip-plane equations and enabled for one object's lists.
#include "render/clip_planes.h"

#include "render/gl.h"

namespace varn3d {

std::vector<std::array<double, 4>> CutterPlanes(const ObjectTable& table, int row) {
    std::vector<std::array<double, 4>> planes;
    for (const TCutter& cutter : table[row].Cutters) {
        // Slots with an Id of 0 or less, or a side other than 1 or 2, add no plane.
        if (cutter.Id <= 0 || cutter.Side < 1 || cutter.Side > 2) continue;
        if (cutter.Row <= 0 || cutter.Row > table.LastRow) continue;
        const TmyObject& plane = table[cutter.Row];
        if (!plane.Alive() || plane.Kind != Kind::Plane) continue;
        // Side 2 negates the whole equation and so flips the kept half-space. For example, (1, 0,
        // 0, -2) becomes (-1, 0, 0, 2), which keeps x ≤ 2 instead of x ≥ 2.
        const double s = cutter.Side == 1 ? 1 : -1;
        const TPos& e = plane.PlaneEq;
        planes.push_back({s * e.x, s * e.y, s * e.z, s * e.w});
    }
    return planes;
}

void ClipOn(const ObjectTable& table, int row, bool showAllLayers) {
    if (showAllLayers || !table[row].Sected) return;
    // Each equation takes the next slot, counting up from GL_CLIP_PLANE0.
    GLenum plane = GL_CLIP_PLANE0;
    for (const auto& eq : CutterPlanes(table, row)) {
        glClipPlane(plane, eq.data());
        glEnable(plane++);
    }
}

void ClipOff() {
    // Disables the first six slots however many ClipOn enabled.
    for (GLenum plane = GL_CLIP_PLANE0; plane < GL_CLIP_PLANE0 + 6; ++plane) glDisable(plane);
}

}  // namespace varn3d

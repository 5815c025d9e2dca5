// Line strips over vertex lists with their breaks.
#include "render/polyline.h"

#include <cmath>

#include "render/gl.h"

namespace varn3d {
namespace {

// Rows outside the table, and indices past the end of a shorter RowJoin, count as joined. join[i]
// says whether vertex i joins its predecessor.
bool Joined(const ObjectTable& table, int row, size_t i) {
    if (row < 0 || row >= table.Capacity()) return true;
    const TLinkType& join = table.RowJoin[size_t(row)];
    return i >= join.size() || join[i];
}

// Differences are squared in double, so float coordinates lose no precision in the sum.
double Distance(const TPos& a, const TPos& b) {
    return std::sqrt(double(a.x - b.x) * (a.x - b.x) + double(a.y - b.y) * (a.y - b.y) +
                     double(a.z - b.z) * (a.z - b.z));
}

}  // namespace

std::span<const TPos> RowPolyline(const ObjectTable& table, int row) {
    if (row < 0 || row >= table.Capacity()) return {};
    return table.RowVerts[size_t(row)];
}

std::span<const TPos> RowBand(const ObjectTable& table, int row) {
    // A row without curves has no band, and gets an empty span.
    if (row < 0 || row >= table.Capacity() || table.RowCurves[size_t(row)].empty()) return {};
    return table.RowCurves[size_t(row)][0];
}

void DrawPolyline(const ObjectTable& table, int row, std::span<const TPos> vertices,
                  double maxGap) {
    if (vertices.empty()) return;
    glBegin(GL_LINE_STRIP);
    for (size_t i = 0; i < vertices.size(); ++i) {
        // A maxGap of 0 or less disables the distance test. For example, with maxGap 2,
        // consecutive vertices 3 apart break the strip.
        const bool gap = maxGap > 0 && i > 0 && Distance(vertices[i - 1], vertices[i]) >= maxGap;
        // The current strip is closed and the vertex opens the next one. A strip left with one
        // vertex draws nothing.
        if (i > 0 && (gap || !Joined(table, row, i))) {
            glEnd();
            glBegin(GL_LINE_STRIP);
        }
        glVertex3f(vertices[i].x, vertices[i].y, vertices[i].z);
    }
    glEnd();
}

}  // namespace varn3d

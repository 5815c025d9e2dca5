// The GLU tessellator with begin, vertex, end, combine and error callbacks.
#include "render/tessellator.h"

#include <array>
#include <deque>
#include <vector>

#include "render/gl.h"

namespace varn3d {
namespace {

using Vertex = std::array<GLdouble, 3>;

struct TessState {
    // A deque keeps earlier elements in place when it grows, so pointers already given to GLU
    // through `out` stay valid while later crossings add vertices; a vector could reallocate and
    // leave them dangling.
    std::deque<Vertex> Combined;  // stable addresses until the polygon ends
    // Set by OnError and read only after gluTessEndPolygon has finished.
    bool Failed = false;
};

void OnBegin(GLenum type) { glBegin(type); }
void OnVertex(void* vertex) { glVertex3dv(static_cast<const GLdouble*>(vertex)); }
void OnEnd() { glEnd(); }

// GLU calls this where edges cross. The new point is stored in the state, and its address becomes
// the vertex data that GLU later passes to OnVertex. The neighbours and weights are not used
// because a vertex holds only a position.
void OnCombine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4], void** out,
               void* data) {
    auto* state = static_cast<TessState*>(data);
    state->Combined.push_back({coords[0], coords[1], coords[2]});
    *out = state->Combined.back().data();
}

void OnError(GLenum /*code*/, void* data) { static_cast<TessState*>(data)->Failed = true; }

// gluTessCallback takes a single generic function pointer type, and GLU calls it back with the
// arguments that fit the callback kind it is registered under.
template <typename F>
_GLUfuncptr Callback(F* f) {
    return reinterpret_cast<_GLUfuncptr>(f);
}

}  // namespace

bool TessellatePolygon(std::span<const TPos> vertices, const TPos& normal) {
    // A polygon with fewer than three vertices makes no GL calls at all.
    if (vertices.size() < 3) return false;
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr) return false;
    TessState state;
    gluTessCallback(tess, GLU_TESS_BEGIN, Callback(&OnBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, Callback(&OnVertex));
    gluTessCallback(tess, GLU_TESS_END, Callback(&OnEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, Callback(&OnCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, Callback(&OnError));
    // A given normal lets GLU take the projection plane from it instead of estimating it from the
    // vertices.
    gluTessNormal(tess, normal.x, normal.y, normal.z);
    // GLU keeps the vertex pointers, not copies, until the polygon ends, so these copies must live
    // and stay in place until gluTessEndPolygon returns.
    std::vector<Vertex> points;
    points.reserve(vertices.size());
    for (const TPos& v : vertices) points.push_back({v.x, v.y, v.z});
    // `&state` is the polygon data that only the *_DATA callbacks (combine and error) receive.
    gluTessBeginPolygon(tess, &state);
    gluTessBeginContour(tess);
    for (Vertex& p : points) gluTessVertex(tess, p.data(), p.data());
    gluTessEndContour(tess);
    // The triangles are emitted here, through OnBegin, OnVertex and OnEnd.
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    return !state.Failed;
}

}  // namespace varn3d

// The pass-through tokens gl2ps (1.4) reads for its line-stipple switch: the start token
// followed by the pattern and the factor, and the end token.
#include "render/vector_marks.h"

#include "render/gl.h"

namespace varn3d {
namespace {

constexpr GLfloat kStippleStartToken = 5, kStippleEndToken = 6;

}  // namespace

void MarkStippleStart(uint16_t pattern, int factor) {
    glPassThrough(kStippleStartToken);
    glPassThrough(GLfloat(pattern));
    glPassThrough(GLfloat(factor));
}

void MarkStippleEnd() { glPassThrough(kStippleEndToken); }

}  // namespace varn3d

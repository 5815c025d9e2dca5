// Marks in the feedback buffer that tell the vector exporter where dashed lines start and
// end. They are compiled into the lists with the stipple itself, because a list cannot ask
// the exporter at the time it is drawn; outside feedback mode OpenGL ignores them.
#pragma once

#include <cstdint>

namespace varn3d {

void MarkStippleStart(uint16_t pattern, int factor);
void MarkStippleEnd();

}  // namespace varn3d

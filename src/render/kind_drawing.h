// Which drawing module serves each kind: the compiler of its lists and the emitter of
// its main geometry (the construction preview draws with the latter).
#pragma once

#include "render/list_context.h"

namespace varn3d {

struct KindDrawing {
    void (*CompileLists)(ListContext&, int row) = nullptr;
    void (*EmitMain)(const ListContext&, int row) = nullptr;
};

// The drawing of `kind`; both members null for kinds that draw nothing yet.
KindDrawing DrawingFor(int kind);

}  // namespace varn3d

// Texts and pictures in the overlay pass: each at its place in window pixels, behind the
// scene, or in front of it when its Shadow switch is set.
#pragma once

#include "camera/view_state.h"
#include "document/object_table.h"
#include "render/row_gl.h"

namespace varn3d {

// Draws the visible texts and pictures of `layer` and keeps where each was drawn in its
// TagScreenX/TagScreenY (left, top) for the mouse. Render mode only.
void DrawTextObjects(ObjectTable& table, const GlObjects& gl, const ViewState& view, int layer);

}  // namespace varn3d

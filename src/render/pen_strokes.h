// Free-hand strokes as GL: a pin's strokes and outline compiled into display lists, and
// the stroke in progress drawn as it is, all in eye space over the scene.
#pragma once

#include <vector>

#include "camera/view_state.h"
#include "document/object.h"
#include "render/gl.h"

namespace varn3d {

struct PenLook {
    float Width = 1;
    int LineStyle = 0;  // an index of the line stipple table
    TColor Colour{0, 0, 1, 1};
};

// Eye-space points; a point with its end flag set ends its line strip.
struct PenStrokes {
    std::vector<TPos> Points;
    std::vector<bool> Ends;
};

// Draws the strokes with the look, stipple included, and leaves stipple off.
void DrawPenStrokes(const PenStrokes& strokes, const PenLook& look);

// Compiles the strokes into `list`.
void CompilePenStrokes(GLuint list, const PenStrokes& strokes, const PenLook& look);

// Compiles a pin's bounding rectangle (mouse coordinates, y down) into `list`: width 1 in
// `colour`, drawn in window pixels of a view `height` pixels high.
void CompilePinOutline(GLuint list, int left, int top, int right, int bottom, int height,
                       const TColor& colour);

}  // namespace varn3d

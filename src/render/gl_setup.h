// The one-time OpenGL state, the projection and viewport, the modelview of a frame and
// the linear fog.
#pragma once

#include "camera/view_state.h"

namespace varn3d {

// Blending, smoothing, the two eye-space lights and the materials.
void InitGLState();

// A pick window of Size × Size pixels centred at (X, Y) in window coordinates.
struct PickWindow {
    double X = 0, Y = 0, Size = 7;
};

// Projection and viewport from the view; with a pick window the projection is narrowed
// to it for selection.
void LoadProjection(const ViewState& view, const PickWindow* pick = nullptr);

// The modelview of every frame: pan, eye distance, then rotations about X, Y and Z.
void LoadModelview(const ViewState& view);

// The fog range from the eye distance; fog colour is the background.
void UpdateFog(const ViewState& view, bool fogOn);

// Smoothing of lines and points and smooth shading together, as the display panel
// switches them.
void ApplySmoothing(bool smooth);

}  // namespace varn3d

// The camera: three rotations, pan, zoom and perspective, the viewport size, the
// background, and their copies in the scene-settings row.
#pragma once

#include "document/object.h"

namespace varn3d {

struct ViewState {
    float viewRotX = 300, viewRotY = 0, viewRotZ = 250;
    float viewPanX = 0, viewPanY = 0;
    float viewZoom = 34, viewPerspective = 29;
    int Width = 800, Height = 600;  // viewport in pixels; Height is never below 1
    TColor backColor{0, 0, 0, 1};
    TColor contrast{1, 1, 1, 1};
    bool viewLocked = false;
    bool showAllLayers = false;
};

inline constexpr float kFogDepth = 8;
inline constexpr double kNearPlane = 0.1;

// viewZoom × 40 / (viewPerspective + 2).
double EyeDistance(const ViewState& view);

double FieldOfView(const ViewState& view);  // degrees
double AspectRatio(const ViewState& view);

// The far plane: 4000, or further when the eye stands so far away that the scene
// would otherwise be cut off (low perspective with a large zoom).
double FarPlane(const ViewState& view);

// Sets the viewport, keeping the height at least 1 so the aspect ratio never divides
// by zero.
void SetViewportSize(ViewState& view, int width, int height);

// An angle brought back into [0, 360] after an incremental change.
float WrapAngle(float degrees);

// White on dark backgrounds (r + g + b ≤ 1.6), black on light ones.
TColor ContrastColor(const TColor& background);

// Reads the camera, background and view lock from the scene-settings row (row 1).
void ViewFromSceneRow(ViewState& view, const TmyObject& sceneRow);

// Writes the camera into the scene-settings row, as every change through the presets,
// the wheel, the value labels and mouse rotation does at once.
void ViewToSceneRow(const ViewState& view, TmyObject& sceneRow);

// The presets 'X', 'Y' and 'Z': look along that axis. False for any other code.
bool ApplyViewPreset(ViewState& view, char code);

struct FaceOnAngles {
    float RotZ = 0, RotX = 0;
};

// The rotations that turn a plane's normal towards the viewer.
FaceOnAngles FaceOnTargets(const TPos& normal);

}  // namespace varn3d

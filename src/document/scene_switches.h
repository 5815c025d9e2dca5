// The scene switches of the display panel by name, read from the flag text of the
// scene-settings row.
#pragma once

#include "document/pages.h"

namespace varn3d {

// Positions in the flag text, 1-based.
enum class SceneSwitch {
    Axes = 1,
    AxisZ,
    Grid,
    Origin,
    Fog,
    Smooth,
    FrameRate,
    Hint,
    Labels,
    Planes,
    Marks,
    Radians,
    PlaneYOZ,
    PlaneXOZ,
    PlaneXOY,
    PanelPinned,
    Maximized,
    ViewLocked,
    ToolBarHidden,
};

inline bool SwitchOn(const TmyObject& scene, SceneSwitch s) { return SceneFlag(scene, int(s)); }

inline void SetSwitch(TmyObject& scene, SceneSwitch s, bool on) { SetSceneFlag(scene, int(s), on); }

}  // namespace varn3d

// The scene page of the property panel without a window: the zoom, the perspective, the
// default sizes and colours that new objects take, shown and edited by drag or by typing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/scene_switches.h"
#include "interact/interact_context.h"

namespace varn3d {

enum class SceneValue { Zoom, Perspective, DefaultSize };

// The entries of the kind selector: points, lines, circles, planes, solids, curves,
// surfaces, calculations, selection, labels.
inline constexpr int kObjectKindEntries = 10;
inline constexpr int kLabelsEntry = 9;  // its swatch sets the label font instead

// The value row's text: 2 decimals.
std::string SceneValueText(const ObjectTable& table, const ViewState& view, SceneValue value,
                           int entry);

// The caption key of the default size row for an entry of the kind selector.
const char* DefaultSizeCaption(int entry);

// A Ctrl- or Shift-drag by `d` pixels; false when the row does not move (the accuracy,
// selection and label entries, or a value already at its bound).
bool DragSceneValue(InteractContext& ctx, SceneValue value, int entry, int d);

// A typed value, clamped to the row's range; false when the text is not a number.
bool TypeSceneValue(InteractContext& ctx, SceneValue value, int entry, std::string_view text);

// The default colour an entry shows, and a new one.
int32_t DefaultColour(const ObjectTable& table, int entry);
bool SetDefaultColour(ObjectTable& table, int entry, int32_t packed);

// Whether the box of a scene switch can be ticked: the planes, grid, z-axis and marks go
// with the axes, the radian marks with the marks too.
bool SceneBoxEnabled(const TmyObject& scene, SceneSwitch box);

}  // namespace varn3d

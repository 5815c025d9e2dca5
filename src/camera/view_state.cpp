// The camera arithmetic: eye distance, projection planes, presets, face-on angles and
// the copy to and from the scene-settings row.
#include "camera/view_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "document/colors.h"

namespace varn3d {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kBaseFarPlane = 4000;
// Room beyond the origin for the scene itself, in units of the eye distance.
constexpr double kFarMargin = 2.0;

// The tolerance below which a normal's component counts as zero in FaceOnTargets.
bool Zero(double v) { return std::fabs(v) < 1e-5; }

}  // namespace

double EyeDistance(const ViewState& view) {
    // With the defaults, zoom 34 and perspective 29, the eye stands 34 × 40 / 31 ≈ 43.9 units
    // away.
    return view.viewZoom * 40.0 / (view.viewPerspective + 2.0);
}

// The + 2 keeps a field of view of at least 2 degrees when the perspective is 0.
double FieldOfView(const ViewState& view) { return view.viewPerspective + 2.0; }

double AspectRatio(const ViewState& view) {
    return double(view.Width) / double(std::max(view.Height, 1));
}

double FarPlane(const ViewState& view) {
    // An eye distance of 3000 gives 2 × 3000 + 100 = 6100, beyond the base 4000.
    return std::max(kBaseFarPlane, kFarMargin * EyeDistance(view) + 100.0);
}

void SetViewportSize(ViewState& view, int width, int height) {
    view.Width = std::max(width, 1);
    view.Height = std::max(height, 1);
}

// Only one turn is added or removed, so an input below −360 or above 720 stays outside the range.
float WrapAngle(float degrees) {
    if (degrees < 0) return degrees + 360;
    if (degrees > 360) return degrees - 360;
    return degrees;
}

TColor ContrastColor(const TColor& background) {
    const float c = background.r + background.g + background.b <= 1.6f ? 1.f : 0.f;
    return TColor{c, c, c, 1};
}

void ViewFromSceneRow(ViewState& view, const TmyObject& sceneRow) {
    view.viewPanX = sceneRow.Param.x;
    view.viewPanY = sceneRow.Param.y;
    view.viewRotZ = sceneRow.Param.z;
    view.viewRotX = sceneRow.Param.w;
    view.viewRotY = sceneRow.Param.tag;
    view.viewZoom = sceneRow.Param1.x;
    // The clamp keeps the field of view between 2 and 66 degrees.
    view.viewPerspective = std::clamp(sceneRow.Param1.y, 0.f, 64.f);
    view.backColor = ColorFromInt(sceneRow.Links[0]);
    // The stored colour's alpha is ignored; the background is always opaque.
    view.backColor.a = 1;
    view.contrast = ContrastColor(view.backColor);
    view.viewLocked = sceneRow.Strs[0].size() >= 18 && sceneRow.Strs[0][17] == '1';
}

// Only the camera is written: the background and the view lock stay as the row has them.
void ViewToSceneRow(const ViewState& view, TmyObject& sceneRow) {
    sceneRow.Param.x = view.viewPanX;
    sceneRow.Param.y = view.viewPanY;
    sceneRow.Param.z = view.viewRotZ;
    sceneRow.Param.w = view.viewRotX;
    sceneRow.Param.tag = view.viewRotY;
    sceneRow.Param1.x = view.viewZoom;
    sceneRow.Param1.y = view.viewPerspective;
}

bool ApplyViewPreset(ViewState& view, char code) {
    struct Preset {
        char Code;
        float RotZ, RotX;
    };
    static constexpr Preset kPresets[] = {{'X', 270, 270}, {'Y', 180, 270}, {'Z', 0, 0}};
    for (const Preset& p : kPresets) {
        if (p.Code != code) continue;
        view.viewRotZ = p.RotZ;
        view.viewRotX = p.RotX;
        view.viewRotY = 0;
        return true;
    }
    return false;
}

FaceOnAngles FaceOnTargets(const TPos& n) {
    FaceOnAngles a;
    const bool zx = Zero(n.x), zy = Zero(n.y);
    // A normal along the z axis leaves RotZ at 0 whatever its sign; only RotX, 0 or −180, tells
    // the two sides apart.
    if (zx && zy) {
        a.RotZ = 0;
    } else if (zx) {
        a.RotZ = n.y > 0 ? 180 : 0;
    } else if (zy) {
        a.RotZ = n.x > 0 ? 270 : 90;
    } else {
        // For a normal (1, 1, 0): atan(1) is 45°, so RotZ = 270 − 45 = 225, and n.z = 0 gives RotX
        // = −90.
        a.RotZ = float((n.x > 0 ? 270 : 90) - std::atan(double(n.y) / n.x) * kDegrees);
    }
    // A normal stored in floats can come out a hair longer than 1.
    a.RotX = float(-std::acos(std::clamp(double(n.z), -1.0, 1.0)) * kDegrees);
    return a;
}

}  // namespace varn3d

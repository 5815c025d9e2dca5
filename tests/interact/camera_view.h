// A headless camera for the interaction tests: the window's perspective projection and its
// turns about X, Y and Z, as plain arithmetic, so that clicks can be tried in any view.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

#include "camera/view_state.h"
#include "interact/view_services.h"

namespace varn3d::testing {

// Model-view: pan, back by the eye distance, then viewRotX, viewRotY, viewRotZ in degrees
// (the order the window loads them); projection: the window's perspective.
class CameraView : public ViewServices {
  public:
    CameraView(const ObjectTable&, const ViewState& view) : view_(view) {}

    WindowPoint ProjectPoint(const TPos& p) override {
        const Vec e = ToEye({p.x, p.y, p.z});
        const double f = Focal(), depthScale = -e[2];
        const double nx = f / AspectRatio(view_) * e[0] / depthScale, ny = f * e[1] / depthScale;
        const auto [a, b] = DepthTerms();
        const double nz = (a * e[2] + b) / depthScale;
        return {(nx + 1) / 2 * view_.Width, (ny + 1) / 2 * view_.Height, (nz + 1) / 2};
    }
    // Always the raw point under the mouse at the given depth: the tools ask no more.
    TPos Unproject(int, const TPos&, const WindowPoint& mouse, Modifiers) override {
        const double nx = 2 * mouse.X / view_.Width - 1, ny = 2 * mouse.Y / view_.Height - 1;
        const auto [a, b] = DepthTerms();
        const double ez = -b / (2 * mouse.Depth - 1 + a);
        const double f = Focal();
        const Vec p = FromEye({nx * -ez * AspectRatio(view_) / f, ny * -ez / f, ez});
        return TPos{float(p[0]), float(p[1]), float(p[2]), 0, 0};
    }
    int ClientHeight() const override { return view_.Height; }

  private:
    using Vec = std::array<double, 3>;

    double Focal() const { return 1 / std::tan(FieldOfView(view_) / 2 * std::numbers::pi / 180); }
    // Window depth to eye z: z_ndc = (a·z + b) / −z.
    std::pair<double, double> DepthTerms() const {
        const double n = kNearPlane, f = FarPlane(view_);
        return {(f + n) / (n - f), 2 * f * n / (n - f)};
    }
    // Turns v by `degrees` about coordinate axis `axis` (0 x, 1 y, 2 z).
    static Vec Turn(Vec v, int axis, double degrees) {
        const double r = degrees * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
        const int i = (axis + 1) % 3, j = (axis + 2) % 3;
        const double vi = v[i], vj = v[j];
        v[i] = c * vi - s * vj;
        v[j] = s * vi + c * vj;
        return v;
    }
    Vec ToEye(Vec p) const {
        p = Turn(Turn(Turn(p, 2, view_.viewRotZ), 1, view_.viewRotY), 0, view_.viewRotX);
        return {p[0] + view_.viewPanX, p[1] + view_.viewPanY, p[2] - EyeDistance(view_)};
    }
    Vec FromEye(Vec e) const {
        e = {e[0] - view_.viewPanX, e[1] - view_.viewPanY, e[2] + EyeDistance(view_)};
        return Turn(Turn(Turn(e, 0, -view_.viewRotX), 1, -view_.viewRotY), 2, -view_.viewRotZ);
    }

    const ViewState& view_;
};

}  // namespace varn3d::testing

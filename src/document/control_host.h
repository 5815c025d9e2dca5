// The window controls that objects own (button panels, parameter sliders, text panels),
// as the object table sees them. The window implements it; controls are keyed by row.
#pragma once

#include <string>

namespace varn3d {

struct ControlPlacement {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = false;
};

class ControlHost {
  public:
    virtual ~ControlHost() = default;
    virtual bool HasControl(int row) const = 0;
    // Creates the control of a button or parameter row that has none yet.
    virtual void CreateControl(int row) = 0;
    // Tells the controls of `row` that they now belong to that row.
    virtual void TagControls(int row) = 0;
    // A button's panel: its caption, font and colour come from the record.
    virtual void PlaceButton(int row, const ControlPlacement& placement) = 0;
    virtual void PlaceSlider(int row, const ControlPlacement& placement) = 0;
    virtual void HideControl(int row) = 0;
    // Vertical offset of the viewport's client area inside the window.
    virtual int ClientOffsetY() const = 0;
    virtual int SliderHeight(int row) const = 0;
};

}  // namespace varn3d

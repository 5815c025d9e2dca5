// A parameter's slider under the mouse: the thumb sets the value (the control rules
// applied, one undo step per drag), the track moves the slider, Shift resizes it.
#pragma once

#include "interact/interact_context.h"
#include "interact/pointer_event.h"

namespace varn3d {

inline constexpr int kSliderHeight = 9;
inline constexpr int kThumbReach = 6;  // pixels either side of the thumb that grip it

struct SliderPlace {
    int Left = 0, Top = 0, Width = 0, Height = kSliderHeight;
};

// Where the slider stands: offset from the label by TagPos, as wide as its track allows.
SliderPlace PlaceOfSlider(const TmyObject& parameter);

// Shown while switched on and visible in the layer.
bool SliderShown(const TmyObject& parameter, int layer);

enum class SliderCursor { Move, Hand, Resize };

// The cursor over slider pixel x: Shift resizes, the thumb's reach grips the thumb, and
// elsewhere the slider moves.
SliderCursor CursorOverSlider(const TmyObject& parameter, int x, Modifiers mods);

class SliderDrag {
  public:
    // A press at slider pixel (x, y) of the parameter in `row`; it becomes the current
    // object; with the left button the hint offers the control-rule editor. Returns false
    // when the row holds no parameter.
    bool Press(InteractContext& context, int row, int x, int y, MouseButton button, Modifiers mods);
    // Returns whether the value, the place or the length changed.
    bool Move(InteractContext& context, int x, int y, Modifiers mods);
    void Release(InteractContext& context);
    bool Active() const { return row_ != 0; }

  private:
    enum class Mode { None, Thumb, Slide, Resize };
    int row_ = 0, x0_ = 0, y0_ = 0;
    Mode mode_ = Mode::None;
    bool snapshot_ = false;
};

}  // namespace varn3d

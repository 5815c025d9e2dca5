// The display lists of the free-hand layer's pins, made in the scene's context, and the
// pen's part of what each frame draws.
#pragma once

#include <array>

#include "interact/pen_layer.h"
#include "render/frame_state.h"
#include "render/gl.h"

namespace varn3d {

class SceneView;

class PenLists : public PinLists {
  public:
    // The lists are made and deleted with the view's context current.
    explicit PenLists(SceneView& view);

    // The pen the line-style and colour commands set.
    void UseStyle(const PenStyle& style) { style_ = &style; }
    void Compile(int slot, const std::vector<StrokePoint>& strokes, const PinBox& box) override;
    void Delete(int slot) override;

    // The pins and the stroke in progress, for the next frame.
    void Show(const PenLayer& pen, PenOverlay& overlay) const;

  private:
    struct Lists {
        GLuint Strokes = 0, Outline = 0;
    };

    SceneView& view_;
    const PenStyle* style_;
    std::array<Lists, kPinSlots> lists_{};
};

}  // namespace varn3d

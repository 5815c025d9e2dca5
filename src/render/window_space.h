// Drawing in window pixels, origin bottom left: the projection and model-view matrices
// of the scene are kept aside while a guard lives.
#pragma once

#include "camera/view_state.h"
#include "render/gl.h"

namespace varn3d {

// Draws in window pixels (origin bottom left) until the guard goes.
class WindowSpace {
  public:
    explicit WindowSpace(const ViewState& view) {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0, view.Width, 0, view.Height, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
    }
    ~WindowSpace() {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
};

}  // namespace varn3d

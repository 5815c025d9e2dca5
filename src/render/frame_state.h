// The main-window state a frame reads besides the table and the camera: construction,
// hover, drags, the rubber band, the mark flash and the frame-rate counters.
#pragma once

#include <cstdint>
#include <vector>

#include "render/pen_strokes.h"

namespace varn3d {

enum class FrameMode { Render, Select };

struct FlashState {
    bool Active = false;
    int Row = 0;
    int Size = 5;
    bool Growing = true;
    bool Phase = false;  // alternates every frame: white or black
};

struct PinDraw {
    GLuint Strokes = 0, Outline = 0;
    int Name = 0;  // what picking reports for the pin
    bool Highlight = false;
};

// The free-hand layer: its pins' lists and the stroke in progress.
struct PenOverlay {
    std::vector<PinDraw> Pins;
    PenStrokes Stroke;
    PenLook Look;
};

struct FrameState {
    bool constructing = false;
    bool candidateHovered = false;
    bool previewDefined = false;  // the parents picked so far define the object being built
    int hoverRow = 0;
    int clickCount = 0;
    bool leftDrag = false, rightDrag = false;
    bool boxSelecting = false;
    int boxX1 = 0, boxY1 = 0, boxX2 = 0, boxY2 = 0;  // mouse coordinates
    FlashState flash;
    PenOverlay pen;
    // A locus revealed point by point shows only its first revealCount samples.
    int revealRow = 0;
    int revealCount = 0;
};

// Frames per second over windows of a little more than a second.
class FpsCounter {
  public:
    // Counts one frame at `nowMs`; returns true when the read-out changed.
    bool Frame(int64_t nowMs);
    int Fps() const { return fps_; }

  private:
    int frames_ = 0;
    int64_t windowStart_ = -1;
    int fps_ = 0;
};

}  // namespace varn3d

// The free-hand layer of the marker tool: the stroke being drawn and the ring of pins its
// closed strokes become. The renderer compiles and deletes the pins' display lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "document/pos.h"

namespace varn3d {

inline constexpr int kPinSlots = 126;  // pins 1..126, the ring wraps to 1
inline constexpr int kMaxStrokePoints = 1023;
inline constexpr int kFirstPinName = 60000;  // picking reports pin slot s as 60000 + s

struct StrokePoint {
    TPos Pos;
    bool StrokeEnd = false;
};

// How free-hand strokes are drawn; the line-style and colour commands set it while the
// pen is down.
struct PenStyle {
    int Width = 1;      // 1..5 pixels
    int LineStyle = 0;  // 0 solid, 1 dashed, 2 dotted
    int32_t Colour = 0x0000FF;
};

// What a drag of the pen makes.
enum class PenShape { Free, Ellipse, Rectangle };

// The eye-space point under a mouse position.
using EyePoints = std::function<TPos(double x, double y)>;

struct PinBox {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // mouse coordinates
};

struct Pin {
    bool Used = false, Deleted = false, Highlight = false;
    PinBox Box;
};

class PinLists {
  public:
    virtual ~PinLists() = default;
    // Compiles the strokes into the pin's list and its outline into the outline list.
    virtual void Compile(int slot, const std::vector<StrokePoint>& strokes, const PinBox& box) = 0;
    virtual void Delete(int slot) = 0;
};

class PenLayer {
  public:
    explicit PenLayer(PinLists& lists) : lists_(lists) {}

    // Appends an unprojected mouse point; a full stroke is closed into a pin first and
    // the new stroke starts at this point.
    void AddPoint(const TPos& point, int mouseX, int mouseY);
    // A shape drag: the box grows to take in the mouse and the stroke becomes the ellipse
    // inscribed in it or its outline.
    void ShapeTo(PenShape shape, int mouseX, int mouseY, const EyePoints& at);
    void EndStroke();  // the left button came up
    // Closes the strokes drawn so far into the next pin; 0 when there was nothing.
    int ClosePin();
    void Erase(int slot);  // the eraser on a highlighted pin
    void Clear();          // every pin goes
    // The eraser's mark: only pin `slot` (0 for none) is highlighted.
    void Highlight(int slot);
    // Undo while the pen is in use: the last stroke of the one in progress, else the pin
    // closed last. False when there was nothing to take.
    bool RemoveLast();

    // Whether a stroke is being drawn or any pin stands.
    bool HasStrokes() const { return HasStroke() || used_ > 0; }

    bool HasStroke() const { return !stroke_.empty(); }
    const std::vector<StrokePoint>& Stroke() const { return stroke_; }
    const Pin& PinAt(int slot) const { return pins_[size_t(slot - 1)]; }
    int PinCount() const { return used_; }

  private:
    void Grow(int mouseX, int mouseY);

    PinLists& lists_;
    std::vector<StrokePoint> stroke_;
    PinBox box_;
    std::array<Pin, kPinSlots> pins_{};
    int next_ = 1;  // the slot the next pin takes
    int used_ = 0;  // slots 1..used_ may hold pins
};

}  // namespace varn3d

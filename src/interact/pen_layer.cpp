// Strokes and pins of the free-hand layer.
#include "interact/pen_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varn3d {

namespace {

constexpr int kEllipseSteps = 30;  // 31 points, the last closing on the first

}  // namespace

void PenLayer::Grow(int mouseX, int mouseY) {
    // The first point of a stroke resets the box to that point. Later points, and later strokes of
    // the same pin, only widen it until ClosePin clears the stroke.
    if (stroke_.empty()) box_ = PinBox{mouseX, mouseY, mouseX, mouseY};
    box_.Left = std::min(box_.Left, mouseX);
    box_.Right = std::max(box_.Right, mouseX);
    box_.Top = std::min(box_.Top, mouseY);
    box_.Bottom = std::max(box_.Bottom, mouseY);
}

void PenLayer::AddPoint(const TPos& point, int mouseX, int mouseY) {
    // The pin is closed at 1022 points, leaving room for the point pushed below as the start of
    // the new stroke.
    if (int(stroke_.size()) >= kMaxStrokePoints - 1) ClosePin();
    Grow(mouseX, mouseY);
    stroke_.push_back({point, false});
}

void PenLayer::ShapeTo(PenShape shape, int mouseX, int mouseY, const EyePoints& at) {
    Grow(mouseX, mouseY);
    // The stroke is rebuilt from the box on each call, so points from earlier calls in the same
    // drag do not pile up.
    stroke_.clear();
    const double left = box_.Left, right = box_.Right, top = box_.Top, bottom = box_.Bottom;
    if (shape == PenShape::Rectangle) {
        const double corners[][2] = {
            {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        for (const auto& c : corners) stroke_.push_back({at(c[0], c[1]), false});
        return;
    }
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Example: a box from x 10 to 30 gives cx 20 and rx 10. Steps k = 0 and k = 30 give the same
    // point, which closes the curve.
    const double rx = (right - left) / 2, ry = (bottom - top) / 2;
    for (int k = 0; k <= kEllipseSteps; ++k) {
        const double angle = 2 * std::numbers::pi * k / kEllipseSteps;
        stroke_.push_back({at(cx + rx * std::cos(angle), cy + ry * std::sin(angle)), false});
    }
}

void PenLayer::EndStroke() {
    if (!stroke_.empty()) stroke_.back().StrokeEnd = true;
}

int PenLayer::ClosePin() {
    if (stroke_.empty()) return 0;
    // Pins take slots 1..126 in turn. next_ wraps after the last slot: 126 % 126 + 1 = 1.
    const int slot = next_;
    Pin& pin = pins_[size_t(slot - 1)];
    // The ring wraps: the pin that held this slot gives its lists back first.
    if (pin.Used) lists_.Delete(slot);
    EndStroke();
    lists_.Compile(slot, stroke_, box_);
    pin = Pin{true, false, false, box_};
    // used_ only rises here; it is the highest slot that may hold a pin.
    used_ = std::max(used_, slot);
    next_ = slot % kPinSlots + 1;
    stroke_.clear();
    return slot;
}

void PenLayer::Erase(int slot) {
    if (slot < 1 || slot > used_ || !pins_[size_t(slot - 1)].Used) return;
    lists_.Delete(slot);
    pins_[size_t(slot - 1)] = Pin{false, true, false, {}};
    const int before = used_;
    while (used_ > 0 && !pins_[size_t(used_ - 1)].Used) --used_;
    if (used_ < before) next_ = used_ % kPinSlots + 1;
}

bool PenLayer::RemoveLast() {
    if (!stroke_.empty()) {
        // The points after the previous stroke end belong to the last stroke.
        stroke_.pop_back();
        while (!stroke_.empty() && !stroke_.back().StrokeEnd) stroke_.pop_back();
        return true;
    }
    // This is the slot before next_ in the ring. Example: next_ 1 gives (1 + 124) % 126 + 1 = 126.
    const int last = (next_ + kPinSlots - 2) % kPinSlots + 1;
    // If that slot was already erased, the highest slot in use is taken instead.
    const int slot = pins_[size_t(last - 1)].Used ? last : used_;
    if (slot < 1) return false;
    Erase(slot);
    return true;
}

void PenLayer::Highlight(int slot) {
    // Only slots 1..used_ are touched; passing 0 clears every highlight.
    for (int s = 1; s <= used_; ++s) pins_[size_t(s - 1)].Highlight = s == slot;
}

void PenLayer::Clear() {
    // Lists are deleted before the pins are reset, while the Used flags still tell which slots own
    // lists.
    for (int slot = 1; slot <= used_; ++slot) {
        if (pins_[size_t(slot - 1)].Used) lists_.Delete(slot);
    }
    pins_.fill(Pin{});
    used_ = 0;
    next_ = 1;
    stroke_.clear();
}

}  // namespace varn3d

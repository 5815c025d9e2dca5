// Strokes and pins of the free-hand layer.
#include "interact/pen_layer.h"

#include <algorithm>

namespace varn3d {

void PenLayer::AddPoint(const TPos& point, int mouseX, int mouseY) {
    if (int(stroke_.size()) >= kMaxStrokePoints - 1) ClosePin();
    if (stroke_.empty()) box_ = PinBox{mouseX, mouseY, mouseX, mouseY};
    box_.Left = std::min(box_.Left, mouseX);
    box_.Right = std::max(box_.Right, mouseX);
    box_.Top = std::min(box_.Top, mouseY);
    box_.Bottom = std::max(box_.Bottom, mouseY);
    stroke_.push_back({point, false});
}

void PenLayer::EndStroke() {
    if (!stroke_.empty()) stroke_.back().StrokeEnd = true;
}

int PenLayer::ClosePin() {
    if (stroke_.empty()) return 0;
    const int slot = next_;
    Pin& pin = pins_[size_t(slot - 1)];
    // The ring wraps: the pin that held this slot gives its lists back first.
    if (pin.Used) lists_.Delete(slot);
    EndStroke();
    lists_.Compile(slot, stroke_, box_);
    pin = Pin{true, false, false, box_};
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

void PenLayer::Clear() {
    for (int slot = 1; slot <= used_; ++slot) {
        if (pins_[size_t(slot - 1)].Used) lists_.Delete(slot);
    }
    pins_.fill(Pin{});
    used_ = 0;
    next_ = 1;
    stroke_.clear();
}

}  // namespace varn3d

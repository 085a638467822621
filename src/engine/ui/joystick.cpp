/*
 * Keeps the pointer's push within the unit circle, y down, and shifts the knob by it.
 */
#include "engine/ui/joystick.h"

namespace wick::ui {

void Joystick::Arrange(Vec2 size) {
    if (!knob) return;
    // A knob 80 wide on a base of 200 moves at most 60.
    const Vec2 travel = push_ * (size - knob->area.Size()) / 2;
    knob->area.x += travel.x;
    knob->area.y += travel.y;
}

void Joystick::OnDrag(const Pointer& pointer) {
    const Vec2 centre = box().area.Size() / 2;
    push_ = (pointer.position - centre) / std::max(centre.x, 1.0f);
    if (push_.Length() > 1) push_ = push_.Normalized();
}

void Joystick::OnEndDrag() {
    if (springsBack) Centre();
}

}  // namespace wick::ui

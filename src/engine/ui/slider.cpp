/*
 * Places fills and handles by a share of the room they have.
 */
#include "engine/ui/slider.h"

namespace wick::ui {

void Slider::Arrange(Vec2 size) {
    const float share = InverseLerp(0, maxValue, value);
    if (fill) fill->area.width *= share;
    // At 0 the handle mirrors its place at the maximum: 40 wide at 150 of 200, it runs from 10 to
    // 150.
    if (handle) handle->area.x = Lerp(size.x - handle->area.Max().x, handle->area.x, share);
}

void Scrollbar::Arrange(Vec2 size) {
    const Rect content = view->content->GetOrAdd<Box>().area;
    const float length = std::max(content.height, view->box().area.height);
    if (length <= 0) return;
    handle->area = {0, size.y * -content.y / length, size.x, size.y * view->box().area.height / length};
}

void Scrollbar::OnDrag(const Pointer& pointer) {
    const float travel = box().area.height - handle->area.height;
    // Dividing by the handle's free travel keeps it under the finger.
    if (travel > 0) view->SetPosition(view->Position() + pointer.delta.y / travel);
}

}  // namespace wick::ui

/*
 * Keeps a toggle's state, its graphic and its group in step, and raises an event for each change.
 */
#include "engine/ui/toggle.h"

namespace wick::ui {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (graphic) graphic->SetActive(on);
    // Those switched off raise their events first; turning off, they do not walk the group again.
    if (on && group_) {
        for (const Ref<Toggle>& other : group_->members_) {
            if (other && other.Get() != this) other->SetOn(false);
        }
    }
    onValueChanged(on);
}

void Toggle::Join(ToggleGroup& group) {
    group_ = group;
    group.members_.emplace_back(this);
}

void Toggle::OnClick() {
    if (!interactable) return;
    if (on_ && group_) {
        onValueChanged(true);
    } else {
        SetOn(!on_);
    }
}

}  // namespace wick::ui

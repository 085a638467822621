#pragma once

#include "engine/ui/widget.h"

namespace wick::ui {

/// An on-screen stick: its box is the base, and a child is the knob.
class Joystick : public Widget {
public:
    /// x to the right and y up, no longer than 1; zero when released.
    Vec2 Direction() const { return {push_.x, -push_.y}; }
    float Force() const { return push_.Length(); }

    void Arrange(Vec2 size) override;
    bool TakesPresses() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnClick() override { push_ = {}; }
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag() override { push_ = {}; }

    Ref<Box> knob;

private:
    void OnDisable() override { push_ = {}; }

    Vec2 push_;
};

}  // namespace wick::ui

#pragma once

#include "engine/ui/widget.h"

namespace wick::ui {

/// An on-screen stick: its box is the base, and a child is the knob.
class Joystick : public Widget {
public:
    /// x to the right and y up, no longer than 1.
    Vec2 Direction() const { return {push_.x, -push_.y}; }
    float Force() const { return push_.Length(); }
    void Centre() { push_ = {}; }

    void Arrange(Vec2 size) override;
    bool TakesPresses() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnClick() override { OnEndDrag(); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag() override;

    Ref<Box> knob;
    /// Otherwise it stays where it is left, so that one pointer can work it and then a button.
    bool springsBack = true;

private:
    void OnDisable() override { Centre(); }

    Vec2 push_;
};

}  // namespace wick::ui

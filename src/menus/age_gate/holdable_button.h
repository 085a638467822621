#pragma once

#include "engine/ui/button.h"

namespace wick::game {

/// Reports the start and the end of a press. Sliding off it ends the press.
class HoldableButton : public ui::Selectable {
public:
    void OnPointerEnter() override;
    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnPointerUp() override;
    void OnPointerExit() override;

    Event<> OnButtonHold, OnButtonReleased;

private:
    bool pointerEntered = false;
};

}  // namespace wick::game

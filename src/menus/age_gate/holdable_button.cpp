/*
 * Passes a press on only while the pointer is inside. Leaving clears the flag as it reports the
 * release, so a lift outside afterwards does not report a second one.
 */
#include "menus/age_gate/holdable_button.h"

namespace wick::game {

void HoldableButton::OnPointerEnter() {
    Selectable::OnPointerEnter();
    pointerEntered = true;
}

void HoldableButton::OnPointerDown(const ui::Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    if (pointerEntered) OnButtonHold();
}

void HoldableButton::OnPointerUp() {
    Selectable::OnPointerUp();
    if (pointerEntered) OnButtonReleased();
}

void HoldableButton::OnPointerExit() {
    Selectable::OnPointerExit();
    if (std::exchange(pointerEntered, false)) OnButtonReleased();
}

}  // namespace wick::game

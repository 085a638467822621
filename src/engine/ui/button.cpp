/*
 * Picks a control's tint from its state and passes a click on to its listeners.
 */
#include "engine/ui/button.h"

namespace wick::ui {
namespace {

constexpr Color kPressedTint{0.72f, 0.72f, 0.76f, 1};
constexpr Color kDisabledTint{0.46f, 0.52f, 0.8f, 1};

}  // namespace

Color Selectable::Tint() const {
    if (!interactable) return kDisabledTint;
    return IsPressed() ? kPressedTint : kWhite;
}

void Button::OnClick() {
    if (!interactable) return;
    // Copied before boundClick runs, which may itself change onClick.
    const Event<> listeners = onClick;
    boundClick();
    listeners();
}

}  // namespace wick::ui

#include "engine/ui/button.h"

namespace wick::ui {
namespace {

constexpr Color kPressedTint{0.72f, 0.72f, 0.76f, 1};
constexpr Color kDisabledTint{0.62f, 0.65f, 0.72f, 0.6f};

}  // namespace

Color Selectable::Tint() const {
    if (!interactable) return kDisabledTint;
    return IsPressed() ? kPressedTint : kWhite;
}

void Button::OnClick() {
    if (!interactable) return;
    const Event<> listeners = onClick;
    boundClick();
    listeners();
}

}  // namespace wick::ui

#pragma once

#include "engine/base/event.h"
#include "engine/ui/widget.h"

namespace wick::ui {

class Image;

/// What buttons and toggles share: the whole box takes presses, darkens under the finger and greys when unusable.
class Selectable : public Widget {
public:
    bool IsPressed() const { return held_ && inside_ && interactable; }

    Color Tint() const override;
    bool TakesPresses() const override { return true; }
    void OnPointerEnter() override { inside_ = true; }
    void OnPointerDown(const Pointer& /*pointer*/) override { held_ = true; }
    void OnPointerUp() override { held_ = false; }
    void OnPointerExit() override { inside_ = false; }

    /// While false it swallows its touches and does nothing.
    bool interactable = true;
    /// Its face.
    Ref<Image> image;

private:
    bool held_ = false, inside_ = false;
};

class Button : public Selectable {
public:
    void OnClick() override;

    /// Bound by the screen's layout, and called first.
    Event<> boundClick;
    /// Added and cleared at run time, also during a click.
    Event<> onClick;
};

}  // namespace wick::ui

#pragma once

#include "engine/ui/scroll_view.h"

namespace wick::ui {

/// Shows a value by the length of one child and the place of another: a progress bar, or a switch at 0 and 1.
class Slider : public Widget {
public:
    void Arrange(Vec2 size) override;

    float value = 0;
    float maxValue = 1;
    /// Either may be none. At the maximum each is where its anchors put it.
    Ref<Box> fill, handle;
};

/// The upright bar of a scroll view, which can be dragged.
class Scrollbar : public Widget {
public:
    /// 1 is the top.
    float Value() const { return 1 - view->Position(); }
    void SetValue(float value) { view->SetPosition(1 - value); }

    /// Lay the bar out after its view.
    void Arrange(Vec2 size) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    Ref<ScrollView> view;
    Ref<Box> handle;
};

}  // namespace wick::ui

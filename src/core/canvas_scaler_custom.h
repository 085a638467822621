#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace wick::game {

// Makes a canvas span the width of a screen wider than 16:9, and the height of any other.
class CanvasScalerCustom : public Component {
public:
    Ref<ui::Canvas> m_CanvasScaler;
    float BaseAspectRatio = 16.0f / 9;

    void Recalculate() {
        const float ratio = Screen::Size().x / Screen::Size().y;
        if (ratio > BaseAspectRatio)
            SetMatchWithWidth();
        else
            SetMatchWithHeight();
        Log::Info("ScreenSizeCanvas: {}x{}", Screen::Width(), Screen::Height());
        Log::Info("Globals.ScreenRatio => {}", ratio);
    }

    // A canvas fits all of its reference size, so a side of almost nothing leaves the other one to decide.
    void SetMatchWithWidth() { m_CanvasScaler->referenceSize = {reference_.x, 1}; }
    void SetMatchWithHeight() { m_CanvasScaler->referenceSize = {1, reference_.y}; }

private:
    void OnCreate() override {
        reference_ = m_CanvasScaler->referenceSize;
        Recalculate();
    }

    Vec2 reference_;
};

}  // namespace wick::game

/*
 * Stretches each axis by the current screen size on its own, so proportions can change: at 1920 by
 * 640, a 96 by 96 square becomes 192 by 96.
 */
#pragma once

#include "engine/engine.h"

namespace wick::game {

// From the 960 by 640 virtual screen to pixels.
struct ScaleRect {
    static constexpr float customWidth = 960;
    static constexpr float customHeight = 640;

    static float scaleWidth(float width) { return Screen::Size().x * width / customWidth; }
    static float scaleHeight(float height) { return Screen::Size().y * height / customHeight; }
    static Rect scaledRect(float x, float y, float width, float height) {
        return {scaleWidth(x), scaleHeight(y), scaleWidth(width), scaleHeight(height)};
    }
};

}  // namespace wick::game

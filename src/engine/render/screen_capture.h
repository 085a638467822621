#pragma once

#include <functional>
#include <optional>

#include "engine/render/image.h"

namespace wick::render {

/// Lets the game take a picture of the screen without knowing who draws it.
struct ScreenCapture {
    /// For the host: `draw` draws the current frame and reads it back.
    static void SetSource(std::function<Image()> draw);
    /// Nothing when the host has no way to draw.
    static std::optional<Image> Take();
};

}  // namespace wick::render

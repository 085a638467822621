#pragma once

#include <optional>

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace wick::ui {

enum class Fit {
    Stretch,
    Contain,  // all of the picture shows
    Cover,    // all of the box is filled
};

/// A picture or, without a sprite, a plain shape. Its edge is geometry, so it is sharp at any size.
/// `SetEnabled(false)` hides it and leaves the node's children and touches as they are.
class Image : public Widget {
public:
    void Draw(Painter& painter, Vec2 size) override;

    Sprite sprite;
    Color color = kWhite;
    Fit fit = Fit::Stretch;
    /// The part of the picture shown, from its top left. Beyond 0 to 1 the picture repeats.
    Rect uvRect{0, 0, 1, 1};
    /// Less than 1 shows only that share, clockwise from the top.
    float fillAmount = 1;

    float radius = 0;
    float slant = 0;       // how far the top leans right, as a share of the height
    Color shade = kWhite;  // multiplies the colour at the foot
    float shadow = 0;      // its reach
    bool outlined = false;
    Color outlineColor = kWhite;
    float outlineWidth = 2;
    /// The "Shine Color": a light that rises from the foot.
    std::optional<Color> shineColor;
};

/// An image that draws nothing while it has no sprite.
class RawImage : public Image {
public:
    void Draw(Painter& painter, Vec2 size) override {
        if (sprite) Image::Draw(painter, size);
    }
};

/// The largest rectangle of that shape in the middle of `room`.
Rect FitInside(Vec2 shape, Rect room);

}  // namespace wick::ui

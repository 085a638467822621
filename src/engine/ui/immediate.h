#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_style.h"

/// The immediate-mode layer: call these from OnGui, on every event. Rectangles run from the top left, in the units
/// that SetScale maps to pixels. Scale, depth and the enabled flag start afresh with each event.
namespace wick::ui::immediate {

/// The faces of a control. With neither, it is invisible.
struct Style {
    Sprite normal, active;
};

void SetScale(Vec2 pixelsPerUnit);
/// A lower depth is drawn on top.
void SetDepth(int depth);
/// Disabled controls are drawn faint and take no input.
void SetEnabled(bool enabled);

/// Stretched to the rectangle.
void DrawTexture(Rect rect, const Sprite& picture);
void Label(Rect rect, std::string_view text, const TextStyle& style, Color color);

/// True once, on the release of a press that began on it. Of overlapping controls the first takes the press. A press
/// reaches the layer only where a control was drawn in the last frame and no canvas above covers it (see
/// `TouchOwner`).
bool Button(Rect rect, std::string_view text, const Style& style);
/// A part of the world that shows nothing: true once, on the release of a press that began on it and that nothing of
/// the interface took. It is no control, so the world still reads the same touch, and every control over it, drawn or
/// on a canvas, takes its own presses.
bool WorldButton(Rect rect);
/// True once a frame while it is held.
bool RepeatButton(Rect rect, std::string_view text, const Style& style);
/// Answers the new value.
bool Toggle(Rect rect, bool value, std::string_view text, const Sprite& face);

/// Until EndGroup, rectangles count from this one's corner and are clipped to it.
void BeginGroup(Rect rect);
void EndGroup();

/// One thing that this frame's paint event asked for, in pixels.
struct Item {
    Rect rect, clip;
    int depth = 0;
    Sprite picture;
    std::string text;
    TextStyle style;
    Color color;
    bool isControl = false, enabled = true;
};

/// In the order of the calls.
const std::vector<Item>& Items();

/// Whether an enabled control of the last frame drawn lies at this pixel, counted from the top left.
bool IsControlAt(Vec2 pixel);

}  // namespace wick::ui::immediate

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/image_type.h"
#include "engine/engine.h"
#include "engine/ui/immediate.h"

namespace wick::game {

/// Drawing and hit tests for OnGui, on a virtual screen of 960 by 640 that is stretched over the window. Its origin is
/// the top left.
struct gui {
    static constexpr float kWidth = 960, kHeight = 640;

    /// A style without pictures makes an invisible button.
    using Style = ui::immediate::Style;

    /// The back key has been pressed and not yet handled.
    static bool isBackKeyPressed();
    static void SetBackKeyPressed(bool pressed);

    /// Each operation below that draws calls it too.
    static void setGUIScale();
    /// In pixels.
    static Rect ScaleRect(Rect rect);

    /// Whether the first touch ended here, as a single tap, in this frame. It holds in all of the frame's GUI events.
    /// Only touches that nothing of the interface took count: a tap on a control is not a tap on what lies below.
    static bool Contains(Rect rect);
    static bool Contains(float x, float y, float w, float h) { return Contains({x, y, w, h}); }
    /// Whether the first touch, in any phase, is here.
    static bool Contains_POS(Rect rect);

    /// With `touchEnabled` it also fires for a tap that another control took. The sound plays at `soundObject`, or
    /// at the game manager.
    static bool Button(float x, float y, float w, float h, IMAGE_TYPE normal, IMAGE_TYPE active,
                       bool touchEnabled = false, Ref<Node> soundObject = {}, std::string_view text = {});
    static bool Button(float x, float y, float w, float h, std::string_view text);
    static bool Button(float x, float y, float w, float h, std::string_view text, const Style& style);
    static bool Button(Rect r, IMAGE_TYPE normal, IMAGE_TYPE active, bool touchEnabled = false) {
        return Button(r.x, r.y, r.width, r.height, normal, active, touchEnabled);
    }
    static bool InvisibleButton(Rect r) { return Button(r.x, r.y, r.width, r.height, {}, Style{}); }
    /// An invisible button of the match below the interface: it takes a tap that no control took, and leaves the
    /// touch to the match, which may drag with it.
    static bool WorldButton(Rect r);
    static bool RepeatButton(float x, float y, float w, float h, IMAGE_TYPE normal, IMAGE_TYPE active,
                             std::string_view text = {});
    /// Both answer the new value.
    static bool ToggleButton(float x, float y, float w, float h, IMAGE_TYPE off, IMAGE_TYPE on, bool flag,
                             Ref<Node> soundObject = {});
    static bool ToggleButton(float x, float y, float w, float h, std::string_view onText, std::string_view offText,
                             bool flag, Ref<Node> soundObject = {});

    static void DrawTexture(float x, float y, float w, float h, IMAGE_TYPE id);
    static void DrawTexture(float x, float y, float w, float h, const ui::Sprite& texture);

    static void Label(float x, float y, float w, float h, std::string_view text, int fontSize, Color color = kWhite,
                      ui::Anchor alignment = ui::Anchor::TopLeft);
    /// At the size of the last label.
    static void Label(float x, float y, float w, float h, std::string_view text);

    /// A group on a background, which `contents` fills when it is called with the `id`.
    static void Window(int id, Rect rect, const std::function<void(int)>& contents, std::string_view title,
                       const Style& style);
    /// What is drawn in a group counts from its corner, and is clipped to it.
    static void BeginGroup(float x, float y, float w, float h, std::string_view text = {});
    static void EndGroup();
};

}  // namespace wick::game

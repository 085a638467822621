#pragma once

#include <string_view>

namespace wick::ui {

/// One of nine places in a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

constexpr float Across(Anchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) / 2;
}

constexpr float Down(Anchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    return static_cast<float>(row) / 2;
}

constexpr std::string_view kDefaultFont = "fonts/body.otf";

struct TextStyle {
    std::string_view font = kDefaultFont;  // an asset path that outlives the style
    float size = 24;                       // the em, in canvas units
    Anchor alignment = Anchor::Centre;
    bool wrap = false;
    bool shrinkToFit = true;
    bool slanted = false;
    bool shadow = false;
    float tracking = 0;        // ems added between letters
    float lineSpacing = 1.3f;  // ems

    bool operator==(const TextStyle&) const = default;
};

}  // namespace wick::ui

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/ui/text_style.h"

namespace wick::ui {

class Font;

/// A text shaped, broken into lines and placed in a rectangle whose top left is the origin.
struct TextLayout {
    struct Glyph {
        std::uint32_t id = 0;
        Vec2 pen;                    // on the baseline
        std::optional<Color> color;  // from a colour tag
    };

    Font* font = nullptr;
    float size = 0;  // after shrinking
    Vec2 extent;
    std::vector<Glyph> glyphs;
    std::vector<std::string> lines;  // the words of each line, without markup
};

/// The only markup is <color=#rrggbb> or <color=#rrggbbaa>, up to </color>.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 room);
std::string WithoutMarkup(std::string_view text);

}  // namespace wick::ui

/*
 * Shapes a text's words on demand and keeps each result until the words, style or room change.
 * Measuring and drawing keep a cache each, as they ask for different styles and rooms and would
 * otherwise keep replacing each other's.
 */
#include "engine/ui/text.h"

#include "engine/ui/font/text_layout.h"
#include "engine/ui/painter.h"

namespace wick::ui {

struct Text::Shaped {
    std::string text;
    TextStyle style;
    Vec2 room;
    TextLayout layout;
};

Text::Text() = default;

Text::~Text() = default;

const Text::Shaped& Text::Shape(std::unique_ptr<Shaped>& cache, const TextStyle& as, Vec2 room) const {
    if (!cache || cache->text != text || cache->style != as || cache->room != room) {
        cache = std::make_unique<Shaped>(Shaped{text, as, room, LayOutText(text, as, room)});
    }
    return *cache;
}

Vec2 Text::Measure(float width) const {
    TextStyle unshrunk = style;
    unshrunk.shrinkToFit = false;
    // Without wrapping the width is passed as 0, so a change of width alone does not reshape.
    return Shape(measured_, unshrunk, {style.wrap ? width : 0, 0}).layout.extent;
}

void Text::Draw(Painter& painter, Vec2 size) {
    if (!text.empty()) painter.Write(Shape(drawn_, style, size).layout, style, color);
}

}  // namespace wick::ui

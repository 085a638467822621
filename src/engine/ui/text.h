#pragma once

#include <memory>
#include <string>

#include "engine/ui/widget.h"

namespace wick::ui {

/// Words in a box. Setting `text` costs only the copy: it is shaped when drawn, and again only after a change.
/// It may hold line breaks and <color=#rrggbb> or <color=#rrggbbaa> up to </color>.
class Text : public Widget {
public:
    Text();
    ~Text() override;

    Vec2 Measure(float width) const override;
    void Draw(Painter& painter, Vec2 size) override;

    std::string text;
    Color color = kWhite;
    TextStyle style;
    /// A localisation key. When set, `text` follows it at every change of language or tables.
    std::string term;

private:
    struct Shaped;

    const Shaped& Shape(std::unique_ptr<Shaped>& cache, const TextStyle& as, Vec2 room) const;

    std::unique_ptr<Shaped> drawn_;
    mutable std::unique_ptr<Shaped> measured_;
};

}  // namespace wick::ui

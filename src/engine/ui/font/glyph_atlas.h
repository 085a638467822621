#pragma once

#include <compare>
#include <cstdint>
#include <map>

#include "engine/base/maths.h"
#include "engine/render/texture.h"

namespace wick::ui {

class Font;

/// Glyphs rasterised at the very size they are shown, so that text is sharp in any window.
class GlyphAtlas {
public:
    static constexpr int kShiftSteps = 3;

    struct Key {
        Font* font = nullptr;
        std::uint32_t glyph = 0;
        int emPixels = 0;
        int shift = 0;  // in steps of a pixel over `kShiftSteps`
        bool slanted = false;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Rect pixels;  // relative to the pen on the baseline
        Rect uv;
    };

    /// A full atlas starts a new texture, so ask for `Texture` after this.
    Entry Find(const Key& key);
    const render::TexturePtr& Texture() const { return texture_; }

private:
    struct Cell {
        int x = 0, y = 0;
    };

    Cell Reserve(int width, int height);

    render::TexturePtr texture_;
    std::map<Key, Entry> entries_;
    Cell cursor_;
    int shelfHeight_ = 0;
};

}  // namespace wick::ui

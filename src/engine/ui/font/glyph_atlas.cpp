/*
 * Keeps rasterised glyphs in one square alpha texture, packed from the top in shelves. Find
 * rasterises a key it has not seen, writes it into a cell from Reserve and remembers where it
 * lies. When the texture is full, all entries are dropped along with it and glyphs are added
 * afresh as they are asked for.
 */
#include "engine/ui/font/glyph_atlas.h"

#include <algorithm>

#include "engine/ui/font/font.h"

namespace wick::ui {
namespace {

constexpr int kSide = 2048;
constexpr int kGutter = 2;  // keeps a scaled glyph from picking up its neighbours

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Key& key) {
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

    const Font::Bitmap bitmap =
        key.font->Rasterise(key.glyph, key.emPixels, static_cast<float>(key.shift) / kShiftSteps, key.slanted);
    // Blank glyphs, such as spaces, are remembered as empty entries so that they are not
    // rasterised again. Oversized ones stop here too, so Reserve only gets sizes that fit an empty
    // texture.
    if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) + kGutter > kSide) return entries_[key] = {};

    const Cell cell = Reserve(bitmap.width + kGutter, bitmap.height + kGutter);
    const int x = cell.x + kGutter / 2, y = cell.y + kGutter / 2;
    texture_->WriteAlpha(x, y, bitmap.width, bitmap.height, bitmap.coverage.data(), bitmap.width);
    const auto scaled = [&](int left, int top, float by) {
        return Rect{left * by, top * by, bitmap.width * by, bitmap.height * by};
    };
    // The bitmap's top counts upwards from the baseline while rectangles run downwards, hence the
    // minus sign.
    return entries_[key] = {scaled(bitmap.left, -bitmap.top, 1), scaled(x, y, 1.0f / kSide)};
}

GlyphAtlas::Cell GlyphAtlas::Reserve(int width, int height) {
    // A new shelf starts below the tallest cell of the last one.
    if (cursor_.x + width > kSide) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (!texture_ || cursor_.y + height > kSide) {
        // What this frame has already drawn keeps the old texture alive.
        *this = {};
        texture_ = render::Texture::AlphaAtlas(kSide, kSide);
    }
    const Cell corner = cursor_;
    cursor_.x += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return corner;
}

}  // namespace wick::ui

/*
 * Paints an image in layers from back to front: shadow, fill, shine and outline. Before that, the
 * picture is fitted by changing either the area it covers or the part of it that is shown. A
 * partly filled image is drawn as a sweep alone, without the other layers.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace wick::ui {
namespace {

constexpr Color kShadowColor{0, 0.01f, 0.05f, 0.55f};
constexpr float kShineAlpha = 0.14f;

void FitPicture(Paint& paint, Fit fit) {
    const Vec2 picture =
        paint.uv.Size() * Vec2{static_cast<float>(paint.texture->Width()), static_cast<float>(paint.texture->Height())};
    if (picture.x <= 0 || picture.y <= 0) return;
    if (fit == Fit::Contain) {
        paint.area = FitInside(picture, paint.area);
    } else if (fit == Fit::Cover) {
        // Cover trims the picture, not the box: a 100 by 100 picture in a 200 by 100 box shows its
        // full width and the middle half of its height.
        const Vec2 texels{picture.x / paint.uv.width, picture.y / paint.uv.height};
        paint.uv = FitInside({paint.area.width / texels.x, paint.area.height / texels.y}, paint.uv);
    }
    // A part within 0 to 1, with 0.01 to spare for rounding, comes through the overlap unchanged.
    // Anything beyond makes the texture repeat.
    if (Overlap(paint.uv, {-0.01f, -0.01f, 1.02f, 1.02f}).Size() != paint.uv.Size()) {
        paint.texture->wrap = render::TextureWrap::Repeat;
    }
}

}  // namespace

Rect FitInside(Vec2 shape, Rect room) {
    // The smaller ratio lets both sides fit. Both sides of the shape divide, so neither may be
    // zero.
    const Vec2 size = shape * std::min(room.width / shape.x, room.height / shape.y);
    const Vec2 corner = room.Centre() - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

void Image::Draw(Painter& painter, Vec2 size) {
    Paint paint{{0, 0, size.x, size.y}, color, color * shade, sprite.Texture(), uvRect};
    // A sprite whose texture is absent draws nothing, where no sprite at all means a plain shape.
    if (IsEmpty(paint.area) || (sprite && !paint.texture)) return;
    if (paint.texture) FitPicture(paint, fit);
    if (fillAmount < 1) return painter.FillSweep(paint, fillAmount);

    const Outline outline = RoundedOutline(paint.area, radius, slant);
    if (shadow > 0) painter.Glow(RoundedOutline({0, shadow / 3, size.x, size.y}, radius, slant), shadow, kShadowColor);
    if (color.a > 0) radius > 0 || slant != 0 ? painter.Fill(outline, paint) : painter.FillRect(paint);
    if (shineColor) painter.Fill(outline, {paint.area, shineColor->WithAlpha(0), shineColor->WithAlpha(kShineAlpha)});
    if (outlined) painter.Stroke(outline, outlineWidth, outlineColor);
}

}  // namespace wick::ui

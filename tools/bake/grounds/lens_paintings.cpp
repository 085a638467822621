/*
 * Paints two small textures, one by scattering soft specks with a seeded Dice and one by computing
 * a colour for each texel.
 */
#include "canvas.h"
#include "noise.h"
#include "paintings.h"

namespace wick::bake {

render::Image PaintLensDirt() {
    Canvas canvas(512, 288, {0.05f, 0.05f, 0.05f, 1});
    Dice dice(21);
    for (int speck = 0; speck < 170; ++speck) {
        const vec2 place{dice.Between(0, 512), dice.Between(0, 288)};
        // The product of two draws runs from 1.5 to 16 but favours small specks over large ones.
        const float radius = dice.Between(1.5f, 4) * dice.Between(1, 4);
        const Rgb tint = glm::mix(Hex(0xffe4c0), Hex(0xc0d8ff), dice.Between(0, 1));
        canvas.Stroke(place, place, radius, {tint, dice.Between(0.1f, 0.45f)}, 2.5f);
    }
    return canvas.ToImage();
}

render::Image PaintColourGrade() {
    constexpr int kSteps = 16;
    Canvas canvas(kSteps * kSteps, kSteps);
    canvas.Shade([](vec2 share) {
        const glm::ivec2 texel = share * vec2(kSteps * kSteps, kSteps);
        // The colour cube is laid out as 16 tiles in a row: red runs across a tile, green over the
        // rows, and blue picks the tile. Texel (37, 5) is cell (5, 5, 2).
        const glm::ivec3 cell(texel.x % kSteps, texel.y, texel.x / kSteps);
        const Rgb color = Rgb(cell) / static_cast<float>(kSteps - 1);
        Rgb curved = glm::mix(color, glm::smoothstep(Rgb(0), Rgb(1), color), 0.3f);
        const float light = glm::dot(color, Rgb(0.3f, 0.59f, 0.11f));
        // Contrast alone would turn the turf lime, so greens are led towards emerald.
        curved += Rgb(-0.06f, -0.09f, 0.1f) * glm::max(color.g - glm::max(color.r, color.b), 0.0f);
        const Rgb tone = glm::mix(Rgb(-0.008f, 0.004f, 0.026f), Rgb(0.048f, 0.016f, -0.024f), light);
        return Rgba(curved + tone, 1);
    });
    return canvas.ToImage();
}

}  // namespace wick::bake

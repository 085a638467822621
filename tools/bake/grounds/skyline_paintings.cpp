/*
 * Paints the clouds, trees, lit windows and lamp glow that surround a ground. Clouds and glow are
 * formulas evaluated for each pixel, while trees and windows are built up from strokes, dots and
 * boxes placed with a seeded Dice. In those, later marks cover earlier ones and each draw depends
 * on how many came before, so the order of the calls is part of the picture.
 */
#include <cmath>

#include "canvas.h"
#include "noise.h"
#include "paintings.h"

namespace wick::bake {
namespace {

constexpr float kTreeCell = 256;  // pixels

/// The thickness of a flat layer of cloud, in the direction of a bearing and an elevation.
float CloudAt(float bearing, float elevation) {
    // The distance is 0 overhead and 2.6 / 0.3 = 8.7 at the horizon, where the added 0.3 keeps it
    // finite. Taking sine and cosine of the bearing makes the left and right edges of the picture
    // meet.
    const float distance = 2.6f * std::cos(elevation) / (std::sin(elevation) + 0.3f);
    const vec2 place = vec2(std::sin(bearing), std::cos(bearing)) * distance + 50.0f;
    return Turbulence(place, 6, 0.52f) - 0.16f;
}

void PaintBroadleaf(Canvas& canvas, Dice& dice) {
    canvas.Stroke({128, 256}, {126, 150}, 6, {Hex(0x3e3226), 1});
    for (int bough = 0; bough < 46; ++bough) {
        const float angle = dice.Between(0, glm::two_pi<float>());
        // Boughs go from the rim inwards, so the inner ones are painted on top. The square root
        // spreads them evenly over the crown instead of crowding its middle.
        const float reach = std::sqrt(1 - static_cast<float>(bough) / 46);
        const vec2 centre = vec2(128, 118) + vec2(std::cos(angle) * 92, std::sin(angle) * 80) * reach;
        for (int leaf = 0; leaf < 110; ++leaf) {
            const vec2 offset{dice.Between(-1, 1), dice.Between(-1, 1)};
            if (glm::length(offset) > 1) continue;
            // y grows downwards, so leaves high on a bough, and boughs high in the crown, come out
            // lighter. At offset (0, -0.5) on a bough at y 118 this is 0.45 + 0.17 = 0.62.
            const float sunlit = 0.45f - 0.34f * offset.y - 0.1f * offset.x + (118 - centre.y) / 330;
            const Rgb color = glm::mix(Hex(0x1f3a1e), Hex(0x76994a), sunlit + dice.Between(-0.14f, 0.14f));
            canvas.Dot(centre + offset * vec2(27, 21), dice.Between(2, 4.4f), {color, 1});
        }
    }
}

void PaintPalm(Canvas& canvas, Dice& dice) {
    const vec2 crown(kTreeCell + 134, 78);
    canvas.Stroke({kTreeCell + 124, 256}, {kTreeCell + 127, 160}, 4.6f, {Hex(0x77644a), 1});
    canvas.Stroke({kTreeCell + 127, 160}, crown, 3.8f, {Hex(0x6b5940), 1});
    for (int frond = 0; frond < 20; ++frond) {
        // As 7 and 20 share no factor, this visits each of the 20 angles once, in the order 0, 7,
        // 14, 1. Fronds that are neighbours are therefore not painted one after another.
        const float angle = glm::radians(-30 + 240 * static_cast<float>(frond * 7 % 20) / 19);
        const Rgb color = glm::mix(Hex(0x27461f), Hex(0x6c9140), dice.Between(0, 1));
        for (int step = 1; step <= 24; ++step) {
            const float along = static_cast<float>(step) / 24;
            // The square makes a frond droop more towards its tip, by up to 36 pixels.
            const vec2 spine =
                crown + vec2(std::cos(angle), -std::sin(angle)) * (88 * along) + vec2(0, 36 * along * along);
            const vec2 leaflet(std::cos(angle) * 4, 3 + 11 * std::sin(along * glm::pi<float>()));
            canvas.Stroke(spine, spine + leaflet, 1.7f, {color, 1});
        }
    }
}

}  // namespace

render::Image PaintClouds() {
    Canvas canvas(2048, 512);
    canvas.Shade([](vec2 share) {
        const float bearing = share.x * glm::two_pi<float>();
        const float elevation = (1 - share.y) * glm::half_pi<float>();
        const float thickness = CloudAt(bearing, elevation);
        // A cloud is bright where the sky just above it is clearer, and grey along its base.
        const float sunlit = 0.72f + 1.1f * (thickness - CloudAt(bearing, elevation + 0.022f)) - 0.45f * thickness;
        // Cover fades out towards the horizon, so no hard edge shows along the bottom of the
        // picture.
        const float cover = glm::smoothstep(0.0f, 0.42f, thickness) * glm::smoothstep(0.01f, 0.14f, elevation);
        return Rgba(Rgb(sunlit), cover);
    });
    return canvas.ToImage();
}

render::Image PaintTrees() {
    Canvas canvas(kTreeCell * 2, kTreeCell);
    Dice dice(11);
    // Both trees draw from the same dice, so a change to the number of draws here also alters the
    // palm.
    PaintBroadleaf(canvas, dice);
    PaintPalm(canvas, dice);
    return canvas.ToImage();
}

render::Image PaintLitWindows() {
    constexpr int kAcross = 16;
    constexpr float kCell = 16;
    Canvas canvas(kAcross * kCell, kAcross * kCell);
    Dice dice(5);
    for (int window = 0; window < kAcross * kAcross; ++window) {
        if (!dice.Chance(0.36f)) continue;
        const Rgb lamp = dice.Chance(0.75f) ? Hex(0xffd28c) : Hex(0xcfe4ff);
        // Window 37 is in column 5 of row 2, so its box starts at (83, 36). The offsets leave
        // equal margins on opposite sides of a cell.
        canvas.Box(vec2(window % kAcross, window / kAcross) * kCell + vec2(3, 4), {10, 8},
                   {lamp, dice.Between(0.25f, 0.8f)});
    }
    return canvas.ToImage();
}

render::Image PaintGlow() {
    Canvas canvas(256, 256);
    canvas.Shade([](vec2 share) {
        const vec2 offset = share * 2.0f - 1.0f;
        const float radius = glm::length(offset);
        // The cosine of three times the angle peaks six times round the circle, and the high power
        // narrows those peaks to thin rays.
        const float rays = std::pow(std::abs(std::cos(std::atan2(offset.y, offset.x) * 3)), 24.0f);
        const float halo = 0.9f * std::exp(-radius * radius * 34) + (0.5f + 0.22f * rays) * std::exp(-radius * 3.6f);
        // The edges run backwards, which gives 1 within a radius of 0.55 and 0 from 1 outwards, so
        // the square outline of the panel stays invisible.
        return Rgba(1, 1, 1, halo * glm::smoothstep(1.0f, 0.55f, radius));
    });
    return canvas.ToImage();
}

}  // namespace wick::bake

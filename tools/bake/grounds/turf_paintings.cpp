/*
 * Paints two pictures of the turf from layered noise: a square of outfield grass and the worn
 * pitch. Both shade each pixel from its share of the canvas, 0 to 1. The pitch first turns that
 * share into a place measured from its own centre, with y along its length, and PaintFootmarks
 * then strokes over the result, so it has to come second. Wear is shared: it darkens the soil and
 * also decides where footmarks gather.
 */
#include <cmath>

#include "canvas.h"
#include "noise.h"
#include "paintings.h"
#include "scenes/ground_assets.h"

namespace wick::bake {
namespace {

constexpr glm::ivec2 kPitchPixels{512, 2048};
constexpr float kPitchHalfWidth = 1.52f;
constexpr float kPitchHalfLength = 11.3f;

constexpr Rgb kClay = Hex(0xbba878);
constexpr Rgb kRolledGrass = Hex(0x9ca062);
constexpr Rgb kDust = Hex(0xc7b890);
constexpr Rgb kScuffed = Hex(0x8a704c);

/// 1 at the middle of an oval, falling to 0 at its edge.
float Patch(vec2 place, vec2 centre, vec2 radii) {
    // The edges run backwards, so the value falls as distance grows: 1 within a fifth of the
    // radius, 0.5 at 0.6 of it, 0 from the rim outwards.
    return glm::smoothstep(1.0f, 0.2f, glm::length((place - centre) / radii));
}

/// Where feet land: the batsman's crease, and the bowler's stride and follow-through on either side of the stumps.
float Wear(vec2 place) {
    // Folding both axes lets one set of patches serve both ends and both sides. The maximum keeps
    // overlapping patches from adding up past 1.
    const vec2 mirrored = glm::abs(place);
    return std::max({Patch(mirrored, {0.1f, 9.1f}, {0.95f, 1.0f}), Patch(mirrored, {0.72f, 9.7f}, {0.5f, 2.3f}),
                     0.75f * Patch(mirrored, {0.92f, 7.2f}, {0.5f, 2.0f})});
}

Rgba PitchAt(vec2 place) {
    const float grain = Turbulence(place * vec2(26, 9), 3, 0.85f);
    const float mottle = Turbulence(place * vec2(2.4f, 0.8f), 4, 0.65f);
    // Scaled by 7 across but only 0.06 along, the noise stretches into long streaks.
    const float rollerLines = Turbulence(place * vec2(7, 0.06f), 3, 0.7f);

    const float towardsEdge = glm::smoothstep(0.7f, 1.6f, std::abs(place.x));
    const float grassy = 0.2f + 0.5f * towardsEdge + 0.3f * mottle + 0.16f * rollerLines + 0.14f * grain;
    Rgb color = glm::mix(kClay, kRolledGrass, glm::clamp(grassy, 0.0f, 1.0f));
    color = glm::mix(color, kDust, 0.5f * Patch(glm::abs(place), {0, 5.4f}, {1.0f, 3.6f}));
    color = glm::mix(color, kScuffed, glm::clamp(Wear(place) * (0.5f + 0.4f * mottle + 0.3f * grain), 0.0f, 1.0f));

    // A crack runs where the noise passes through zero: full at 0, gone once it is 0.03 away.
    const float crack = glm::smoothstep(0.03f, 0.0f, std::abs(Turbulence(place * vec2(3, 1.7f) + 40.0f, 3)));
    color *= 1 + 0.04f * grain + 0.02f * rollerLines - 0.1f * crack * (1 - towardsEdge);

    // Both measures are 0 on the outline, where opacity is one half. Without noise the side is
    // opaque at 1.40 and clear at 1.64. The larger measure decides, and runUp keeps worn ground
    // visible past the ends.
    const float beyondSide = (std::abs(place.x) - kPitchHalfWidth + 0.04f * grain + 0.03f * mottle) / 0.12f;
    const float beyondEnd = (std::abs(place.y) - kPitchHalfLength + 0.3f * grain + 0.3f * mottle) / 0.8f;
    const float runUp = Patch(glm::abs(place), {0.75f, 11.2f}, {0.6f, 2.2f}) * (0.75f + 0.5f * grain);
    return {color, std::max(glm::smoothstep(1.0f, -1.0f, std::max(beyondSide, beyondEnd)), runUp)};
}

void PaintFootmarks(Canvas& canvas) {
    const vec2 pixelsPerUnit = vec2(kPitchPixels) / kPitchPicture;
    const auto toPixels = [&](vec2 place) { return place * pixelsPerUnit + vec2(kPitchPixels) / 2.0f; };
    Dice dice(3);
    for (int attempt = 0; attempt < 5000; ++attempt) {
        const vec2 place{dice.Between(-1.4f, 1.4f), dice.Between(-11.5f, 11.5f)};
        // Full wear keeps about 56 tries in 100, bare turf fewer than 1, which leaves a few stray
        // marks.
        if (!dice.Chance(Wear(place) * 0.55f + 0.008f)) continue;
        const vec2 toe = place + vec2{dice.Between(-0.07f, 0.07f), dice.Between(0.08f, 0.24f)};
        const Rgb color = dice.Chance(0.35f) ? kDust : kScuffed * 0.82f;
        canvas.Stroke(toPixels(place), toPixels(toe), dice.Between(2, 5), {color, dice.Between(0.15f, 0.45f)}, 3);
    }
    for (const float end : {-1.0f, 1.0f})
        for (const float guard : {-0.11f, 0.0f, 0.11f})
            canvas.Stroke(toPixels({guard, end * 8.5f}), toPixels({guard, end * 9.3f}), 1.6f, {kScuffed * 0.7f, 0.6f});
}

}  // namespace

render::Image PaintGrass() {
    Canvas canvas(512, 512);
    canvas.Shade([](vec2 share) {
        // Coarse octaves are nearly as strong as fine ones, so that some grain is left at any distance.
        const float clumps = Turbulence(share * vec2(16, 8), 4, 1.1f, {16, 8});
        // The last argument repeats the scale of the noise. Change the two together, or opposite
        // edges of the picture may no longer match.
        const float blades = Turbulence(share * vec2(256, 96), 2, 0.9f, {256, 96});
        const float dry = Turbulence(share * vec2(12, 6) + 5.0f, 5, 0.85f, {12, 6});
        const float level = 1 + 0.055f * clumps + 0.11f * blades;
        return Rgba(Rgb(1 + 0.075f * dry, 1 + 0.02f * dry, 1 + 0.05f * dry) * level * ground::kGrassLevel, 1);
    });
    return canvas.ToImage();
}

render::Image PaintPitch() {
    Canvas canvas(kPitchPixels.x, kPitchPixels.y);
    canvas.Shade([](vec2 share) { return PitchAt((share - 0.5f) * kPitchPicture); });
    PaintFootmarks(canvas);
    return canvas.ToImage();
}

}  // namespace wick::bake

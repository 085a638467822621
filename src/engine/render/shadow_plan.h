#pragma once

#include <span>
#include <vector>

#include "engine/render/drawables.h"

namespace wick::render {

/// Shadows fall only on the ground, so no surface pays for a shadow map. Each figure is flattened along the light
/// into a tile of an atlas, and the tile is laid on the ground, blurred more the farther it is from the feet.
struct ShadowPlan {
    static constexpr int kAtlasSize = 1024;
    static constexpr int kTileSize = 128;

    std::vector<glm::vec2> silhouetteVertices;  // 0 to 1 across the atlas
    std::vector<std::uint32_t> silhouetteIndices;
    std::vector<Vertex> groundVertices;  // as GroundShadow.glsl reads them
    std::vector<std::uint32_t> groundIndices;
    int tileCount = 0;
};

struct ShadowLight {
    glm::vec3 direction{0, -1, 0};  // the way it shines
    float strength = 0;
    int count = 1;  // lights like it, evenly spread around the ground
};

ShadowPlan PlanShadows(const View& view, std::span<const Drawable> drawables, const ShadowLight& light);

}  // namespace wick::render

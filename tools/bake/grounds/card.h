#pragma once

#include <array>

#include "engine/render/image.h"
#include "ground_model.h"
#include "ground_plan.h"

namespace wick::bake {

struct CardTextures {
    std::array<render::Image, ground::kSurfaceCount> surfaces;  // empty for one that has none
    render::Image crowdMask;
    render::Image clouds;
};

/// The ground from the air on a fine day. It is rasterised here, because a build cannot count on a graphics driver.
render::Image PaintCard(const GroundPlan& plan, const GroundModel& ground, const CardTextures& textures);

}  // namespace wick::bake

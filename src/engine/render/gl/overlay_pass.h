#pragma once

#include "engine/render/gl/device.h"

namespace wick::render::gl {

/// Draws the list over what the current target, of `size` pixels, already shows.
void DrawOverlay(Device& device, const DrawList& list, glm::ivec2 size);

}  // namespace wick::render::gl

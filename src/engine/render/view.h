#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace wick::render {

class Camera;

/// A camera as it stands for one drawn picture.
struct View {
    View(const Camera& camera, float screenShare);

    /// The far plane is not tested: the sky's flares lie beyond it.
    bool Sees(const BoundingSphere& sphere) const;
    /// For a box in the space that `model` places.
    bool Sees(const BoundingBox& box, const glm::mat4& model) const;
    /// How much of the screen's height the sphere spans.
    float ScreenHeightOf(const BoundingSphere& sphere) const;
    bool ShowsLayer(int layer) const { return ((cullingMask >> layer) & 1u) != 0; }

    glm::vec3 eye;
    glm::mat3 orientation;
    glm::mat4 viewProjection;
    std::uint32_t cullingMask;

private:
    std::array<glm::vec4, 4> sides_;  // planes, facing inwards
    float magnification_;
    bool orthographic_;
};

}  // namespace wick::render

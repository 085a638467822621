#pragma once

#include <span>
#include <vector>

#include "engine/render/drawables.h"

namespace wick::render {

/// One sub-mesh to draw.
struct DrawCall {
    const Mesh* mesh = nullptr;
    std::size_t level = 0;
    SubMesh part;
    const Material* material = nullptr;
    glm::mat4 model{1};
    const Drawable* posed = nullptr;  // for a skinned mesh
    float distance = 0;
};

/// All that one view sees, in the order to draw it: by blend, and the rigid before the skinned.
struct DrawPlan {
    std::vector<DrawCall> calls;
    std::vector<MeshPtr> ribbons;  // the trails, which are shaped for this view
    MaterialPtr emptySlot = Material::Lit(nullptr, {0.6f, 0.6f, 0.6f, 1});
    MaterialPtr plainTrail = Material::Unlit(nullptr);
};

DrawPlan PlanView(const View& view, std::span<const Drawable> drawables);

/// The enabled cameras that add to the frame, in drawing order.
std::vector<const Camera*> CamerasToDraw();

}  // namespace wick::render

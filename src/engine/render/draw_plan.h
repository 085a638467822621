#pragma once

#include <optional>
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
    /// Where a skinned mesh's vertices start in the plan's `posedVertices`.
    std::optional<std::size_t> firstPosedVertex;
    float distance = 0;
};

/// All that one view sees, in the order to draw it.
struct DrawPlan {
    std::vector<DrawCall> calls;
    std::vector<Vertex> posedVertices;
    std::vector<MeshPtr> ribbons;  // the trails, which are shaped for this view
    MaterialPtr emptySlot = Material::Lit(nullptr, {0.6f, 0.6f, 0.6f, 1});
    MaterialPtr plainTrail = Material::Unlit(nullptr);
};

DrawPlan PlanView(const View& view, std::span<const Drawable> drawables);

/// The enabled cameras that add to the frame, in drawing order.
std::vector<const Camera*> CamerasToDraw();

}  // namespace wick::render

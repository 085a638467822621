#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"

namespace wick::render {

/// An enabled mesh renderer where it stands in the frame being drawn.
struct Drawable {
    const MeshRenderer* renderer = nullptr;
    PoseSource* pose = nullptr;
    glm::mat4 model{1};
    BoundingSphere bounds;  // in the world
    int layer = 0;
};

std::vector<Drawable> GatherDrawables();

/// The level of detail for a mesh that spans `screenHeight` of the screen. The mesh has at least one.
std::size_t ChooseLevel(const MeshData& mesh, float screenHeight);

/// Appends the level's vertices, posed if the drawable has a pose, in the space of its node.
/// Skinning is done here and not in a shader: a software rasteriser runs it several times more slowly.
void AppendPosedVertices(const Drawable& drawable, const MeshLevel& level, std::vector<Vertex>& out);

}  // namespace wick::render

/*
 * Turns the live mesh renderers into a flat list for one frame, each entry with its world matrix
 * and world bounds, and then answers two questions about an entry: which level of detail to use,
 * and where its skinned vertices lie. GatherDrawables drops renderers without a mesh or without
 * levels, which gives ChooseLevel the one level it needs. The entries hold raw pointers to
 * renderers and poses, so the list must not outlive them.
 */
#include "engine/render/drawables.h"

#include <algorithm>

#include "engine/render/glm_bridge.h"
#include "engine/render/interpolated.h"
#include "engine/render/render_settings.h"
#include "engine/scene/node.h"

namespace wick::render {
namespace {

constexpr float kDetailedReach = 1.5f;  // how much farther a detailed device keeps each level

}  // namespace

std::vector<Drawable> GatherDrawables() {
    std::vector<Drawable> drawables;
    for (const MeshRenderer* renderer : LiveList<MeshRenderer>::All()) {
        if (!renderer->mesh || renderer->mesh->Data().levels.empty()) continue;
        const Pose pose = DrawnPose(renderer->node());
        // The largest axis keeps the sphere around an unevenly stretched mesh: a scale of (1, -3,
        // 2) multiplies the radius by 3.
        const float scale = std::max({std::abs(pose.scale.x), std::abs(pose.scale.y), std::abs(pose.scale.z)});
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        const BoundingSphere& local = skinned ? skinned->bounds : renderer->mesh->Bounds();
        const glm::mat4 model = ToGlm(pose);
        drawables.push_back({renderer,
                             skinned ? skinned->pose.get() : nullptr,
                             model,
                             {model * glm::vec4(local.centre, 1), local.radius * scale},
                             renderer->node().Layer()});
    }
    return drawables;
}

std::size_t ChooseLevel(const MeshData& mesh, float screenHeight) {
    if (RenderSettings::Current().shaderLevelOfDetail >= RenderSettings::kDetailedShaderLevel)
        screenHeight *= kDetailedReach;
    // With limits of 0.5 and 0.2 on the first two of three levels, a height of 0.4 gives level 1,
    // but on a detailed device it counts as 0.6 and gives level 0. The last level's limit is not
    // read.
    std::size_t level = 0;
    while (level + 1 < mesh.levels.size() && screenHeight < mesh.levels[level].minScreenHeight) ++level;
    return level;
}

void AppendPosedVertices(const Drawable& drawable, const MeshLevel& level, std::vector<Vertex>& out) {
    const std::size_t first = out.size();
    out.insert(out.end(), level.vertices.begin(), level.vertices.end());
    const std::span<const glm::mat4> bones = drawable.pose ? drawable.pose->SkinMatrices() : std::span<glm::mat4>();
    if (bones.empty()) return;

    // An index beyond the pose's bones falls back to the last bone instead of reading past the
    // matrices.
    const auto bone = [&](std::size_t index) -> const glm::mat4& { return bones[std::min(index, bones.size() - 1)]; };
    for (std::size_t i = 0; i < level.skin.size(); ++i) {
        const auto& [indices, weights] = level.skin[i];
        glm::mat4 blend = bone(indices[0]) * weights[0];
        for (std::size_t k = 1; k < weights.size(); ++k)
            if (weights[k] > 0) blend += bone(indices[k]) * weights[k];
        Vertex& vertex = out[first + i];
        vertex.position = blend * glm::vec4(vertex.position, 1);
        // A w of 0 keeps the bones' translation out of the normal.
        vertex.normal = blend * glm::vec4(vertex.normal, 0);
    }
}

}  // namespace wick::render

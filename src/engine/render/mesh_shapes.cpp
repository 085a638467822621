/*
 * Builds simple shapes as single mesh levels. Quads and boxes are made of faces from AddFace, the
 * sphere from a grid of rings and segments, and AsOnePart closes each shape with one sub-mesh over
 * all its indices, in material slot 0.
 */
#include "engine/render/mesh_shapes.h"

#include <cmath>
#include <numbers>

namespace wick::render {
namespace {

// The normal is cross(up, right), the side the triangles face too: right +x and up +y face -z.
// Both must be perpendicular and of length 1 for a unit normal.
void AddFace(MeshLevel& level, glm::vec3 centre, glm::vec3 right, glm::vec3 up) {
    const auto first = static_cast<std::uint32_t>(level.vertices.size());
    for (const glm::vec2 uv : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)})
        level.vertices.push_back({centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), glm::cross(up, right), uv});
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) level.indices.push_back(first + corner);
}

MeshLevel AsOnePart(MeshLevel level) {
    level.subMeshes = {{0, static_cast<std::uint32_t>(level.indices.size()), 0}};
    return level;
}

}  // namespace

MeshLevel QuadShape(glm::vec3 right, glm::vec3 up) {
    MeshLevel level;
    AddFace(level, glm::vec3(0), right, up);
    return AsOnePart(std::move(level));
}

MeshLevel BoxShape() {
    MeshLevel level;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            glm::vec3 normal(0);
            normal[axis] = side;
            // Up must not be parallel to the normal, so the faces across y take z instead. Passing
            // cross(normal, up) as right makes AddFace's normal come out as the outward one.
            const glm::vec3 up = axis == 1 ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            AddFace(level, normal / 2.0f, glm::cross(normal, up), up);
        }
    }
    return AsOnePart(std::move(level));
}

MeshLevel SphereShape(int segments, int rings) {
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    MeshLevel level;
    // Both loops include their end: the last column repeats the first one's places with u = 1, so
    // the texture does not run backwards across the seam. 20 segments and 12 rings give 21 * 13 =
    // 273 vertices.
    for (int ring = 0; ring <= rings; ++ring) {
        for (int segment = 0; segment <= segments; ++segment) {
            const glm::vec2 uv = glm::vec2(segment, ring) / glm::vec2(segments, rings);
            const float around = uv.x * 2 * kHalfTurn;
            const float radius = std::sin(uv.y * kHalfTurn);
            const glm::vec3 normal(radius * std::cos(around), -std::cos(uv.y * kHalfTurn), radius * std::sin(around));
            level.vertices.push_back({normal / 2.0f, normal, uv});
            // The last ring and column only close the cells before them and start none.
            if (ring == rings || segment == segments) continue;

            const auto here = static_cast<std::uint32_t>(level.vertices.size() - 1);
            const std::uint32_t above = here + segments + 1;
            level.indices.insert(level.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return AsOnePart(std::move(level));
}

}  // namespace wick::render

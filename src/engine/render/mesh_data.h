#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wick::render {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};                                        // v runs from the bottom of the picture
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};  // multiplies the texture: tint and baked occlusion
};

/// The bones that move one vertex. Weights sum to 1; put the heaviest first and the unused (0) last.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// The triangles drawn with one material slot.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t materialSlot = 0;
};

/// One level of detail. The front of a triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct MeshLevel {
    std::vector<Vertex> vertices;
    std::vector<SkinWeights> skin;  // one for each vertex, or none in a static mesh
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    /// Drawn while the mesh's bounding sphere spans at least this share of a full-height view. The last level has no
    /// lower limit, and is also the one that casts the shadow.
    float minScreenHeight = 0;

    /// Appends triangles, whose indices count from the first vertex of the level, as a sub-mesh.
    void AddSubMesh(const std::vector<std::uint32_t>& triangles, std::uint32_t materialSlot);
};

/// The contents of a ".mesh" file: levels of detail, finest first.
struct MeshData {
    std::vector<MeshLevel> levels;
};

std::string EncodeMesh(const MeshData& mesh);
/// Nothing when the bytes are cut short or inconsistent.
std::optional<MeshData> DecodeMesh(std::string_view bytes);
/// For bakers. Makes the folders on the way; false when the file cannot be written.
bool WriteMesh(const MeshData& mesh, const std::filesystem::path& file);

}  // namespace wick::render

/*
 * Hands out meshes that are shared by path and decoded only when their contents are first needed.
 * Load registers an empty mesh under its file name without reading anything; Data later fills it,
 * and Bounds and PartBounds derive their results from Data's finest level and keep them. Meshes
 * built by FromData arrive filled and are not listed by path.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <map>
#include <span>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/render/mesh_shapes.h"
#include "engine/storage/assets.h"

namespace wick::render {
namespace {

constexpr std::string_view kExtension = ".mesh";

// Weak pointers, so that the table keeps no mesh alive. An expired entry stays until the next Load
// of its path refills it.
struct LoadedMeshes {
    std::map<std::string, std::weak_ptr<const Mesh>> byPath;
};

BoundingBox BoxAround(const MeshLevel& level, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return {};
    glm::vec3 low = level.vertices[indices.front()].position;
    glm::vec3 high = low;
    for (const std::uint32_t index : indices) {
        low = glm::min(low, level.vertices[index].position);
        high = glm::max(high, level.vertices[index].position);
    }
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

// The centre is that of the box around the indexed vertices, and the radius reaches the farthest
// vertex. The sphere holds them all but need not be the smallest.
BoundingSphere Enclose(const MeshLevel& level) {
    BoundingSphere sphere{BoxAround(level, level.indices).centre, 0};
    for (const Vertex& vertex : level.vertices)
        sphere.radius = std::max(sphere.radius, glm::distance(sphere.centre, vertex.position));
    return sphere;
}

}  // namespace

MeshPtr Mesh::Load(std::string_view path) {
    std::string file(path);
    // "ball" and "ball.mesh" must become one key, or the mesh would be held twice.
    if (!file.ends_with(kExtension)) file += kExtension;
    std::weak_ptr<const Mesh>& loaded = PerRun<LoadedMeshes>().byPath[file];
    if (MeshPtr mesh = loaded.lock()) return mesh;

    auto mesh = std::make_shared<Mesh>();
    mesh->assetPath_ = std::move(file);
    loaded = mesh;
    return mesh;
}

std::vector<std::string> Mesh::Loaded() {
    std::vector<std::string> held;
    for (const auto& [path, loaded] : PerRun<LoadedMeshes>().byPath)
        if (!loaded.expired()) held.push_back(path);
    return held;
}

MeshPtr Mesh::FromData(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->data_ = std::move(data);
    return mesh;
}

MeshPtr Mesh::Sphere() {
    return FromData({{SphereShape(20, 12)}});
}
MeshPtr Mesh::Box() {
    return FromData({{BoxShape()}});
}
MeshPtr Mesh::Quad() {
    return FromData({{QuadShape({1, 0, 0}, {0, 1, 0})}});
}
MeshPtr Mesh::GroundQuad() {
    return FromData({{QuadShape({1, 0, 0}, {0, 0, 1})}});
}

const MeshData& Mesh::Data() const {
    if (!data_) data_ = DecodeMesh(Assets::ReadStreaming(assetPath_).value_or(""));
    if (!data_) {
        Log::Error("The mesh \"{}\" is missing or damaged and cannot be shown", assetPath_);
        // An empty mesh takes the place of the failed one, so the error is logged once and the
        // file is not read again.
        data_.emplace();
    }
    return *data_;
}

const BoundingSphere& Mesh::Bounds() const {
    if (!bounds_) bounds_ = Data().levels.empty() ? BoundingSphere{} : Enclose(Data().levels.front());
    return *bounds_;
}

const std::vector<BoundingBox>& Mesh::PartBounds() const {
    if (!partBounds_.empty() || Data().levels.empty()) return partBounds_;
    const MeshLevel& level = Data().levels.front();
    // Boxes follow the order of the sub-meshes. DecodeMesh has checked the ranges of a file; data
    // given to FromData must already keep within its indices.
    for (const SubMesh& part : level.subMeshes)
        partBounds_.push_back(BoxAround(level, std::span(level.indices).subspan(part.firstIndex, part.indexCount)));
    return partBounds_;
}

}  // namespace wick::render

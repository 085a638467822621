#include "engine/render/mesh.h"

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/render/mesh_shapes.h"
#include "engine/storage/assets.h"

namespace wick::render {
namespace {

constexpr std::string_view kExtension = ".mesh";

struct LoadedMeshes {
    std::map<std::string, std::weak_ptr<const Mesh>> byPath;
};

BoundingSphere Enclose(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    glm::vec3 low = vertices.front().position;
    glm::vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    BoundingSphere sphere{(low + high) / 2.0f, 0};
    for (const Vertex& vertex : vertices)
        sphere.radius = std::max(sphere.radius, glm::distance(sphere.centre, vertex.position));
    return sphere;
}

}  // namespace

MeshPtr Mesh::Load(std::string_view path) {
    std::string file(path);
    if (!file.ends_with(kExtension)) file += kExtension;
    std::weak_ptr<const Mesh>& loaded = PerRun<LoadedMeshes>().byPath[file];
    if (MeshPtr mesh = loaded.lock()) return mesh;

    auto mesh = std::make_shared<Mesh>();
    mesh->assetPath_ = std::move(file);
    loaded = mesh;
    return mesh;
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
        data_.emplace();
    }
    return *data_;
}

const BoundingSphere& Mesh::Bounds() const {
    if (!bounds_) bounds_ = Data().levels.empty() ? BoundingSphere{} : Enclose(Data().levels.front().vertices);
    return *bounds_;
}

}  // namespace wick::render

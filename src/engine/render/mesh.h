#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/device_copy.h"
#include "engine/render/mesh_data.h"

namespace wick::render {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

struct BoundingSphere {
    glm::vec3 centre{0};
    float radius = 0;
};

struct BoundingBox {
    glm::vec3 centre{0};
    glm::vec3 halfSize{0};
};

/// A shape to draw. Like a texture, it is read only when first drawn.
class Mesh {
public:
    /// The packed mesh at `path`, whose ".mesh" may be left out. A missing or damaged file is reported when first
    /// used and draws as nothing.
    static MeshPtr Load(std::string_view path);
    /// The packed meshes that someone still holds, by path.
    static std::vector<std::string> Loaded();
    static MeshPtr FromData(MeshData data);

    /// One unit across and centred on the origin, like the three below.
    static MeshPtr Sphere();
    static MeshPtr Box();
    /// In the x-y plane, facing -z: towards a camera that has not been turned.
    static MeshPtr Quad();
    /// In the x-z plane, facing up, with v along z.
    static MeshPtr GroundQuad();

    const MeshData& Data() const;
    const BoundingSphere& Bounds() const;
    /// Of each sub-mesh of the finest level.
    const std::vector<BoundingBox>& PartBounds() const;

    DeviceCopySlot deviceCopy;

private:
    std::string assetPath_;
    mutable std::optional<MeshData> data_;
    mutable std::optional<BoundingSphere> bounds_;
    mutable std::vector<BoundingBox> partBounds_;
};

}  // namespace wick::render

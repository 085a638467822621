#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/live_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace wick::render {

/// Draws a mesh at its node, while enabled, for the cameras whose mask holds the node's layer.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    /// The material of a slot; none for a slot that is empty or does not exist.
    MaterialPtr SharedMaterial(std::size_t slot = 0) const;
    void SetSharedMaterial(MaterialPtr material, std::size_t slot = 0);
    /// A copy of the slot's material that only this renderer uses, made on first asking.
    Material& OwnMaterial(std::size_t slot = 0);

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  // by slot; an empty slot draws plain grey
    bool castsShadow = false;            // on the ground, which is the plane y = 0
    bool facesCamera = false;            // turned as the camera is: glows and flares
    /// The mesh is enlarged until it spans this share of the view's height, so that a far ball stays visible.
    float minScreenHeight = 0;

private:
    void OnEnable() override { LiveList<MeshRenderer>::Add(this); }
    void OnDisable() override { LiveList<MeshRenderer>::Remove(this); }

    std::vector<MaterialPtr> ownMaterials_;
};

/// Whoever poses a skinned mesh. It is asked only while drawing, and must change no game state in answering.
class PoseSource {
public:
    virtual ~PoseSource() = default;
    /// For each bone, the matrix from the mesh's bind pose to the posed figure, in the space of the renderer's node.
    /// The span need only last until the next call.
    virtual std::span<const glm::mat4> SkinMatrices() = 0;
};

class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer() { castsShadow = true; }

    std::shared_ptr<PoseSource> pose;  // none draws the bind pose
    /// Holds the figure in every pose, in the node's space. It decides culling and the level of detail, so that all
    /// the meshes of one figure change level together.
    BoundingSphere bounds{{0, 1, 0}, 2};
};

}  // namespace wick::render

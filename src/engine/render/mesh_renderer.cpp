/*
 * Keeps a renderer's materials by slot and swaps in a private copy when one is asked for. Slots
 * beyond the end read as null, and writing to one grows the list.
 */
#include "engine/render/mesh_renderer.h"

namespace wick::render {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh(std::move(mesh)), materials{std::move(material)} {}

MaterialPtr MeshRenderer::SharedMaterial(std::size_t slot) const {
    return slot < materials.size() ? materials[slot] : nullptr;
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material, std::size_t slot) {
    if (slot >= materials.size()) materials.resize(slot + 1);
    materials[slot] = std::move(material);
}

Material& MeshRenderer::OwnMaterial(std::size_t slot) {
    if (slot >= ownMaterials_.size()) ownMaterials_.resize(slot + 1);
    const MaterialPtr current = SharedMaterial(slot);
    // A material set since the last call differs from the private copy, so it is cloned afresh. An
    // empty slot gets a default material.
    if (!current || current != ownMaterials_[slot]) {
        ownMaterials_[slot] = current ? current->Clone() : std::make_shared<Material>();
        SetSharedMaterial(ownMaterials_[slot], slot);
    }
    return *ownMaterials_[slot];
}

}  // namespace wick::render

/*
 * Builds a ground from its baked meshes, all of which get the same list of materials, one for each
 * surface number. Since the materials are shared, a change to one shows on every part that uses
 * it, even after the parts are made. The crowd is coloured that way, and the night part ends up as
 * the floodlights that BuildLighting works with.
 */
#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "presentation/environment/sprite_animations.h"
#include "scenes/ground_assets.h"
#include "scenes/stadium_scene.h"

namespace wick::game {
namespace {

using render::Blend;
using render::Material;
using render::MaterialPtr;

struct SurfaceStyle {
    Blend blend;
    int order;  // what hides most comes first, after the players at 0
    // Below zero it picks a sharper mip level than the distance calls for, which matters most for
    // turf seen at a slant.
    float mipBias;
    bool repeats;
};

// Indexed by surface number, so the rows must keep the order of the ground:: surface constants. A
// missing row would still compile and leave the last surface with zeroed values.
constexpr SurfaceStyle kSurfaceStyles[ground::kSurfaceCount] = {
    {Blend::Opaque, 4, -0.3f, true},   // crowd
    {Blend::Opaque, 5, 0, false},      // plain
    {Blend::Opaque, 2, -1.7f, true},   // grass
    {Blend::Opaque, 1, -1.2f, false},  // pitch
    {Blend::Decal, -3, -1.2f, false},  // wear
    {Blend::Decal, -2, 0, false},      // paint
    {Blend::Decal, -2, -1.2f, false},  // logo
    {Blend::Opaque, 3, -0.4f, false},  // boards
    {Blend::Opaque, 5, 0, false},      // glazing
    {Blend::Opaque, 6, 0, true},       // facade
    {Blend::Opaque, 3, -0.3f, false},  // fittings
    {Blend::Cutout, 0, 0, false},      // trees
    {Blend::Additive, 0, 0, false},    // glow
    {Blend::Additive, 0, 0, true},     // windows
};
// One past the highest order in the table, so that the land is drawn after the other opaque
// surfaces.
constexpr int kLandOrder = 7;

// An empty path gives null, and the surface then gets a material without a texture.
render::TexturePtr LoadTexture(std::string_view path, bool repeats) {
    render::TexturePtr texture = path.empty() ? nullptr : render::Texture::Load(path);
    if (texture && repeats) texture->wrap = render::TextureWrap::Repeat;
    return texture;
}

std::vector<MaterialPtr> SurfaceMaterials(std::string_view groundName) {
    std::vector<MaterialPtr> materials;
    for (unsigned surface = 0; surface < ground::kSurfaceCount; ++surface) {
        const auto& [blend, order, mipBias, repeats] = kSurfaceStyles[surface];
        const render::TexturePtr texture = LoadTexture(ground::TexturePath(surface, groundName), repeats);
        // Additive surfaces give off light of their own, so they skip the scene's lighting.
        MaterialPtr material =
            blend == Blend::Additive ? Material::Unlit(texture, kWhite, blend) : Material::Scenery(texture, blend);
        material->order = order;
        material->mipBias = mipBias;
        materials.push_back(std::move(material));
    }
    // Divides white by the level: a level of 0.5 would double the grass colour. It must not be
    // zero.
    materials[ground::kGrass]->color = kWhite * (1 / ground::kGrassLevel);
    materials[ground::kTrees]->twoSided = true;
    materials[ground::kGlow]->twoSided = false;
    materials[ground::kGlow]->color = Color::Hex(0xe6f0ff);
    return materials;
}

void DressCrowd(Material& crowd, Color seats, Color homeSide, Color awaySide) {
    crowd.EnableKeyword("PALETTE");
    // Wrapped like the crowd picture itself, so that mask and picture stay in step where they
    // repeat.
    crowd.SetTexture("_PaletteMask", LoadTexture(ground::kCrowdMask, true));
    crowd.SetColor("_PaletteRed", homeSide);
    crowd.SetColor("_PaletteGreen", awaySide);
    crowd.SetColor("_PaletteBlue", seats);
}

}  // namespace

void BuildGround(Node& root, const GroundLook& look, Color homeSide, Color awaySide) {
    const std::vector<MaterialPtr> materials = SurfaceMaterials(look.name);
    const auto addPart = [&](Node& parent, const std::string& part) -> render::MeshRenderer& {
        auto& renderer = parent.AddChild(part).Add<render::MeshRenderer>();
        renderer.mesh = render::Mesh::Load(ground::AssetPath(look.name, part));
        renderer.materials = materials;
        return renderer;
    };

    addPart(root, "field");
    // The land takes a plain material of its own; setting the order on the shared one would move
    // every other plain surface from 5 to 7 as well.
    addPart(root, "land").OwnMaterial(ground::kPlain).order = kLandOrder;
    Node& crowd = root.AddChild("Crowd");
    for (int wedge = 0; wedge < ground::kWedgeCount; ++wedge) {
        addPart(root, fmt::format("stands{}", wedge));
        addPart(crowd, fmt::format("crowd{}", wedge));
    }

    DressCrowd(*materials[ground::kCrowd], look.seats, homeSide, awaySide);
    auto& cheering = crowd.Add<CrowdSpriteAnimation>();
    cheering.m_SourceMaterial = materials[ground::kCrowd];
    cheering._NumColumns = ground::kCrowdFrames;

    // Switched off before BuildLighting adds Floodlighting to it, so that the change to night
    // waits until the node is shown.
    BuildLighting(root, look, addPart(root, "night").node().SetActive(false));
}

}  // namespace wick::game

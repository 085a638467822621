/*
 * Assembles a person from a rig, a body mesh and a face mesh, and supplies the materials they
 * wear. MakeFigure adds the rig first, then the body, whose pose source the face and any later
 * AddWorn piece share. Skin materials are kept by path and shared between figures, while outfits
 * and painted materials are new on each call.
 */
#include "scenes/cast/dressing.h"

#include <map>

#include "engine/base/per_run.h"
#include "engine/render/glm_bridge.h"
#include "scenes/cast/repertoire.h"

namespace wick::game::cast {
namespace {

constexpr std::string_view kSkinFolder = "Materials/Player_Skins_Materials/";
constexpr float kSkinGloss = 0.16f;
constexpr float kGearGloss = 0.3f;
constexpr float kFigureRadius = 1.8f;  // about his hips: holds a dive, and a bat overhead

class RigPose : public render::PoseSource {
public:
    explicit RigPose(Ref<anim::Rig> rig) : rig_(rig) {}

    // The span points into this object's own vector, which the next call refills, so it holds good
    // only until then.
    std::span<const glm::mat4> SkinMatrices() override {
        matrices_.clear();
        for (const auto& [position, rotation] : rig_->SkinPoses()) {
            matrices_.push_back(render::ToGlm(Pose{position, rotation}));
        }
        return matrices_;
    }

private:
    Ref<anim::Rig> rig_;
    std::vector<glm::mat4> matrices_;
};

struct Skins {
    std::map<std::string, render::MaterialPtr, std::less<>> byPath;
};

}  // namespace

Outfit NewOutfit() {
    return {.jersey = render::Material::Lit(nullptr), .kit = PaintedMaterial(kGearGloss)};
}

render::MaterialPtr PaintedMaterial(float gloss) {
    return render::Material::Lit(nullptr, kWhite, gloss);
}

render::MaterialPtr LoadSkinMaterial(std::string_view path) {
    if (!path.starts_with(kSkinFolder)) return nullptr;
    // The reference is to the map's own entry, so filling it in below stores the material. If the
    // texture does not load, the entry stays null and the next call tries again. All figures with
    // one skin share its material, so a change to it shows on each of them.
    render::MaterialPtr& skin = PerRun<Skins>().byPath[std::string(path)];
    if (skin) return skin;
    if (const render::TexturePtr texture = render::Texture::Load(path)) {
        skin = render::Material::Lit(texture, kWhite, kSkinGloss);
        skin->name = path.substr(kSkinFolder.size());
    }
    return skin;
}

Ref<render::SkinnedMeshRenderer> AddWorn(const Figure& figure, std::string nodeName, const std::string& mesh,
                                         std::vector<render::MaterialPtr> materials) {
    auto& renderer = figure.model->AddChild(std::move(nodeName)).Add<render::SkinnedMeshRenderer>();
    renderer.mesh = render::Mesh::Load("Cast/" + mesh);
    renderer.materials = std::move(materials);
    // The body is added while figure.body is still empty and so gets a new RigPose; whatever comes
    // later reuses it. Adding another piece before the body is assigned would give that piece a
    // separate pose source.
    renderer.pose = figure.body ? figure.body->pose : std::make_shared<RigPose>(figure.rig);
    renderer.bounds.radius = kFigureRadius;
    return renderer;
}

Figure MakeFigure(Node& model, const std::string& body, const Outfit& outfit, std::string_view skinName) {
    // Stands in for whichever part of the outfit is null, so a caller may set only the jersey, as
    // BuildCheerleader does.
    const Outfit plain = NewOutfit();
    const render::MaterialPtr skin = LoadSkinMaterial(std::string(kSkinFolder).append(skinName));
    Figure figure{.model = model, .rig = model.Add<anim::Rig>(HumanSkeleton())};
    figure.body = AddWorn(figure, "Body", body,
                          {skin, outfit.jersey ? outfit.jersey : plain.jersey, outfit.kit ? outfit.kit : plain.kit});
    figure.face = AddWorn(figure, "Face", "face", {skin});
    return figure;
}

}  // namespace wick::game::cast

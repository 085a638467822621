/*
 * Stands dressed figures in a small scene of its own and writes what its cameras see to a PNG.
 * Pose adds a figure on its own plot, Frame gives it a camera for one part of the picture, and
 * Caption labels that part. All three hang their nodes under the set that Reset builds, so Shoot
 * comes last: it draws, saves, then replaces the set. A node got from Pose must not be used after
 * that.
 */
#include "playtest/studio.h"

#include "app/wiring.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/ui.h"
#include "scenes/cast/repertoire.h"

namespace wick::playtest {
namespace {

namespace cast = game::cast;

constexpr float kCameraDistance = 9;
constexpr float kCameraTilt = 7;  // degrees
constexpr float kFigureSpacing = 30;
constexpr Color kGrass = Color::Hex(0x5c8f45);
constexpr Color kSky = Color::Hex(0xb4cde0);

// The jersey decides the pool: if WQM_Teams has none for the side, jersey and kit both come from
// ZQP_Teams. An umpire's clip changes only the jersey, so the kit still follows the side.
cast::Outfit OutfitOf(const std::string& clip, const std::string& side) {
    const std::string folder = "TEXTURES/CricketTeamTextures/";
    const std::string pool = folder + (Assets::Find(folder + "WQM_Teams/Jersey/" + side) ? "WQM_Teams/" : "ZQP_Teams/");
    const bool isUmpire = clip.find("Umpire") != std::string::npos;
    cast::Outfit outfit = cast::NewOutfit();
    outfit.jersey->mainTexture =
        render::Texture::Load(isUmpire ? folder + "Umpire/WQM_UMPIRE" : pool + "Jersey/" + side);
    outfit.kit->mainTexture = render::Texture::Load(pool + "Kit/" + side + "_KIT");
    return outfit;
}

// NOLINTBEGIN(cppcoreguidelines-slicing): a clip needs only the figure's body, not the props of its role.
cast::Figure PlayerOf(const std::string& clip, Node& parent, const cast::Outfit& outfit) {
    if (clip.starts_with("Batsman@")) return cast::BuildRunner(parent, outfit);
    if (clip.starts_with("Bowler@")) return cast::BuildBowler(parent, outfit);
    if (clip.starts_with("Keeper@")) return cast::BuildKeeper(parent, outfit);
    if (clip.starts_with("Cheerleader@")) return cast::BuildCheerleader(parent, Color::Hex(0xe0308c));
    if (clip.find("Umpire") != std::string::npos) return cast::BuildUmpire(parent, outfit);
    return cast::BuildFielder(parent, outfit);
}
// NOLINTEND(cppcoreguidelines-slicing)

}  // namespace

// The path of dataFolder_ can be read here because the class declares that member before engine_.
Studio::Studio(int width, int height)
    : engine_({.dataFolder = dataFolder_.Path(), .width = width, .height = height, .virtualStart = DateTime{}}) {
    Reset();
}

void Studio::Reset() {
    if (set_) set_->Destroy();
    engine_.RunFrame();
    figures_ = 0;
    set_ = Node::Create("Studio");
    set_->AddChild("Sun").SetEuler({48, 215, 0}).Add<render::Light>().intensity = 0.62f;
    captions_ = set_->AddChild("Captions");
    captions_->Add<ui::Canvas>();
}

Node& Studio::Pose(const std::string& clip, float seconds, const std::string& side, const std::string& skin) {
    // Plots lie 30 apart on both x and z, so neighbours are about 42 apart. A camera stands 9 from
    // its target and sees no farther than 30, which keeps the next figure out of the picture.
    Node& stand = set_->AddChild(clip, Vec3{1, 0, 1} * (kFigureSpacing * static_cast<float>(figures_++)));
    stand.AddChild("Grass").SetLocalScale(kOne * 12).Add<render::MeshRenderer>(
        render::Mesh::GroundQuad(), render::Material::Unlit(nullptr, kGrass, render::Blend::Opaque));

    const cast::Figure figure = PlayerOf(clip, stand, OutfitOf(clip, side));
    for (const auto& renderer : {figure.body, figure.face}) {
        renderer->SetSharedMaterial(cast::LoadSkinMaterial("Materials/Player_Skins_Materials/" + skin));
    }
    figure.rig->Show(cast::NewClip(clip)->motion, 0);
    figure.rig->Advance(seconds);
    return stand;
}

void Studio::Frame(const Node& figure, const View& view, Rect panel) {
    Node& node = set_->AddChild("Camera").SetEuler({kCameraTilt, view.bearing + 180, 0});
    // The rotation must be set first, as Forward depends on it. Backing away along it keeps the
    // target in the centre at any bearing.
    node.SetPosition(figure.Position() + view.target - node.Forward() * kCameraDistance);
    auto& camera = node.Add<render::Camera>();
    // The angle at which view.height fills the panel at the target's distance: 2 metres seen from
    // 9 give 2 * atan(1 / 9), about 12.7 degrees.
    camera.fieldOfView = 2 * kRadToDeg * std::atan(view.height / 2 / kCameraDistance);
    camera.nearClipPlane = 3;
    camera.farClipPlane = kFigureSpacing;
    camera.viewport = panel;
    camera.clearMode = render::ClearMode::SolidColor;
    camera.backgroundColor = kSky;
}

void Studio::Caption(const std::string& text, Rect panel) {
    Node& node = captions_->AddChild("Caption");
    auto& box = node.GetOrAdd<ui::Box>();
    // Panels count y from the bottom and anchors from the top, so y is turned over: a panel from 0
    // to 0.25 is anchored from 0.75 to 1.
    box.anchorMin = {panel.x, 1 - panel.Max().y};
    box.anchorMax = {panel.Max().x, 1 - panel.y};
    auto& label = node.Add<ui::Text>();
    label.text = text;
    label.color = kBlack;
    label.style.size = 17;
}

void Studio::Shoot(const std::filesystem::path& file) {
    app::DrawGame(renderer_);
    if (!render::WritePng(renderer_.ReadPixels(), file)) throw std::runtime_error("cannot write " + file.string());
    Reset();
}

}  // namespace wick::playtest

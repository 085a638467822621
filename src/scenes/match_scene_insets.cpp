// The two small pictures that lie over the view of play.

#include "engine/render/mesh_renderer.h"
#include "engine/scene/input.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_script.h"
#include "match/fielding/fielder.h"
#include "presentation/camera_manager.h"
#include "scenes/camera_moves.h"
#include "scenes/match_officials.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game::match_scene {
namespace {

// In pixels of a screen 720 high: from the anchor on its top edge to the inset's top left corner, and the size.
constexpr Rect kMapPlace{-166, 14, 150, 150};
constexpr Rect kRunsPlace{-190, 12, 380, 84};
constexpr float kDesignHeight = 720;

constexpr Color kRope = Color::Hex(0xf2f4f8);
constexpr Color kOutfield = Color::Hex(0x1d5a32);
constexpr Color kInfield = Color::Hex(0x2a7441);
constexpr Color kPitch = Color::Hex(0xd2bb86);
constexpr Color kFielderDot = Color::Hex(0xffc53d);

// Keeps an inset's shape and place whatever the shape of the window.
class InsetFrame : public Component {
public:
    InsetFrame(float anchor, Rect place) : anchor(anchor), place(place) {}

private:
    void OnUpdate() override {
        const float designWidth = kDesignHeight * Screen::Size().x / Screen::Size().y;
        node().Get<render::Camera>()->viewport = {anchor + place.x / designWidth,
                                                  1 - (place.y + place.height) / kDesignHeight,
                                                  place.width / designWidth, place.height / kDesignHeight};
    }

    float anchor;  // 0 is the left of the screen, 1 the right
    Rect place;
};

// Later shapes are drawn over earlier ones.
render::MeshRenderer& AddMapShape(Node& parent, render::MeshPtr mesh, Vec3 size, Color color, int order) {
    const render::MaterialPtr material = render::Material::Unlit(nullptr, color);
    material->order = order;
    material->depthTest = false;
    Node& shape = parent.AddChild("Map mark").SetLayer(kFieldMapLayer).SetLocalScale(size);
    return shape.Add<render::MeshRenderer>(std::move(mesh), material);
}

void AddMapDisc(Node& parent, float radius, Color color, int order) {
    AddMapShape(parent, render::Mesh::Sphere(), kOne * 2 * radius, color, order);
}

// Seen from above with the batsman at the top, as the main camera has him.
render::Camera& AddFieldMap(Node& insets, const MatchActors& actors, const InGamecontroller& match) {
    constexpr float kRingRadius = 32;
    AddMapDisc(insets, tuning::kRopeRadius + 2, kRope, 0);
    AddMapDisc(insets, tuning::kRopeRadius, kOutfield, 1);
    AddMapDisc(insets, kRingRadius, kInfield, 2);
    AddMapShape(insets, render::Mesh::GroundQuad(), {5, 1, 2 * tuning::kStumpsZ + 2}, kPitch, 3);
    for (const Ref<Fielder>& fielder : match.Fielders) AddMapDisc(fielder->node(), 4, kFielderDot, 4);
    AddMapDisc(actors.ball->node(), 3, kWhite, 5);

    render::Camera& camera = AddCamera(insets, "FieldViewCamera", kInsetDepth);
    camera.node().SetLocalPosition({0, 200, 0}).SetLocalEuler({90, 0, 0}).Add<InsetFrame>(1.0f, kMapPlace);
    camera.orthographic = true;
    camera.orthographicSize = tuning::kRopeRadius + 3;
    camera.cullingMask = 1u << kFieldMapLayer;
    camera.clearMode = render::ClearMode::DepthOnly;
    return camera;
}

// From square of the wicket, with both creases in the picture and little else drawn.
render::Camera& AddRunsView(Node& insets) {
    render::Camera& camera = AddCamera(insets, "BatsManRunningCamera", kInsetDepth);
    camera.node().SetLocalPosition({16, 1.7f, 0}).Add<InsetFrame>(0.5f, kRunsPlace);
    camera.fieldOfView = 20;
    camera.nearClipPlane = 8;
    camera.farClipPlane = 70;
    camera.clearMode = render::ClearMode::SolidColor;
    camera.backgroundColor = Color::Hex(0x0d1b33);
    return camera;
}

}  // namespace

void AddInsets(Node& root, const MatchActors& actors, const InGamecontroller& match, CameraManager& cameras) {
    Node& insets = root.AddChild("Insets");
    cameras.FieldViewCamera = AddFieldMap(insets, actors, match);
    cameras.BatsManRunningCamera = AddRunsView(insets);
}

}  // namespace wick::game::match_scene

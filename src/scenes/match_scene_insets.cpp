// The two small pictures that lie over the view of play.

#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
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
constexpr Rect kRunsPlace{-240, 14, 480, 62};
constexpr float kDesignHeight = 720;

constexpr Color kRope = Color::Hex(0xf2f4f8);
constexpr Color kOutfield = Color::Hex(0x1d5a32);
constexpr Color kInfield = Color::Hex(0x2a7441);
constexpr Color kPitch = Color::Hex(0xd2bb86);
constexpr Color kSafeGround = Color::Hex(0x9fd6a0);
constexpr Color kMarkings = Color::Hex(0x0d1b33);
constexpr Color kRunsBackdrop = Color::Hex(0xd5e0ec);
constexpr Color kFielderDot = Color::Hex(0xffc53d);

// Keeps an inset's shape and place whatever the shape of the window.
class InsetFrame : public Component {
public:
    InsetFrame(render::Camera& camera, float anchor, Rect place) : camera(camera), anchor(anchor), place(place) {}

private:
    void OnUpdate() override {
        const float designWidth = kDesignHeight * Screen::Size().x / Screen::Size().y;
        camera->viewport = {anchor + place.x / designWidth, 1 - (place.y + place.height) / kDesignHeight,
                            place.width / designWidth, place.height / kDesignHeight};
    }

    Ref<render::Camera> camera;  // on the same node
    float anchor;                // 0 is the left of the screen, 1 the right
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
    const int segments = radius > 10 ? 64 : 12;
    AddMapShape(parent, render::Mesh::FromData({{render::SphereShape(segments, 2)}}), kOne * 2 * radius, color, order);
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
    camera.node().SetLocalPosition({0, 200, 0}).SetLocalEuler({90, 0, 0}).Add<InsetFrame>(camera, 1.0f, kMapPlace);
    camera.orthographic = true;
    camera.orthographicSize = tuning::kRopeRadius + 3;
    camera.cullingMask = 1u << kFieldMapLayer;
    camera.clearMode = render::ClearMode::DepthOnly;
    return camera;
}

// A board behind the batsmen, by its height above the ground and its place along the pitch.
void AddRunsBoard(Node& insets, Rect shape, Color color, float depth) {
    Node& board = insets.AddChild("Runs view board", {-depth, shape.Centre().y, shape.Centre().x});
    board.SetLayer(kRunsViewLayer).SetLocalEuler({0, 270, 0}).SetLocalScale({shape.width, shape.height, 1});
    board.Add<render::MeshRenderer>(render::Mesh::Quad(),
                                    render::Material::Unlit(nullptr, color, render::Blend::Opaque));
}

// The two batsmen from square of the wicket, against a diagram of the pitch that shows where they are safe.
render::Camera& AddRunsView(Node& insets) {
    constexpr float kHalfLength = 11.5f;
    constexpr float kHalfHeight = kHalfLength * kRunsPlace.height / kRunsPlace.width;
    constexpr float kFoot = -0.55f;
    AddRunsBoard(insets, {-kHalfLength, kFoot, 2 * kHalfLength, -kFoot}, kPitch, 6);
    for (const float end : {-1.0f, 1.0f}) {
        const float groundLength = kHalfLength - tuning::kSafeZ;
        const float groundFrom = end > 0 ? tuning::kSafeZ : -kHalfLength;
        AddRunsBoard(insets, {groundFrom, 0, groundLength, 2 * kHalfHeight}, kSafeGround, 6);
        AddRunsBoard(insets, {end * tuning::kSafeZ - 0.06f, kFoot, 0.12f, 2 * kHalfHeight}, kMarkings, 5);
        AddRunsBoard(insets, {end * tuning::kStumpsZ - 0.07f, 0, 0.14f, cast::kWicketSize.y}, kMarkings, 5);
    }

    render::Camera& camera = AddCamera(insets, "BatsManRunningCamera", kInsetDepth);
    camera.node().SetLocalPosition({16, kFoot + kHalfHeight, 0}).Add<InsetFrame>(camera, 0.5f, kRunsPlace);
    camera.orthographic = true;
    camera.orthographicSize = kHalfHeight;
    camera.cullingMask = 1u << kBatsmenLayer | 1u << kRunsViewLayer;
    camera.clearMode = render::ClearMode::SolidColor;
    camera.backgroundColor = kRunsBackdrop;
    return camera;
}

}  // namespace

void AddInsets(Node& root, const MatchActors& actors, const InGamecontroller& match, CameraManager& cameras) {
    Node& insets = root.AddChild("Insets");
    cameras.FieldViewCamera = AddFieldMap(insets, actors, match);
    cameras.BatsManRunningCamera = AddRunsView(insets);
}

}  // namespace wick::game::match_scene

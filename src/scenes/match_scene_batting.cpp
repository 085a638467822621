// The two sides' strikers, and the non-striker.

#include <algorithm>
#include <utility>

#include "engine/physics/body.h"
#include "engine/render/interpolated.h"
#include "match/delivery/anim_event_listener.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/runner.h"
#include "match/delivery/scene_tags.h"
#include "match/delivery/shots.h"
#include "scenes/match_scene_pieces.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game::match_scene {
namespace {

using namespace tuning;

// Pads and gloves deaden the ball.
constexpr physics::Material kPadding{.bounciness = 0.05f, .friction = 0.6f};
constexpr float kGloveRadius = 0.06f;
constexpr float kColliderParentLead = 0.26f;  // toward the bowler; the striker sets it with his handedness

physics::CapsuleCollider& AddCapsule(Node& node, float radius, float height) {
    auto& capsule = node.Add<physics::CapsuleCollider>();
    capsule.radius = radius;
    capsule.height = height;
    capsule.center.y = height / 2;
    capsule.material = kPadding;
    return capsule;
}

void AddGlove(const cast::Batsman& figure, std::string name, std::string_view bone) {
    auto& glove = figure.rig->Attach(std::move(name), bone)->SetTag(tag::kBatsman).Add<physics::SphereCollider>();
    glove.radius = kGloveRadius;
    glove.material = kPadding;
}

// The front pad and the trunk, which the striker shifts with his handedness, then the back and the gloves.
void AddBodyColliders(Node& node, const cast::Batsman& figure) {
    node.SetTag(tag::kBatsman).Add<physics::Body>(true);
    auto& pad = node.Add<physics::BoxCollider>();
    pad.size = {0.16f, 1.6f, 0.12f};
    pad.material = kPadding;
    AddCapsule(node, 0.1f, 1.7f);

    AddCapsule(figure.model->AddChild("Back").SetTag(tag::kBatsman), 0.22f, 1.7f);
    AddGlove(figure, node_name::kRightHand, "palm_R");
    AddGlove(figure, node_name::kLeftHand, "palm_L");
}

// The striker stands side-on: his x points at the keeper, and his z to a right-hander's off side. Each collider is
// turned to face the bowler, around the place where its clip meets the ball; the clip table gives its width and height.
Node& AddShotColliders(Node& striker) {
    Node& parent = striker.AddChild("Shot colliders");
    for (const Shot& shot : AllShots()) {
        const Vec3 hit = cast::HitPointOf(shot.clip);
        const Vec3 centre{kBatZ - kStance.z + kColliderParentLead, std::min(hit.y, kHighestBatY), hit.x};
        auto& box =
            AddZone(parent, node_name::kShotColliderPrefix + NameOf(shot.state), tag::kBat, centre, {1, 1, kBatDepth});
        box.node().SetLocalEuler({0, 90, 0});
        box.SetEnabled(false);
    }
    return parent;
}

template <class Batsman>
void HandOverKit(Batsman& batsman, const cast::Batsman& figure) {
    batsman.Bat_L = figure.batLeft;
    batsman.Bat_R = figure.batRight;
    batsman.ElbowGaurd_L = figure.elbowGuardLeft;
    batsman.ElbowGaurd_R = figure.elbowGuardRight;
}

BatsmanScript& AddStriker(Node& node, const cast::Batsman& figure, const BattingFixtures& fixtures) {
    node.SetPosition(kStance);
    figure.model->Add<AnimEventListener>().objReceiver = node;
    AddBodyColliders(node, figure);

    auto& striker = node.Add<BatsmanScript>();
    HandOverKit(striker, figure);
    striker.PlayerBody = figure.model;
    striker.Player = figure.animator;
    striker.LeftController = figure.leftController;
    striker.RightController = figure.rightController;
    striker.PosToHit_L = figure.sweetSpotLeft;
    striker.PosToHit_R = figure.sweetSpotRight;

    striker.ColliderParent = AddShotColliders(node);
    striker.WideCollider = fixtures.wideZones;
    striker.CreaseLineAtWK = fixtures.keepersCrease;
    striker.CreaseLineAtUmpire = fixtures.bowlersCrease;
    striker.tempSphere = node.AddChild("Marker");
    striker.Shotjoystick = fixtures.joystick;
    striker.HelperT = fixtures.helperText;
    striker.PosOffset = kComputerStanceShift;
    striker.OffsetToShot = kStrokeLead;
    striker.minForceToHit = kJoystickDeadZone;
    return striker;
}

void AddRunner(Node& root, MatchActors& actors) {
    Node& node = root.AddChild("Runner", actors.runPoints.back()->Position());
    actors.runnerOutfit = cast::NewOutfit();
    const cast::Batsman figure = cast::BuildRunner(node, actors.runnerOutfit);
    actors.runnerFigure = static_cast<const cast::Figure&>(figure);  // his kit goes to his script
    node.Add<render::Interpolated>();
    AddCapsule(node, 0.2f, 1.8f);

    auto& runner = node.Add<Runner>();
    HandOverKit(runner, figure);
    runner.Runner_Animator = figure.animator;
    runner.RunnerController = figure.leftController;
    runner.RunnerControllerMirror = figure.rightController;
    runner.runMoveSpeed = kRunSpeed;
    actors.runner = runner;
}

}  // namespace

void AddBatsmen(Node& root, MatchActors& actors, const BattingFixtures& fixtures) {
    const auto addStriker = [&](std::string name, cast::Outfit& outfit, cast::Figure& figure) -> BatsmanScript& {
        Node& node = root.AddChild(std::move(name));
        outfit = cast::NewOutfit();
        const cast::Batsman batsman = cast::BuildStriker(node, outfit);
        figure = static_cast<const cast::Figure&>(batsman);  // his kit goes to his script
        return AddStriker(node, batsman, fixtures);
    };
    actors.playerStriker = addStriker("Player's striker", actors.playerOutfit, actors.playerFigure);
    actors.opponentStriker = addStriker("Opponent's striker", actors.opponentOutfit, actors.opponentFigure);
    actors.opponentStriker->node().SetActive(false);
    AddRunner(root, actors);
    root.AddChild(node_name::kSwipeIndicator);
}

}  // namespace wick::game::match_scene

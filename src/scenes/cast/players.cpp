/*
 * Puts together the players and the umpire: a "Model" node with a figure from MakeFigure, an
 * animator with the controller for the role, and then the gear and balls attached to the rig.
 * Striker and runner differ only in their controller and in the striker's two sweet spots. Each
 * character gets a controller of its own, except the fielders, who share one.
 */
#include "engine/base/per_run.h"
#include "scenes/cast/controllers.h"
#include "scenes/cast/dressing.h"
#include "scenes/cast/repertoire.h"
#include "scenes/cast/stride_pace.h"

namespace wick::game::cast {
namespace {

constexpr float kWillowGloss = 0.2f;
const std::vector<std::string> kFielderStrides{"Fielder@Run", "Fielder@Sprint"};

/// The fielders of a match run one controller, which ends with the last of them.
struct SharedControllers {
    // Weak, so that the animators alone keep the controller alive. A strong pointer here would
    // hold it, and the clips with it, after the last fielder had gone.
    std::weak_ptr<const anim::Controller> fielder;
};

Figure BuildAnimated(Node& parent, const std::string& body, const Outfit& outfit, anim::ControllerRef controller) {
    Figure figure = MakeFigure(parent.AddChild("Model"), body, outfit);
    figure.animator = figure.model->Add<anim::Animator>(std::move(controller));
    return figure;
}

Batsman BuildBatsman(Node& parent, const Outfit& outfit, const anim::ControllerRef& controller) {
    Batsman batsman{BuildAnimated(parent, "batsman", outfit, controller)};
    batsman.rightController = controller;
    // Both controllers are kept, but the animator starts with the right-handed one. The gear
    // matches it: the left-hand bat and the right elbow guard begin inactive, so a change of hand
    // has to switch the controller, both bats and both guards.
    batsman.leftController = controller->Mirrored();

    const render::MaterialPtr willow = PaintedMaterial(kWillowGloss);
    const auto& worn = batsman.body->materials;
    batsman.batRight = AddWorn(batsman, "Bat_RHand", "bat_R", {willow})->node();
    batsman.batLeft = AddWorn(batsman, "Bat_LHand", "bat_L", {willow})->node().SetActive(false);
    batsman.elbowGuardLeft = AddWorn(batsman, "ElbowGuard_L", "elbow_guard_L", worn)->node();
    batsman.elbowGuardRight = AddWorn(batsman, "ElbowGuard_R", "elbow_guard_R", worn)->node().SetActive(false);
    return batsman;
}

Ref<render::MeshRenderer> AddHeldBall(const Figure& figure, std::string name, std::string_view bone, bool shown) {
    const Ref<render::MeshRenderer> ball = AddBallModel(*figure.rig->Attach(std::move(name), bone));
    // Only the renderer is switched off and the node stays active. To show the ball of a fielder
    // or a keeper, whose structures hold the node, the renderer on it must be enabled.
    ball->SetEnabled(shown);
    return ball;
}

}  // namespace

Batsman BuildStriker(Node& parent, const Outfit& outfit) {
    Batsman striker = BuildBatsman(parent, outfit, StrikerController());
    striker.sweetSpotRight = striker.rig->Attach("PosToHit_R", "middle_R");
    striker.sweetSpotLeft = striker.rig->Attach("PosToHit_L", "middle_L");
    return striker;
}

Batsman BuildRunner(Node& parent, const Outfit& outfit) {
    return BuildBatsman(parent, outfit, RunnerController());
}

Vec3 HitPointOf(std::string_view clipName) {
    const anim::Motion& stroke = MotionNamed(clipName);
    // Reads the motion data directly, so no batsman has to be built or posed. "middle_R" is also
    // the bone that carries the striker's right sweet spot, so the point is where that spot is at
    // the moment of the hit, for a right-hander.
    return BonePoseAt(stroke, "middle_R", TimeOfMark(stroke, "BallHitFrameEvent")).position;
}

Bowler BuildBowler(Node& parent, const Outfit& outfit) {
    Bowler bowler{BuildAnimated(parent, "bowler", outfit, BowlerController())};
    bowler.ballInHand = AddHeldBall(bowler, "BallInHand", "palm_R", true);
    return bowler;
}

Fielder BuildFielder(Node& parent, const Outfit& outfit, Headwear headwear) {
    auto& shared = PerRun<SharedControllers>().fielder;
    // The local pointer matters: the stored one is weak, and a new controller would be gone before
    // the animator received it. Once the last fielder is destroyed the weak pointer expires, and
    // the next call makes a fresh controller.
    const anim::ControllerRef controller = shared.expired() ? FielderController() : shared.lock();
    shared = controller;

    Fielder fielder{BuildAnimated(parent, headwear == Headwear::Cap ? "fielder" : "bowler", outfit, controller)};
    fielder.ballInHand = AddHeldBall(fielder, "DummyballPosition", "palm_R", false)->node();
    fielder.model->Add<StridePace>(kFielderStrides);
    return fielder;
}

Keeper BuildKeeper(Node& parent, const Outfit& outfit) {
    Keeper keeper{BuildAnimated(parent, "keeper", outfit, KeeperController())};
    keeper.ballInLeftGlove = AddHeldBall(keeper, "BallPositionLeftGlove", "palm_L", false)->node();
    keeper.ballInRightGlove = AddHeldBall(keeper, "BallPositionRightGlove", "palm_R", false)->node();
    return keeper;
}

Figure BuildUmpire(Node& parent, const Outfit& outfit) {
    return BuildAnimated(parent, "umpire", outfit, UmpireController());
}

}  // namespace wick::game::cast

// The fielding side and where it stands. Lengths are in metres.

#include "engine/physics/body.h"
#include "engine/render/interpolated.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/scene_tags.h"
#include "match/fielding/field_settings.h"
#include "match/fielding/fielder.h"
#include "match/fielding/idle_shuffle.h"
#include "match/fielding/wicket_keeper.h"
#include "presentation/material_checker.h"
#include "scenes/camera_moves.h"
#include "scenes/match_officials.h"
#include "scenes/match_scene_pieces.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game::match_scene {
namespace {

// Width, height and depth of the box within which a fielder can reach the ball. It stands half a
// metre taller than his body, so a ball just over his head is still within it.
constexpr Vec3 kFielderReach{1.3f, 2.3f, 1.1f};
constexpr float kFielderGirth = 0.22f;
constexpr float kFielderHeight = 1.8f;

// The keeper's marks for a right-hander, just outside the off stump.
constexpr Vec3 kStandingUp{-0.25f, 0, 12};
// Six metres behind the other mark, to give him time against pace.
constexpr Vec3 kStandingBack{-0.35f, 0, 18};
constexpr Vec3 kOverTheStumps{0, 0, tuning::kStumpsZ + 0.7f};

constexpr float kSecondsForPass = 2.2f;  // his lob to a fielder is over by then, and every dot ball waits for it

// He starts on a take as the ball enters a zone in front of him, and has it as it leaves at his gloves.
constexpr float kGlovesAhead = 0.35f;
// Width, height and depth. He faces down the pitch, so from z 12 this zone runs from 11.65 to
// 10.25, and the deeper one below from 17.65 to 13.65 when he stands at 18.
constexpr Vec3 kTakeZoneUp{7, 5, 1.4f};
constexpr Vec3 kTakeZoneBack{9, 6, 4};

// Nobody is sent after a ball until it leaves the square around the pitch and the keeper.
constexpr float kDeadZoneWidth = 8;
constexpr float kDeadZoneHeight = 6;
constexpr float kDeadZoneFromZ = -11;
// Added to the keeper's z, so the square ends at 13.5 when he stands up and at 19.5 when he stands
// back.
constexpr float kDeadZoneBehindKeeper = 1.5f;

// A hand only says that it holds the ball, and `DrawnBall` goes there.
Ref<Node> WithoutOwnBall(Ref<Node> hand) {
    // Takes away the mesh but keeps the renderer, whose enabled state can still be set and read as
    // the sign that he has the ball. The hand must have a renderer, as the result of `Get` is used
    // unchecked.
    hand->Get<render::MeshRenderer>()->mesh = nullptr;
    return hand;
}

void AddFieldSettings(Node& side, InGamecontroller& match) {
    // Goes through the settings twice, mirrored in x first and then as written. With n settings,
    // entries i and i + n are the same field for opposite sides.
    for (const float mirror : {-1.0f, 1.0f}) {
        for (const FieldSetting& setting : FieldSettings()) {
            Node& set = side.AddChild("Fielding - Type" + std::to_string(match.FieldingPositions.size() + 1));
            for (const FieldSpot& spot : setting.spots) set.AddChild("Spot", {spot.x * mirror, 0, spot.z});
            // Both lists grow together, so one index gives a field's spots and its name. Add to
            // both or neither.
            match.FieldingPositions.emplace_back(set);
            match.FieldingType.emplace_back(setting.name);
        }
    }
}

// Two colliders with different work: the reach box on the fielder's own node is a trigger, and the
// narrower body sits on a child with its own tag, so a touch on one can be told from a touch on
// the other.
void AddFielderColliders(Fielder& fielder) {
    fielder.node().Add<physics::Body>(true);
    auto& reach = fielder.node().Add<physics::BoxCollider>();
    reach.size = kFielderReach;
    reach.center.y = kFielderReach.y / 2;
    reach.isTrigger = true;
    fielder.reachCollider = reach;

    auto& body = fielder.node().AddChild("Body").SetTag(tag::kFielderBody).Add<physics::CapsuleCollider>();
    body.radius = kFielderGirth;
    body.height = kFielderHeight;
    body.center.y = kFielderHeight / 2;
    fielder._characterController = body;
}

// Appends the new fielder to `match.Fielders` and returns only his renderers. Callers get at the
// fielder himself through `back()`, so they must do it before another is added.
FigureRenderers AddFielder(Node& side, InGamecontroller& match, const cast::Outfit& outfit, cast::Headwear headwear) {
    Node& node = side.AddChild("Fielder " + std::to_string(match.Fielders.size() + 1));
    const cast::Fielder figure = cast::BuildFielder(node, outfit, headwear);
    // The listener goes on the model and names the fielder's node as receiver, since his script is
    // on that node and not on the model.
    figure.model->Add<AnimEventListener>().objReceiver = node;
    node.Add<render::Interpolated>();

    auto& fielder = node.Add<Fielder>();
    fielder.Fielder_Animator = figure.animator;
    fielder.DummyballPosition = WithoutOwnBall(figure.ballInHand);
    // A child of the side and not of the fielder, so it does not move along with him as he runs.
    fielder.NearPointToBall = side.AddChild("NearPointToBall");
    AddFielderColliders(fielder);
    match.Fielders.emplace_back(fielder);
    return {figure.body, figure.face};
}

Node& AddTakeZone(Node& keeper, std::string name, Vec3 size) {
    // Half the depth is added so that the near face, not the centre, is level with his gloves.
    // Half the height sets the zone on the ground.
    return AddZone(keeper, std::move(name), tag::kKeeperBody, {0, size.y / 2, kGlovesAhead + size.z / 2}, size).node();
}

FigureRenderers AddKeeper(Node& side, const cast::Outfit& outfit) {
    // Turned half round, to look down the pitch at the bowler. He starts at the mark for spin, and
    // what is switched on below agrees with that.
    Node& node = side.AddChild("WicketKeeper", kStandingUp).SetLocalEuler({0, 180, 0});
    const cast::Keeper figure = cast::BuildKeeper(node, outfit);
    figure.model->Add<AnimEventListener>().objReceiver = node;

    auto& keeper = node.Add<WicketKeeper>();
    keeper.Wicket_Keeper_Animator = figure.animator;
    keeper.bowlerReturnBackDelayBallPass = kSecondsForPass;
    keeper.BallPositionLeftGlove = WithoutOwnBall(figure.ballInLeftGlove);
    keeper.BallPositionRightGlove = WithoutOwnBall(figure.ballInRightGlove);
    keeper.m_BodyColliderSpin = AddTakeZone(node, "Take zone, standing up", kTakeZoneUp);
    // One take zone is active at a time. Whatever moves him to the marks further back has to swap
    // the two, or he would start his take at the wrong distance.
    keeper.m_BodyColliderFast = AddTakeZone(node, "Take zone, standing back", kTakeZoneBack).SetActive(false);

    // The marks belong to the side, so they stay where they are when the keeper moves.
    Node& marks = side.AddChild("Keeper's marks");
    keeper.IdlePosition = marks.AddChild("Facing").SetLocalRotation(node.LocalRotation());
    keeper.RightSidePosition = marks.AddChild("Up, right-hander", kStandingUp);
    // For a left-hander the off stump is on the other side, so x changes sign: -0.25 becomes 0.25.
    keeper.LeftSidePosition = marks.AddChild("Up, left-hander", kStandingUp.WithX(-kStandingUp.x));
    keeper.RightSidePositionFast = marks.AddChild("Back, right-hander", kStandingBack);
    keeper.LeftSidePositionFast = marks.AddChild("Back, left-hander", kStandingBack.WithX(-kStandingBack.x));
    keeper.StumpPosition = marks.AddChild("Over the stumps", kOverTheStumps);
    return {figure.body, figure.face};
}

Node& AddDeadZone(Node& side, std::string name, Vec3 keeper) {
    // For spin the far edge is 12 + 1.5 = 13.5, which gives a depth of 24.5 centred on z 1.25. For
    // pace it is 19.5, with a depth of 30.5 centred on 4.25.
    const float toZ = keeper.z + kDeadZoneBehindKeeper;
    // The box is centred on y 0, so the height is doubled to leave the full 6 above the ground.
    return AddZone(side, std::move(name), tag::kFielderDeadZone, {0, 0, (kDeadZoneFromZ + toZ) / 2},
                   {kDeadZoneWidth, 2 * kDeadZoneHeight, toZ - kDeadZoneFromZ})
        .node();
}

}  // namespace

// The ball's bowler, both strikers and the outfit must already be in `actors`. The order inside
// matters as well, because fielders are picked out by being the last one added.
void AddFieldingSide(Node& root, const MatchActors& actors, InGamecontroller& match, MaterialChecker& wardrobe) {
    Node& side = root.AddChild("Fielding side").SetLayer(kFieldersLayer);
    AddFieldSettings(side, match);
    for (const FieldSpot& spot : FieldSettings().front().spots) {
        wardrobe.fielderRenderers.push_back(AddFielder(side, match, actors.fieldingOutfit, cast::Headwear::Cap));
        // He is placed first and turned after, since the direction to the centre of the ground
        // depends on where he stands.
        match.Fielders.back()->node().SetLocalPosition({spot.x, 0, spot.z}).LookAt({});
    }
    auto& shuffle = side.Add<RandomiseFilederAndBatsManIdlePos>();
    shuffle.Fielders = match.Fielders;
    shuffle.BatsMan = {actors.playerStriker, actors.opponentStriker};

    // The bowler as a fielder: bare-headed, last in the list, and inactive at the start while the
    // bowler's own figure is on show. Each of the two gets a reference to the other.
    wardrobe.bowlerFielderRenderer = AddFielder(side, match, actors.fieldingOutfit, cast::Headwear::Bare);
    actors.bowler->fielderBow = match.Fielders.back();
    actors.bowler->fielderBow->Bowler = actors.bowler->node();
    actors.bowler->fielderBow->node().SetActive(false);

    wardrobe.wicketkeeperRenderer = AddKeeper(side, actors.fieldingOutfit);
    // The zone for spin is the active one at first, in step with the keeper, who starts standing
    // up. The two switches have to change together.
    match.fielderDeadZoneSpin = AddDeadZone(side, "Dead zone, spin", kStandingUp);
    match.fielderDeadZoneFast = AddDeadZone(side, "Dead zone, pace", kStandingBack).SetActive(false);
}

}  // namespace wick::game::match_scene

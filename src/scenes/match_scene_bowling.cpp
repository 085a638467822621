// The ball and the bowler.

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/render/interpolated.h"
#include "engine/render/trail_renderer.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/boundary_check.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/scene_tags.h"
#include "presentation/drawn_ball.h"
#include "scenes/match_scene_pieces.h"
#include "scenes/match_scene_tuning.h"

namespace wick::game::match_scene {
namespace {

using namespace tuning;

// A floor under the ball's drawn size: on a view 1080 pixels high it comes to about 12 pixels,
// however far off the ball is.
constexpr float kLeastBallOnScreen = 0.011f;  // of the view's height
constexpr float kShadowSize = 0.3f;
constexpr float kTravelPerSpeedUnit = 4;

// The ball that is seen hangs from the root, apart from the node that carries the collider and the
// body. Its renderer starts disabled. The node is returned so that `AddBall` can hang the trail on
// it, which makes the trail follow the drawn ball and not the physical one.
Node& AddDrawnBall(Node& root) {
    Node& node = root.AddChild("Drawn ball");
    const Ref<render::MeshRenderer> model = cast::AddBallModel(node);
    model->minScreenHeight = kLeastBallOnScreen;
    model->castsShadow = false;
    model->SetEnabled(false);
    node.Add<DrawnBall>();
    return node;
}

// One for each SHOT_ACCURACY, spread over the ball's flight.
void AddAccuracyMarkers(Node& root, BallScript& ball) {
    // Places run up the pitch from here in even steps: 0 lies at z -6, 1 at -3.5, 2 at -1.
    constexpr float kFirstZ = -6;
    constexpr float kSpacing = 2.5f;
    Node& markers = root.AddChild("Shot accuracy");
    ball.Accuracy_Ball = markers.AddChild("Accuracy_Ball");
    // The loop stops short of `NONE`, so `NONE` has to stay last in the enum. Markers are added in
    // enum order, which lets a `SHOT_ACCURACY` value serve as the index into `shotAccuracyTypes`.
    for (int place = 0; place < ToInt(SHOT_ACCURACY::NONE); ++place) {
        const Vec3 position{0, 0, kFirstZ + kSpacing * static_cast<float>(place)};
        ball.shotAccuracyTypes.emplace_back(markers.AddChild(NameOf(static_cast<SHOT_ACCURACY>(place)), position));
    }
}

// Called once for each side, 0 for left and 1 for right. The index also picks the x of the
// release, so `kReleaseX` must list the left side first.
void AddRunUps(Node& marks, BowlerScript& bowler, std::size_t side) {
    const std::string sideName = side == 0 ? "Left" : "Right";
    const cast::RunUp pace = cast::MakeRunUp("Pace" + sideName, cast::Pace::Fast, kReleaseX.at(side), kReleaseZ);
    const cast::RunUp spin = cast::MakeRunUp("Spin" + sideName, cast::Pace::Spin, kReleaseX.at(side), kReleaseZ);

    // Pace and spin clips alternate: the left side fills slots 0 and 1, the right side 2 and 3.
    // Code that picks a clip must work out its index in the same way.
    bowler.animationClip.at(2 * side) = pace.clip;
    bowler.animationClip.at(2 * side + 1) = spin.clip;
    bowler.Fast_BowlerPos.at(side) = marks.AddChild("Pace mark " + sideName, pace.mark);
    bowler.Spin_BowlerPos.at(side) = marks.AddChild("Spin mark " + sideName, spin.mark);
    // One release mark serves both kinds of bowling, so it is put half-way between the two release
    // points.
    bowler.SpinPos.at(side) = marks.AddChild("Release " + sideName, Lerp(pace.release, spin.release, 0.5f));
    bowler.TimeToThrow = pace.timeToThrow;
    (side == 0 ? bowler.ReturnBackLeftPosition : bowler.ReturnBackRightPosition) =
        marks.AddChild("Walk back " + sideName, pace.release.WithY(0)).SetLocalEuler({0, 180, 0});
}

}  // namespace

// Has to run before `AddMainCamera`, which hangs a camera target on `actors.ball` and follows its
// node.
void AddBall(Node& root, MatchActors& actors) {
    Node& node = root.AddChild("Ball", {0, 1, kReleaseZ}).SetTag(tag::kBall);
    node.Add<render::MeshRenderer>().SetEnabled(false);  // has no mesh: it only tells the drawn ball when to show
    node.Add<render::Interpolated>();

    auto& sphere = node.Add<physics::SphereCollider>();
    sphere.radius = cast::kBallRadius;
    sphere.material = kTurf;
    auto& body = node.Add<physics::Body>(true);
    body.mass = kBallMass;
    body.gravity = kGravity;
    body.drag = kBallDrag;
    body.angularDrag = kBallSpinDrag;

    auto& ball = node.Add<BallScript>();
    // Writes one speed for each entry of `kTravelSpeed`, without a bounds check, so
    // `transLateSpeed` must be at least as long.
    std::ranges::transform(kTravelSpeed, ball.transLateSpeed.begin(),
                           [](float speed) { return speed * kTravelPerSpeedUnit; });
    ball.WKDiveAnimDleayFast = ball.WKDiveAnimDleaySpin = kKeeperDiveDelay;
    ball.Range_Loft = kLoftedPower;
    ball.Range_Normal = kGroundPower;
    ball.PowerToHit = kVampirePower;
    // The trail's node starts inactive, and it is the node that the script is given, so it can
    // switch the whole trail on and off.
    ball.ballTrail = AddDrawnBall(root).AddChild("Trail").SetActive(false).Add<render::TrailRenderer>().node();
    AddAccuracyMarkers(root, ball);
    actors.ball = ball;

    // The shadow is a flat picture on the turf, in place of a cast shadow, which `AddDrawnBall`
    // turns off. Only its renderer is disabled; the node stays active under its shared name.
    Node& shadow = AddDecal(root, node_name::kBallShadow, "match/ball_shadow", {kShadowSize, kShadowSize});
    shadow.Get<render::MeshRenderer>()->SetEnabled(false);

    auto& check = root.AddChild("Boundary check").Add<BoundaryCheck>();
    check.Ball = node;
    check.Pitch = check.node();
}

// Must come before `AddFieldingSide`, which dresses the fielders in the outfit made here and ties
// a fielder to `actors.bowler`.
void AddBowler(Node& root, MatchActors& actors) {
    Node& node = root.AddChild("Bowler").SetTag(tag::kBowler);
    actors.fieldingOutfit = cast::NewOutfit();
    const cast::Bowler figure = cast::BuildBowler(node, actors.fieldingOutfit);
    actors.bowlerFigure = static_cast<const cast::Figure&>(figure);  // the ball in his hand is the script's

    // Only the batting lesson's trigger is to notice him; the ball leaves from above this.
    node.Add<physics::Body>(true);
    auto& presence = node.Add<physics::CapsuleCollider>();
    presence.radius = 0.3f;
    presence.height = 1.6f;
    // Raises the centre by half the height, to 0.8, so that the capsule stands on the ground from
    // 0 to 1.6 and is not half buried.
    presence.center.y = presence.height / 2;
    presence.isTrigger = true;

    auto& bowler = node.Add<BowlerScript>();
    bowler.Bowler_Animator = figure.animator;
    bowler.animation_Parent = node.Add<anim::ClipPlayer>();
    bowler.BallInHand = figure.ballInHand;
    bowler.SkinMeshRenderer = {figure.body, figure.face};

    Node& marks = root.AddChild("Bowler's marks");
    for (std::size_t side = 0; side < kReleaseX.size(); ++side) AddRunUps(marks, bowler, side);
    // The marks have to exist by now: he starts on the first of them, the pace mark of the left
    // side.
    node.SetPosition(bowler.Fast_BowlerPos.front()->Position());
    actors.bowler = bowler;
}

}  // namespace wick::game::match_scene

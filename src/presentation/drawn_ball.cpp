/*
 * Each late update settles whether the drawn ball follows the match ball, goes to a hand or
 * carries on to the bat, and moves a single model there without a jump. In flight, offset draws it
 * aside towards the hand about to take it; after that it closes on the hand at its last pace and
 * settles in. OnLateUpdate chooses the hand before it calls the methods that work out the place,
 * because they read hand, and pace and offset carry over from one frame to the next.
 */
#include "presentation/drawn_ball.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/interpolated.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/batsman_state_data.h"
#include "match/fielding/event_frame_info.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "match/roles.h"

namespace wick::game {
namespace {

constexpr float kTakingRange = 6;       // metres from the ball to a fielder who is taking it
constexpr float kSharpestBend = 0.35f;  // metres aside for each metre flown
constexpr float kRollingHeight = 0.4f;  // a ball below this waits for the hand to come down to it
constexpr float kSlowestGather = 4;     // metres a second
constexpr float kSettlingShare = 0.4f;  // of the way into the hand, each frame

Vec3 Drawn(const Node& node) {
    return render::DrawnPose(node).position;
}

bool ShowsBall(const Node& hand) {
    return hand.IsActiveInHierarchy() && hand.Get<render::MeshRenderer>()->IsEnabled();
}

Ref<Node> HoldingHand() {
    // With no ball shown in a hand, the search through the gloves and fielders is skipped.
    if (TheBall().BallsShownInHand() == 0) return nullptr;
    for (const Ref<Node>& glove : {TheKeeper().BallPositionLeftGlove, TheKeeper().BallPositionRightGlove}) {
        if (ShowsBall(*glove)) return glove;
    }
    for (const Ref<Fielder>& fielder : TheMatch().Fielders) {
        if (ShowsBall(*fielder->DummyballPosition)) return fielder->DummyballPosition;
    }
    return nullptr;
}

// Until the stroke's hit frame, or one frame when that is not known.
float SecondsToTheHit() {
    const BatsmanScript& striker = TheStriker();
    const BatsmanStateData* row = TheGame().m_BatsmanStateData->Find(striker.currentState);
    const anim::ClipRef clip = striker.Player ? striker.Player->CurrentClip() : nullptr;
    if (!row || !clip) return 0;
    // Half-way through a clip of 2 s, 1 s has been played; a hit at 1.2 s is then 0.2 s away. Past
    // the hit the result is negative, which ToTheBat allows for.
    const float played = clip->length * striker.Player->CurrentState().normalizedTime;
    return ClipSeconds(row->m_HitFrame) - played;
}

Ref<Node> TakingHand() {
    const BallScript& ball = TheBall();
    // The order decides: a ball that is dead or already passed on has no taker, then the keeper
    // goes before the fielders, and a fielder needs the ball to be claimed.
    if (TheMatch().resetPlayerCalled || ball.isHitToBoundaryLine || ball.ishitToStump) return nullptr;
    if (ball.isBallPassToFielder) return nullptr;
    if (ball.isBallAtWicketKeeper()) return TheKeeper().BallPositionGloveSelected;
    const bool isClaimed = ball.isBallReadyToCollectByFielder || ball.isBallPickupByFielder;
    if (!isClaimed || ball.isBallThrownAtWeeketKeeper || ball.isCatchDropped) return nullptr;

    Ref<Node> nearest;
    // Starting from the range means that a fielder 6 m away or more is never chosen.
    float least = kTakingRange;
    for (const Ref<Fielder>& fielder : TheMatch().Fielders) {
        const float distance = Distance(fielder->node().Position(), ball.Position());
        const bool isTaking = fielder->node().IsActive() && fielder->currentState != FIELDER_STATES::IDLE &&
                              !fielder->isBallCollectionNotPossibleOnDive;
        if (!isTaking || distance >= least) continue;
        least = distance;
        nearest = fielder->DummyballPosition;
    }
    return nearest;
}

}  // namespace

// Ahead of the trail, which it carries.
DrawnBall::DrawnBall() {
    SetOrder(-1);
}

void DrawnBall::OnCreate() {
    model = node().Get<render::MeshRenderer>();
}

void DrawnBall::OnLateUpdate() {
    // InFlight divides by the frame's time, so a frame that takes none has to be left out.
    if (Time::Delta() <= 0) return;
    const BallScript& ball = TheBall();
    const bool isFlying = ball.node().IsActive() && ball.IsVisible();
    // Needs the model to be on already, so this state can only carry on a ball that was in view.
    const bool isOnBat = model->IsEnabled() && ball.isHitToBat && !ball.isHitToBatEventCalled && !ball.isHitToBody &&
                         TheMatch().IsPlayLive();
    const Ref<Node> holder = isFlying ? nullptr : HoldingHand();
    const Ref<Node> taker = holder ? holder : TakingHand();
    // A held ball stays with its hand even if TakingHand now names another. Flight, a hand that
    // shows the ball, or the lack of any taker overrules that.
    if (isFlying || !taker || !isHeld || holder) hand = taker;
    if (isFlying || !hand) isHeld = false;

    if (isFlying) {
        const Pose pose = render::DrawnPose(ball.node());
        // On the first frame of a flight the travel is made zero; otherwise the distance from the
        // last flight's end would count as speed.
        if (!wasFlying) {
            lastFlown = pose.position;
            offset = {};
        }
        const Vec3 travel = pose.position - std::exchange(lastFlown, pose.position);
        node().SetPosition(InFlight(pose.position, travel)).SetRotation(pose.rotation);
    } else if (hand) {
        node().SetPosition(holder || isHeld ? InHand() : BeingGathered());
    } else if (isOnBat) {
        node().SetPosition(ToTheBat());
    }
    wasFlying = isFlying;
    // Set last, because isOnBat and InHand need to know whether the model was shown on the frame
    // before.
    model->SetEnabled(isFlying || hand || isOnBat);
}

Vec3 DrawnBall::MeetingPoint(Vec3 ball) const {
    const Vec3 palm = Drawn(*hand);
    // With the palm at 1.2 m and the ball at 0.1 m, they meet at 0.1 m beneath the palm.
    return ball.y < kRollingHeight ? palm.WithY(std::min(palm.y, ball.y)) : palm;
}

// It swerves towards the hand, and goes no further than that.
Vec3 DrawnBall::InFlight(Vec3 ball, Vec3 travel) {
    const float flown = travel.Length();
    pace = flown / Time::Delta();
    const Vec3 heading = flown > 0 ? travel / flown : Vec3{};
    // With no hand to go to, what is missing is the offset itself, so the ball eases back onto the
    // match ball's path.
    const Vec3 missing = (hand ? MeetingPoint(ball) - ball : Vec3{}) - offset;
    const float ahead = Dot(missing, heading);
    // At 30 m/s and 60 frames a second the ball flies 0.5 m in a frame and may bend by 0.175 m. A
    // slow ball may still move 0.067 m.
    const float bend = std::max(flown * kSharpestBend, kSlowestGather * Time::Delta());
    offset += MoveTowards(Vec3{}, missing - heading * ahead, bend);
    // Along the path the offset may fall back by the whole distance flown and a bend more, which
    // lets the drawn ball wait at the hand while the match ball flies on.
    offset += heading * Clamp(ahead, hand ? -flown - bend : -bend, bend);
    return ball + offset;
}

// The shot's collider stops the match ball a little before the bat, which sends it off from its middle at the hit
// frame. Meanwhile this one carries on to meet the bat there, rather than hanging in the air.
Vec3 DrawnBall::ToTheBat() const {
    const BallScript& ball = TheBall();
    const Ref<Node> middle = TheStriker().pos;
    if (!ball.isUsedBatPos || !TheGame().UseNewBatCollision() || !middle)
        return Lerp(node().Position(), ball.Position(), kSettlingShare);
    // Spreads the way evenly over the time left: with 0.1 s to go, a frame of 0.02 s covers a
    // fifth, the next a quarter of the rest. The lower bound of one frame makes the last share 1.
    const float share = Clamp01(Time::Delta() / std::max(SecondsToTheHit(), Time::Delta()));
    return Lerp(node().Position(), Drawn(*middle), share);
}

Vec3 DrawnBall::BeingGathered() const {
    const Vec3 ball = node().Position();
    return MoveTowards(ball, MeetingPoint(ball), std::max(pace, kSlowestGather) * Time::Delta());
}

Vec3 DrawnBall::InHand() {
    const Vec3 palm = Drawn(*hand);
    // Only the first frame in the hand measures the gap. A ball that was not in view starts in the
    // palm instead of travelling there.
    if (!std::exchange(isHeld, true)) {
        const Vec3 carriedOn = MoveTowards(node().Position(), palm, pace * Time::Delta());
        offset = model->IsEnabled() ? carriedOn - palm : Vec3{};
    }
    // A gap of 0.5 m shrinks to 0.3 and then 0.18. The share is per frame, so the time it takes
    // depends on the frame rate.
    offset = offset * (1 - kSettlingShare);
    return palm + offset;
}

}  // namespace wick::game

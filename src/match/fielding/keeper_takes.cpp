// Getting to the ball and taking it. Lengths are in metres.

#include "core/game_manager.h"
#include "engine/render/mesh_renderer.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/fielding/fielder.h"
#include "match/fielding/footwork.h"
#include "match/fielding/keeper_rules.h"
#include "match/fielding/wicket_keeper.h"
#include "presentation/audio_manager.h"

namespace wick::game {
namespace {

using enum WICKET_KEEPER_STATES;

constexpr float kEasyReach = 0.6f;  // to either side; he never drops these
constexpr float kStretchStandingUp = 1.3f;
constexpr float kStretchStandingBack = 2.3f;
constexpr float kDeflectionReach = 2.2f;
constexpr float kHopTolerance = 0.1f;
constexpr float kHighThrow = 3;

// A dive's progress grows by this many times itself a second.
constexpr float kFlightGrowth = 20;
constexpr float kFallGrowth = 5;
constexpr float kLowDiveLift = 0.2f;

bool RollCollect() {
    const GameManager& game = TheGame();
    const int percent =
        TheMatch().isPlayerBatting ? game.bWKCollectBallProbabilityAI : game.bWKCollectBallProbabilityPlayer;
    return Random::Range(1, 100) <= percent;
}

// How far he slides on after the take, as a share of how far he has dived.
float SlideShare(DiveHeight height) {
    return height == DiveHeight::Shoulder ? 0.9f : height == DiveHeight::Waist ? 0.75f : 0.6f;
}

}  // namespace

// Starts a dive only; a hop is left to setWicketKeeperStateEarly_2, which does nothing while a
// dive is being played.
void WicketKeeper::setWicketKeeperStateEarly_1(Vec3 ball) {
    targetBallPosition = ball;
    if (ChooseKeeperMove(node().Position().x - ball.x, StandsBack()) == KeeperMove::Dive) StartDive(ball);
}

void WicketKeeper::setWicketKeeperStateEarly_2(Vec3 ball) {
    if (isPlayingDive) return;
    targetBallPosition = ball;
    targetWKPosition = node().Position().WithX(ball.x);

    // His right is towards smaller x: with him at 0.5 and the ball at -0.5 this is 1, a hop to the
    // right.
    const float toHisRight = node().Position().x - ball.x;
    const KeeperMove move = ChooseKeeperMove(toHisRight, StandsBack());
    if (move == KeeperMove::Hop) setCurrentStateTo(toHisRight > 0 ? SIDE_HOP_RIGHT : SIDE_HOP_LEFT);
    if (move == KeeperMove::Dive) StartDive(ball);
}

void WicketKeeper::sideHop() {
    const float toHisRight = node().Position().x - targetWKPosition.x;
    // The distance left is signed by the way he hops, so overshooting makes it negative and ends
    // the hop too.
    if ((currentState == SIDE_HOP_RIGHT ? toHisRight : -toHisRight) > kHopTolerance) return;

    const BallScript& ball = TheBall();
    const bool isPlayedAway = !ball.isBallAtWicketKeeper() && (ball.isHitToBat || ball.isHitToBody);
    if (!ballIsInView || isPlayedAway)
        setCurrentStateTo(IDLE);
    else
        setCurrentStateTo(targetBallPosition.y < yOffJumpCatch ? TakeOnSideOf(targetBallPosition) : CATCH_JUMP);
}

WICKET_KEEPER_STATES WicketKeeper::TakeOnSideOf(Vec3 ball) const {
    return ball.x < WKPositionSelected->Position().x ? CATCH_RIGHT : CATCH_LEFT;
}

// Picks the take as the ball arrives and settles, through SetBallAtWicketKeeper, whether it stays
// in the gloves; the later steps of the take go by that answer.
void WicketKeeper::setWicketKeeperState() {
    BallScript& ball = TheBall();
    if (currentState == APPEAL || ball.isBallThrownAtWeeketKeeper) return;

    const bool isDeflected = ball.isHitToBatExecuted || ball.isHitToBody || ball.Velocity().z < 0;
    // A touch off bat or body makes the stored target stale, so the arrival is worked out afresh.
    const Vec3 arrival = isDeflected ? ball.SimulateBallOnBatHit() : targetBallPosition;
    const Vec3 offset = arrival - node().Position();
    const float wide = std::abs(offset.x);
    const bool isLow = arrival.y < yOffJumpCatch;
    const bool isReachable =
        !isDeflected || (isLow && wide < kDeflectionReach && std::abs(offset.z) < kDeflectionReach);
    const bool sticks = RollCollect() && isReachable;
    // sideHop ends in a take only once this is set; before that it goes back to IDLE.
    ballIsInView = true;

    if (isPlayingDive) {
        ball.SetBallAtWicketKeeper(sticks && isLow);
    } else if (wide < kEasyReach && isLow) {
        // The hop's direction picks the hand, even if the ball now lies slightly to his other
        // side.
        const WICKET_KEEPER_STATES take = currentState == SIDE_HOP_RIGHT  ? CATCH_RIGHT
                                          : currentState == SIDE_HOP_LEFT ? CATCH_LEFT
                                                                          : TakeOnSideOf(arrival);
        setCurrentStateTo(take);
        ball.SetBallAtWicketKeeper(isReachable);
    } else if (wide < kEasyReach) {
        setCurrentStateTo(CATCH_JUMP);
        ball.SetBallAtWicketKeeper(sticks);
    } else if (wide < (StandsBack() ? kStretchStandingBack : kStretchStandingUp) && currentState == IDLE) {
        // A ball 1.5 metres wide gets here only when he stands back, and never during a hop, since
        // he must be IDLE.
        setCurrentStateTo(TakeOnSideOf(arrival));
        ball.SetBallAtWicketKeeper(sticks && isLow);
    }

    const bool isGettingPast = !ball.isBallAtWicketKeeper() && !ball.isHitToBat;
    if (isGettingPast && TheMatch().FielderPlayerIndexAfterSimulation == -1) ball.SimulateBallPositionDelayed();
}

void WicketKeeper::setWicketKeeperStateFielderThrow() {
    if (currentState == APPEAL) return;
    ballIsInView = true;
    const float height = TheBall().Position().y - node().Position().y;
    setCurrentStateTo(height < kHighThrow ? CATCH_FIELDER_BALL : CATCH_FIELDER_BALL_DISPLACED);
}

void WicketKeeper::StartDive(Vec3 ball) {
    setCurrentStateTo(ChooseKeeperDive(node().Position().x > ball.x, ball.y).entry);
}

void WicketKeeper::OnDiveEntryAnimationComplete() {
    const KeeperDive* dive = KeeperDiveOf(currentState);
    if (dive && currentState == dive->entry) setCurrentStateTo(dive->fly);
}

void WicketKeeper::StartDiveFlyMovement() {
    // The first call alone sets the dive going; a repeat would put its progress back to the start.
    if (_currentState || !KeeperDiveOf(currentState)) return;
    _currentState = &WicketKeeper::diveFly;
    // Progress grows by multiplying, so 0 would never move. At 0.02 seconds an update each step is
    // 1.4 times the last: 0.1, 0.14, 0.196, and 1 after seven.
    lerpPosDive = 0.1f;
    // Aims the gloves, not the feet, at the ball: with the gloves 0.6 above his feet, a ball at
    // 1.5 sets him 0.9 up. The limit of 0 keeps a low ball from drawing him into the ground.
    const Vec3 feet = targetBallPosition - (BallPositionGloveSelected->Position() - node().Position());
    targetBallPositionRelative = feet.WithY(std::max(feet.y, 0.0f));
}

void WicketKeeper::OnDiveFlyAnimationComplete() {
    const KeeperDive* dive = KeeperDiveOf(currentState);
    if (dive && currentState == dive->fly) bDiveFlyAnimComplete = true;
}

void WicketKeeper::diveFly() {
    if (lerpPosDive < 1) {
        lerpPosDive = Clamp01(lerpPosDive * (1 + Time::Delta() * kFlightGrowth));
        return MoveThroughDive(lerpPosDive, std::sin(kPi * lerpPosDive));
    }
    // At full stretch he waits for the clip to finish as well, so the fall does not cut it short.
    if (!bDiveFlyAnimComplete) return;

    const KeeperDive& dive = *KeeperDiveOf(currentState);
    const Vec3 feet = targetBallPosition - (BallPositionGloveSelected->Position() - node().Position());
    // A Shoulder dive of 2 metres slides 1.8 further, and the sign of the difference keeps the
    // slide going the way he dived.
    const float slide = SlideShare(dive.height) * (targetBallPosition.x - WKPositionSelected->Position().x);
    targetBallPositionRelative = {feet.x + slide, std::max(0.05f * feet.y, 0.0f), node().Position().z};
    // The same variable runs on from 1 to 2 for the fall, so the height curve carries on without a
    // jump.
    lerpPosDive = 1.01f;
    OnBallCaughtInHandEvent();
    setCurrentStateTo(dive.flyDown);
}

void WicketKeeper::diveFlyDownward() {
    lerpPosDive = Clamp(lerpPosDive * (1 + Time::Delta() * kFallGrowth), 1.0f, 2.0f);
    MoveThroughDive(lerpPosDive - 1, std::sin(kPi * lerpPosDive / 2));
    if (lerpPosDive >= 2) setCurrentStateTo(KeeperDiveOf(currentState)->landing);
}

// A low dive skims the ground; the others rise to the ball and come down again.
void WicketKeeper::MoveThroughDive(float share, float feetLift) {
    // The start is where he is now, not where he took off, so each update closes a share of the
    // gap that is left and only a share of 1 closes it fully.
    Vec3 position = Lerp(node().Position(), targetBallPositionRelative, share);
    // The sine below is 1 at progress 1 and 0 at progress 2, so the higher dives reach full height
    // at the take and end on the ground.
    if (KeeperDiveOf(currentState)->height == DiveHeight::Feet)
        position.y += kLowDiveLift * feetLift;
    else
        position.y *= std::sin(kPi * lerpPosDive / 2);
    node().SetPosition(position);
}

void WicketKeeper::OnBallCaughtInHandEvent() {
    BallScript& ball = TheBall();
    if (!ball.isBallAtWicketKeeper()) return;

    TheBall().StopAndHide();
    ball.m_ballRigidbody->useGravity = false;
    ball.ShowInHand(*BallPositionGloveSelected->Get<render::MeshRenderer>(), true);
    if (ball.isBallThrownAtWeeketKeeper || !StandsBack()) {
        AudioManager::Instance()->PlayAudio(node(), eAudioSource::SFX, eSoundName::WK_GLOVE);
    }
    WKStumpPosition = node().Position();
}

void WicketKeeper::OnCatchAnimationCompleteEvent() {
    const KeeperDive* dive = KeeperDiveOf(currentState);
    // After a leap or a dive he does not go for the stumps; he settles the take and is put back on
    // the ground.
    if (currentState == CATCH_JUMP || (dive && currentState == dive->landing)) {
        OnCatchAnimationComplete();
        node().SetPosition(OnGround(node().Position()));
        return;
    }

    const bool isOnHisFeet = currentState == CATCH_RIGHT || currentState == CATCH_LEFT ||
                             currentState == CATCH_FIELDER_BALL || currentState == CATCH_FIELDER_BALL_DISPLACED;
    if (!isOnHisFeet) return;

    // With the striker out of his crease he goes for the wicket, throwing at it if no fielder sent
    // the ball in and breaking it by hand if one did.
    const bool hasChance = TheBall().isBallAtWicketKeeper() && !TheStriker().insideCrease && !TheBall().ishitToStump;
    if (!hasChance)
        OnCatchAnimationComplete();
    else if (!fielder)
        setCurrentStateTo(PICK_THROWBALL);
    else
        setCurrentStateTo(fielder->node().Position().x < node().Position().x ? STUMP_RIGHT : STUMP_LEFT);
}

}  // namespace wick::game

// The ball's path is played out ahead of time, so that the keeper and one fielder can set off to meet it.

#include <limits>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/bowler_script.h"
#include "match/delivery/fielder_reach.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "match/roles.h"

namespace wick::game {
namespace {

// Fixed steps.
constexpr int kLongestLookAhead = 2000;
// Caps on the look-ahead once the bat is involved; a keeper standing up is close, so fewer steps
// are enough.
constexpr int kStepsToDeepKeeper = 30;
constexpr int kStepsToCloseKeeper = 6;
constexpr int kWaitAfterHit = 3;
constexpr int kWaitAfterMiss = 8;
constexpr int kWaitAfterMissToDeepKeeper = 14;

// Metres.
constexpr float kOutOfPlay = 82;
constexpr float kOnTheRope = 75;
constexpr float kStandingReach = 2;
constexpr float kLeapingReach = 2.8f;
constexpr float kLandedHeight = 0.325f;
constexpr float kLowestTakeOnTheBounce = 0.3f;

constexpr float kRollingToRest = 3;  // metres a second
// A draw from 1 to 99 has nine multiples of 11, so one look-ahead in eleven lets the fielders take
// the ball at leaping height from the start.
constexpr int kLeapOneIn = 11;

Chase ChaseOf(const Fielder& fielder, Vec3 target) {
    const Node& node = fielder.node();
    return {.distance = Distance(node.Position(), target),
            .turnDegrees = 180 - Angle(node.Position() - target, node.Forward()),
            .normalSpeed = fielder.RunSpeeedNormal,
            .fastSpeed = fielder.RunSpeeedFast};
}

}  // namespace

void BallScript::SimulateBall() {
    const auto keeper = WicketKeeper::SharedInstance();
    if (!keeper) return;

    // The real ball may still be on its way to the pitch, so the simulated one starts at the
    // cursor with the motion it will have after the bounce.
    ballToSimulate.motion = {
        .position = BallCursor->Position(), .rotation = BounceRotation(), .velocity = BounceVelocity()};
    ballToSimulate.Step(2 * kFixedStep);
    LookAheadToKeeper(kLongestLookAhead);
    // The position is read when the delay runs out, not now, so another look-ahead made in the
    // meantime changes the point the keeper is given.
    CallAfter(WicketKeeper::StandsBack() ? WKDiveAnimDleayFast : WKDiveAnimDleaySpin,
              [this] { TheKeeper().setWicketKeeperStateEarly_1(ballToSimulate.motion.position); });
}

Vec3 BallScript::SimulateBallOnBatHit() {
    // Here the ball is already under physics, so its present motion is the starting point.
    ballToSimulate.motion = m_ballRigidbody->CurrentMotion();
    LookAheadToKeeper(WicketKeeper::StandsBack() ? kStepsToDeepKeeper : kStepsToCloseKeeper);
    return ballToSimulate.motion.position;
}

// Plays the ball on until it is level with the keeper, comes to a stop or uses up the steps. The
// test assumes travel towards greater z: a ball already level with him or beyond is not moved at
// all.
void BallScript::LookAheadToKeeper(int mostSteps) {
    const float keeperZ = TheKeeper().node().Position().z;
    for (int step = 0; step < mostSteps && ballToSimulate.motion.position.z < keeperZ; ++step) {
        ballToSimulate.Step(kFixedStep);
        if (ballToSimulate.Speed() == 0) return;
    }
}

void BallScript::SimulateBallPositionDelayed() {
    Restart(m_fielderLookAhead, SimulateAfterDelay());
}

Routine BallScript::SimulateAfterDelay() {
    const int afterMiss = WicketKeeper::StandsBack() ? kWaitAfterMissToDeepKeeper : kWaitAfterMiss;
    // Real time, so that a lesson stopping the clock does not delay the choice of fielder.
    co_await RealSeconds(static_cast<float>(isHitToBatExecuted ? kWaitAfterHit : afterMiss) * kFixedStep);
    // The keeper may have taken the ball during the wait, and then no fielder should set off.
    if (!_isBallAtWicketKeeper) SimulateBallPosition();
}

// Plays the ball forward step by step and asks at each one whether some fielder could be there in
// time, so the earliest meeting point wins. The chosen man gets that point as his target and the
// others are stood down.
void BallScript::SimulateBallPosition() {
    InGamecontroller& match = TheMatch();
    ballToSimulate.motion = m_ballRigidbody->CurrentMotion();
    // A reference into the simulation: every Step moves it, and after the loop it holds the place
    // where the ball was met or the look-ahead ended.
    const Vec3& ball = ballToSimulate.motion.position;

    const int reactionSteps = static_cast<int>(match.m_FielderAIInfo.m_ActivationTimeDelay / kFixedStep);
    float reach = Random::Range(1, 100) % kLeapOneIn == 0 ? kLeapingReach : kStandingReach;
    float fromMiddle = ball.Length();
    bool landed = false;
    int step = 1;
    Ref<Fielder> chosen;
    for (; !chosen && step <= kLongestLookAhead && fromMiddle < kOutOfPlay && ballToSimulate.Speed() > kRollingToRest;
         ++step) {
        ballToSimulate.Step(kFixedStep);
        if (step > reactionSteps && ball.y <= reach) {
            // The fielder's reaction time is taken off his running time. With a delay worth 25
            // steps, a ball looked at on step 40 leaves him 15 steps to get there.
            chosen = ActivateNearFielderOnSimulation(OnGround(ball), step - reactionSteps);
        }
        // The step on which a fielder is chosen does not count as a landing, so a ball first met
        // at a height of 0.3 is still a catch on the full.
        if (!chosen && ball.y < kLandedHeight) landed = true;
        fromMiddle = OnGround(ball).Length();
        // Once the ball has passed the 75 metre mark, leaping height is allowed for the rest of
        // the look-ahead.
        if (fromMiddle > kOnTheRope) reach = kLeapingReach;
    }

    // After a bounce, a ball met at 0.5 metres is still taken by the catching move and one at 0.2
    // is picked up. The landed flag goes along with the catch so the two cases can be told apart.
    const bool takenInTheAir = chosen && (!landed || ball.y > kLowestTakeOnTheBounce);
    // Nobody can get there in time, so the match picks a man for the place where the look-ahead
    // ended.
    if (!chosen) chosen = match.ActivateNearFielder(ball, true);
    if (!chosen) return;

    chosen->NearPointToBall->SetPosition(OnGround(ball));
    if (takenInTheAir) chosen->SetCatchStateAfterDelay(step, ball, landed);
    match.DeactivateAllFielders(chosen->iPlayerIndex);
    match.FielderPlayerIndexAfterSimulation = chosen->iPlayerIndex;
}

Ref<Fielder> BallScript::ActivateNearFielderOnSimulation(Vec3 targetPos, int iFramesSimulated) {
    const InGamecontroller& match = TheMatch();
    // Turns a speed into the ground covered in one step.
    const float stride = match.m_FielderAIInfo.m_RunSpeedMultiplier * kFixedStep;

    Ref<Fielder> nearest;
    float least = std::numeric_limits<float>::max();
    for (const Ref<Fielder>& fielder : match.Fielders) {
        if (!fielder) continue;
        if (const Chase chase = ChaseOf(*fielder, targetPos);
            chase.distance < least && CanReach(chase, iFramesSimulated, stride)) {
            nearest = fielder;
            least = chase.distance;
        }
    }
    // Leaves before anything is switched on, so the caller can try again at its next step without
    // having to undo a choice.
    if (!nearest) return {};

    nearest->ActivateFielderAfterDelay();
    const bool isBowler = static_cast<bool>(nearest->Bowler);
    if (isBowler) Fielder::Shared().fieldingActivated = false;
    // Set in both cases, so that choosing another fielder also calls off a bowler sent earlier.
    Fielder::Shared().MoveBowlerTowardBall = isBowler;
    return nearest;
}

}  // namespace wick::game

// The ways in which the ball itself ends a delivery: the stumps, the rope, and a dead ball.

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "match/control/in_game_controller.h"
#include "match/control/stumps.h"
#include "match/control/umpire.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/bowler_script.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "match/roles.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_system2.h"

namespace wick::game {
namespace {

// Seconds.
constexpr float kBowledDecisionDelay = 1.2f;
constexpr float kFourDecisionDelay = 0.4f;
constexpr float kSixPoll = 0.1f;
constexpr float kLongestSix = 5;
constexpr float kStrikerPoll = 0.2f;
constexpr float kLongestDelivery = 45;

constexpr float kRopeHeight = 0.2f;
constexpr float kRopeKick = 10;
constexpr int kFirstSpinBowledClipChance = 61;  // in a hundred

// The first power outranks all the rest, even a free hit or a no ball. Without it, any one of the
// four conditions below saves the striker.
bool CanBeBowled() {
    const InGamecontroller& match = TheMatch();
    if (match.use_Power_BallMadUmpire) return true;
    return !match.use_Power_BatMadUmpire && !TheKeeper().IsStumping() && !match.isFreeHit &&
           !TheBowlingControls().isNoBall;
}

STUMPS_ANIMATION BowledClip() {
    if (!TheBowler().IsSpinner()) return STUMPS_ANIMATION::FAST_BALL_1;
    // Draws 0 to 60 give the first clip and 61 to 99 the second.
    return Random::Range(0, 100) < kFirstSpinBowledClipChance ? STUMPS_ANIMATION::SPIN_BALL_1
                                                              : STUMPS_ANIMATION::SPIN_BALL_2;
}

void Commentate(eSoundName line, Node& ball) {
    AudioManager::Instance()->PlayAudio(ball, eAudioSource::VOICE_COMM1, line);
}

}  // namespace

// A throw at the stumps is settled first and returns, so it cannot be booked as bowled by the
// tests that follow.
void BallScript::HitStumps() {
    moveAccuracyBall = false;
    if (throwBallOnStump) {
        TheKeeper().PlayStumpAnimationOnThrowHit();
        return;
    }

    // With the newer collision, a ball that has met the bat is only waiting for the stroke's hit frame.
    const bool beatTheBat =
        !TheGame().UseNewBatCollision() || !isHitToBat || (isHitToBatEventCalled && !isHitToBatExecuted);
    // ishitToStump is set when the wicket breaks, so a second contact in the same delivery does
    // not count another wicket. The other flags rule out a ball that is being thrown in or is
    // already with the keeper.
    if (beatTheBat && !isBallThrownAtWeeketKeeper && !ishitToStump && !_isBallAtWicketKeeper) BreakWicket();
    Fielder::Shared().MoveBowlerTowardBall = false;
}

void BallScript::BreakWicket() {
    if (TheMatch().use_Power_FireBall) m_ballRenderer->SetEnabled(false);
    m_ballRigidbody->SetKinematic(false);
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
    // With the stumps hit, a wide noted earlier must not be called when the delivery is closed.
    isWideBall = false;

    if (CanBeBowled()) {
        BookBowled();
    } else {
        // The free hit is looked at first, so a no ball that hits the stumps on a free hit gets
        // the nod.
        const auto decision = TheMatch().isFreeHit ? UMPIRE_DECISION::NODDING : UMPIRE_DECISION::NO_BALL;
        TheUmpire().setUmpireDecisionAfter(decision, kBowledDecisionDelay);
    }

    Fielder::Shared().fieldingActivated = false;
    ishitToStump = true;
    AudioManager::Instance()->PlayAudio(TheGame().node(), eAudioSource::SFX, eSoundName::BALL_HIT_STUMPS_RANDOM);
    Stumps::SharedInstance()->play(BowledClip());
}

// The wicket is counted at once, while the umpire's decision follows 1.2 seconds later. Scores
// read in between already include it.
void BallScript::BookBowled() {
    Commentate(eSoundName::COMMENTARY_BOWLED_OUT_RANDOM, node());
    BatsmanScript& striker = TheStriker();
    striker.isBatsManOut = true;
    striker.BatsmanObject->outStatus = "Bowled out";
    striker.BatsmanObject->isOut = true;
    // Without a bowler's record his own tally is skipped, but the match totals below still go up.
    if (const PlayerRecord bowler = TheBowler().BowlerObject) ++bowler->Wickets;

    InGamecontroller& match = TheMatch();
    ++match.WicketCount;
    ++match.THE_DESOLATOR_overWicketCount;
    ++match.THE_WRECKING_BALL_overWicketCount;
    match.updateTournamentWicketCount();
    match.updateTotalWicketCount();
    // The last entry stands for the present ball and is marked as a wicket. Calling back() on an
    // empty list would be undefined, hence the test.
    if (!match.WicketSequenceList.empty()) match.WicketSequenceList.back() = 1;

    TheUmpire().setUmpireDecisionAfter(UMPIRE_DECISION::OUT, kBowledDecisionDelay);
    match.MakeAllFieldersToAppeal(nullptr);
}

void BallScript::CrossRope() {
    InGamecontroller& match = TheMatch();
    match.AIRunDecision = false;
    // The exchange sets the flag and returns its old value in one go, so a second touch of the
    // rope in the same delivery ends here and cannot score twice.
    if (std::exchange(isHitToBoundaryLine, true) || match.currentState == INGAME_STATES::TOSS_SCREEN) return;

    // One power turns every crossing into a four. Failing that, the other turns every crossing
    // into a six, and with neither it depends on whether the ball has touched the ground.
    const bool four = match.use_Power_BallMadUmpire || (isBallGrounded && !match.use_Power_BatMadUmpire);
    if (!four) {
        Commentate(eSoundName::COMMENTARY_SIX_RANDOM, node());
        StartRoutine(waitForBallToGround_Six());
        return;
    }

    if (isHitToBat) Commentate(eSoundName::COMMENTARY_FOUR_RANDOM, node());
    if (Position().y < kRopeHeight) {
        // Makes a low ball jump at the rope. Rolling at 20 metres a second, it gets a force of 200
        // upwards and 20 against its travel.
        m_ballRigidbody->AddForce(Vec3{0, kRopeKick * Velocity().Length(), 0} - Velocity());
    }
    if (const auto rig = CameraSystem2::Instance()) rig->StartCamZoomEvent(getBallTransform());
    StartRoutine(waitForBallToGround_Four());
}

Routine BallScript::waitForBallToGround_Four() {
    co_await Seconds(kFourDecisionDelay);

    UMPIRE_DECISION decision = isHitToBody ? UMPIRE_DECISION::LEG_BYE : UMPIRE_DECISION::BYE;
    // A touch of the bat overrides the byes, even if the body was hit as well. A no ball is looked
    // for in this case alone.
    if (isHitToBat) decision = TheBowlingControls().isNoBall ? UMPIRE_DECISION::NO_BALL : UMPIRE_DECISION::FOUR;
    // When the signal is something other than a four, the umpire is told to show the boundary as
    // well.
    if (decision != UMPIRE_DECISION::FOUR) TheUmpire().showFourDecision = true;
    EndAtBoundary(decision);
}

// Holds the decision until the ball comes down, looking every 0.1 seconds. The five-second limit
// ends the wait for a ball that does not land, and the loop waits at least once.
Routine BallScript::waitForBallToGround_Six() {
    const double deadline = Time::Now() + kLongestSix;
    do {
        co_await Seconds(kSixPoll);
    } while (!isBallGrounded && Time::Now() < deadline);

    const bool noBall = TheBowlingControls().isNoBall;
    if (noBall) TheUmpire().showSixDecision = true;
    EndAtBoundary(noBall ? UMPIRE_DECISION::NO_BALL : UMPIRE_DECISION::SIX);
}

void BallScript::EndAtBoundary(UMPIRE_DECISION decision) {
    TheUmpire().setUmpireDecisionTo(decision);
    setBallVelocitToZero();
    TheMatch().ResetFieldersToIdle();
}

// The routine is kept in m_endOfDelivery, the one handle for a delivery waiting to end.
void BallScript::StartBowlerRetrunBackCoroutine(float sec) {
    Restart(m_endOfDelivery, BowlerReturnBack(sec));
}

// A dead ball waits for the striker to be home, rather than giving up when he is still out of his crease: a run turned
// back after the take has nothing else to end it, and a try for the wicket or a call of the umpire stops the wait.
Routine BallScript::BowlerReturnBack(float sec) {
    co_await Seconds(sec);
    // Tested again after each wait, because any of these can change while the routine sleeps. When
    // the loop ends this way the delivery is not closed here.
    while (TheMatch().IsPlayLive() && !TheKeeper().IsStumping() && !throwBallOnStump && !TheUmpire().IsDeciding()) {
        const BatsmanScript& striker = TheStriker();
        // Both are needed: a batting state of 0 and a striker inside his crease. Otherwise he is
        // looked at again 0.2 seconds later.
        if (striker.Player->GetInteger("BattingState") == 0 && striker.insideCrease) {
            CloseDelivery();
            co_return;
        }
        co_await Seconds(kStrikerPoll);
    }
}

// A last resort for a delivery that nothing else has finished after 45 seconds; it logs where the
// ball lies and closes the ball in the usual way.
Routine BallScript::EndStuckDelivery() {
    co_await Seconds(kLongestDelivery);
    // The match may be gone after so long a wait, so its existence is tested before TheMatch() is
    // used.
    if (!InGamecontroller::SharedInstance() || !TheMatch().IsPlayLive()) co_return;

    const Vec3 at = Position();
    Log::Fault(fmt::format("Nothing ended the delivery; the ball lies at ({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z));
    CloseDelivery();
}

// Stops the keeper's routines, then settles the ball by rank: a ball that is both a no ball and a
// wide is called a no ball. Without either, no decision is given and the match goes on to the
// bowler's walk back.
void BallScript::CloseDelivery() {
    TheKeeper().StopAllCoroutineCustom();
    if (TheBowlingControls().isNoBall) {
        TheUmpire().setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
    } else if (isWideBall) {
        TheUmpire().setUmpireDecisionTo(UMPIRE_DECISION::WIDE);
    } else {
        TheMatch().setCurrentInGameStateTo(INGAME_STATES::BOWLER_RETURN_BACK);
    }
}

}  // namespace wick::game

// What the ball does when it enters or leaves a zone, or runs into something.

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/batsman_state_data.h"
#include "match/delivery/runner.h"
#include "match/delivery/scene_tags.h"
#include "match/fielding/fielder.h"
#include "match/fielding/wicket_keeper.h"
#include "match/roles.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_system2.h"

namespace wick::game {
namespace {

constexpr float kLegSideWide = 1;          // metres from the middle of the pitch
constexpr float kLeastDiversion = 2;       // degrees
constexpr float kComputerRunDelay = 1.5f;  // seconds, like the three below
constexpr float kFollowCameraDelay = 0.2f;
constexpr float kBowlerQuickestReaction = 0.1f;
constexpr float kBowlerSlowestReaction = 1.2f;

bool IsAlwaysWide(const physics::Collider& zone) {
    const std::string& name = zone.node().Name();
    return name == node_name::kWideLeft || name == node_name::kWideRight || name == node_name::kWideTop;
}

// The ball's x is mirrored for a left-hander, and the limit is never less than 1 metre. With a
// right-hander at x 0.4 the limit is 1, so a ball at 1.2 is wide; if he has moved across to 1.3,
// the same ball is within his reach.
bool IsDownTheLegSide(float ballX, const BatsmanScript& striker) {
    const float strikerX = striker.node().Position().x;
    return (striker.IsLeftHanded() ? -ballX : ballX) >= std::max(kLegSideWide, strikerX);
}

// Turns the time played into a frame: a 2 second clip at normalized time 0.25 is 0.5 seconds in,
// multiplied by the frame rate and cut to a whole number. The 0 given for no clip or the idle tap
// is read by TimingOfHit as "no frame known".
int CurrentClipFrame(const anim::Animator& animator) {
    const anim::ClipRef clip = animator.CurrentClip();
    if (!clip || clip->name == "Batsman@Idle_Tap") return 0;
    return static_cast<int>(clip->length * animator.CurrentState().normalizedTime * kClipFramesPerSecond);
}

}  // namespace

void BallScript::OnTriggerEnter(physics::Collider& zone) {
    // Once the striker is out no zone has any effect on the ball. A scene without a striker still
    // goes on to the tags.
    if (const auto striker = BatsmanScript::SharedInstance(); striker && striker->isBatsManOut) return;

    if (zone.HasTag(tag::kPitchingCursor))
        Pitch();
    else if (zone.HasTag(tag::kAccuracyZone))
        EnterAccuracyZone();
    else if (zone.HasTag(tag::kWide))
        JudgeWide(zone);
    else if (zone.HasTag(tag::kStumps))
        HitStumps();
    else if (zone.HasTag(tag::kBat))
        MeetBat();
    else if (zone.HasTag(tag::kKeeperBody))
        MeetKeeper();
    else if (zone.HasTag(tag::kBoundary))
        CrossRope();
    else if (zone.HasTag(tag::kFielderDeadZone))
        EnterDeadZone();
    else if (zone.HasTag(tag::kFunRun))
        StopAndHide();
}

void BallScript::OnTriggerExit(physics::Collider& zone) {
    const auto match = InGamecontroller::SharedInstance();
    // While the umpire decides, exits are ignored, so the ball stays visible and the zone and
    // fielding flags keep their values.
    if (!match || match->currentState == INGAME_STATES::UMPIRE_DECISION) return;

    if (zone.HasTag(tag::kKeeperBody))
        LeaveKeeper();
    else if (zone.HasTag(tag::kAccuracyZone))
        isInAccuracyZone = false;
    else if (zone.HasTag(tag::kCameraDeadZone))
        LeaveCameraDeadZone();
    else if (zone.HasTag(tag::kFielderDeadZone))
        LeaveDeadZone();
    else if (zone.HasTag(tag::kCameraBoundary))
        LeaveCameraBoundary();
}

void BallScript::OnCollisionEnter(const physics::Collision& collision) {
    // The travel has to end before the contact is handled. EndTravel hands the ball to physics,
    // and MeetFielder may take it back by making it kinematic; the other way round, a gathered
    // ball would be set free.
    if (useTranslate == kTravelling) EndTravel();

    const physics::Collider& other = collision.collider;
    if (other.HasTag(tag::kFielderBody))
        MeetFielder();
    else if (other.HasTag(tag::kBatsman))
        MeetBody(collision);
    else if (other.HasTag(tag::kGround) && isBallPickupByFielder)
        setRendererOff();
    else
        OnCollisionStay(collision);
}

// OnCollisionEnter passes on here as well, so the first touch of the ground already counts.
// Bounce, MeetBat and Strike clear isBallGrounded, and the next contact sets it again.
void BallScript::OnCollisionStay(const physics::Collision& collision) {
    if (collision.collider.HasTag(tag::kGround) && !isBallPickupByFielder) isBallGrounded = true;
}

// The delayed routines ask this after their wait, because the ball may have been gathered in the
// meantime.
bool BallScript::IsLoose() const {
    return !_isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper && !isBallReadyToCollectByFielder;
}

void BallScript::StopAndHide() {
    setRendererOff();
    setBallVelocitToZero();
}

void BallScript::Pitch() {
    // Once the travel is over, crossing the cursor again must neither play the sound nor count
    // another ball.
    if (useTranslate != kTravelling) return;
    AudioManager::Instance()->PlayAudio(node(), eAudioSource::SFX, eSoundName::BALL_PITCH_1);
    EndTravel();
}

void BallScript::PitchForLeaving() {
    if (useTranslate == kTravelling) EndTravel();
}

// Moves the delivery from kTravelling to kAboutToBounce; the next OnUpdate then calls Bounce. The
// body stops being kinematic here so that the push given there can move it. The ball is added to
// the striker's count here too, which is why the callers first check that it is still travelling.
void BallScript::EndTravel() {
    useTranslate = kAboutToBounce;
    m_ballRigidbody->SetKinematic(false);
    ShowCursorMarker(false);
    if (const auto striker = BatsmanScript::SharedInstance()) ++striker->BatsmanObject->BallsPlayed;
}

void BallScript::EnterAccuracyZone() {
    if (const auto rig = CameraSystem2::Instance()) {
        rig->FoolowBowl = false;
        rig->StartCamZoomEvent(rig->TargetOf(CAM_TARGET::BATSMAN));
    }
    isInAccuracyZone = true;
    // The computer picks its stroke only for a ball that is still on its way to the pitch.
    if (useTranslate == kTravelling && !TheMatch().isPlayerBatting) TheStriker().setopponentStateAI();
}

void BallScript::JudgeWide(const physics::Collider& zone) {
    // After a no-ball, a hit on the stumps, or once the ball is being thrown or passed, a wide can
    // no longer be called.
    if (TheBowlingControls().isNoBall || ishitToStump || isBallThrownAtWeeketKeeper || isBallPassToFielder) return;

    if (!isHitToBat && !isHitToBody) {
        // An untouched ball is wide in the left, right and top zones wherever it is; in the other
        // wide zones it must also be down the leg side.
        const bool outOfReach = IsAlwaysWide(zone) || IsDownTheLegSide(Position().x, TheStriker());
        if (outOfReach && !TheMatch().use_Power_BallMadUmpire) isWideBall = true;
    } else if (IsAlwaysWide(zone) && !isBallDivertedOnBodyHit && !isHitToBatExecuted) {
        // A touch that did not turn the ball counts for nothing.
        isHitToBat = false;
        isHitToBody = false;
        isWideBall = true;
    }
}

void BallScript::MeetBat() {
    // A contact after OnBatHit has run changes nothing, so one swing cannot strike twice.
    if (TheMatch().use_Power_FireBall || isHitToBatEventCalled) return;

    isBallGrounded = false;
    moveAccuracyBall = false;
    if (!isHitToBat && !ishitToStump) {
        StopAndHide();
        setShortPercentForNormalMode();
        // The older collision plays the shot at once, so the shot percentage must already be
        // drawn, as Strike multiplies it by the pace. With the newer one only the contact is
        // recorded here, and OnBatHit strikes when it is called and finds isHitToBat set.
        if (!TheGame().UseNewBatCollision()) OnBatHit();
        isHitToBat = true;
        isHitToBody = false;
        // Kept for ShowTiming, which places this frame within the stroke's window of hit frames.
        m_BatCollisionFrame = CurrentClipFrame(*TheStriker().Player);
    }
    LetBatsmenRun();
}

void BallScript::LetBatsmenRun() {
    TheMatch().takeRunDecision = true;
    TheKeeper().runFlag = true;
    StartRoutine(BowlerAsFielder());
}

void BallScript::MeetBody(const physics::Collision& collision) {
    moveAccuracyBall = false;
    if (isBallThrownAtWeeketKeeper || isHitToBat) return;

    if (!isHitToBody) FirstBodyContact(collision.collider);
    // A ball that keeps its line makes an angle of 180 degrees with the relative velocity. At 177
    // it has turned by 3 and counts as diverted; at 179 it has turned by 1, and JudgeWide may
    // still call it wide.
    if (180 - Angle(Velocity(), collision.relativeVelocity) > kLeastDiversion) isBallDivertedOnBodyHit = true;
}

void BallScript::FirstBodyContact(const physics::Collider& part) {
    const InGamecontroller& match = TheMatch();
    // Restart drops a wait already running, so two pending decisions cannot overlap.
    if (!match.isPlayerBatting && !match.AIRunDecision) Restart(m_computerRun, ComputerRunDelay());
    if (match.use_Power_VampireBatsMan) VampireStrike();
    m_ballRigidbody->SetKinematic(false);
    TheStriker().isEnableSwipeHandler = false;
    TheStriker().isShotButtonVisible = false;
    LetBatsmenRun();

    const std::string& name = part.node().Name();
    // A touch on either hand counts as bat, any other part as body. With isHitToBat set, later
    // body contacts are ignored and MeetBat does not play a stroke.
    isHitToBat = name == node_name::kRightHand || name == node_name::kLeftHand;
    isHitToBody = !isHitToBat;
    SimulateBallPositionDelayed();
}

void BallScript::MeetFielder() {
    if (isBallThrownAtWeeketKeeper) return;
    // A dropped ball stays in sight and stops dead, losing only its trail. Otherwise it is hidden
    // and made kinematic, so physics leaves it alone until ThrowBallInDirection frees it.
    if (isCatchDropped) {
        setBallVelocitToZero();
        ballTrail->SetActive(false);
    } else {
        setRendererOff();
        m_ballRigidbody->SetKinematic(true);
    }
}

void BallScript::MeetKeeper() {
    const WICKET_KEEPER_STATES keeper = TheKeeper().currentState;
    const bool awaitsThrow =
        keeper == WICKET_KEEPER_STATES::GET_READY_THROW || keeper == WICKET_KEEPER_STATES::RUN_TOWARDS_STUMP;
    // A throw is not taken on contact: OnFixedStep hands it over once it is within 0.2 metres of
    // the glove.
    if (!isBallThrownAtWeeketKeeper && !isBallPassToFielder && !awaitsThrow) setBallAtWKeeper();
}

void BallScript::LeaveKeeper() {
    if (!_isBallAtWicketKeeper || throwBallOnStump) return;
    StopAndHide();
    // Without this the hidden ball would start to fall. Strike and resetBallVariables turn gravity
    // on again.
    m_ballRigidbody->useGravity = false;
}

void BallScript::EnterDeadZone() {
    // Nobody else would come for a catch that is spilt in here.
    if (!isCatchDropped) Fielder::Shared().fieldingActivated = false;
    TheMatch().AIRunDecision = false;
}

void BallScript::LeaveDeadZone() {
    const InGamecontroller& match = TheMatch();
    if (!match.IsPlayLive() || isActivateBowlerAsFielder || isBallPassToFielder) return;

    // EnterDeadZone withdrew the computer's decision to run, so it is weighed afresh after the
    // usual delay.
    if (!_isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper && !match.AIRunDecision && !match.isPlayerBatting) {
        Restart(m_computerRun, ComputerRunDelay());
    }
    Fielder::Shared().fieldingActivated = true;
}

void BallScript::LeaveCameraDeadZone() {
    if (!TheStriker().isBatsManOut && IsLoose()) Restart(m_followCamera, FollowCameraDelay());
}

void BallScript::LeaveCameraBoundary() {
    const bool chased = Fielder::Shared().fieldingActivated && !isBallReadyToCollectByFielder;
    if (chased && !isFielderWaitingForBall && isBallGrounded) {
        TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::JUST_LOOK_AT_BALL);
    }
}

Routine BallScript::FollowCameraDelay() {
    co_await Seconds(kFollowCameraDelay);
    // Checked again after the wait: a ball that was gathered or has stopped gets no following
    // camera.
    if (IsLoose() && Velocity() != Vec3{}) TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
}

Routine BallScript::ComputerRunDelay() {
    // Cleared first, so that an earlier decision does not stand during the wait.
    TheMatch().AIRunDecision = false;
    co_await Seconds(kComputerRunDelay);
    if (IsLoose()) {
        TheMatch().AIRunDecision = true;
    } else if (TheRunner().currentState == BATSMAN_STATES::RUNNER_RUNUP) {
        // The ball was gathered during the wait, so a runner who has already set off is turned
        // back.
        TheRunner().setCurrentStateTo(BATSMAN_STATES::RUNNER_RUNUP_CANCEL);
    }
}

// A ball that drops at the batsman's feet is the bowler's to fetch.
Routine BallScript::BowlerAsFielder() {
    const bool playerBats = TheMatch().isPlayerBatting;
    // When the player bats the bowler reacts after anything from 0.1 to 1.2 seconds; when the
    // computer bats, always after 1.2.
    co_await Seconds(playerBats ? Random::Range(kBowlerQuickestReaction, kBowlerSlowestReaction)
                                : kBowlerSlowestReaction);
    Once = false;
    InGamecontroller& match = TheMatch();
    // A ball struck by the bat, or one level with the stumps or at a greater z, is not the
    // bowler's.
    if (isHitToBatExecuted || Position().z >= match.stumps->Position().z) co_return;

    auto& fielding = Fielder::Shared();
    if (fielding.fieldingActivated) {
        isActivateBowlerAsFielder = true;
    } else if (!_isBallAtWicketKeeper && !TheStriker().isBatsManOut && !isBallThrownAtWeeketKeeper && !ishitToStump) {
        // Keeps the fielders off as well: LeaveDeadZone returns early once the bowler is active,
        // and CountDownCollisionDelay does not activate fielding while he is moving to the ball.
        fielding.MoveBowlerTowardBall = true;
        isActivateBowlerAsFielder = true;
        CancelComputerRun();
        match.use_Power_VampireBatsMan = false;
    }
}

}  // namespace wick::game

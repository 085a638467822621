/*
 * Drives the striker as a state machine: setCurrentStateTo records the new state, and EnterState
 * picks the method that prepares it. That method usually sets _currentState, a pointer to the
 * handler that OnUpdate then calls each frame. The two can differ, because an entry method may
 * decline and leave the old handler running. StartBatsMan begins each delivery, either with the
 * walk in or with the idle stand. Other code reaches the striker through SharedInstance, whose
 * stored reference is dropped when he is enabled or disabled.
 */
#include "match/delivery/batsman_script.h"

#include "core/game_states.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_indicator_script.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/runner.h"
#include "match/delivery/scene_tags.h"
#include "match/delivery/shots.h"
#include "match/delivery/swipe_control.h"
#include "match/roles.h"

namespace wick::game {
namespace {

using enum BATSMAN_STATES;

Ref<BatsmanScript>& ActiveStriker() {
    static Ref<BatsmanScript> striker;
    return striker;
}

// In these states StartBatsMan leaves the striker's state alone.
bool IsBetweenInnings(INGAME_STATES state) {
    return state == INGAME_STATES::MATCH_END || state == INGAME_STATES::INNING_END ||
           state == INGAME_STATES::START_BATSMAN_SELECT_SCREEN;
}

}  // namespace

// Looks for the striker only when none is stored, and gives his clips their events at that moment.
// The result is null if there is none, and the next call looks again.
Ref<BatsmanScript> BatsmanScript::SharedInstance() {
    Ref<BatsmanScript>& striker = ActiveStriker();
    if (!striker) {
        striker = FindComponent<BatsmanScript>();
        if (striker) striker->InitAnimEvents();
    }
    return striker;
}

void BatsmanScript::OnCreate() {
    PlayerBodyColliders = PlayerBody->GetAllInChildren<physics::Collider>(true);
}

// Dropping the reference makes the next SharedInstance call search afresh and rebuild the clip
// events.
void BatsmanScript::OnEnable() {
    ActiveStriker() = nullptr;
}

void BatsmanScript::OnDisable() {
    ActiveStriker() = nullptr;
}

void BatsmanScript::OnUpdate() {
    if (!_currentState || GameStates::currentState() != GAME_STATE::INGAME) return;

    const bool running =
        currentState == RUN || currentState == RUNNER_RUNUP || currentState == CANCEL_RUN || currentState == CREASE_BAT;
    // Off while he is between the wickets, on in every other state.
    WideCollider->SetActive(!running);
    (this->*_currentState)();
    // Comes after the handler, so a run count it changed in this frame is cleared too.
    if (isBatsManOut) RunningRuns = 0;
}

void BatsmanScript::OnFixedStep() {
    if (const auto runner = Runner::SharedInstance()) runner->RunnerUpdate();
}

// Made on first use and then kept.
SwipeControl& BatsmanScript::Swipe() {
    if (!objSwipe) objSwipe = std::make_shared<SwipeControl>(Shotjoystick);
    return *objSwipe;
}

void BatsmanScript::StartBatsMan() {
    loadShotColliders();
    isJoystickShotPlayed = false;

    const INGAME_STATES matchState = TheMatch().currentState;
    if (matchState == INGAME_STATES::BATSMAN_ENTERING_GROUND) {
        StartWalkIn();
    } else if (!IsBetweenInnings(matchState)) {
        setCurrentStateTo(IDLE_STAND);
    }
    if (!BallCursor) BallCursor = FindNodeWithTag(tag::kPitchingCursor);
    // -1 stands for no crease yet: EnterRun then starts from his own.
    currentRunIndex = -1;
}

// The flags are cleared before EnterState, so that an entry method can set them again, as
// EnterStance does with isShotButtonVisible. currentState changes even if the entry declines: at
// four runs, RUN is recorded but the handler stays.
void BatsmanScript::setCurrentStateTo(BATSMAN_STATES state) {
    isShotButtonVisible = false;
    queuesReverseShot = false;
    TheBall().isUsedBatPos = true;
    // With the player batting, the state asked for may be replaced to suit the ball's length.
    if (TheMatch().isPlayerBatting) state = ShotAgainstLength(state, TheBowlingControls().GetBallLengthType());

    prevState = std::exchange(currentState, state);
    EnterState();
    shotDirection = ChooseShotDirection();
    if (queuesReverseShot) QueueShot();
}

// Shots, entrances and exits are tested as groups before the single states. A state with no case
// keeps the previous handler.
void BatsmanScript::EnterState() {
    if (const Shot* shot = FindShot(currentState)) return EnterShot(*shot);
    if (IsBatsmanEntryState()) return EnterWalkIn();
    if (IsBatsmanExitState()) return EnterWalkOff();

    switch (currentState) {
        case IDLE_STAND: return EnterIdleStand();
        case IDLE_STAND_TO_TAP:
        case IDLE_TAP: return EnterStance();
        case RUN: return EnterRun();
        case CANCEL_RUN: return EnterCancelRun();
        case CREASE_BAT: return EnterCreaseBat();
        case RUNNER_STAND: return EnterRunnerStand();
        case WALK_ASIDE: return EnterWalkAside();
        case DISSAPOINTMENT: return EnterDisappointment();
        case SKIP_SHOT: _currentState = &BatsmanScript::skipShot; break;
        default: break;
    }
}

void BatsmanScript::EnterIdleStand() {
    if (prevState != IDLE_STAND) {
        Player->SetInteger("Entry", 0);
        Player->SetInteger("Restart", 1);
        Player->SetInteger("BattingState", 0);
        Player->SetInteger("RunningState", 0);
    }
    // The swap comes before setBatsManType, so that the stance is set for the hand of the batsman
    // now on strike.
    if (isStrikeChanged && !isBatsManOut) StrikeChange();
    if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
    FaceBowler();
}

void BatsmanScript::EnterStance() {
    Player->SetInteger("Restart", 0);
    Player->SetInteger("ReadyToBat", 1);
    currentRunIndex = -1;
    isBatsmanAtCreaseEndLine = true;
    // EnterCancelRun refuses while this is set; EnterRun clears it as he sets off.
    insideCrease = true;
    // A turn back that the end of the last delivery cut short must not cost this one its first run.
    runCancel = false;
    isShotButtonVisible = true;
    isEnableSwipeHandler = false;
    isAdjustPosition = false;
    TheRunner().setCurrentStateTo(IDLE_STAND);
    FaceBowler();
}

void BatsmanScript::FaceBowler() {
    _currentState = &BatsmanScript::idle;
    node().SetEuler(kStanceAngles);
    PlayerBody->SetLocalEuler(kStanceBodyAngles);
    HideCreaseLines();
    disableShotCollidersOnIdle();
}

// Each change of state clears the flag, so an event that arrives after a newer change finds
// nothing queued.
void BatsmanScript::setCurrentStateAfter() {
    if (queuesReverseShot) setCurrentStateTo(TempState);
}

// The arguments are copies, so they outlast the wait.
Routine BatsmanScript::setCurrentStateAfter(BATSMAN_STATES state, float sec) {
    co_await Seconds(sec);
    setCurrentStateTo(state);
}

void BatsmanScript::SetBatsmanColliderEnable(bool bActive) {
    node().Get<physics::BoxCollider>()->SetEnabled(bActive);
    node().Get<physics::CapsuleCollider>()->SetEnabled(bActive);
    for (const auto& collider : PlayerBodyColliders) collider->SetEnabled(bActive);
}

bool BatsmanScript::IsBatsmanExitState() const {
    return currentState == EXIT_GROUND || currentState == EXIT_GROUND_HEADNOD || currentState == EXIT_GROUND_BATSWING;
}

// Relies on the order of the enum: an entrance state must lie between these two to be counted.
bool BatsmanScript::IsBatsmanEntryState() const {
    return currentState >= ENTRANCE_WALK && currentState <= ENTRANCE_SIDECURLING;
}

bool BatsmanScript::IsInIdlePose() const {
    return currentState == IDLE_STAND || currentState == IDLE_STAND_TO_TAP || currentState == IDLE_TAP;
}

// Along his own facing, scaled by the frame time: at 1 metre per second, a frame of 0.02 seconds
// moves him 0.02 metres.
void BatsmanScript::MoveForward(float metresPerSecond) {
    node().Translate(kForward * metresPerSecond * Time::Delta());
}

}  // namespace wick::game

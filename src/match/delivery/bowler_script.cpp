#include "match/delivery/bowler_script.h"

#include "core/game_manager.h"
#include "core/game_states.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/ball_script.h"
#include "match/delivery/batsman_script.h"
#include "match/fielding/fielder.h"
#include "match/roles.h"
#include "presentation/camera_manager.h"
#include "screens/bats_man_hand_tutorial.h"

namespace wick::game {
namespace {

using enum BOWLER_STATES;

// Must match the function name stored in the clip's events; events with other names are ignored.
constexpr char kStateEvent[] = "setCurrentStateTo";
constexpr int kSpinAnimationOffset = 5;
constexpr float kWalkBackSpeed = 9;
constexpr int kFieldingSets = 10;

bool IsChoosingDelivery(INGAME_STATES state) {
    return state == INGAME_STATES::SHOW_PITCH || state == INGAME_STATES::SET_BALL_CURSOR ||
           state == INGAME_STATES::SET_BOWLING_SPEED;
}

// Running totals are copied rather than zeroed, so the over's runs are the gain since then: 45 at
// the start and 53 now make 8. Only the tallies for the player's present role, batting or bowling,
// are restarted.
void StartOverTallies(InGamecontroller& match) {
    match.RunsAtStartOfOver = match.CurrentMatchRuns;
    match.OverExtrasByes = 0;
    if (match.isPlayerBatting) {
        match.fourHitCount_serialHitter = match.fourHitCount_BoundaryBlaster = 0;
        match.sixHitCount_POWER_HITTER = match.sixHitCount_ThunderBlade = 0;
        match.Achievement_RunsAtStartOfOver_20 = match.Achievement_RunsAtStartOfOver_30 = match.CurrentMatchRuns;
        match.Check_BALL_BLASTER = match.Check_GOLDEN_OVER_BAT = true;
    } else {
        match.THE_DESOLATOR_overWicketCount = match.THE_WRECKING_BALL_overWicketCount = 0;
        match.Check_BATSMEN_DILEMMA = match.Check_BATSMEN_NIGHTMARE = true;
    }
}

}  // namespace

Ref<BowlerScript> BowlerScript::SharedInstance() {
    return FindShared<BowlerScript>();
}

void BowlerScript::OnCreate() {
    SharedInstance();  // he could not be found while his stand-in fields
    // A first value, the left side's point, so that the reference is set before any run-up;
    // EnterRunCycle replaces it with the point for the side in use.
    BallReleasePosition = SpinPos.front();
    animation_Parent->eventFired.Add(this, [this](const anim::ClipEvent& event) {
        // The event's number is cast straight to a state, so renumbering BOWLER_STATES would
        // change what existing clips ask for.
        if (event.functionName == kStateEvent) setCurrentStateTo(static_cast<BOWLER_STATES>(event.intParameter));
    });
}

void BowlerScript::OnUpdate() {
    if (GameStates::currentState() != GAME_STATE::INGAME) return;
    if (_currentState) (this->*_currentState)();
    // Repeated every frame while the delivery is being chosen, so a change of side or style moves
    // him to the right mark at once.
    if (IsChoosingDelivery(TheMatch().currentState)) SetBowlerPosition();
}

// The index into each left and right pair, so those arrays must keep left first.
std::size_t BowlerScript::Side() {
    return TheMatch().isLeftSideBowler ? 0 : 1;
}

void BowlerScript::SetBowlerDetailsObject() {
    InGamecontroller& match = TheMatch();
    GameManager& game = TheGame();
    BowlerObject = match.FieldingSide().at(game.BowlerIndex);
    SetBowlerType(BowlerObject->BowlerBowlingType);

    StartOverTallies(match);
    bowlerRunsAtStartOfOver = BowlerObject->BowlerRuns;
    if (match.isPlayerBatting) {
        // Picks one of the sets 0 to 9 before spawnFielders is called. This happens only while the
        // player bats.
        match.FieldingIndex = Random::Range(0, kFieldingSets);
        match.spawnFielders();
    }
    BowlerObject->goodBallsThrown = 0;
    game.OverChange = false;
}

void BowlerScript::SetBowlerType(eBowlingStyle style) {
    bowlerType = style;
    // Pace and spin have different marks, so a change of style has to move him too.
    SetBowlerPosition();
}

void BowlerScript::SetBowlerPosition() {
    node().SetPosition((IsSpinner() ? Spin_BowlerPos : Fast_BowlerPos).at(Side())->Position());
}

void BowlerScript::SpawnBowler() {
    // An active lesson forces pace. This must come before he is placed, since the mark depends on
    // the style.
    if (const auto lesson = BatsManHandTutorial::Instance(); lesson && lesson->StartTutorial)
        bowlerType = eBowlingStyle::FAST;
    SetBowlerPosition();
}

void BowlerScript::SetMeshRenderActive(bool shown) {
    for (const auto& renderer : SkinMeshRenderer) renderer->SetEnabled(shown);
}

void BowlerScript::StartBowler() {
    node().SetRotation({});
    setCurrentStateTo(IDLE);
}

void BowlerScript::setCurrentStateTo(BOWLER_STATES state) {
    currentState = state;
    switch (state) {
        case IDLE: EnterIdle(); break;
        case IDLE_TO_RUN_POSE: EnterRunUp(); break;
        case RUNCYCLE: EnterRunCycle(); break;
        case THROWBALL: EnterThrow(); break;
        case BODY_SETTLEMENT_1:
            _currentState = &BowlerScript::bodySettlement;
            TheMatch().isSelectPowerUp = false;
            break;
        case WALKCYCLE:
            _currentState = &BowlerScript::walkCycle;
            node().SetLocalRotation(ReturnBackPosition().LocalRotation());
            break;
        case BOWLER_RETURN_BACK:
            _currentState = nullptr;
            SetMeshRenderActive(true);
            node().SetPosition(ReturnBackPosition().Position());
            break;
        // Returns without selecting an animation, as EnterFielder has switched his node off.
        case FIELDER: return EnterFielder();
        case BOWLER_FAST_RUN:
        // These two install no handler, so the previous state's handler keeps running.
        case BOWLER_SPIN_RUN: break;
    }
    // A spinner's value is the state's number plus 5, which BowlerAnimation tells apart from the
    // pace bowler's. Values that have no case there leave the animator as it is.
    BowlerAnimation(ToInt(state) + (IsSpinner() && state != BOWLER_RETURN_BACK ? kSpinAnimationOffset : 0));
}

void BowlerScript::BowlerAnimation(int value) {
    const auto select = [&](int bowlerClip, int reset) {
        Bowler_Animator->SetInteger("BowlerType", bowlerClip);
        Bowler_Animator->SetInteger("Reset", reset);
    };
    switch (value) {
        case ToInt(IDLE):
        case ToInt(IDLE) + kSpinAnimationOffset: return select(0, 0);
        case ToInt(IDLE_TO_RUN_POSE): return select(1, 0);
        case ToInt(THROWBALL): return Bowler_Animator->SetInteger("DeliverBall", 1);
        case ToInt(IDLE_TO_RUN_POSE) + kSpinAnimationOffset:
        // A spinner's run-up and throw select the same clip, so reaching THROWBALL does not
        // restart or change his action; a pace bowler gets a separate trigger.
        case ToInt(THROWBALL) + kSpinAnimationOffset: return select(3, 0);
        case ToInt(BODY_SETTLEMENT_1):
        case ToInt(BODY_SETTLEMENT_1) + kSpinAnimationOffset: return select(0, 1);
        default: return;
    }
}

void BowlerScript::EnterIdle() {
    _currentState = nullptr;
    // Drops calls still pending from the last ball, such as the delayed move to body settlement,
    // which would otherwise pull him out of idle.
    CancelAllCalls();
    SpawnBowler();
    fielderBow->node().SetActive(false);
    BallInHand->SetEnabled(true);
    SetMeshRenderActive(true);
}

void BowlerScript::EnterRunUp() {
    _currentState = &BowlerScript::idleToRunPose;
    TheMatch().isSelectPowerUp = true;
    // Two clips for each side, pace before spin: a spinner on the right gets 2 * 1 + 1 = 3. Test
    // pins the side to the left, leaving 0 or 1.
    animation_Parent->clip = animationClip.at((Test ? 0 : 2 * Side()) + (IsSpinner() ? 1 : 0));
    animation_Parent->Play();
    SetMeshRenderActive(true);
    TheBall().setRendererOff();
    if (TheMatch().isPlayerBatting) TheStriker().isBattingPos = true;
    TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::FOLLOW_BOWLER);
}

void BowlerScript::idleToRunPose() {
    // The animator's state, not the run-up clip, decides when the run cycle begins.
    if (Bowler_Animator->CurrentState().IsName("Idle")) setCurrentStateTo(RUNCYCLE);
}

void BowlerScript::EnterRunCycle() {
    _currentState = nullptr;
    BallReleasePosition = SpinPos.at(Side());
    if (!IsSpinner()) TheCameras().setCurrentCameraTypeTo(CAMERA_TYPES::FOLLOW_BOWLER);

    InGamecontroller& match = TheMatch();
    match.showLaftButton = true;
    if (match.isFreeHit) match.isResetFreeHitFlag = true;
}

void BowlerScript::bodySettlement() {
    if (!animation_Parent->IsPlaying()) setCurrentStateTo(FIELDER);
}

void BowlerScript::EnterFielder() {
    // A return catch can call for this at any time: twice would put his stand-in back on the mark.
    if (!node().IsActive()) return;

    _currentState = &BowlerScript::fielder;
    CancelAllCalls();
    TheMatch().isSelectPowerUp = false;
    fielderBow->node().SetPosition(node().Position()).SetRotation(node().Rotation()).SetActive(true);
    SetBowlerPosition();
    node().SetActive(false);
    ThrowBall = false;
}

void BowlerScript::fielder() {
    SetMeshRenderActive(false);
}

void BowlerScript::walkCycle() {
    // Scaled by the frame time, so his pace does not depend on the frame rate: a frame of 0.02
    // seconds moves him 0.18.
    node().Translate(kForward * kWalkBackSpeed * Time::Delta());
}

const Node& BowlerScript::ReturnBackPosition() const {
    return *(TheMatch().isLeftSideBowler ? ReturnBackLeftPosition : ReturnBackRightPosition);
}

}  // namespace wick::game

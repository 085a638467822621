/*
 * Moves and animates the non-striker by a small state machine. setCurrentStateTo records the
 * state, picks the member function that RunnerUpdate calls from then on, and has ShowState hand
 * the matching clip number to the animator. Place and heading are set on entering a state, while
 * the functions for running and walking in only step forward, so he goes on until another state is
 * set. During the walk-in a named timed call keeps changing the clip until it is cancelled.
 */
#include "match/delivery/runner.h"

#include <algorithm>
#include <utility>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "match/control/in_game_controller.h"
#include "match/delivery/batsman_script.h"
#include "match/delivery/crease_points.h"
#include "match/roles.h"

namespace wick::game {
namespace {

using enum BATSMAN_STATES;

constexpr char kNextEntranceClip[] = "PlayNextEntranceAnim";

// The animator's "RunnerState".
constexpr std::pair<BATSMAN_STATES, int> kClipOfState[] = {
    {IDLE_STAND, 0},
    {RUNNER_STAND, 0},
    {BATSMAN_ENTER_GROUND_TYPE_2, 1},
    {RUN, 2},
    {CREASE_BAT, 3},
    {CANCEL_RUN, 4},
    {ENTRANCE_WALK, 5},
    {ENTRANCE_ARMROTATIONS, 6},
    {ENTRANCE_HIGHKNEES, 7},
    {ENTRANCE_SIDECURLING, 8},
    {RUNNER_RUNUP, 9},
    {RUNNER_RUNUP_CANCEL, 10},
};

bool IsLeftHanded(const Player_Details& batsman) {
    return batsman.batsManType == ePlayingStyle::LEFT_HAND;
}

}  // namespace

Ref<Runner> Runner::SharedInstance() {
    return FindShared<Runner>();
}

// He is hidden between balls, and could not be found then.
void Runner::OnCreate() {
    SharedInstance();
}

void Runner::StartRunner() {
    spawnRunner();
    if (TheMatch().currentState == INGAME_STATES::BATSMAN_ENTERING_GROUND) {
        // Replaces the hand that setproperMesh took from the bowler's side with the batsman's own,
        // so it must come after spawnRunner.
        HoldBat(IsLeftHanded(*TheStriker().RunnerObject));
        setCurrentStateTo(ENTRANCE_WALK);
    } else {
        setCurrentStateTo(IDLE_STAND);
    }
    SetCollidersEnabled(true);
}

void Runner::SetCollidersEnabled(bool enabled) {
    node().Get<physics::Collider>()->SetEnabled(enabled);
}

void Runner::spawnRunner() {
    node().SetActive(true);
    MoveToBowlersEnd();
    setproperMesh();
}

void Runner::MoveToBowlersEnd() {
    currentRunIndex = crease::RunnersStart(TheMatch().isLeftSideBowler);
    node().SetPosition(TheMatch().RunPositons.at(currentRunIndex)->Position());
}

// The bowler's side decides the controller and the bat's hand, but the batsman's own hand decides
// the elbow guard: a left-hander wears the right one. With no batsman known, the guards stay as
// they were.
void Runner::setproperMesh() {
    const bool leftSideBowler = TheMatch().isLeftSideBowler;
    Runner_Animator->SetController(leftSideBowler ? RunnerController : RunnerControllerMirror);
    HoldBat(leftSideBowler);
    if (const PlayerRecord batsman = TheStriker().RunnerObject) {
        ElbowGaurd_R->SetActive(IsLeftHanded(*batsman));
        ElbowGaurd_L->SetActive(!IsLeftHanded(*batsman));
    }
}

void Runner::HoldBat(bool inLeftHand) {
    Bat_L->SetActive(inLeftHand);
    Bat_R->SetActive(!inLeftHand);
}

void Runner::setCurrentStateTo(BATSMAN_STATES state) {
    prevState = std::exchange(currentState, state);
    switch (state) {
        case RUN: StartRun(); break;
        case CREASE_BAT: _currentState = &Runner::Run; break;
        case IDLE_STAND: StandIdle(); break;
        case RUNNER_STAND:
            _currentState = &Runner::Stand;
            node().SetEuler(crease::FacingDownThePitch(currentRunIndex));
            break;
        case RUNNER_RUNUP:
        case RUNNER_RUNUP_CANCEL:
        // With no step function, RunnerUpdate leaves him where he is.
        case CANCEL_RUN: _currentState = nullptr; break;
        case BATSMAN_ENTER_GROUND_TYPE_1: StartWalkIn(); break;
        case ENTRANCE_WALK:
        case ENTRANCE_ARMROTATIONS:
        case ENTRANCE_HIGHKNEES:
        case ENTRANCE_SIDECURLING:
            StartWalkIn();
            PlayNextEntranceAnim();
            break;
        // BATSMAN_ENTER_GROUND_TYPE_2 lands here: its clip is shown, but he goes on with the step
        // function he had.
        default: break;
    }
    ShowState();
}

void Runner::ShowState() {
    for (const auto& [state, clip] : kClipOfState) {
        if (state == currentState) Runner_Animator->SetInteger("RunnerState", clip);
    }
}

void Runner::StandIdle() {
    _currentState = &Runner::Stand;
    // Outside SHOW_PITCH he keeps his place and his currentRunIndex, from which the next run
    // starts.
    if (TheMatch().currentState != INGAME_STATES::SHOW_PITCH) return;
    MoveToBowlersEnd();
    node().SetRotation({});
    setproperMesh();
}

void Runner::StartRun() {
    _currentState = &Runner::Run;
    // Unplaced, Opposite(-1) would give 1 whichever side the bowler is on. Once placed at 3 he
    // runs to 1, and the next run takes him from 1 back to 3.
    if (currentRunIndex == -1) MoveToBowlersEnd();
    currentRunIndex = crease::Opposite(currentRunIndex);
    node().LookAt(TheMatch().RunPositons.at(currentRunIndex)->Position());
}

void Runner::StartWalkIn() {
    _currentState = &Runner::EnterGround;
    const Node& entrance = *TheMatch().RunnerEnterPosition;
    node().SetPosition(entrance.Position()).SetRotation(entrance.Rotation());
}

void Runner::RunnerUpdate() {
    if (_currentState) (this->*_currentState)();
}

void Runner::Stand() {
    // He follows the player's choice of the bowler's side.
    if (TheMatch().showSideSelectionBtn) spawnRunner();
}

void Runner::Run() {
    node().Translate(kForward * runMoveSpeed * Time::Delta());
}

void Runner::EnterGround() {
    if (TheMatch().currentState == INGAME_STATES::BOWLER_SELECT_SCREEN) return;
    node().Translate(kForward * GameManager::GetBatsmanTransisionSpeed(currentState) * Time::Delta());
}

// Each call books the next one under the same name, so the chain lasts until
// StopBatsmanEntranceAnimations. It sets currentState directly, since setCurrentStateTo would put
// him back at the entrance and call this again.
void Runner::PlayNextEntranceAnim() {
    const std::vector<BATSMAN_STATES>& strikersFlourishes = TheStriker().EntranceAnimPlayedList;
    BATSMAN_STATES next = DrawEntranceFlourish();
    // A flourish gives way to the plain walk if he is doing it already or the striker has played
    // it.
    if (next == currentState || next == prevState || std::ranges::count(strikersFlourishes, next) > 0)
        next = ENTRANCE_WALK;

    // Unlike the striker, he keeps as his previous state the one from before the walk-in.
    currentState = next;
    ShowState();
    const float seconds = next == ENTRANCE_WALK ? Random::Range(0.1f, 0.5f) : Random::Range(2.0f, 3.5f);
    CallAfter(seconds, kNextEntranceClip, [this] { PlayNextEntranceAnim(); });
}

// Only the clip goes back to standing; currentState and the step function remain until
// setCurrentStateTo changes them.
void Runner::StopBatsmanEntranceAnimations() {
    CancelCall(kNextEntranceClip);
    Runner_Animator->SetInteger("RunnerState", 0);
}

}  // namespace wick::game

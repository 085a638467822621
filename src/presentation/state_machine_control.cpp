/*
 * Resets animator parameters as characters enter and leave tagged states, following two tables of
 * tags. On each change the shared event is raised first and the matching rows are applied after
 * it, so listeners still read the old values. One case depends on a parameter as well as a tag,
 * and is handled in OnStateEnter.
 */
#include "presentation/state_machine_control.h"

#include <span>

#include "engine/animation/animator.h"
#include "engine/base/per_run.h"

namespace wick::game {
namespace {

struct Callbacks {
    StateMachineControl::Callback entered, exited;
};

// One row of a table: on a state with this tag, each parameter is set to the value, which is 0
// unless given.
struct Reset {
    std::string_view tag;
    std::vector<std::string_view> parameters;
    int value = 0;
};

// The "Throw" row raises its parameter instead of lowering it. That asks for "ResetFielder", and
// entering the state of that tag puts it back to 0.
const Reset kOnEntering[] = {
    {"Ready", {"ReadyToBat", "Reset", "Wait", "IdleState"}},
    {"IdleStand", {"RunningState", "Restart"}},
    {"ExitGround", {"RunningState", "IdleState"}},
    {"RunState", {"Restart", "IdleState"}},
    {"Idle", {"Reset"}},
    {"Stump", {"StumpOut", "ThrownToFielder"}},
    {"ResetFielder", {"FielderCatch", "FielderAppeal", "ResetFielder", "Throw", "BoundarySave", "FielderCelebration"}},
    {"Throw", {"ResetFielder"}, 1},
    {"FirstClip", {"FielderAppeal"}},
    {"FielderIdle", {"ResetFromStumping", "WicketKeeperState"}},
    {"ResetUmpire", {"UmpireDecision"}},
};

// Shared by two rows of kOnLeaving, which copy it when they are built, so it must stay defined
// above that table.
const std::vector<std::string_view> kFielderRequests{
    "FielderCatch", "FielderAppeal", "Throw", "ResetFielder", "FetchBall", "BoundarySave", "FielderCelebration"};

const Reset kOnLeaving[] = {
    {"ReturnShots", {"BattingState"}},
    {"RunningEnd", {"RunnerStartRunning"}},
    {"Idle", {"IdleSwitching"}},
    {"Restart", {"Restart", "Entry", "ExitGround", "BattingState", "IdleState", "IdleSwitching", "Century"}},
    {"FirstClip", {"ResetFielder"}},
    {"Idle_Fielder", {"IdleState", "ReadyToField"}},
    {"ResetFielder", kFielderRequests},
    {"FielderReady", kFielderRequests},
    {"Throw", {"ResetFielder"}, 1},
    {"ResetBowler", {"BowlerType", "Reset", "DeliverBall"}},
};

constexpr int kWalkingOff = 2;  // of "ExitGround"

void Apply(std::span<const Reset> resets, anim::Animator& animator, const anim::StateInfo& state) {
    for (const auto& [tag, parameters, value] : resets) {
        // The search goes on after a match, so several rows can apply to one state.
        if (!state.IsTag(tag)) continue;
        for (const std::string_view parameter : parameters) animator.SetInteger(parameter, value);
    }
}

}  // namespace

StateMachineControl::Callback& StateMachineControl::StateMachineEnterCallaback() {
    return PerRun<Callbacks>().entered;
}

StateMachineControl::Callback& StateMachineControl::StateMachineExitCallaback() {
    return PerRun<Callbacks>().exited;
}

void StateMachineControl::OnStateEnter(anim::Animator& animator, const anim::StateInfo& state, int layerIndex) {
    StateMachineEnterCallaback()(animator, state, layerIndex);
    // The "RunState" row leaves "RunningState" alone, since a batsman who is running between the
    // wickets still needs it. It is lowered only for this value of "ExitGround".
    if (state.IsTag("RunState") && animator.GetInteger("ExitGround") == kWalkingOff) {
        animator.SetInteger("RunningState", 0);
    }
    Apply(kOnEntering, animator, state);
}

void StateMachineControl::OnStateExit(anim::Animator& animator, const anim::StateInfo& state, int layerIndex) {
    StateMachineExitCallaback()(animator, state, layerIndex);
    Apply(kOnLeaving, animator, state);
}

}  // namespace wick::game

#pragma once

#include "engine/animation/controller.h"
#include "engine/scene/component.h"
#include "match/delivery/batsman_states.h"

namespace wick::anim {
class Animator;
}

namespace wick::game {

// The non-striker. He decides nothing: the striker tells him what to do, and he runs on the other side of the pitch.
class Runner : public Component {
public:
    static Ref<Runner> SharedInstance();

    void StartRunner();
    void spawnRunner();
    void setproperMesh();
    void setCurrentStateTo(BATSMAN_STATES state);
    void RunnerUpdate();
    void PlayNextEntranceAnim();
    void StopBatsmanEntranceAnimations();
    void SetCollidersEnabled(bool enabled);

    // Given by the scene.
    Ref<anim::Animator> Runner_Animator;
    anim::ControllerRef RunnerController;  // while the bowler is on the left
    anim::ControllerRef RunnerControllerMirror;
    Ref<Node> Bat_L;
    Ref<Node> Bat_R;
    Ref<Node> ElbowGaurd_L;
    Ref<Node> ElbowGaurd_R;
    float runMoveSpeed = 0;  // metres a second, for both batsmen

    BATSMAN_STATES currentState = BATSMAN_STATES::IDLE_STAND;
    BATSMAN_STATES prevState = BATSMAN_STATES::IDLE_STAND;
    int currentRunIndex = -1;  // the crease point that he is at or running to; -1 until he is placed

private:
    using CurrentState = void (Runner::*)();

    void OnCreate() override;
    void MoveToBowlersEnd();
    void HoldBat(bool inLeftHand);
    void StandIdle();
    void StartRun();
    void StartWalkIn();
    void ShowState();

    void Stand();
    void Run();
    void EnterGround();

    CurrentState _currentState = nullptr;
};

}  // namespace wick::game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/base/maths.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "match/delivery/anim_event_listener.h"
#include "match/fielding/fielder_states.h"
#include "match/fielding/kept_turn.h"

namespace wick::game {

// One of the fielding side. He is sent for the ball by the ball's look-ahead or by the match controller, runs on the
// fixed step, and takes, drops or throws the ball on the events of his clips. One more stands in for the bowler once
// the ball has been bowled.
class Fielder : public Component, public physics::ContactListener, public AnimEventReceiver {
    // What every fixed step of his reads is declared first, and together, so that a step touches as few of his cache
    // lines as it can.
public:
    FIELDER_STATES currentState = FIELDER_STATES::IDLE;
    bool activate = false;                 // he has been sent for the ball
    Ref<anim::Animator> Fielder_Animator;  // given by the scene
    Ref<Node> Bowler;                      // given by the scene, on the bowler's stand-in alone

private:
    using CurrentState = void (Fielder::*)();
    // The turns that a step asks of him are made together at its end, so that his pose is set once a step: he faces
    // the striker square while the ball is yet to be played (idle), then eases round to tranTargetLookAt. Whatever in
    // the step reads his pose before its end has the facing made first, by FaceStrikerNow.
    struct StepAim {
        Vec3 striker;  // the origin unless he faces him
        Vec3 target;   // the origin unless he eases round
        uint32_t turns = 0;
    };

    CurrentState _currentState = nullptr;  // none while he waits for an event of his clip
    Ref<Node> tranTargetLookAt;
    std::optional<Vec3> strikerToFace;  // set by idle, and made or dropped before the step ends
    KeptTurnOf<StepAim> stepTurn;       // given again while he and what he looks at stand still

public:
    struct SharedFlags {
        bool fieldingActivated = false;     // a plain fielder has been sent for the ball
        bool MoveBowlerTowardBall = false;  // the bowler has

        bool IsAnyoneSent() const { return fieldingActivated || MoveBowlerTowardBall; }
    };

    static SharedFlags& Shared();

    // The state machine: fielder.cpp.
    void Init(int _index) { iPlayerIndex = _index; }
    void StartFielder();
    void setCurrentStateTo(FIELDER_STATES state);
    void MakeFielderReady();
    void GetReadyExit();
    void ResetToIdle() { setCurrentStateTo(FIELDER_STATES::IDLE); }
    void MakeFielderAppeal();
    void LookAtTowards(Node& tranTowards, bool bInstant);
    void LookAtTowardsPosition(Vec3 pos);
    void OnAnimEvent(const std::string& name) override;

    // Running to the ball: fielder_chase.cpp.
    void ActivateFielderAfterDelay();
    void OnTriggerEnter(physics::Collider& other) override;
    void OnCollisionEnter(const physics::Collision& collision) override;

    // Catching: fielder_catch.cpp. The ball will be at `pos` in `iFrame` fixed steps.
    void SetCatchStateAfterDelay(int iFrame, Vec3 pos, bool isBallGroundedSimulate);
    FIELDER_STATES DecideCatchState(Vec3 ballPos, bool bIsBallGrounded, bool bInSimulation);

    // Throwing: fielder_throw.cpp.
    void DecideThrowState(bool bIsOnCatch);

    // Given by the scene, as are Fielder_Animator and Bowler above.
    Ref<Node> NearPointToBall;                    // where he is running to
    Ref<Node> DummyballPosition;                  // the ball drawn in his hand
    Ref<physics::Collider> reachCollider;         // a trigger: a ball that enters it is his
    Ref<physics::Collider> _characterController;  // his solid body

    // Tuning, in metres and metres a second.
    float RunSpeeedNormal = 5;
    float RunSpeeedFast = 10;
    float walkMovespeed = 1.5f;
    float ballMagnitude = 5;      // a slower ball is run straight at, a faster one cut off
    float RatioDegrade = 0.025f;  // he gathers a ball within 60 times this
    float sideCatchDist = 0.5f;   // the reach that each kind of catch adds
    float diveDist = 1.5f;
    float diveDist2 = 3;
    float diveDist3 = 2;

    int iPlayerIndex = 0;  // in the fielding side's squad
    Vec3 IdlePosition;
    bool isBallCollectionNotPossibleOnDive = false;

private:
    // The values of the animator's "FetchBall".
    enum class RunKind { Standing, Normal, Fast, TurnLeftNear, TurnRightNear, TurnLeftFar, TurnRightFar };

    struct ChaseView;
    struct CatchPlan;

    void OnCreate() override;
    void OnFixedStep() override;
    void OnAnimatorMoveEvent(Vec3 deltaPos, Quat deltaRotation);

    void Spawn();
    void LeaveRun(FIELDER_STATES next);
    void EnterState();
    void EnterCatch();
    void EnterThrow();
    void EnterBoundaryStop();
    void ClaimBall();
    void FielderAnimation();
    void StartTurningRun();
    void ResetAnimParameters();
    void SetRunState(RunKind kind);
    void SetParameter(std::string_view name, int value);
    void SetParameter(anim::Parameter& parameter, int value);
    void ShowBallInHand(bool shown);
    void SetCollidersEnabled(bool enabled);
    void TurnForStep();
    void FaceStrikerNow();
    void EaseRoundTo(Vec3 target);
    void WatchPlay();
    void MoveTowards(Vec3 point, float maxStep);
    Vec3 ToLocal(Vec3 point) const;
    float DistanceTo(Vec3 point) const;
    float AngleOffRun() const;  // between his facing and the way to NearPointToBall
    bool IsChosen() const;      // by the look-ahead of the ball
    void GetReady();
    void OnGetReadyAnimationOver();
    void walk();

    void idle();
    void StartChase();
    void moveTowardsBall();
    void moveTowardsBallArc();
    void waitForBallToComeclose();
    void CollectBallOnDive();
    bool ShouldKeepChasing() const;
    ChaseView ViewChase() const;
    bool TrySave(const ChaseView& view);
    void Pursue(const ChaseView& view);
    bool TryDive(const ChaseView& view);
    void DecideRunState();
    void ReachBall(bool bIsCustomTrigger);
    void ReachBoundary();
    void PullUpAtRope();
    bool IgnoresContacts() const;
    void ResetSimulatedFielderIndexDelayed();
    void GiveUpBall();
    void OnRunNormalSpeedOver();
    void OnRunInArcAnimOver();
    void OnBallField();
    void OnFieldAnimationCompleteEvent();
    void OnLookAtEvent();

    Routine PrepareCatch(int iFrame, Vec3 pos, bool isBallGroundedSimulate);
    CatchPlan PlanCatch(FIELDER_STATES firstChoice, Vec3 pos);
    float ExtraReach(FIELDER_STATES state) const;
    void PlaceForCatch(const CatchPlan& plan);
    void StartCatch(FIELDER_STATES state, bool isBallGroundedSimulate);
    void moveTowardsBallCatch();
    void KnockBallBack(float power);
    void CompleteCatch();
    void OnBallCaughtInHandEvent();
    void OnCatchAnimationCompleteEvent();
    void OnCatchDropBallDropEvent();
    void OnCatchDropBallPickEvent();
    void OnCatchCelebrationOver();

    void PickAndThrow();
    void OnBallPick();
    void OnBallThrow();
    void OnCatchCelebrationThrowBall();

    bool isHitToBoundaryLine = false;
    bool isCatchNotPossible = false;
    bool bFromCatchCoroutine = false;  // a foreseen catch is about to start

    // His speed eases from one kind of run to the next.
    float RunSpeeed = 0;
    float RunSpeeedTarget = 0;
    float RunSpeeedTargetFrom = 0;
    float RunSpeedLerpPosVal = 0;
};

}  // namespace wick::game
